#include "model/quickhash.h"

namespace {

constexpr int BytesPerPixel = 3;

uint8_t GreyAt(const uint8_t* pixels, std::ptrdiff_t stride, int row, int column)
{
    return pixels[row * stride + column * BytesPerPixel];
}

} // namespace

TQuickHash ComputeQuickHash(const uint8_t* pixels, std::ptrdiff_t stride)
{
    TQuickHash hash;
    // Left to right along rows 0..7: the first row's first comparison ends in the highest bit.
    for (int row = 0; row < 8; ++row) {
        uint8_t previous = GreyAt(pixels, stride, row, 0);
        for (int column = 1; column < QuickBitmapSize; ++column) {
            const uint8_t current = GreyAt(pixels, stride, row, column);
            hash.First = (hash.First << 1) | (current >= previous ? 1 : 0);
            previous = current;
        }
    }
    // Top to bottom along columns 0..7, rows 0..7 only: 56 bits.
    for (int column = 0; column < 8; ++column) {
        uint8_t previous = GreyAt(pixels, stride, 0, column);
        for (int row = 1; row < 8; ++row) {
            const uint8_t current = GreyAt(pixels, stride, row, column);
            hash.Second = (hash.Second << 1) | (current >= previous ? 1 : 0);
            previous = current;
        }
    }
    return hash;
}
