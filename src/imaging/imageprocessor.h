#pragma once

#include "imaging/bitmap.h"

#include <QString>

// A rectangle of pixels: columns Left to Right - 1, rows Top to Bottom - 1 (Right and Bottom exclusive).
struct TImageRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TImageRect&) const = default;
};

struct TRgb
{
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
};

// Nearest neighbour: target column x takes source column min(w - 1, trunc(x * w / width)), rows alike.
// Resampling an empty bitmap, or to an empty size, gives an empty bitmap.
TBitmap ResampleNearest(const TBitmap& source, int width, int height);

// Turns by 90, 180 or 270 degrees counter-clockwise (any multiple of 90; negative turns clockwise).
void RotateRightAngle(TBitmap& bitmap, int degrees);
void FlipHorizontal(TBitmap& bitmap);
void FlipVertical(TBitmap& bitmap);

// Turns a picture stored with EXIF orientation 1 to 8 upright.
void ApplyExifOrientation(TBitmap& bitmap, int orientation);
inline bool OrientationSwapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// The rectangle left inside a solid border of the given colour: whole rows from the top and bottom and
// whole columns from the left and right whose every pixel lies within tolerance of the colour in each
// channel. A bitmap that is all border gives its full rectangle (there is nothing to crop to).
TImageRect DetectBorder(const TBitmap& bitmap, TRgb colour, int tolerance);

// Keeps the part of the bitmap inside rect (clipped to the bitmap).
void Crop(TBitmap& bitmap, const TImageRect& rect);

// Each pixel's channels become trunc((21 red + 71 green + 8 blue) / 100).
void ConvertToGrey(TBitmap& bitmap);
