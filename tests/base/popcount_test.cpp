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
    std::vector<uint64_t> words = {0, ~0ULL, 0x5555555555555555ULL, 0xAAAAAAAAAAAAAAAAULL,
                                   0x00000000FFFFFFFFULL, 0xFFFFFFFF00000000ULL, 0x8000000000000001ULL};
    for (int bit = 0; bit < 64; ++bit) {
        words.push_back(1ULL << bit);
        words.push_back(~(1ULL << bit));
    }
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 2000; ++i)
        words.push_back(random());
    return words;
}

} // namespace

TEST(PopCount, EveryMethodCountsEveryWord)
{
    const bool hardware = HasHardwarePopCount();
    const bool nibbleShuffle = HasNibbleShuffle();
    for (const uint64_t word : TestWords()) {
        const int expected = CountBitByBit(word);
        SCOPED_TRACE(word);
        EXPECT_EQ(PopCount64Portable(word), expected);
        if (hardware) {
            EXPECT_EQ(PopCount64Hardware(word), expected);
        }
        if (nibbleShuffle) {
            EXPECT_EQ(PopCount64NibbleShuffle(word), expected);
        }
        EXPECT_EQ(PopCount64(word), expected);
    }
}

TEST(PopCount, TwoWordCountAddsBothHalves)
{
    const std::vector<uint64_t> words = TestWords();
    for (std::size_t i = 1; i < words.size(); ++i)
        EXPECT_EQ(PopCount128(words[i - 1], words[i]), CountBitByBit(words[i - 1]) + CountBitByBit(words[i]));
    EXPECT_EQ(PopCount128(~0ULL, ~0ULL), 128);
    EXPECT_EQ(PopCount128(0, 0), 0);
}
