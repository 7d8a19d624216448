#pragma once

#include "imaging/bitmap.h"

#include <cstddef>
#include <cstdint>

// Where the red, green, blue and (when there is one) alpha bytes of a pixel lie, and its size.
struct TPixelLayout
{
    int Red = 0;
    int Green = 1;
    int Blue = 2;
    int Alpha = -1; // -1: no alpha
    int Bytes = 3;

    static TPixelLayout Rgb() { return {0, 1, 2, -1, 3}; }
    static TPixelLayout Rgba() { return {0, 1, 2, 3, 4}; }
    // QImage's 32-bit pixels (0xAARRGGBB words) as bytes in memory.
    static TPixelLayout QtArgb32(bool alpha);
};

// Rows of 8-bit pixels reduced by an integer box filter into a 24-bit bitmap, pixel for pixel as libvips
// shrinks them on our other decode roads, so a picture's signature does not depend on its road: alpha is
// first laid over white, then each column's runs of `factor` rows are averaged (rounding half up), then
// each row's runs of `factor` columns. The reduced size is rounded to the nearest pixel: a part block at
// the right or bottom edge is dropped below half a block and filled with copies of the edge pixels from
// half a block. A factor of 1 only copies (and lays alpha over white). Nothing remains of an empty picture.
void ShrinkPixels(const uint8_t* pixels, int width, int height, ptrdiff_t stride, TPixelLayout layout,
                  int factor, TBitmap& bitmap);

// True when the layout has no alpha or every pixel's alpha is 255.
bool PixelsOpaque(const uint8_t* pixels, int width, int height, ptrdiff_t stride, TPixelLayout layout);
