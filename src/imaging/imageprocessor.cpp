/*
 * Scales, turns, mirrors, crops and greys bitmaps of three bytes per pixel, red first, and finds
 * solid borders. Quarter turns and crops fill a second bitmap and move it over the old one, while
 * mirroring and grey conversion rewrite the pixels in place. EXIF orientations are composed from
 * the same turns and mirrors, and the rectangle DetectBorder returns has the form Crop takes.
 */
#include "imaging/imageprocessor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Source index for target index i of n over a source of w: min(w - 1, trunc(i * w / n)).
std::vector<int> NearestIndexes(int n, int w)
{
    std::vector<int> indexes(static_cast<size_t>(n));
    // The product is formed in 64 bits because i * w can exceed an int. For n = 3 and w = 5 the
    // indexes are 0, 1, 3; for n = 4 and w = 2 they are 0, 0, 1, 1.
    for (int i = 0; i < n; ++i)
        indexes[i] = static_cast<int>(std::min<int64_t>(w - 1, int64_t(i) * w / n));
    return indexes;
}

// The bytes promote to int, so differences may be negative before abs. Tolerance 0 accepts only
// the exact colour.
bool WithinTolerance(const uint8_t* pixel, TRgb colour, int tolerance)
{
    return std::abs(pixel[0] - colour.Red) <= tolerance && std::abs(pixel[1] - colour.Green) <= tolerance &&
           std::abs(pixel[2] - colour.Blue) <= tolerance;
}

// An empty range counts as border, so a bitmap without columns ends in DetectBorder's all-border
// case.
bool RowIsBorder(const TBitmap& bitmap, int y, int left, int right, TRgb colour, int tolerance)
{
    for (int x = left; x < right; ++x)
        if (!WithinTolerance(bitmap.Pixel(x, y), colour, tolerance))
            return false;
    return true;
}

bool ColumnIsBorder(const TBitmap& bitmap, int x, int top, int bottom, TRgb colour, int tolerance)
{
    for (int y = top; y < bottom; ++y)
        if (!WithinTolerance(bitmap.Pixel(x, y), colour, tolerance))
            return false;
    return true;
}

void Rotate90CounterClockwise(TBitmap& bitmap)
{
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    TBitmap turned(h, w);
    // Source column x becomes target row w - 1 - x; source row y becomes target column y.
    for (int y = 0; y < h; ++y) {
        const uint8_t* source = bitmap.Scanline(y);
        for (int x = 0; x < w; ++x)
            memcpy(turned.Pixel(y, w - 1 - x), source + x * 3, 3);
    }
    bitmap = std::move(turned);
}

// Source row y becomes target column h - 1 - y, and source column x becomes target row x. In a
// picture 3 wide and 2 high, the top-left pixel lands at column 1, row 0, the new top-right
// corner.
void Rotate90Clockwise(TBitmap& bitmap)
{
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    TBitmap turned(h, w);
    for (int y = 0; y < h; ++y) {
        const uint8_t* source = bitmap.Scanline(y);
        for (int x = 0; x < w; ++x)
            memcpy(turned.Pixel(h - 1 - y, x), source + x * 3, 3);
    }
    bitmap = std::move(turned);
}

void Rotate180(TBitmap& bitmap)
{
    // Mirroring both ways equals a half turn, in either order, and needs no second bitmap.
    FlipHorizontal(bitmap);
    FlipVertical(bitmap);
}

} // namespace

TBitmap ResampleNearest(const TBitmap& source, int width, int height)
{
    TBitmap target;
    if (source.IsEmpty() || width <= 0 || height <= 0)
        return target;
    target.Resize(width, height);
    // Both maps are computed once, which spares a division for each pixel.
    const std::vector<int> columns = NearestIndexes(width, source.Width());
    const std::vector<int> rows = NearestIndexes(height, source.Height());
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = source.Scanline(rows[y]);
        uint8_t* to = target.Scanline(y);
        for (int x = 0; x < width; ++x)
            memcpy(to + x * 3, from + columns[x] * 3, 3);
    }
    return target;
}

void RotateRightAngle(TBitmap& bitmap, int degrees)
{
    // In C++ the remainder keeps the sign of the dividend, hence the added 360: -90 becomes 270, a
    // clockwise quarter turn, and 450 becomes 90. Angles that are not multiples of 90 change
    // nothing.
    switch (((degrees % 360) + 360) % 360) {
    case 90:
        Rotate90CounterClockwise(bitmap);
        break;
    case 180:
        Rotate180(bitmap);
        break;
    case 270:
        Rotate90Clockwise(bitmap);
        break;
    default:
        break;
    }
}

void FlipHorizontal(TBitmap& bitmap)
{
    const int w = bitmap.Width();
    for (int y = 0; y < bitmap.Height(); ++y) {
        uint8_t* row = bitmap.Scanline(y);
        // Whole pixels are exchanged, which keeps the channel order. The middle column of an odd
        // width stays where it is.
        for (int left = 0, right = w - 1; left < right; ++left, --right)
            std::swap_ranges(row + left * 3, row + left * 3 + 3, row + right * 3);
    }
}

void FlipVertical(TBitmap& bitmap)
{
    for (int top = 0, bottom = bitmap.Height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bitmap.Scanline(top), bitmap.Scanline(top) + bitmap.Stride(), bitmap.Scanline(bottom));
}

void ApplyExifOrientation(TBitmap& bitmap, int orientation)
{
    switch (orientation) {
    case 2:
        FlipHorizontal(bitmap);
        break;
    case 3:
        Rotate180(bitmap);
        break;
    case 4:
        FlipVertical(bitmap);
        break;
    case 5: // mirrored along the main diagonal
        // The turn must precede the flip. Pixel (x, y) goes to (h - 1 - y, x) and then to (y, x);
        // flipping first would give the result of orientation 7.
        Rotate90Clockwise(bitmap);
        FlipHorizontal(bitmap);
        break;
    case 6:
        Rotate90Clockwise(bitmap);
        break;
    case 7: // mirrored along the other diagonal
        Rotate90CounterClockwise(bitmap);
        FlipHorizontal(bitmap);
        break;
    case 8:
        Rotate90CounterClockwise(bitmap);
        break;
    default:
        break;
    }
}

// If the only differing pixel of a 10 x 8 bitmap is at column 4, row 3, the result is Left 4, Top
// 3, Right 5, Bottom 4.
TImageRect DetectBorder(const TBitmap& bitmap, TRgb colour, int tolerance)
{
    TImageRect rect{0, 0, bitmap.Width(), bitmap.Height()};
    while (rect.Top < rect.Bottom && RowIsBorder(bitmap, rect.Top, rect.Left, rect.Right, colour, tolerance))
        ++rect.Top;
    if (rect.Top == rect.Bottom)
        return TImageRect{0, 0, bitmap.Width(), bitmap.Height()};
    // Row Top is now known to hold a pixel outside the tolerance. That pixel stops this loop and
    // the two below before the rectangle becomes empty, so they need no bounds test.
    while (RowIsBorder(bitmap, rect.Bottom - 1, rect.Left, rect.Right, colour, tolerance))
        --rect.Bottom;
    while (ColumnIsBorder(bitmap, rect.Left, rect.Top, rect.Bottom, colour, tolerance))
        ++rect.Left;
    while (ColumnIsBorder(bitmap, rect.Right - 1, rect.Top, rect.Bottom, colour, tolerance))
        --rect.Right;
    return rect;
}

void Crop(TBitmap& bitmap, const TImageRect& rect)
{
    // Right is clamped from left upwards and bottom from top, so a reversed or outlying rectangle
    // gives size 0, not a negative one: Left 5 and Right 2 in a bitmap 10 wide give width 0.
    const int left = std::clamp(rect.Left, 0, bitmap.Width());
    const int right = std::clamp(rect.Right, left, bitmap.Width());
    const int top = std::clamp(rect.Top, 0, bitmap.Height());
    const int bottom = std::clamp(rect.Bottom, top, bitmap.Height());
    if (left == 0 && top == 0 && right == bitmap.Width() && bottom == bitmap.Height())
        return;
    TBitmap cropped(right - left, bottom - top);
    for (int y = top; y < bottom && !cropped.IsEmpty(); ++y)
        memcpy(cropped.Scanline(y - top), bitmap.Pixel(left, y), size_t(right - left) * 3);
    bitmap = std::move(cropped);
}

void ConvertToGrey(TBitmap& bitmap)
{
    uint8_t* p = bitmap.Data();
    const size_t bytes = bitmap.ByteCount();
    // The weights add up to 100, so the result fits a byte: white stays 255 and pure red gives
    // 5355 / 100 = 53. Stepping through the buffer by threes relies on rows without padding
    // between them.
    for (size_t i = 0; i < bytes; i += 3) {
        const uint8_t grey = static_cast<uint8_t>((21 * p[i] + 71 * p[i + 1] + 8 * p[i + 2]) / 100);
        p[i] = p[i + 1] = p[i + 2] = grey;
    }
}
