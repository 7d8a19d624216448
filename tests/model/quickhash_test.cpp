#include "model/quickhash.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int Side = QuickBitmapSize;
// Rows are padded so that a wrong stride shows.
constexpr std::ptrdiff_t Stride = Side * 3 + 5;

std::vector<uint8_t> FlatGreyBitmap(uint8_t level)
{
    std::vector<uint8_t> pixels(Side * Stride, 0xFF);
    for (int row = 0; row < Side; ++row)
        for (int column = 0; column < Side * 3; ++column)
            pixels[row * Stride + column] = level;
    return pixels;
}

void SetGrey(std::vector<uint8_t>& pixels, int row, int column, uint8_t level)
{
    uint8_t* pixel = &pixels[row * Stride + column * 3];
    pixel[0] = pixel[1] = pixel[2] = level;
}

} // namespace

TEST(QuickHash, FlatImageSetsAllUsedBits)
{
    for (const uint8_t level : {uint8_t(0), uint8_t(128), uint8_t(255)}) {
        const std::vector<uint8_t> pixels = FlatGreyBitmap(level);
        const TQuickHash hash = ComputeQuickHash(pixels.data(), Stride);
        EXPECT_EQ(hash.First, ~0ULL);
        EXPECT_EQ(hash.Second, 0x00FFFFFFFFFFFFFFULL);
    }
}

TEST(QuickHash, OneDarkPixelClearsTheBitsOfItsComparisons)
{
    struct TCase
    {
        int Row;
        int Column;
        uint64_t First;
        uint64_t Second;
    };
    const TCase cases[] = {
        // The first row's first comparison is the highest bit of the first word.
        {0, 1, 0x7FFFFFFFFFFFFFFFULL, 0x00FFFFFFFFFFFFFFULL},
        // The last comparison of row 7 is the lowest bit; column 8 takes no part in the second word.
        {7, 8, 0xFFFFFFFFFFFFFFFEULL, 0x00FFFFFFFFFFFFFFULL},
        // The first column's first comparison is bit 55 of the second word.
        {1, 0, ~0ULL, 0x007FFFFFFFFFFFFFULL},
        // Row 7, column 7: bit 1 of the first word (the next pixel is brighter again), bit 0 of the second.
        {7, 7, 0xFFFFFFFFFFFFFFFDULL, 0x00FFFFFFFFFFFFFEULL},
        // Row 8 is read by neither word.
        {8, 4, ~0ULL, 0x00FFFFFFFFFFFFFFULL},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.Row << " column " << c.Column);
        std::vector<uint8_t> pixels = FlatGreyBitmap(100);
        SetGrey(pixels, c.Row, c.Column, 50);
        const TQuickHash hash = ComputeQuickHash(pixels.data(), Stride);
        EXPECT_EQ(hash.First, c.First);
        EXPECT_EQ(hash.Second, c.Second);
    }
}

TEST(QuickHash, UnknownOnlyWhenBothWordsAreZero)
{
    EXPECT_FALSE(TQuickHash{}.IsKnown());
    EXPECT_TRUE((TQuickHash{0, 1}.IsKnown()));
    EXPECT_TRUE((TQuickHash{1, 0}.IsKnown()));
}
