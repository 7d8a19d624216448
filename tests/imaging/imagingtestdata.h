#pragma once

#include "imaging/bitmap.h"

#include <QString>

#include <cstdlib>

inline QString ImagingFixture(const char* name)
{
    return QStringLiteral(PELORIX_TEST_DATA "/imaging/") + QString::fromLatin1(name);
}

// True when the pixel at the given fraction of the bitmap's width and height is within tolerance of
// the colour in every channel.
inline bool PixelNear(const TBitmap& bitmap, double fx, double fy, int red, int green, int blue, int tolerance)
{
    const uint8_t* p = bitmap.Pixel(static_cast<int>(fx * bitmap.Width()), static_cast<int>(fy * bitmap.Height()));
    return std::abs(p[0] - red) <= tolerance && std::abs(p[1] - green) <= tolerance &&
           std::abs(p[2] - blue) <= tolerance;
}

// The fixture picture: red, green / blue, white quadrants.
inline bool ShowsQuadrants(const TBitmap& bitmap, int tolerance)
{
    return PixelNear(bitmap, 0.25, 0.25, 255, 0, 0, tolerance) && PixelNear(bitmap, 0.75, 0.25, 0, 255, 0, tolerance) &&
           PixelNear(bitmap, 0.25, 0.75, 0, 0, 255, tolerance) &&
           PixelNear(bitmap, 0.75, 0.75, 255, 255, 255, tolerance);
}
