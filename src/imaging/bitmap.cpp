/*
 * Sizes and fills a packed bitmap of three bytes per pixel.
 */
#include "imaging/bitmap.h"

TBitmap::TBitmap(int width, int height)
{
    Resize(width, height);
}

void TBitmap::Resize(int width, int height)
{
    // One bad side empties both: 5 x -1 becomes 0 x 0, and no negative value reaches the size_t
    // product.
    if (width <= 0 || height <= 0) {
        width = 0;
        height = 0;
    }
    FWidth = width;
    FHeight = height;
    FPixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
}

void TBitmap::Fill(uint8_t red, uint8_t green, uint8_t blue)
{
    for (size_t i = 0; i < FPixels.size(); i += 3) {
        FPixels[i] = red;
        FPixels[i + 1] = green;
        FPixels[i + 2] = blue;
    }
}
