/*
 * Measures how far a scanned picture is tilted, turns it straight and crops the corners.
 * DetectSkewAngle shrinks the picture, reduces it to a list of edge or dark points, and scores
 * trial angles by how tightly the points gather into rows. RotateAndCrop takes the resulting
 * angle, already negated into a correction, and DeskewAndResample chains both before scaling to a
 * square.
 */
#include "imaging/skewdetector.h"

#include "imaging/imageprocessor.h"
#include "imaging/vipscodec.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The full width of the search, so angles run from -15 to 15.
constexpr double SkewAngleRange = 30;
constexpr double SkewPrecision = 0.1;
constexpr double SkewCropFactor = 1.3;

struct TPoint
{
    int X;
    int Y;
};

std::vector<int> GreyValues(const TBitmap& bitmap)
{
    std::vector<int> grey(size_t(bitmap.Width()) * bitmap.Height());
    const uint8_t* p = bitmap.Data();
    // The weights add up to 100, so white stays 255.
    for (size_t i = 0; i < grey.size(); ++i, p += 3)
        grey[i] = (21 * p[0] + 71 * p[1] + 8 * p[2]) / 100;
    return grey;
}

// Pixels where the Sobel gradient is strong.
std::vector<TPoint> EdgePoints(const std::vector<int>& grey, int w, int h)
{
    constexpr int Threshold = 128; // on a gradient of at most 4 * 255
    std::vector<TPoint> points;
    const auto at = [&](int x, int y) { return grey[size_t(y) * w + x]; };
    // The outermost pixels lack neighbours for the 3 x 3 window and are left out; a picture under
    // 3 pixels either way yields no points.
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            const int gx = at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                           2 * at(x - 1, y) - at(x - 1, y + 1);
            const int gy = at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                           2 * at(x, y - 1) - at(x + 1, y - 1);
            // The sum of absolute values stands in for the square root. A straight vertical edge
            // of 32 grey levels gives gx = 4 * 32 = 128 and just counts.
            if (std::abs(gx) + std::abs(gy) >= Threshold)
                points.push_back({x, y});
        }
    return points;
}

// Pixels clearly darker than the picture's average.
std::vector<TPoint> DarkPoints(const std::vector<int>& grey, int w, int h)
{
    int64_t sum = 0;
    for (int v : grey)
        sum += v;
    // Three quarters of the average: with an average of 200, pixels below 150 count. The max
    // avoids dividing by zero.
    const int64_t threshold = sum * 3 / (4 * int64_t(std::max<size_t>(1, grey.size())));
    std::vector<TPoint> points;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (grey[size_t(y) * w + x] < threshold)
                points.push_back({x, y});
    return points;
}

// Sum of squared counts of the points projected across lines tilted by skew degrees.
double ProfileSharpness(const std::vector<TPoint>& points, int w, int h, double skew, std::vector<int>& bins)
{
    const double radians = skew * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // A projection lies between -(w + h) and w + h, so adding the offset keeps each index inside
    // the 2 * offset + 1 bins.
    const int offset = w + h;
    bins.assign(size_t(2 * offset + 1), 0);
    for (const TPoint& p : points)
        ++bins[size_t(std::lround(p.Y * c + p.X * s) + offset)];
    double score = 0;
    // Squaring rewards concentration: ten points in one bin score 100, split five and five only
    // 50.
    for (int count : bins)
        score += double(count) * count;
    return score;
}

// The best angle on a grid of steps between low and high; ties go to the angle nearest 0.
double BestAngle(const std::vector<TPoint>& points, int w, int h, double low, double high, double step,
                 std::vector<int>& bins)
{
    double best = 0;
    double bestScore = -1;
    // Rounding keeps the last step when the division falls just short of a whole number: 2 degrees
    // in steps of 0.1 give 20 steps, 21 angles.
    const int steps = static_cast<int>(std::lround((high - low) / step));
    for (int i = 0; i <= steps; ++i) {
        const double angle = low + i * step;
        const double score = ProfileSharpness(points, w, h, angle, bins);
        if (score > bestScore || (score == bestScore && std::abs(angle) < std::abs(best))) {
            best = angle;
            bestScore = score;
        }
    }
    return best;
}

// The centred rectangle kept after turning a w x h picture onto a canvas of turnedW x turnedH: the
// largest one of the picture's proportions that the turned picture covers has margins cut off the canvas;
// cropFactor times those margins are cut (more than 1 also removes the blurred edges).
TImageRect KeptAfterTurning(int w, int h, int turnedW, int turnedH, double angle, double cropFactor)
{
    const double radians = std::abs(angle) * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    // The scaled rectangle, turned back, has to fit inside the picture in both directions. For 100
    // x 100 at 45 degrees, 100 / 141.4 gives 0.707; on a canvas 141 wide the margin at factor 1 is
    // 35.1, rounded up to 36.
    const double scale = std::min({1.0, w / (w * c + h * s), h / (w * s + h * c)});
    const double marginX = cropFactor * (turnedW - scale * w) / 2;
    const double marginY = cropFactor * (turnedH - scale * h) / 2;
    // The upper bound leaves at least one column however large cropFactor is: a canvas 10 wide is
    // cut by at most 4 on each side.
    const int left = std::clamp(static_cast<int>(std::ceil(marginX)), 0, (turnedW - 1) / 2);
    const int top = std::clamp(static_cast<int>(std::ceil(marginY)), 0, (turnedH - 1) / 2);
    return TImageRect{left, top, turnedW - left, turnedH - top};
}

} // namespace

double DetectSkewAngle(const TBitmap& bitmap, int workWidth, double angleRange, double precision,
                       bool edgeDetection)
{
    if (bitmap.IsEmpty() || workWidth < 3 || angleRange <= 0 || precision <= 0)
        return 0;
    // The picture is never enlarged. With workWidth 500, 2000 x 3000 becomes 500 x 750.
    const int w = std::min(workWidth, bitmap.Width());
    const int h = std::max(1, static_cast<int>(int64_t(bitmap.Height()) * w / bitmap.Width()));
    const TBitmap work = ResampleNearest(bitmap, w, h);
    const std::vector<int> grey = GreyValues(work);
    const std::vector<TPoint> points = edgeDetection ? EdgePoints(grey, w, h) : DarkPoints(grey, w, h);
    if (points.empty())
        return 0;
    std::vector<int> bins;
    const double half = angleRange / 2;
    const double coarse = BestAngle(points, w, h, -half, half, 1.0, bins);
    // One coarse step to either side, kept inside the range: a coarse 4 searches 3 to 5, a coarse
    // 15 only 14 to 15.
    const double fine = BestAngle(points, w, h, std::max(-half, coarse - 1.0), std::min(half, coarse + 1.0),
                                  precision, bins);
    const double skew = std::round(fine / precision) * precision;
    // The sign flips from the skew found to the turn that undoes it; the test for 0 avoids
    // returning a negative zero.
    return skew == 0 ? 0.0 : -skew;
}

bool RotateAndCrop(TBitmap& bitmap, double angle, double cropFactor, QString* message)
{
    if (bitmap.IsEmpty())
        return false;
    TBitmap turned;
    if (!RotateBicubicWithVips(bitmap, turned, angle, message))
        return false;
    // Needs the sizes from before and after the turn, so it runs before bitmap is replaced.
    const TImageRect kept = KeptAfterTurning(bitmap.Width(), bitmap.Height(), turned.Width(), turned.Height(), angle,
                                             cropFactor);
    Crop(turned, kept);
    bitmap = std::move(turned);
    return true;
}

TBitmap DeskewAndResample(TBitmap bitmap, int size)
{
    const double angle = DetectSkewAngle(bitmap, bitmap.Width() / 4, SkewAngleRange, SkewPrecision, true);
    // If turning fails, bitmap is unchanged and the picture is resampled as it stands.
    if (angle != 0)
        RotateAndCrop(bitmap, angle, SkewCropFactor);
    TBitmap square;
    if (bitmap.IsEmpty() || size <= 0)
        return square;
    ResampleLanczosWithVips(bitmap, square, size, size, nullptr);
    return square;
}
