#include "engine/finelook.h"

#include "engine/gridsymmetry.h"
#include "imaging/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Side = TFineLook::Side;
constexpr int Cells = Side * Side;

// A picture is worth the second look when this share of its contrast lies in its finest detail: screenshots
// come to 0.38 to 0.52, pages of text to 0.55 and more, while 95 % of detailed photographs stay below 0.36
// (their detail is grain and texture) and smooth pictures far below.
constexpr double LeastDetailShare = 0.37;

constexpr int Window = TFineLook::Window;
constexpr int WindowsAcross = TFineLook::WindowsAcross;
constexpr int WindowOrigin = (Side - WindowsAcross * Window) / 2;
constexpr int WindowCells = Window * Window;
// A window shows structure when the spread of its band-passed values is at least this, and at least this
// share of the median spread of the look's windows (a flat or clipped stretch beside the text).
constexpr double FlatSpread = 2.0;
constexpr double FlatShare = 0.15;
// Fewer windows with structure in both than this leave too little to tell two pictures apart.
constexpr int LeastWindows = 4;
// Least correlation of every window of two copies. Copies of one screenshot, resized to a half or a
// quarter, re-encoded, converted, grey, brighter, darker or turned, keep 0.74 and more against each other
// (a brighter copy against a half-size one the closest); two distinct screenshots of one program reach 0.70
// at the most.
constexpr double LeastWindowCorrelation = 0.74;
// Pixels this close to black or white are clipped; a look with this much larger a share of them than the
// other's is first toned like the other (a brighter copy's light greys turned white).
constexpr int ClipMargin = 4;
constexpr double ClipShareGap = 0.02;
constexpr int ToneBands = 32;

using TPlane = std::vector<float>;
// Band-passed values are kept in sixteenths.
constexpr float PassScale = 16;

// The picture's grey, (R + G + B) / 3, averaged over the part of the picture each cell of the square covers.
TPlane GreySquare(const TBitmap& picture)
{
    const int width = picture.Width();
    const int height = picture.Height();
    // Along one axis: for each cell, the first source pixel and the weights of the pixels it covers.
    struct TSpan
    {
        int First;
        std::vector<float> Weights;
    };
    const auto spansOf = [](int length) {
        std::vector<TSpan> spans(Side);
        const double step = double(length) / Side;
        for (int k = 0; k < Side; ++k) {
            const double from = k * step;
            const double to = from + step;
            TSpan& span = spans[size_t(k)];
            span.First = std::min(length - 1, int(from));
            for (int x = span.First; x < length && x < to; ++x)
                span.Weights.push_back(float((std::min<double>(x + 1, to) - std::max<double>(x, from)) / step));
        }
        return spans;
    };
    const std::vector<TSpan> across = spansOf(width);
    const std::vector<TSpan> down = spansOf(height);
    // First along the rows into Side columns, then down the columns.
    std::vector<float> rows(size_t(height) * Side);
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = picture.Scanline(y);
        for (int k = 0; k < Side; ++k) {
            const TSpan& span = across[size_t(k)];
            float sum = 0;
            for (size_t i = 0; i < span.Weights.size(); ++i) {
                const uint8_t* pixel = line + (span.First + int(i)) * 3;
                sum += span.Weights[i] * float(pixel[0] + pixel[1] + pixel[2]);
            }
            rows[size_t(y) * Side + size_t(k)] = sum / 3;
        }
    }
    TPlane grey(Cells);
    for (int k = 0; k < Side; ++k) {
        const TSpan& span = down[size_t(k)];
        for (int x = 0; x < Side; ++x) {
            float sum = 0;
            for (size_t i = 0; i < span.Weights.size(); ++i)
                sum += span.Weights[i] * rows[size_t(span.First + int(i)) * Side + size_t(x)];
            grey[size_t(k) * Side + size_t(x)] = sum;
        }
    }
    return grey;
}

// The mean of each (2 radius + 1) square around a cell, the edge cells repeated beyond the square.
TPlane BoxMean(const TPlane& plane, int radius)
{
    const int stride = Side + 1;
    std::vector<double> sums(size_t(stride) * stride, 0.0);
    for (int y = 0; y < Side; ++y) {
        double row = 0;
        for (int x = 0; x < Side; ++x) {
            row += plane[size_t(y) * Side + size_t(x)];
            sums[size_t(y + 1) * stride + size_t(x + 1)] = sums[size_t(y) * stride + size_t(x + 1)] + row;
        }
    }
    const auto at = [&](int y, int x) { return sums[size_t(y) * stride + size_t(x)]; };
    TPlane mean(Cells);
    for (int y = 0; y < Side; ++y) {
        const int top = std::max(0, y - radius);
        const int bottom = std::min(Side, y + radius + 1);
        for (int x = 0; x < Side; ++x) {
            const int left = std::max(0, x - radius);
            const int right = std::min(Side, x + radius + 1);
            const double sum = at(bottom, right) - at(top, right) - at(bottom, left) + at(top, left);
            mean[size_t(y) * Side + size_t(x)] = float(sum / ((bottom - top) * (right - left)));
        }
    }
    return mean;
}

std::vector<int16_t> BandPass(const TPlane& grey)
{
    const TPlane fine = BoxMean(grey, 1);
    const TPlane coarse = BoxMean(grey, 4);
    std::vector<int16_t> pass(Cells);
    for (size_t k = 0; k < pass.size(); ++k)
        pass[k] = static_cast<int16_t>(std::lround((fine[k] - coarse[k]) * PassScale));
    return pass;
}

double ClipShare(const std::vector<uint8_t>& grey)
{
    const auto clipped = std::count_if(grey.begin(), grey.end(),
                                       [](uint8_t v) { return v <= ClipMargin || v >= 255 - ClipMargin; });
    return double(clipped) / double(grey.size());
}

// x's grey toned like y's: each grey level of x becomes the mean of y where x has it (by bands of levels,
// in between along a line), so that x's light greys turn white where y's are clipped.
TPlane Toned(const std::vector<uint8_t>& x, const std::vector<uint8_t>& y)
{
    std::array<double, ToneBands> count{}, xSum{}, ySum{};
    for (size_t k = 0; k < x.size(); ++k) {
        const int band = x[k] * ToneBands / 256;
        count[size_t(band)] += 1;
        xSum[size_t(band)] += x[k];
        ySum[size_t(band)] += y[k];
    }
    std::vector<std::pair<double, double>> curve;
    for (int band = 0; band < ToneBands; ++band) {
        if (count[size_t(band)] > 0)
            curve.emplace_back(xSum[size_t(band)] / count[size_t(band)], ySum[size_t(band)] / count[size_t(band)]);
    }
    std::array<float, 256> table{};
    for (int level = 0; level < 256; ++level) {
        const auto above = std::lower_bound(curve.begin(), curve.end(), std::make_pair(double(level), -1.0));
        if (above == curve.begin())
            table[size_t(level)] = float(curve.front().second);
        else if (above == curve.end())
            table[size_t(level)] = float(curve.back().second);
        else {
            const auto below = std::prev(above);
            const double t = (level - below->first) / (above->first - below->first);
            table[size_t(level)] = float(below->second + t * (above->second - below->second));
        }
    }
    TPlane toned(x.size());
    for (size_t k = 0; k < x.size(); ++k)
        toned[k] = table[x[k]];
    return toned;
}

struct TMoments
{
    double Sum = 0;
    double Squares = 0;
    double Variance() const { return Squares - Sum * Sum / WindowCells; } // times the window's cells
};

TMoments MomentsOf(const int16_t* plane, int top, int left)
{
    TMoments moments;
    for (int y = top; y < top + Window; ++y) {
        for (int x = left; x < left + Window; ++x) {
            const double v = plane[size_t(y) * Side + size_t(x)];
            moments.Sum += v;
            moments.Squares += v * v;
        }
    }
    return moments;
}

float SpreadOf(const int16_t* plane, int top, int left)
{
    return float(std::sqrt(std::max(0.0, MomentsOf(plane, top, left).Variance()) / WindowCells) / PassScale);
}

} // namespace

TFineLook::TWindowSpreads TFineLook::SpreadsOf(const std::vector<int16_t>& pass)
{
    TWindowSpreads spreads;
    for (int i = 0; i < WindowsAcross; ++i) {
        for (int j = 0; j < WindowsAcross; ++j)
            spreads.Spread[size_t(i * WindowsAcross + j)] =
                SpreadOf(pass.data(), WindowOrigin + i * Window, WindowOrigin + j * Window);
    }
    std::array<float, WindowsAcross * WindowsAcross> sorted = spreads.Spread;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    spreads.Median = sorted[sorted.size() / 2];
    return spreads;
}

namespace {

bool Structured(const TFineLook::TWindowSpreads& spreads, size_t window)
{
    return spreads.Spread[window] >= std::max<double>(FlatSpread, FlatShare * spreads.Median);
}

// The best correlation of a's window with b's shifted by up to a pixel either way; stops at the first shift
// that reaches `enough`.
double WindowCorrelation(const int16_t* a, const int16_t* b, int top, int left, double enough)
{
    const TMoments aMoments = MomentsOf(a, top, left);
    const double aSum = aMoments.Sum;
    const double aVariance = aMoments.Variance();
    double best = -1;
    static constexpr int Shifts[9][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& shift : Shifts) {
        double bSum = 0, bSquares = 0, products = 0;
        for (int y = top; y < top + Window; ++y) {
            const int16_t* aRow = a + size_t(y) * Side;
            const int16_t* bRow = b + size_t(y + shift[0]) * Side + shift[1];
            for (int x = left; x < left + Window; ++x) {
                const double u = aRow[x];
                const double v = bRow[x];
                bSum += v;
                bSquares += v * v;
                products += u * v;
            }
        }
        const double bVariance = bSquares - bSum * bSum / WindowCells;
        if (aVariance <= 0 || bVariance <= 0)
            continue;
        best = std::max(best, (products - aSum * bSum / WindowCells) / std::sqrt(aVariance * bVariance));
        if (best >= enough)
            break;
    }
    return best;
}

// The least window correlation over the windows with structure on both sides, stopping below `limit`
// (where it returns what it found); 1 when fewer than LeastWindows have structure.
double WorstWindow(const std::vector<int16_t>& a, const TFineLook::TWindowSpreads& aSpreads,
                   const std::vector<int16_t>& b, const TFineLook::TWindowSpreads& bSpreads, double limit)
{
    double worst = 1;
    int compared = 0;
    for (int i = 0; i < WindowsAcross; ++i) {
        for (int j = 0; j < WindowsAcross; ++j) {
            const size_t window = size_t(i * WindowsAcross + j);
            if (!Structured(aSpreads, window) || !Structured(bSpreads, window))
                continue;
            ++compared;
            worst = std::min(worst, WindowCorrelation(a.data(), b.data(), WindowOrigin + i * Window,
                                                      WindowOrigin + j * Window, limit));
            if (worst < limit && compared >= LeastWindows)
                return worst;
        }
    }
    return compared < LeastWindows ? 1.0 : worst;
}

} // namespace

uint8_t TFineLook::DetailShareOf(const TBitmap& bitmap)
{
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    if (width < 5 || height < 5)
        return 0;
    // In sums of the three channels, whole numbers throughout: each row's sums of five across first, then
    // five of those down for the 5 x 5 around each pixel inside the picture.
    std::vector<int32_t> grey(size_t(width) * size_t(height));
    std::vector<int32_t> across(grey.size(), 0);
    int64_t sum = 0, squares = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* pixel = bitmap.Scanline(y);
        int32_t* row = grey.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, pixel += 3) {
            row[x] = pixel[0] + pixel[1] + pixel[2];
            sum += row[x];
            squares += int64_t(row[x]) * row[x];
        }
        int32_t* five = across.data() + size_t(y) * size_t(width);
        int32_t run = row[0] + row[1] + row[2] + row[3] + row[4];
        for (int x = 2; x < width - 2; ++x) {
            five[x] = run;
            if (x + 3 < width)
                run += row[x + 3] - row[x - 2];
        }
    }
    double fine = 0;
    for (int y = 2; y < height - 2; ++y) {
        const int32_t* row = grey.data() + size_t(y) * size_t(width);
        for (int x = 2; x < width - 2; ++x) {
            int32_t local = 0;
            for (int dy = -2; dy <= 2; ++dy)
                local += across[size_t(y + dy) * size_t(width) + size_t(x)];
            const double d = 25.0 * row[x] - local;
            fine += d * d;
        }
    }
    const double count = double(grey.size());
    const double total = (double(squares) - double(sum) * double(sum) / count) / count;
    if (total <= 0)
        return 0;
    const double inner = double(width - 4) * double(height - 4);
    const double share = std::sqrt((fine / (625.0 * inner)) / total);
    return static_cast<uint8_t>(std::lround(std::min(1.0, share) * 255));
}

bool TFineLook::Needed(uint8_t detailShare)
{
    return detailShare >= std::lround(LeastDetailShare * 255);
}

TFineLook::TFineLook(const TBitmap& picture)
{
    if (picture.IsEmpty())
        return;
    const TPlane square = GreySquare(picture);
    grey.resize(Cells);
    for (size_t k = 0; k < grey.size(); ++k)
        grey[k] = static_cast<uint8_t>(std::clamp<long>(std::lround(square[k]), 0, 255));
    Finish(BandPass(square));
}

void TFineLook::Finish(std::vector<int16_t> bandPass)
{
    pass = std::move(bandPass);
    spreads = SpreadsOf(pass);
    clipShare = ClipShare(grey);
}

TFineLook TFineLook::Moved(int symmetry) const
{
    TFineLook moved;
    if (IsEmpty())
        return moved;
    moved.grey.resize(Cells);
    std::vector<int16_t> movedPass(Cells);
    for (int i = 0; i < Side; ++i) {
        for (int j = 0; j < Side; ++j) {
            const size_t from = size_t(MovedCellSource(Side, i, j, symmetry));
            moved.grey[size_t(i * Side + j)] = grey[from];
            movedPass[size_t(i * Side + j)] = pass[from];
        }
    }
    moved.Finish(std::move(movedPass));
    return moved;
}

double TFineLook::Agreement(const TFineLook& a, const TFineLook& b)
{
    return Compare(a, b, -1);
}

double TFineLook::Compare(const TFineLook& a, const TFineLook& b, double limit)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 1;
    const double worst = WorstWindow(a.pass, a.spreads, b.pass, b.spreads, limit);
    if ((limit >= 0 && worst >= limit) || std::abs(a.clipShare - b.clipShare) < ClipShareGap)
        return worst;
    // The look with fewer clipped pixels toned like the other, so that both are clipped alike.
    const bool aClipsMore = a.clipShare > b.clipShare;
    const TFineLook& more = aClipsMore ? a : b;
    const TFineLook& less = aClipsMore ? b : a;
    const std::vector<int16_t> toned = BandPass(Toned(less.grey, more.grey));
    return std::max(worst, WorstWindow(toned, SpreadsOf(toned), more.pass, more.spreads, limit));
}

bool TFineLook::Agree(const TFineLook& a, const TFineLook& b)
{
    return Compare(a, b, LeastWindowCorrelation) >= LeastWindowCorrelation;
}
