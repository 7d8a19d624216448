/*
 * Compares each population-count method with a plain bit loop, over edge-case and random words. A
 * table holds the methods as function pointers, each with a flag that tells whether this machine
 * can run it. One test walks that table, so every available method faces the same single words and
 * the same pairs.
 */
#include "base/popcount.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

int CountBitByBit(uint64_t value)
{
    int count = 0;
    for (int bit = 0; bit < 64; ++bit)
        count += (value >> bit) & 1;
    return count;
}

std::vector<uint64_t> TestWords()
{
    std::vector<uint64_t> words = {0,
                                   ~0ULL,
                                   0x5555555555555555ULL,
                                   0xAAAAAAAAAAAAAAAAULL,
                                   0x00000000FFFFFFFFULL,
                                   0xFFFFFFFF00000000ULL,
                                   0x8000000000000001ULL};
    for (int bit = 0; bit < 64; ++bit) {
        words.push_back(1ULL << bit);
        words.push_back(~(1ULL << bit));
    }
    // The fixed seed yields the same 2000 words on each run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 2000; ++i)
        words.push_back(random());
    return words;
}

struct TMethod
{
    const char* Name;
    bool Available;
    int (*Count64)(uint64_t);
    int (*Count128)(uint64_t, uint64_t);
};

} // namespace

TEST(PopCount, EveryMethodCountsEveryWordAndWordPair)
{
    const TMethod methods[] = {
        {"dispatched", true, PopCount64, PopCount128},
        {"hardware", HasHardwarePopCount(), PopCount64Hardware, PopCount128Hardware},
        {"nibble shuffle", HasNibbleShuffle(), PopCount64NibbleShuffle, PopCount128NibbleShuffle},
        {"portable", true, PopCount64Portable, PopCount128Portable},
    };
    const std::vector<uint64_t> words = TestWords();
    for (const TMethod& method : methods) {
        // A method whose check says no is skipped before either pointer is called.
        if (!method.Available)
            continue;
        SCOPED_TRACE(method.Name);
        for (std::size_t i = 0; i < words.size(); ++i) {
            const uint64_t low = words[i];
            // Pairs word 0 with word 3 and word 1 with word 10; the modulo keeps the index within
            // the 2135 words (7 fixed, 128 from the bit loop, 2000 random).
            const uint64_t high = words[(i * 7 + 3) % words.size()];
            ASSERT_EQ(method.Count64(low), CountBitByBit(low)) << low;
            ASSERT_EQ(method.Count128(low, high), CountBitByBit(low) + CountBitByBit(high))
                << low << " " << high;
        }
        EXPECT_EQ(method.Count128(~0ULL, ~0ULL), 128);
        EXPECT_EQ(method.Count128(0, ~0ULL), 64);
        EXPECT_EQ(method.Count128(0, 0), 0);
    }
}
