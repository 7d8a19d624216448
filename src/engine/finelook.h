#pragma once

#include <array>
#include <cstdint>
#include <vector>

class TBitmap;

// A second, larger look at a picture whose detail is too fine for its signature: the screenshots of one
// program, or pages of one text, differ in words a few pixels high, which the signature's small decode
// blurs into the same grey bars. The look is the picture in grey on a square of Side x Side, band-passed (the
// mean of each 3 x 3 less that of each 9 x 9), so that its shading, its brightness and the noise of its
// encoding drop out and the strokes of its text stay.
//
// Two looks agree when every window where both show structure correlates closely, each window allowed to
// shift by a pixel (a resized copy, or one turned upright, lines up only to a pixel): a word of another
// length or shape leaves a window that does not, while a copy resized, re-encoded, made brighter or darker
// keeps every window. Where one look has many more clipped pixels than the other (a brighter copy's light
// greys turned white), the other is first toned like it, so that both are clipped alike. A word swapped
// for one of the same length and outline (two file names of eight letters) is finer than the look sees.
class TFineLook
{
public:
    static constexpr int Side = 256;
    // The size a picture is decoded for to make its look: large enough that text a dozen pixels high at
    // full size keeps its strokes on the square.
    static constexpr int DecodeSize = 256;
    // The look is compared window by window, a whole number of them across with a pixel to spare all round.
    static constexpr int Window = 12;
    static constexpr int WindowsAcross = (Side - 2) / Window;

    // The share of a picture's contrast in detail finer than 5 x 5 pixels (the root of the ratio of their
    // energies, in 255ths), measured on the small bitmap the signature is made from: high for text and drawn
    // lines, lower for photographs, whose fine detail is grain, and low for smooth pictures.
    static uint8_t DetailShareOf(const TBitmap& bitmap);
    // Whether a picture with that share needs a second look before it counts as another's copy.
    static bool Needed(uint8_t detailShare);

    TFineLook() = default;
    // Made from the picture decoded upright; empty for an empty bitmap.
    explicit TFineLook(const TBitmap& picture);

    bool IsEmpty() const { return grey.empty(); }
    // The look of the picture turned and mirrored as MovedSignature turns a grid.
    TFineLook Moved(int symmetry) const;

    // Whether two looks of pictures already lined up show the same picture. An empty look agrees with any.
    static bool Agree(const TFineLook& a, const TFineLook& b);
    // The correlation of the windows that agree least (1 when fewer windows than needed show structure in
    // both): what Agree compares with its limit.
    static double Agreement(const TFineLook& a, const TFineLook& b);

    // The spread of the band-passed values in each window, and their median.
    struct TWindowSpreads
    {
        std::array<float, WindowsAcross * WindowsAcross> Spread{};
        float Median = 0;
    };

private:
    static TWindowSpreads SpreadsOf(const std::vector<int16_t>& pass);
    static double Compare(const TFineLook& a, const TFineLook& b, double limit);
    void Finish(std::vector<int16_t> bandPass);

    // The grey square, and its band-passed values in sixteenths.
    std::vector<uint8_t> grey;
    std::vector<int16_t> pass;
    TWindowSpreads spreads;
    double clipShare = 0; // the share of its pixels near black or white
};
