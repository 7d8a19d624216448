/*
 * Holds the CRC-32C implementations against known check values and against a slow bitwise
 * reference. Variants lists the functions to test, and the parameterised suite runs the same tests
 * on each of them. The functions take the CRC so far as their first argument, 0 for a fresh start,
 * and the tests cover short, long, misaligned and split inputs. The random data comes from fixed
 * seeds, so a failure repeats on the next run.
 */
#include "base/crc32c.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <string_view>
#include <vector>

namespace {

using TCrc32cFunction = uint32_t (*)(uint32_t, const void*, size_t);

struct TVariant
{
    const char* Name;
    TCrc32cFunction Function;
};

// GoogleTest finds this by argument lookup and uses it when it prints a parameter; without it the
// message would show raw bytes.
void PrintTo(const TVariant& variant, std::ostream* out)
{
    *out << variant.Name;
}

// Bit by bit, straight from the definition; the reference the fast variants are held against.
uint32_t BitwiseCrc32c(const uint8_t* bytes, size_t length)
{
    // The register starts as all ones and is inverted at the end, so an empty input gives 0.
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        // Takes the lowest bit first: the register moves right by one, and the constant is mixed
        // in when the bit shifted out was 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) ? 0x82F63B78 : 0);
    }
    return ~crc;
}

std::vector<TVariant> Variants()
{
    std::vector<TVariant> variants = {{"Chosen", Crc32c}, {"Slicing8", Crc32cSlicing8}};
    // The hardware function is listed only when the check reports it available, so elsewhere the
    // suite runs with two variants.
    if (Crc32cHardwareAvailable())
        variants.push_back({"Hardware", Crc32cHardware});
    return variants;
}

class Crc32cVariant : public testing::TestWithParam<TVariant>
{
};

} // namespace

TEST_P(Crc32cVariant, MatchesPublishedVectors)
{
    const TCrc32cFunction crc = GetParam().Function;
    const std::string_view digits = "123456789";
    EXPECT_EQ(crc(0, digits.data(), digits.size()), 0xE3069283u);

    std::array<uint8_t, 32> bytes{};
    EXPECT_EQ(crc(0, bytes.data(), bytes.size()), 0x8A9136AAu);
    bytes.fill(0xFF);
    EXPECT_EQ(crc(0, bytes.data(), bytes.size()), 0x62A8AB43u);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i);
    EXPECT_EQ(crc(0, bytes.data(), bytes.size()), 0x46DD794Eu);
    EXPECT_EQ(crc(0, bytes.data(), 0), 0u);
}

TEST_P(Crc32cVariant, AgreesWithTheDefinitionForEveryLengthAndAlignment)
{
    const TCrc32cFunction crc = GetParam().Function;
    std::mt19937 random(42);
    // Sized for the worst case below, offset 7 with length 300, which ends inside the 308 bytes.
    std::vector<uint8_t> buffer(8 + 300);
    for (uint8_t& byte : buffer)
        byte = uint8_t(random());
    for (size_t offset = 0; offset < 8; ++offset)
        for (size_t length = 0; length <= 300; ++length)
            ASSERT_EQ(crc(0, buffer.data() + offset, length), BitwiseCrc32c(buffer.data() + offset, length))
                << "offset " << offset << " length " << length;
}

// Long inputs are cut into blocks worked on side by side; lengths around whole and partial groups of
// blocks check the joining of the blocks' CRCs and the rest after them.
TEST_P(Crc32cVariant, AgreesWithTheDefinitionForLongInputs)
{
    const TCrc32cFunction crc = GetParam().Function;
    std::mt19937 random(3);
    std::vector<uint8_t> buffer(8 + 40000);
    for (uint8_t& byte : buffer)
        byte = uint8_t(random());
    for (size_t offset = 0; offset < 8; ++offset)
        for (size_t length : {4095, 4096, 4097, 6143, 6144, 6145, 8192, 12288, 12301, 24583, 40000})
            ASSERT_EQ(crc(0, buffer.data() + offset, length), BitwiseCrc32c(buffer.data() + offset, length))
                << "offset " << offset << " length " << length;
}

TEST_P(Crc32cVariant, ContinuesARunningCrcAtEverySplit)
{
    const TCrc32cFunction crc = GetParam().Function;
    std::mt19937 random(7);
    std::vector<uint8_t> buffer(13000);
    for (uint8_t& byte : buffer)
        byte = uint8_t(random());
    const uint32_t whole = crc(0, buffer.data(), buffer.size());
    // Tries each split from 0 to 100, then strides of 997: 1097, 2094 and on to 12064. Small steps
    // cover short first parts, big ones keep the run brief.
    for (size_t split = 0; split <= buffer.size(); split += (split < 100 ? 1 : 997)) {
        const uint32_t first = crc(0, buffer.data(), split);
        EXPECT_EQ(crc(first, buffer.data() + split, buffer.size() - split), whole) << "split " << split;
    }
}

// The variant's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(AllVariants, Crc32cVariant, testing::ValuesIn(Variants()),
                         [](const testing::TestParamInfo<TVariant>& info) { return info.param.Name; });
