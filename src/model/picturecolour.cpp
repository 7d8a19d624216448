/*
 * Measures a bitmap's mean channels and mean spread in one pass, using 64-bit sums that are
 * divided only at the end.
 */
#include "model/picturecolour.h"

#include "imaging/bitmap.h"

#include <algorithm>

TPictureColour TPictureColour::Of(const TBitmap& bitmap)
{
    TPictureColour colour;
    // Leaves Known false, and keeps the pixel count below from being a zero divisor.
    if (bitmap.IsEmpty())
        return colour;
    uint64_t sums[4] = {0, 0, 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y) {
        const uint8_t* pixel = bitmap.Scanline(y);
        for (int x = 0; x < bitmap.Width(); ++x, pixel += 3) {
            sums[0] += pixel[0];
            sums[1] += pixel[1];
            sums[2] += pixel[2];
            // A pixel of 200, 50, 20 adds 180; a grey one adds 0.
            sums[3] += static_cast<unsigned>(std::max({pixel[0], pixel[1], pixel[2]}) -
                                             std::min({pixel[0], pixel[1], pixel[2]}));
        }
    }
    const uint64_t count = static_cast<uint64_t>(bitmap.Width()) * static_cast<uint64_t>(bitmap.Height());
    // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 3, not 2.
    const auto mean = [count](uint64_t sum) { return static_cast<uint8_t>((sum + count / 2) / count); };
    colour.Red = mean(sums[0]);
    colour.Green = mean(sums[1]);
    colour.Blue = mean(sums[2]);
    colour.Spread = mean(sums[3]);
    colour.Known = true;
    return colour;
}
