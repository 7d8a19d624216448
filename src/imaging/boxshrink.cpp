#include "imaging/boxshrink.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// A channel laid over white with libvips' flatten arithmetic (in doubles, truncated), for every alpha
// and channel value: [alpha][value].
const std::array<std::array<uint8_t, 256>, 256>& OverWhite()
{
    static const auto table = [] {
        std::array<std::array<uint8_t, 256>, 256> values{};
        for (int alpha = 0; alpha < 256; ++alpha) {
            const double background = (255.0 * (255 - alpha)) / 255.0;
            for (int value = 0; value < 256; ++value)
                values[alpha][value] = static_cast<uint8_t>((value * alpha) / 255.0 + background);
        }
        return values;
    }();
    return table;
}

bool RowOpaque(const uint8_t* source, int width, TPixelLayout layout)
{
    if (layout.Alpha < 0)
        return true;
    constexpr int Block = 16;
    const size_t count = size_t(width) * layout.Bytes;
    size_t i = 0;
    uint8_t lanes[Block];
    std::fill(std::begin(lanes), std::end(lanes), uint8_t(255));
    if (Block % layout.Bytes == 0) // a lane then always holds the same byte of its pixels
        for (; i + Block <= count; i += Block)
            for (int k = 0; k < Block; ++k)
                lanes[k] &= source[i + k];
    uint8_t all = 255;
    for (int k = layout.Alpha; k < Block; k += layout.Bytes)
        all &= lanes[k];
    for (i += layout.Alpha; i < count; i += layout.Bytes)
        all &= source[i];
    return all == 255;
}

// Unaliased and in blocks of a fixed size, so that the compiler adds whole vectors of bytes at a time.
template <typename TSum> void AddBytes(const uint8_t* __restrict source, size_t count, TSum* __restrict sums)
{
    constexpr size_t Block = 16;
    size_t i = 0;
    for (; i + Block <= count; i += Block)
        for (size_t k = 0; k < Block; ++k)
            sums[i + k] += source[i + k];
    for (; i < count; ++i)
        sums[i] += source[i];
}

// Adds a row's bytes to the column sums as they lie (a padding or alpha byte too, never read back), the
// channels of a pixel that is not opaque laid over white first.
template <typename TSum> void AddRow(const uint8_t* source, int width, TPixelLayout layout, TSum* sums)
{
    if (RowOpaque(source, width, layout)) {
        AddBytes(source, size_t(width) * layout.Bytes, sums);
        return;
    }
    const auto& overWhite = OverWhite();
    for (int x = 0; x < width; ++x, source += layout.Bytes, sums += layout.Bytes) {
        const auto& over = overWhite[source[layout.Alpha]];
        sums[layout.Red] += over[source[layout.Red]];
        sums[layout.Green] += over[source[layout.Green]];
        sums[layout.Blue] += over[source[layout.Blue]];
    }
}

// The shrink with sums of type TSum, wide enough for `factor` values of 255.
template <typename TSum>
void Shrink(const uint8_t* pixels, int width, int height, ptrdiff_t stride, TPixelLayout layout, int factor,
            TBitmap& bitmap)
{
    const int lanes = layout.Bytes;
    const int red0 = layout.Red, green0 = layout.Green, blue0 = layout.Blue;
    const size_t rowValues = size_t(width) * lanes;
    std::vector<TSum> sums(rowValues);
    std::vector<uint8_t> mean(size_t(factor) * 255 + 1);
    for (size_t sum = 0; sum < mean.size(); ++sum)
        mean[sum] = static_cast<uint8_t>((sum + unsigned(factor) / 2) / unsigned(factor));
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::fill(sums.begin(), sums.end(), TSum(0));
        for (int r = 0; r < factor; ++r)
            AddRow(pixels + ptrdiff_t(qMin(height - 1, y * factor + r)) * stride, width, layout, sums.data());
        // Each column's rounded mean, then the rounded mean of `factor` of them; the last block takes copies
        // of the edge column for the columns past the edge.
        uint8_t* out = bitmap.Scanline(y);
        for (int x = 0; x < bitmap.Width(); ++x, out += 3) {
            const int first = x * factor;
            const int inside = qMin(factor, width - first);
            unsigned red = 0, green = 0, blue = 0;
            const TSum* column = sums.data() + size_t(first) * lanes;
            for (int k = 0; k < inside; ++k, column += lanes) {
                red += mean[column[red0]];
                green += mean[column[green0]];
                blue += mean[column[blue0]];
            }
            const TSum* edge = sums.data() + size_t(width - 1) * lanes;
            const unsigned outside = unsigned(factor - inside);
            out[0] = mean[red + outside * mean[edge[red0]]];
            out[1] = mean[green + outside * mean[edge[green0]]];
            out[2] = mean[blue + outside * mean[edge[blue0]]];
        }
    }
}

} // namespace

bool PixelsOpaque(const uint8_t* pixels, int width, int height, ptrdiff_t stride, TPixelLayout layout)
{
    for (int y = 0; y < height; ++y)
        if (!RowOpaque(pixels + y * stride, width, layout))
            return false;
    return true;
}

TPixelLayout TPixelLayout::QtArgb32(bool alpha)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return {2, 1, 0, alpha ? 3 : -1, 4};
#else
    return {1, 2, 3, alpha ? 0 : -1, 4};
#endif
}

void ShrinkPixels(const uint8_t* pixels, int width, int height, ptrdiff_t stride, TPixelLayout layout,
                  int factor, TBitmap& bitmap)
{
    factor = qMax(1, factor);
    // libvips rounds the reduced size to the nearest whole pixel and fills a last block that reaches past
    // the edge with copies of the edge pixels.
    const int outWidth = (2 * width + factor) / (2 * factor);
    const int outHeight = (2 * height + factor) / (2 * factor);
    if (width <= 0 || height <= 0 || outWidth <= 0 || outHeight <= 0) {
        bitmap.Clear();
        return;
    }
    bitmap.Resize(outWidth, outHeight);
    // Narrow sums while they cannot overflow: twice the lanes in the vector unit.
    if (factor <= 257)
        Shrink<uint16_t>(pixels, width, height, stride, layout, factor, bitmap);
    else
        Shrink<uint32_t>(pixels, width, height, stride, layout, factor, bitmap);
}
