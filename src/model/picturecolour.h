#pragma once

#include <cstdint>

class TBitmap;

// The colour of a picture as a whole: what a signature, a sum of the three channels, cannot see. The means
// of the channels say which colour the picture is; the spread (the mean of each pixel's largest channel
// less its smallest) says how colourful it is, and is 0 for a picture turned grey.
struct TPictureColour
{
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Spread = 0;
    // False until measured (an image whose colour no decode gave).
    bool Known = false;

    bool operator==(const TPictureColour& other) const = default;

    // Measured over every pixel of an RGB bitmap; not known for an empty one.
    static TPictureColour Of(const TBitmap& bitmap);
};
