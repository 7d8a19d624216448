/*
 * Compares two pictures pixel by pixel and turns the result into summary figures and a coloured
 * map. Both are first averaged to one common size, so that a position means the same spot in each.
 * One pass over that grid stores each difference and counts it in a histogram; the top of the
 * colour scale comes from the finished histogram, which is why the map is painted in a second
 * pass. An empty picture ends the work early with the default result.
 */
#include "engine/imagedifference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The size both pictures are compared at.
void CommonSize(const TBitmap& first, const TBitmap& second, int& width, int& height)
{
    // Width and height are limited separately, so pictures of different shape are squeezed onto
    // one grid: 4000 x 3000 against 3000 x 4000 gives 3000 x 3000, then 1024 x 1024.
    width = std::min(first.Width(), second.Width());
    height = std::min(first.Height(), second.Height());
    const double shrink = std::min(1.0, double(TImageDifference::LargestSide) / std::max(width, height));
    width = std::max(1, int(std::lround(width * shrink)));
    height = std::max(1, int(std::lround(height * shrink)));
}

} // namespace

TBitmap TImageDifference::AverageResample(const TBitmap& source, int width, int height)
{
    TBitmap target(width, height);
    if (source.IsEmpty() || width <= 0 || height <= 0)
        return target;
    for (int y = 0; y < height; ++y) {
        // With 10 source rows and 4 target rows, row 1 covers source rows 2 to 4. Where the target
        // is larger than the source a span could be empty, so it is widened to one pixel, which
        // also keeps the count below above zero.
        const int top = int(int64_t(y) * source.Height() / height);
        const int bottom = std::max(top + 1, int(int64_t(y + 1) * source.Height() / height));
        for (int x = 0; x < width; ++x) {
            const int left = int(int64_t(x) * source.Width() / width);
            const int right = std::max(left + 1, int(int64_t(x + 1) * source.Width() / width));
            std::array<int64_t, 3> sum{};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx)
                    for (size_t c = 0; c < 3; ++c)
                        sum[c] += source.Pixel(sx, sy)[c];
            const int64_t count = int64_t(bottom - top) * (right - left);
            for (size_t c = 0; c < 3; ++c)
                target.Pixel(x, y)[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return target;
}

void TImageDifference::Colour(int difference, int scaleTop, uint8_t* rgb)
{
    // Black, blue, red, yellow, white at even steps of the scale.
    static constexpr std::array<std::array<int, 3>, 5> stops = {
        {{0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {255, 255, 0}, {255, 255, 255}}};
    const double at = std::clamp(double(difference) / std::max(1, scaleTop), 0.0, 1.0) * (stops.size() - 1);
    // At the top of the scale the position is 4, a stop with none after it; capping low at 3 makes
    // t equal 1 and gives pure white.
    const size_t low = std::min(size_t(at), stops.size() - 2);
    const double t = at - double(low);
    for (size_t c = 0; c < 3; ++c)
        rgb[c] = static_cast<uint8_t>(std::lround(stops[low][c] + t * (stops[low + 1][c] - stops[low][c])));
}

TImageDifference TImageDifference::Compute(const TBitmap& first, const TBitmap& second)
{
    TImageDifference result;
    if (first.IsEmpty() || second.IsEmpty())
        return result;
    int width = 0, height = 0;
    CommonSize(first, second, width, height);
    const TBitmap a = AverageResample(first, width, height);
    const TBitmap b = AverageResample(second, width, height);
    std::vector<uint8_t> differences(size_t(width) * size_t(height));
    std::array<int64_t, 256> histogram{};
    int64_t total = 0, visible = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = a.Pixel(x, y);
            const uint8_t* q = b.Pixel(x, y);
            // Adding 1 before dividing by 3 rounds to the nearest: a sum of 1 gives 0, a sum of 2
            // gives 1. The largest sum, 765, gives 255, so d fits both the byte and the histogram.
            const int d = (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) + 1) / 3;
            differences[size_t(y) * size_t(width) + size_t(x)] = static_cast<uint8_t>(d);
            ++histogram[size_t(d)];
            total += d;
            visible += d > VisibleDifference;
        }
    const int64_t count = int64_t(width) * height;
    result.Mean = double(total) / double(count);
    result.VisibleShare = 100.0 * double(visible) / double(count);
    int64_t seen = 0;
    int percentile = 0;
    // Climbs until the differences passed cover 99 percent of the pixels: of 1000, at least 990
    // lie at or below the value found.
    while (percentile < 255 && (seen += histogram[size_t(percentile)]) < count * 99 / 100)
        ++percentile;
    result.ScaleTop = std::max(LeastScaleTop, percentile);
    result.HeatMap = TBitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Colour(differences[size_t(y) * size_t(width) + size_t(x)], result.ScaleTop, result.HeatMap.Pixel(x, y));
    return result;
}
