#pragma once

// What a visual compare tries: the threshold as a fraction, the variant switches, and whether a match must
// also be confirmed by colour, contrast and detail.
struct TCompareOptions
{
    float Threshold = 0.95f;
    bool Rotate90 = true;
    bool Rotate180 = true;
    bool Rotate270 = true;
    bool FlipHorizontal = false;
    bool FlipVertical = false;
    bool AutoCrop = true;
    bool Confirm = true;
};
