#include "engine/matchconfirmation.h"

#include "engine/gridsymmetry.h"
#include "model/dimage.h"
#include "model/dotproduct.h"
#include "model/picturecolour.h"
#include "model/signature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <vector>

namespace {

// The spreads of two copies of one picture stay within this factor (a brightness or gamma change, a grey
// copy); an unrelated faint picture lies further off.
constexpr double ContrastFactor = 2.0;
// Largest distance of the colour shares (red, green, blue, each of their sum) of two copies.
constexpr double ColourShareDistance = 0.045;
// A picture whose mean spread is at most this is grey: its colour says nothing.
constexpr int GreySpread = 2;
// Least correlation of the details of two copies: a copy resized, re-encoded, turned or cut from its frame
// keeps its detail almost cell for cell, two different skies or walls do not.
constexpr double LeastDetailCorrelation = 0.85;
constexpr double SamePictureDetailCorrelation = 0.985;
// A grid whose detail has at most this variance, or at most this share of the grid's own variance, is a
// smooth surface through and through (a drawn gradient, a flat colour): two such grids have nothing left to
// compare. What such a picture keeps after its shading is the rounding of its pixels and the noise of its
// encoding, which no resized or re-encoded copy keeps cell for cell; copies of photographs keep a tenth of
// their variance and more.
constexpr double SmoothVariance = 1.0;
constexpr double SmoothShare = 0.001;

// Least correlation of the shading of two smooth copies.
constexpr double SmoothShadingCorrelation = 0.999;

// Largest factor between the shapes of two copies: resizing rounds a side to the pixel, and a frame of
// equal width all round makes a picture a little squarer.
constexpr double ShapeFactor = 1.1;

constexpr int ShadingTerms = 6; // 1, i, j, i^2, i j, j^2

using TBasis = std::array<std::vector<double>, ShadingTerms>;

// An orthonormal basis of the quadratic surfaces over an n x n grid (Gram-Schmidt on the monomials).
TBasis MakeBasis(int n)
{
    TBasis basis;
    const int count = n * n;
    const double centre = (n - 1) / 2.0;
    for (int term = 0; term < ShadingTerms; ++term) {
        std::vector<double>& v = basis[static_cast<size_t>(term)];
        v.resize(static_cast<size_t>(count));
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const double y = (i - centre) / n;
                const double x = (j - centre) / n;
                const double monomials[ShadingTerms] = {1, y, x, y * y, x * y, x * x};
                v[static_cast<size_t>(i * n + j)] = monomials[term];
            }
        }
        for (int previous = 0; previous < term; ++previous) {
            const std::vector<double>& p = basis[static_cast<size_t>(previous)];
            double dot = 0;
            for (int k = 0; k < count; ++k)
                dot += v[static_cast<size_t>(k)] * p[static_cast<size_t>(k)];
            for (int k = 0; k < count; ++k)
                v[static_cast<size_t>(k)] -= dot * p[static_cast<size_t>(k)];
        }
        double length = 0;
        for (const double value : v)
            length += value * value;
        length = std::sqrt(length);
        for (double& value : v)
            value /= length;
    }
    return basis;
}

// The basis of a grid side, made once: for the sides of the precision levels before any use, for any other
// side once per thread, so that no lock is taken in the compare.
const TBasis& BasisOf(int n)
{
    static const std::array<TBasis, 4> levels = {MakeBasis(12), MakeBasis(16), MakeBasis(24), MakeBasis(32)};
    const auto sideOf = [](const TBasis& basis) { return static_cast<int>(std::lround(std::sqrt(basis.front().size()))); };
    for (const TBasis& basis : levels) {
        if (sideOf(basis) == n)
            return basis;
    }
    thread_local std::list<TBasis> others;
    for (const TBasis& basis : others) {
        if (sideOf(basis) == n)
            return basis;
    }
    return others.emplace_back(MakeBasis(n));
}

// The grid's coordinates on the basis of the quadratic surfaces.
std::array<double, ShadingTerms> ProjectionOf(const TSignature& signature)
{
    const TBasis& basis = BasisOf(signature.GridSize());
    const uint16_t* values = signature.Values();
    std::array<double, ShadingTerms> projection{};
    for (int term = 0; term < ShadingTerms; ++term) {
        const std::vector<double>& b = basis[static_cast<size_t>(term)];
        double dot = 0;
        for (size_t k = 0; k < b.size(); ++k)
            dot += values[k] * b[k];
        projection[static_cast<size_t>(term)] = dot;
    }
    return projection;
}

double Variance(const TSignature& signature)
{
    return std::max(0.0, (signature.SumOfSquares() - signature.SquaredSumPerCount()) / signature.Count());
}

double Correlation(double dot, double xEnergy, double yEnergy)
{
    return xEnergy <= 0 || yEnergy <= 0 ? 0 : dot / std::sqrt(xEnergy * yEnergy);
}

bool ContrastAgrees(double xVariance, double yVariance)
{
    const double factor = ContrastFactor * ContrastFactor;
    return xVariance <= yVariance * factor && yVariance <= xVariance * factor;
}

bool ShapesAgree(double x, double y)
{
    return x <= 0 || y <= 0 || (x <= y * ShapeFactor && y <= x * ShapeFactor);
}

bool ColourAgrees(const TPictureColour& x, const TPictureColour& y)
{
    if (!x.Known || !y.Known || x.Spread <= GreySpread || y.Spread <= GreySpread)
        return true;
    const double xSum = x.Red + x.Green + x.Blue + 3.0;
    const double ySum = y.Red + y.Green + y.Blue + 3.0;
    const double shares[3][2] = {{(x.Red + 1) / xSum, (y.Red + 1) / ySum},
                                 {(x.Green + 1) / xSum, (y.Green + 1) / ySum},
                                 {(x.Blue + 1) / xSum, (y.Blue + 1) / ySum}};
    for (const auto& share : shares) {
        if (std::abs(share[0] - share[1]) > ColourShareDistance)
            return false;
    }
    return true;
}

} // namespace

TConfirmSide::TConfirmSide(const TSignature& signature, const TPictureColour& colour, double shape)
    : Signature(signature), Colour(colour), Shape(shape), Variance(::Variance(signature)),
      Projection(ProjectionOf(signature))
{
    // Lengths on the orthonormal basis: the whole grid's square length splits into its shading's and the rest.
    double shading = 0;
    for (int term = 1; term < ShadingTerms; ++term)
        shading += Projection[static_cast<size_t>(term)] * Projection[static_cast<size_t>(term)];
    ShadingEnergy = shading;
    DetailEnergy = std::max(0.0, signature.SumOfSquares() - Projection[0] * Projection[0] - shading);
    Smooth = DetailEnergy / signature.Count() <= std::max(SmoothVariance, SmoothShare * Variance);
}

double ShapeOfView(const TDImage& image, int slot, int symmetry)
{
    if ((slot == vtAutoCrop && image.IsFramed()) || image.IsRaw || image.Width <= 0 || image.Height <= 0)
        return 0;
    const double shape = double(image.Width) / image.Height;
    const bool sidesSwapped = (SymmetryOfSlot(slot) + symmetry) % 2 != 0;
    return sidesSwapped ? 1 / shape : shape;
}

bool LooksAgree(const TSignature& x, const TPictureColour& xColour, const TSignature& y,
                const TPictureColour& yColour)
{
    return ContrastAgrees(Variance(x), Variance(y)) && ColourAgrees(xColour, yColour);
}

bool ConfirmsMatch(const TConfirmSide& x, const TConfirmSide& y, TConfirmation level)
{
    if (x.Signature.Count() != y.Signature.Count() || !ShapesAgree(x.Shape, y.Shape))
        return false;
    if (!ContrastAgrees(x.Variance, y.Variance) || !ColourAgrees(x.Colour, y.Colour))
        return false;
    double shadingDot = 0;
    for (int term = 1; term < ShadingTerms; ++term)
        shadingDot += x.Projection[static_cast<size_t>(term)] * y.Projection[static_cast<size_t>(term)];
    // Two smooth surfaces alike in colour and contrast are copies only when their shading is the same
    // throughout (two skies of one colour differ in little else); even then, one never stands for the other.
    if (x.Smooth || y.Smooth)
        return x.Smooth && y.Smooth && level == TConfirmation::Match &&
               Correlation(shadingDot, x.ShadingEnergy, y.ShadingEnergy) >= SmoothShadingCorrelation;
    const double wholeDot =
        static_cast<double>(DotProduct(x.Signature.Values(), y.Signature.Values(), x.Signature.Count()));
    const double detailDot = wholeDot - x.Projection[0] * y.Projection[0] - shadingDot;
    const double least =
        level == TConfirmation::SamePicture ? SamePictureDetailCorrelation : LeastDetailCorrelation;
    return Correlation(detailDot, x.DetailEnergy, y.DetailEnergy) >= least;
}
