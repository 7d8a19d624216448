/*
 * Compares the portable, the AVX2 and the dispatching dot product with a plain loop. They must
 * agree exactly, since all of them return whole numbers.
 */
#include "model/dotproduct.h"
#include "model/signature.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

uint64_t NaiveDotProduct(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    // Both the sum and the products are 64 bits wide: 29 products of 12240 * 12240 already exceed
    // 32 bits.
    uint64_t sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += uint64_t(a[i]) * b[i];
    return sum;
}

} // namespace

TEST(DotProduct, EveryMethodGivesTheExactSum)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(0, TSignature::MaxCellValue);
    // The grid sizes, plus lengths that leave tails after the 8- and 16-value blocks.
    for (const int count : {144, 256, 576, 1024, 1, 7, 15, 17, 100, 1000}) {
        std::vector<uint16_t> a(count), b(count);
        for (int i = 0; i < count; ++i) {
            a[i] = static_cast<uint16_t>(value(random));
            b[i] = static_cast<uint16_t>(value(random));
        }
        std::vector<uint16_t> white(count, TSignature::MaxCellValue);
        // White with white gives the largest sum a length can reach, which shows a lane that
        // overflows.
        for (const auto& [x, y] : {std::pair(&a, &b), std::pair(&white, &white), std::pair(&a, &white)}) {
            SCOPED_TRACE(count);
            const uint64_t expected = NaiveDotProduct(*x, *y);
            EXPECT_EQ(DotProductPortable(x->data(), y->data(), count), expected);
            // Without this check the AVX2 code would stop the test on a processor that lacks those
            // instructions.
            if (HasAvx2()) {
                EXPECT_EQ(DotProductAvx2(x->data(), y->data(), count), expected);
            }
            EXPECT_EQ(DotProduct(x->data(), y->data(), count), expected);
        }
    }
}
