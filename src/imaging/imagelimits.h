#pragma once

#include <cstdint>

// What one decode may allocate. A file whose header claims more pixels is refused before any pixel
// is decoded, so a decompression bomb or a lying header costs no memory and no time.
constexpr int64_t MaxImagePixels = int64_t(1) << 28; // 268 million pixels, 16384 x 16384
constexpr int64_t MaxImageFileBytes = int64_t(1) << 30;

inline bool PixelCountAllowed(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= MaxImagePixels && height <= MaxImagePixels &&
           width * height <= MaxImagePixels;
}
