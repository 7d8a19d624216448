#pragma once

#include "imaging/bitmap.h"

// The per-pixel difference of two aligned pictures as a heat map: both brought to the smaller one's size
// (no larger than LargestSide) by averaging, each pixel's difference the mean of its channels' absolute
// differences (0 to 255), coloured from black (none) over blue, red and yellow to white at ScaleTop.
class TImageDifference
{
public:
    static TImageDifference Compute(const TBitmap& first, const TBitmap& second);

    TBitmap HeatMap;
    // The mean difference over all pixels, 0 to 255.
    double Mean = 0;
    // Percent of pixels that differ by more than VisibleDifference.
    double VisibleShare = 0;
    // The difference drawn white: the 99th percentile, no lower than LeastScaleTop, so that the few
    // differences of a recompressed copy still show while two different pictures do not all turn white.
    int ScaleTop = LeastScaleTop;

    // The colour of a difference on the scale (for the legend too).
    static void Colour(int difference, int scaleTop, uint8_t* rgb);
    // The picture brought to a size by averaging the source pixels each target pixel covers.
    static TBitmap AverageResample(const TBitmap& source, int width, int height);

    static constexpr int LargestSide = 1024;
    static constexpr int LeastScaleTop = 16;
    static constexpr int VisibleDifference = 32;
};
