#include "engine/compareindex.h"

#include "engine/similarity.h"
#include "model/dimage.h"
#include "model/signature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <thread>
#include <immintrin.h>

namespace {

// Low-frequency cosine coefficients kept per signature, and the highest frequency among them.
constexpr int Dimensions = 16;
constexpr int MaxFrequency = 5;
// Unit-length coefficients lie in [-1, 1] and are stored as 16-bit integers in steps of 1 / Scale; the
// squared distance of two points, at most Dimensions x (2 Scale)^2, stays within 32 bits.
constexpr double Scale = 4096;
// Above what the correlation's own rounding can add to a true correlation (its sums are exact integers up
// to the one division and the square root, and every grid that is not flat has a spread of at least 1).
constexpr double CorrelationSlack = 1e-4;
// Points per leaf of the tree.
constexpr int LeafSize = 32;
// The fewest images a tree of the end of the list is built for.
constexpr int MinSuffix = 64;
// Main signatures compared pairwise to estimate how much of the list the index hands to the comparer.
constexpr int SampleSize = 600;
// Below this mean squared length of the sampled points (the share of the grids' spread their 16 coefficients
// hold: about 0.9 for photos, under 0.3 for grids of noise), the search radius is about one spread of every
// coefficient, so a tree visits nearly every point; a flat scan of narrower coordinates then costs less.
constexpr double FlatScanBelowLength = 0.5;
// The flat scan's coordinates are clamped at this many root-mean-square coefficients of the sample and
// stored as bytes within +-FlatRange, so a difference fits a signed byte and two squares 15 bits.
constexpr double FlatClampSpreads = 3;
constexpr int FlatRange = 63;
// Points in one block of the flat scan.
constexpr int FlatBlockPoints = 16;

using TPoint = std::array<int16_t, Dimensions>;

// The mean squared length of the points, each coordinate back on its scale of [-1, 1]; 1 for none.
double MeanSquaredLength(const std::vector<TPoint>& points)
{
    if (points.empty())
        return 1;
    double total = 0;
    for (const TPoint& point : points)
        for (const int16_t coordinate : point)
            total += double(coordinate) * coordinate;
    return total / (Scale * Scale * double(points.size()));
}

// The exact sums of a grid's values: the stored ones must equal them for the bound to hold.
struct TExactSums
{
    int64_t Sum = 0;
    int64_t SumOfSquares = 0;
};

TExactSums ExactSums(const TSignature& signature)
{
    TExactSums sums;
    const uint16_t* values = signature.Values();
    for (int i = 0; i < signature.Count(); ++i) {
        sums.Sum += values[i];
        sums.SumOfSquares += int64_t(values[i]) * values[i];
    }
    return sums;
}

bool StoredSumsAreExact(const TSignature& signature)
{
    const TExactSums sums = ExactSums(signature);
    return double(signature.Sum()) == double(sums.Sum) && signature.SumOfSquares() == double(sums.SumOfSquares);
}

// The index of the cell of an n x n grid that lands on cell (i, j) when the grid is turned a quarter
// `quarters` times, each quarter taking cell (i, j) from (j, n - 1 - i).
inline int SourceCell(int n, int i, int j, int quarters)
{
    switch (quarters) {
    case 1: return j * n + (n - 1 - i);
    case 2: return (n - 1 - i) * n + (n - 1 - j);
    case 3: return (n - 1 - j) * n + i;
    default: return i * n + j;
    }
}

// Whether `turned` holds the cells of `main` turned a quarter `quarters` times one way, with the same stored
// sums: the signature job turns the reduced square, whose 4 x 4 blocks turn with it.
bool IsTurnOf(const TSignature& turned, const TSignature& main, int quarters)
{
    const int n = main.GridSize();
    if (turned.GridSize() != n || turned.Sum() != main.Sum() || turned.SumOfSquares() != main.SumOfSquares())
        return false;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (turned.Values()[i * n + j] != main.Values()[SourceCell(n, i, j, quarters)])
                return false;
        }
    return true;
}

// Whether the image's three turned signatures are its main one turned one, two and three quarters, all with
// the sums of their cells.
bool HasExactTurns(const TDImage& image)
{
    const TSignature* main = image.SignatureOf(vtMain);
    const TSignature* turns[] = {image.SignatureOf(vtRotate90), image.SignatureOf(vtRotate180),
                                 image.SignatureOf(vtRotate270)};
    if (!main || !StoredSumsAreExact(*main))
        return false;
    for (int q = 0; q < 3; ++q)
        if (!turns[q] || !IsTurnOf(*turns[q], *main, q + 1))
            return false;
    return true;
}

// Whether the two hold the same grid with the same stored sums, so they correlate alike with anything.
bool IsCopyOf(const TSignature& copy, const TSignature& source)
{
    return copy.Count() == source.Count() && copy.Sum() == source.Sum() &&
           copy.SumOfSquares() == source.SumOfSquares() &&
           std::equal(copy.Values(), copy.Values() + copy.Count(), source.Values());
}

int QuartersOf(int variant)
{
    return variant == vtRotate90 ? 1 : variant == vtRotate180 ? 2 : variant == vtRotate270 ? 3 : 0;
}

bool IsTurn(int variant)
{
    return variant == vtRotate90 || variant == vtRotate180 || variant == vtRotate270;
}

int32_t SquaredDistance(const TPoint& a, const int16_t* b)
{
    int32_t total = 0;
    for (int k = 0; k < Dimensions; ++k) {
        const int32_t difference = int32_t(a[static_cast<size_t>(k)]) - b[k];
        total += difference * difference;
    }
    return total;
}

// Appends the ids after `after` of the points within the radius of `query`, one point per step.
void ScanPortable(const TPoint& query, const TPoint* points, const int32_t* ids, int count, int32_t radiusSquared,
                  int after, std::vector<int32_t>& out)
{
    for (int i = 0; i < count; ++i)
        if (ids[i] > after && SquaredDistance(query, points[i].data()) <= radiusSquared)
            out.push_back(ids[i]);
}

// The same with the sixteen coordinates of a point in one register: their differences fit 16 bits, and
// one multiply-add gives eight sums of two squares.
__attribute__((target("avx2"))) void ScanAvx2(const TPoint& query, const TPoint* points, const int32_t* ids,
                                              int count, int32_t radiusSquared, int after,
                                              std::vector<int32_t>& out)
{
    static_assert(sizeof(TPoint) == sizeof(__m256i));
    const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(query.data()));
    for (int i = 0; i < count; ++i) {
        const __m256i difference =
            _mm256_sub_epi16(q, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(points[i].data())));
        const __m256i squares = _mm256_madd_epi16(difference, difference);
        __m128i total = _mm_add_epi32(_mm256_castsi256_si128(squares), _mm256_extracti128_si256(squares, 1));
        total = _mm_add_epi32(total, _mm_shuffle_epi32(total, 0x4E));
        total = _mm_add_epi32(total, _mm_shuffle_epi32(total, 0xB1));
        if (_mm_cvtsi128_si32(total) <= radiusSquared && ids[i] > after)
            out.push_back(ids[i]);
    }
}

// Squared distance from a point to a box (the lowest and highest coordinates of a set of points).
int32_t BoxDistancePortable(const TPoint& query, const TPoint& low, const TPoint& high)
{
    int32_t total = 0;
    for (size_t k = 0; k < Dimensions; ++k) {
        const int32_t outside = std::max({int32_t(low[k]) - query[k], int32_t(query[k]) - high[k], 0});
        total += outside * outside;
    }
    return total;
}

__attribute__((target("avx2"))) int32_t BoxDistanceAvx2(const TPoint& query, const TPoint& low, const TPoint& high)
{
    const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(query.data()));
    const __m256i below = _mm256_sub_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(low.data())), q);
    const __m256i above = _mm256_sub_epi16(q, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(high.data())));
    const __m256i outside = _mm256_max_epi16(_mm256_max_epi16(below, above), _mm256_setzero_si256());
    const __m256i squares = _mm256_madd_epi16(outside, outside);
    __m128i total = _mm_add_epi32(_mm256_castsi256_si128(squares), _mm256_extracti128_si256(squares, 1));
    total = _mm_add_epi32(total, _mm_shuffle_epi32(total, 0x4E));
    total = _mm_add_epi32(total, _mm_shuffle_epi32(total, 0xB1));
    return _mm_cvtsi128_si32(total);
}

using TBoxDistance = int32_t (*)(const TPoint&, const TPoint&, const TPoint&);

TBoxDistance ChosenBoxDistance()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? BoxDistanceAvx2 : BoxDistancePortable;
}

const TBoxDistance BoxDistance = ChosenBoxDistance();

using TScan = void (*)(const TPoint&, const TPoint*, const int32_t*, int, int32_t, int, std::vector<int32_t>&);

TScan ChosenScan()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? ScanAvx2 : ScanPortable;
}

const TScan Scan = ChosenScan();

} // namespace

// The orthonormal 2-D DCT-II of an n x n grid, restricted to the kept coefficients: every (row, column)
// frequency up to a total of 4, and (0, 5) and (5, 0). The set turns into itself, so the point of a turned
// grid is the grid's point with its coordinates moved and some signs changed.
struct TCompareIndex::TBasis
{
    explicit TBasis(int gridSize) : GridSize(gridSize)
    {
        for (int total = 1; total < MaxFrequency; ++total)
            for (int p = 0; p <= total; ++p)
                Frequencies.push_back({p, total - p});
        Frequencies.push_back({0, MaxFrequency});
        Frequencies.push_back({MaxFrequency, 0});
        // Turning cell (i, j) to (j, n - 1 - i) gives coefficient (p, q) the value of (q, p), negated for odd p:
        // the cosine of frequency p is even or odd about the grid's middle.
        for (size_t k = 0; k < Dimensions; ++k) {
            const auto [p, q] = Frequencies[k];
            QuarterSources[k] = static_cast<int>(std::find(Frequencies.begin(), Frequencies.end(), std::pair(q, p)) -
                                                 Frequencies.begin());
            QuarterSigns[k] = p % 2 ? -1 : 1;
        }
        Cosines.resize(size_t(MaxFrequency + 1) * size_t(gridSize));
        for (int f = 0; f <= MaxFrequency; ++f)
            for (int i = 0; i < gridSize; ++i)
                Cosines[size_t(f * gridSize + i)] =
                    std::sqrt((f == 0 ? 1.0 : 2.0) / gridSize) *
                    std::cos(std::numbers::pi * (2 * i + 1) * f / (2.0 * gridSize));
    }

    // The point of a grid scaled to unit spread; false for a flat grid or one of another size.
    bool PointOf(const TSignature& signature, TPoint& point) const
    {
        const int n = GridSize;
        if (signature.Count() != n * n)
            return false;
        const TExactSums sums = ExactSums(signature);
        const int64_t spreadTimesCount = int64_t(n * n) * sums.SumOfSquares - sums.Sum * sums.Sum;
        if (spreadTimesCount <= 0)
            return false;
        const double length = std::sqrt(double(spreadTimesCount) / (n * n));
        // Rows first: rows[i][q] = sum over j of cell (i, j) x cosine q at j. The constant term of every
        // other frequency is 0, so the grid's mean need not be taken off.
        std::array<double, 32 * (MaxFrequency + 1)> rows{};
        const uint16_t* values = signature.Values();
        for (int i = 0; i < n; ++i)
            for (int q = 0; q <= MaxFrequency; ++q) {
                const double* cosine = &Cosines[size_t(q * n)];
                double total = 0;
                for (int j = 0; j < n; ++j)
                    total += values[i * n + j] * cosine[j];
                rows[size_t(i * (MaxFrequency + 1) + q)] = total;
            }
        for (size_t k = 0; k < Frequencies.size(); ++k) {
            const auto [p, q] = Frequencies[k];
            const double* cosine = &Cosines[size_t(p * n)];
            double total = 0;
            for (int i = 0; i < n; ++i)
                total += cosine[i] * rows[size_t(i * (MaxFrequency + 1) + q)];
            point[k] = static_cast<int16_t>(std::lround(std::clamp(total / length, -1.0, 1.0) * Scale));
        }
        return true;
    }

    // The point of the grid turned a quarter `quarters` times the way IsTurnOf takes it. The coordinates
    // are exact, so each stays within half a step of the turned grid's own.
    TPoint Turned(TPoint point, int quarters) const
    {
        for (int q = 0; q < quarters; ++q) {
            TPoint turned;
            for (size_t k = 0; k < Dimensions; ++k)
                turned[k] = static_cast<int16_t>(QuarterSigns[k] * point[size_t(QuarterSources[k])]);
            point = turned;
        }
        return point;
    }

    int GridSize;
    std::vector<std::pair<int, int>> Frequencies;
    std::vector<double> Cosines; // [frequency][i]
    std::array<int, Dimensions> QuarterSources;
    std::array<int, Dimensions> QuarterSigns;
};

// A signature of A as the index searches for it.
struct TCompareIndex::TQuery
{
    double SumOfSquares = 0;
    bool Exact = false;    // its stored sums belong to its grid
    bool HasPoint = false; // neither flat nor of another size
    TPoint Point{};
};

namespace {

// A k-d tree over points with their list indexes.
class TPointTree
{
public:
    TPointTree(std::vector<TPoint> loose, std::vector<int32_t> looseIds)
    {
        const int count = static_cast<int>(loose.size());
        std::vector<int32_t> order(loose.size());
        for (int k = 0; k < count; ++k)
            order[size_t(k)] = k;
        size_t nodes = 1;
        while (nodes * LeafSize < loose.size())
            nodes *= 2;
        splitDimensions.resize(2 * nodes);
        splitValues.resize(2 * nodes);
        boxes.resize(2 * nodes);
        Split(0, 0, count, loose, order);
        points.resize(loose.size());
        ids.resize(loose.size());
        for (int k = 0; k < count; ++k) {
            points[size_t(k)] = loose[size_t(order[size_t(k)])];
            ids[size_t(k)] = looseIds[size_t(order[size_t(k)])];
        }
    }

    // Appends the ids after `after` of the points within the radius of `query`.
    void Near(const TPoint& query, int32_t radiusSquared, int after, std::vector<int32_t>& out) const
    {
        if (ids.empty())
            return;
        Search(0, 0, static_cast<int>(ids.size()), query, radiusSquared, after, out);
    }

    size_t Bytes() const
    {
        return points.size() * sizeof(TPoint) + ids.size() * 4 + splitDimensions.size() + splitValues.size() * 2 +
               boxes.size() * sizeof(boxes[0]);
    }

private:
    // Splits [from, to) at its middle along the dimension of widest spread: the lower half holds values up
    // to the split value, the upper half values from it on.
    void Split(size_t node, int from, int to, const std::vector<TPoint>& loose, std::vector<int32_t>& order)
    {
        TPoint& low = boxes[node].first;
        TPoint& high = boxes[node].second;
        low.fill(INT16_MAX);
        high.fill(INT16_MIN);
        for (int i = from; i < to; ++i) {
            const TPoint& point = loose[size_t(order[size_t(i)])];
            for (size_t k = 0; k < Dimensions; ++k) {
                low[k] = std::min(low[k], point[k]);
                high[k] = std::max(high[k], point[k]);
            }
        }
        if (to - from <= LeafSize)
            return;
        const int widest = WidestSpread(from, to, loose, order);
        const int middle = from + (to - from) / 2;
        std::nth_element(order.begin() + from, order.begin() + middle, order.begin() + to, [&](int32_t a, int32_t b) {
            return loose[size_t(a)][size_t(widest)] < loose[size_t(b)][size_t(widest)];
        });
        splitDimensions[node] = static_cast<uint8_t>(widest);
        splitValues[node] = loose[size_t(order[size_t(middle)])][size_t(widest)];
        Split(2 * node + 1, from, middle, loose, order);
        Split(2 * node + 2, middle, to, loose, order);
    }

    // The dimension along which the points [from, to) vary most. The variance splits better than the range,
    // which a few far points set.
    static int WidestSpread(int from, int to, const std::vector<TPoint>& loose, const std::vector<int32_t>& order)
    {
        std::array<double, Dimensions> sums{};
        std::array<double, Dimensions> squares{};
        for (int i = from; i < to; ++i) {
            const TPoint& point = loose[size_t(order[size_t(i)])];
            for (size_t k = 0; k < Dimensions; ++k) {
                sums[k] += point[k];
                squares[k] += double(point[k]) * point[k];
            }
        }
        int widest = 0;
        double widestVariance = -1;
        for (size_t k = 0; k < Dimensions; ++k) {
            const double variance = squares[k] - sums[k] * sums[k] / (to - from);
            if (variance > widestVariance) {
                widest = static_cast<int>(k);
                widestVariance = variance;
            }
        }
        return widest;
    }

    // Visits the nodes whose box lies within the radius of the query, the side of the query first.
    void Search(size_t node, int from, int to, const TPoint& query, int32_t radiusSquared, int after,
                std::vector<int32_t>& out) const
    {
        if (BoxDistance(query, boxes[node].first, boxes[node].second) > radiusSquared)
            return;
        if (to - from <= LeafSize) {
            Scan(query, &points[size_t(from)], &ids[size_t(from)], to - from, radiusSquared, after, out);
            return;
        }
        const int middle = from + (to - from) / 2;
        if (query[splitDimensions[node]] < splitValues[node]) {
            Search(2 * node + 1, from, middle, query, radiusSquared, after, out);
            Search(2 * node + 2, middle, to, query, radiusSquared, after, out);
        } else {
            Search(2 * node + 2, middle, to, query, radiusSquared, after, out);
            Search(2 * node + 1, from, middle, query, radiusSquared, after, out);
        }
    }

    std::vector<TPoint> points;                      // tree order
    std::vector<int32_t> ids;                        // list index of each point
    std::vector<uint8_t> splitDimensions;            // per node, in heap order
    std::vector<int16_t> splitValues;                // per node
    std::vector<std::pair<TPoint, TPoint>> boxes;    // per node: lowest and highest coordinates below it
};

// A flat scan's block: row r holds coordinates 2r and 2r + 1 of each of its points, one after the other.
using TFlatBlock = std::array<int8_t, FlatBlockPoints * Dimensions>;

// A query of the flat scan: its coordinates two by two as the rows hold them, and the largest squared
// distance that may still be within the radius.
struct TFlatQuery
{
    std::array<int16_t, Dimensions / 2> Pairs;
    uint16_t RadiusSquared;
};

// The points of the block within the radius of the query: bit 2i for point i.
uint32_t FlatNearPortable(const TFlatQuery& query, const TFlatBlock& block)
{
    uint32_t near = 0;
    for (int i = 0; i < FlatBlockPoints; ++i) {
        int total = 0;
        for (int r = 0; r < Dimensions / 2; ++r)
            for (int half = 0; half < 2; ++half) {
                const int q = static_cast<int8_t>(uint16_t(query.Pairs[size_t(r)]) >> (8 * half));
                const int difference = q - block[size_t(r * 2 * FlatBlockPoints + 2 * i + half)];
                total += difference * difference;
            }
        near |= uint32_t(total <= query.RadiusSquared) << (2 * i);
    }
    return near;
}

// The same sixteen points at a time: each row's differences fit signed bytes, and one multiply-add of their
// absolute values gives each point's sum of two squares. The sums of the rows stop at 65535, beyond any
// radius, so a point whose sum stopped there is still too far.
__attribute__((target("avx2"))) uint32_t FlatNearAvx2(const TFlatQuery& query, const TFlatBlock& block)
{
    __m256i total = _mm256_setzero_si256();
    for (int r = 0; r < Dimensions / 2; ++r) {
        const __m256i row =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&block[size_t(r * 2 * FlatBlockPoints)]));
        const __m256i difference =
            _mm256_abs_epi8(_mm256_sub_epi8(_mm256_set1_epi16(query.Pairs[size_t(r)]), row));
        total = _mm256_adds_epu16(total, _mm256_maddubs_epi16(difference, difference));
    }
    const __m256i radius = _mm256_set1_epi16(static_cast<int16_t>(query.RadiusSquared));
    const __m256i within = _mm256_cmpeq_epi16(_mm256_max_epu16(total, radius), radius);
    return static_cast<uint32_t>(_mm256_movemask_epi8(within)) & 0x55555555u;
}

using TFlatNear = uint32_t (*)(const TFlatQuery&, const TFlatBlock&);

TFlatNear ChosenFlatNear()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? FlatNearAvx2 : FlatNearPortable;
}

const TFlatNear FlatNear = ChosenFlatNear();

// The points of a slot in list order for the flat scan, with coordinates clamped at `clamp` and scaled to
// FlatRange.
class TFlatPoints
{
public:
    TFlatPoints(const std::vector<TPoint>& points, std::vector<int32_t> pointIds, double clamp)
        : ids(std::move(pointIds)), clamp(clamp)
    {
        blocks.resize((points.size() + FlatBlockPoints - 1) / FlatBlockPoints);
        for (size_t k = 0; k < points.size(); ++k) {
            const std::array<int8_t, Dimensions> narrow = Narrowed(points[k]);
            TFlatBlock& block = blocks[k / FlatBlockPoints];
            const size_t i = k % FlatBlockPoints;
            for (size_t d = 0; d < Dimensions; ++d)
                block[(d / 2) * 2 * FlatBlockPoints + 2 * i + d % 2] = narrow[d];
        }
    }

    // Appends the ids after `after` of the points within the radius of `query`, given as the squared
    // radius on the tree's coordinates.
    void Near(const TPoint& query, int32_t radiusSquared, int after, std::vector<int32_t>& out) const
    {
        TFlatQuery flat;
        const std::array<int8_t, Dimensions> narrow = Narrowed(query);
        for (size_t r = 0; r < Dimensions / 2; ++r)
            flat.Pairs[r] = static_cast<int16_t>(uint16_t(uint8_t(narrow[2 * r])) |
                                                 uint16_t(uint8_t(narrow[2 * r + 1])) << 8);
        flat.RadiusSquared = FlatRadiusSquared(radiusSquared);
        const size_t first = size_t(std::upper_bound(ids.begin(), ids.end(), after) - ids.begin());
        for (size_t b = first / FlatBlockPoints; b < blocks.size(); ++b) {
            for (uint32_t near = FlatNear(flat, blocks[b]); near; near &= near - 1) {
                const size_t k = b * FlatBlockPoints + size_t(__builtin_ctz(near) / 2);
                if (k < ids.size() && ids[k] > after)
                    out.push_back(ids[k]);
            }
        }
    }

    size_t Bytes() const { return blocks.size() * sizeof(TFlatBlock) + ids.size() * 4; }

private:
    // Clamping moves no two coordinates further apart, and each rounding moves a coordinate by at most half
    // a step: the narrowed distance is at most the tree's, scaled, plus one step for each coordinate.
    std::array<int8_t, Dimensions> Narrowed(const TPoint& point) const
    {
        std::array<int8_t, Dimensions> narrow;
        for (size_t d = 0; d < Dimensions; ++d)
            narrow[d] = static_cast<int8_t>(
                std::lround(std::clamp(point[d] / (Scale * clamp), -1.0, 1.0) * FlatRange));
        return narrow;
    }

    uint16_t FlatRadiusSquared(int32_t radiusSquared) const
    {
        const double radius =
            std::sqrt(double(radiusSquared)) / (Scale * clamp) * FlatRange + std::sqrt(double(Dimensions));
        return static_cast<uint16_t>(std::min(65535.0, std::ceil(radius * radius)));
    }

    std::vector<int32_t> ids; // ascending
    std::vector<TFlatBlock> blocks;
    double clamp;
};

} // namespace

// The signatures of one B slot: k-d trees over the points of the grids that are not flat, and every
// signature's sum of squares, sorted. An image is searched against the images after it only, so besides the
// tree of the whole list there are trees of its last two thirds, last four ninths and so on, and a search takes
// the smallest that holds every image after `after`. The trees take three times the memory of one; steps of
// two thirds search about 8 % less than halves, which take two times.
class TCompareIndex::TSlotIndex
{
public:
    // Leaves out the signatures that are copies of their image's main one when `leaveOutCopies`.
    // A `flatClamp` above 0 asks for a flat scan with coordinates clamped there instead of trees.
    TSlotIndex(const std::vector<std::shared_ptr<TDImage>>& images, int slot, const TBasis& basis,
               bool leaveOutCopies, double flatClamp)
    {
        std::vector<TPoint> loose;
        std::vector<int32_t> looseIds; // ascending
        for (size_t k = 0; k < images.size(); ++k) {
            const TSignature* signature = images[k]->SignatureOf(slot);
            const TSignature* main = images[k]->SignatureOf(vtMain);
            if (!signature || (leaveOutCopies && main && IsCopyOf(*signature, *main)))
                continue;
            sums.push_back({signature->SumOfSquares(), static_cast<int32_t>(k)});
            TPoint point;
            if (basis.PointOf(*signature, point)) {
                loose.push_back(point);
                looseIds.push_back(static_cast<int32_t>(k));
            }
        }
        std::sort(sums.begin(), sums.end());
        if (flatClamp > 0) {
            flat = std::make_unique<TFlatPoints>(loose, std::move(looseIds), flatClamp);
            return;
        }
        const int count = static_cast<int>(images.size());
        for (int start = 0;; start += (count - start) / 3) {
            const auto first = std::lower_bound(looseIds.begin(), looseIds.end(), start) - looseIds.begin();
            starts.push_back(start);
            trees.emplace_back(std::vector<TPoint>(loose.begin() + first, loose.end()),
                               std::vector<int32_t>(looseIds.begin() + first, looseIds.end()));
            if ((count - start) - (count - start) / 3 < MinSuffix)
                break;
        }
    }

    // Appends the ids after `after` of the points within the radius of `query`.
    void Near(const TPoint& query, int32_t radiusSquared, int after, std::vector<int32_t>& out) const
    {
        if (flat) {
            flat->Near(query, radiusSquared, after, out);
            return;
        }
        const auto tree = std::upper_bound(starts.begin(), starts.end(), after + 1) - starts.begin() - 1;
        trees[size_t(tree)].Near(query, radiusSquared, after, out);
    }

    // Appends the ids after `after` of the signatures whose sum of squares is `sumOfSquares`.
    void EqualSums(double sumOfSquares, int after, std::vector<int32_t>& out) const
    {
        auto it = std::lower_bound(sums.begin(), sums.end(), std::pair<double, int32_t>(sumOfSquares, INT32_MIN));
        for (; it != sums.end() && it->first == sumOfSquares; ++it)
            if (it->second > after)
                out.push_back(it->second);
    }

    // Appends the ids after `after` of every signature of the slot.
    void All(int after, std::vector<int32_t>& out) const
    {
        for (const auto& [sumOfSquares, id] : sums)
            if (id > after)
                out.push_back(id);
    }

    size_t Bytes() const
    {
        size_t total = sums.size() * sizeof(sums[0]) + starts.size() * 4 + (flat ? flat->Bytes() : 0);
        for (const TPointTree& tree : trees)
            total += tree.Bytes();
        return total;
    }

private:
    std::vector<int32_t> starts;                     // first list index of each tree's images, ascending
    std::vector<TPointTree> trees;                   // the images from each start on
    std::unique_ptr<TFlatPoints> flat;               // instead of the trees
    std::vector<std::pair<double, int32_t>> sums;    // (sum of squares, list index), ascending
};

TCompareIndex::TCompareIndex(int gridSize, const TTries& tries, float t)
    : tries(tries), basis(std::make_unique<TBasis>(gridSize))
{
    // Each stored coefficient is within half a step (and far less than 1e-6 of arithmetic) of the true one.
    const double margin = 2 * std::sqrt(double(Dimensions)) * (0.5 / Scale + 1e-6);
    const double radius = std::sqrt(2 - 2 * (double(t) - CorrelationSlack)) + margin;
    radiusSquared = static_cast<int32_t>(std::ceil(radius * Scale * radius * Scale));
}

TCompareIndex::~TCompareIndex() = default;

std::unique_ptr<TCompareIndex> TCompareIndex::Build(const std::vector<std::shared_ptr<TDImage>>& images,
                                                    const TTries& tries, float t, double maxPassRate)
{
    // At or below a threshold of 0 a flat grid (correlation 0) matches anything: nothing can be pruned.
    if (double(t) - CorrelationSlack <= 0 || images.empty())
        return nullptr;
    std::vector<int> slotsB;
    for (const auto& attempt : tries)
        if (std::find(slotsB.begin(), slotsB.end(), attempt.second) == slotsB.end())
            slotsB.push_back(attempt.second);
    int gridSize = 0;
    for (const auto& image : images)
        for (const int slot : slotsB) {
            const TSignature* signature = image->SignatureOf(slot);
            if (!signature)
                continue;
            if (gridSize == 0)
                gridSize = signature->GridSize();
            // Mixed grids, or stored sums that do not belong to their grid (a damaged cache record), are
            // correlated in ways the bound does not cover.
            if (signature->GridSize() != gridSize || !StoredSumsAreExact(*signature))
                return nullptr;
        }
    if (gridSize < 2 * (MaxFrequency + 1))
        return nullptr;
    std::unique_ptr<TCompareIndex> index(new TCompareIndex(gridSize, tries, t));
    const std::vector<TPoint> sample = index->SampledPoints(images);
    if (index->PassRate(sample) > maxPassRate)
        return nullptr;
    const double length = MeanSquaredLength(sample);
    const double flatClamp =
        length < FlatScanBelowLength ? std::min(1.0, FlatClampSpreads * std::sqrt(length / Dimensions)) : 0.0;
    if (flatClamp > 0 && UsesQuickPrefilter(t)) {
        index->quickHashes.reserve(images.size() * QuickHashSlots);
        for (const auto& image : images)
            index->quickHashes.insert(index->quickHashes.end(), image->QuickHash.begin(),
                                      image->QuickHash.end());
    }
    const auto hasTry = [&tries](int slotA, int slotB) {
        return std::find(tries.begin(), tries.end(), std::pair(slotA, slotB)) != tries.end();
    };
    index->turnsMirror = true;
    for (const int variant : {vtRotate90, vtRotate180, vtRotate270})
        index->turnsMirror = index->turnsMirror && hasTry(vtMain, variant) && hasTry(variant, vtMain);
    for (size_t k = 0; k < images.size() && index->turnsMirror; ++k)
        index->turnsMirror = HasExactTurns(*images[k]);
    // A variant that is a copy of its image's main signature (auto-crop found no border, a picture is its own
    // mirror image) correlates as the main one does. Where every try against the variant has a twin against
    // the main signatures, the main slot finds such an image, and the variant's slot can leave it out.
    index->mainTry = hasTry(vtMain, vtMain);
    const auto mainFindsCopies = [&tries, &hasTry](int slot) {
        return slot != vtMain && std::all_of(tries.begin(), tries.end(), [&](const std::pair<int, int>& attempt) {
                   return attempt.second != slot || hasTry(attempt.first, vtMain);
               });
    };
    // The slots are independent: each is built on a thread of its own.
    std::vector<std::thread> builders;
    for (const int slot : slotsB) {
        // B's turned signatures are B's main one turned: A's main is searched for among the mains, turned back.
        if (index->turnsMirror && IsTurn(slot))
            continue;
        builders.emplace_back([&index, &images, slot, leaveOutCopies = mainFindsCopies(slot), flatClamp] {
            index->slots[size_t(slot)] =
                std::make_unique<TSlotIndex>(images, slot, *index->basis, leaveOutCopies, flatClamp);
        });
    }
    for (std::thread& builder : builders)
        builder.join();
    return index;
}

std::vector<TPoint> TCompareIndex::SampledPoints(const std::vector<std::shared_ptr<TDImage>>& images) const
{
    std::vector<TPoint> sample;
    const size_t step = std::max<size_t>(1, images.size() / SampleSize);
    for (size_t k = 0; k < images.size(); k += step) {
        TPoint point;
        const TSignature* signature = images[k]->SignatureOf(vtMain);
        if (signature && basis->PointOf(*signature, point))
            sample.push_back(point);
    }
    return sample;
}

double TCompareIndex::PassRate(const std::vector<TPoint>& sample) const
{
    int64_t pairs = 0;
    int64_t passing = 0;
    for (size_t i = 0; i < sample.size(); ++i)
        for (size_t j = i + 1; j < sample.size(); ++j) {
            ++pairs;
            passing += SquaredDistance(sample[i], sample[j].data()) <= radiusSquared;
        }
    return pairs ? double(passing) / double(pairs) : 0.0;
}

size_t TCompareIndex::Bytes() const
{
    size_t total = quickHashes.size() * sizeof(TQuickHash);
    for (const auto& slot : slots)
        total += slot ? slot->Bytes() : 0;
    return total;
}

TCompareIndex::TQuery TCompareIndex::QueryOf(const TSignature& x) const
{
    TQuery query;
    query.SumOfSquares = x.SumOfSquares();
    query.Exact = StoredSumsAreExact(x);
    query.HasPoint = query.Exact && basis->PointOf(x, query.Point);
    return query;
}

void TCompareIndex::Search(const TQuery& query, const TSlotIndex& slot, int after, std::vector<int32_t>& out,
                           bool nearOnly) const
{
    if (!nearOnly)
        slot.EqualSums(query.SumOfSquares, after, out);
    if (!query.Exact) {
        if (!nearOnly)
            slot.All(after, out); // its correlations are not those of its grid: anything may match
    } else if (query.HasPoint)
        slot.Near(query.Point, radiusSquared, after, out);
    // A flat grid, or one of another size, matches through equal sums of squares only.
}

void TCompareIndex::Candidates(const TDImage& a, int after, std::vector<int32_t>& out) const
{
    const size_t start = out.size();
    // When every turned signature of the list is its main one turned, A's main against B turned k quarters
    // correlates exactly as A's main turned back (4 - k quarters) against B's main: the same cells, products
    // and sums. That is also A's own turned signature when A's turns are exact, whose tries then add nothing.
    const bool exactTurnsOfA = turnsMirror && HasExactTurns(a);
    const TSignature* mainOfA = a.SignatureOf(vtMain);
    const TQuery mainQuery = mainOfA ? QueryOf(*mainOfA) : TQuery();
    for (const auto& [slotA, slotB] : tries) {
        const TSignature* x = a.SignatureOf(slotA);
        if (!x)
            continue;
        if (turnsMirror && IsTurn(slotB)) {
            TQuery turned = x == mainOfA ? mainQuery : QueryOf(*x);
            turned.Point = basis->Turned(turned.Point, 4 - QuartersOf(slotB));
            // Turning keeps the sums: A's main against the mains found its equal sums already.
            Search(turned, *slots[vtMain], after, out, mainTry && x == mainOfA);
            continue;
        }
        if (exactTurnsOfA && IsTurn(slotA) && slotB == vtMain)
            continue;
        // A's variant that copies A's main signature finds what A's main does against the mains.
        if (slotA != vtMain && slotB == vtMain && mainTry && mainOfA && IsCopyOf(*x, *mainOfA))
            continue;
        if (const TSlotIndex* slot = slots[size_t(slotB)].get())
            Search(x == mainOfA ? mainQuery : QueryOf(*x), *slot, after, out);
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
    out.erase(std::unique(out.begin() + static_cast<std::ptrdiff_t>(start), out.end()), out.end());
    if (quickHashes.empty())
        return;
    const auto failsEveryQuickTest = [&](int32_t k) {
        const TQuickHash* hashes = &quickHashes[size_t(k) * QuickHashSlots];
        return std::none_of(tries.begin(), tries.end(), [&](const std::pair<int, int>& attempt) {
            return PassesQuickTest(a.QuickHash[size_t(attempt.first)], hashes[attempt.second]);
        });
    };
    out.erase(
        std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), failsEveryQuickTest),
        out.end());
}
