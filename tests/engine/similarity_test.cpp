/*
 * Checks how picture signatures and quick hashes are compared and when a result counts as a match.
 * The helpers build grids from fixed seeds and derive noisy, rescaled or flat ones from them; the
 * tests then compare Correlate with a plain Pearson calculation and with values known beforehand.
 * The last tests pass grids and hashes together to GuardedCorrelation, which above 90 percent
 * correlates only if the hashes are close enough. Code that writes cells through Values() must
 * call UpdateSums() before the signature is compared.
 */
#include "model/signature.h"
#include "engine/similarity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// A seed gives the same grid on each run with one standard library. Callers that rescale the grid
// later pass a lower maxValue, because Mapped does not clamp.
TSignature RandomSignature(int resampleSize, unsigned seed, int maxValue = TSignature::MaxCellValue)
{
    TSignature signature(resampleSize);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(0, maxValue);
    for (int i = 0; i < signature.Count(); ++i)
        signature.Values()[i] = static_cast<uint16_t>(value(random));
    signature.UpdateSums();
    return signature;
}

// The signature with `noise` added to or taken from every cell, kept within the cell range.
TSignature Disturbed(const TSignature& original, int noise, unsigned seed)
{
    // The constructor takes the resample size, which is four times the grid size: a signature made
    // with 64 has grid size 16, and 16 * 4 gives a grid of the same shape again.
    TSignature signature(original.GridSize() * 4);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> change(-noise, noise);
    for (int i = 0; i < signature.Count(); ++i) {
        const int value = original.Values()[i] + change(random);
        // The sum is clamped as an int, before the cast. A cell of 100 with a change of -300
        // becomes 0; cast directly, -200 would wrap to 65336.
        signature.Values()[i] = static_cast<uint16_t>(std::clamp<int>(value, 0, TSignature::MaxCellValue));
    }
    signature.UpdateSums();
    return signature;
}

// Applies scale * value + offset to each cell without a range check, so the caller must keep the
// result within 16 bits. With cells up to 5000, a scale of 2 and an offset of 100 reach at most
// 10100.
TSignature Mapped(const TSignature& original, int scale, int offset)
{
    TSignature signature(original.GridSize() * 4);
    for (int i = 0; i < signature.Count(); ++i)
        signature.Values()[i] = static_cast<uint16_t>(scale * original.Values()[i] + offset);
    signature.UpdateSums();
    return signature;
}

TSignature Flat(int resampleSize, uint16_t value)
{
    TSignature signature(resampleSize);
    std::fill_n(signature.Values(), signature.Count(), value);
    signature.UpdateSums();
    return signature;
}

// The reference for Correlate: two passes in double, first the means, then the products of the
// deviations. It divides by the variances, so a flat grid would give 0 / 0; use it on textured
// grids only.
double NaivePearson(const TSignature& a, const TSignature& b)
{
    const int n = a.Count();
    double meanA = 0, meanB = 0;
    for (int i = 0; i < n; ++i) {
        meanA += a.Values()[i];
        meanB += b.Values()[i];
    }
    meanA /= n;
    meanB /= n;
    double covariance = 0, varianceA = 0, varianceB = 0;
    for (int i = 0; i < n; ++i) {
        const double da = a.Values()[i] - meanA;
        const double db = b.Values()[i] - meanB;
        covariance += da * db;
        varianceA += da * da;
        varianceB += db * db;
    }
    return covariance / std::sqrt(varianceA * varianceB);
}

// A hash that differs from the zero hash in `bits` bits, spread over both words.
TQuickHash HashWithBits(int bits)
{
    TQuickHash hash;
    for (int bit = 0; bit < bits; ++bit) {
        // Even steps set bits in First and odd ones in Second, so 39 gives 20 bits in First and 19
        // in Second. `bits` must not exceed 128, or the shift would reach the word's width.
        if (bit % 2 == 0 && bit / 2 < 64)
            hash.First |= 1ULL << (bit / 2);
        else
            hash.Second |= 1ULL << (bit / 2);
    }
    return hash;
}

} // namespace

TEST(Similarity, ThresholdIsThePercentRoundedToSingle)
{
    EXPECT_EQ(SimilarityThreshold(95), 0.95f);
    EXPECT_EQ(SimilarityThreshold(100), 1.0f);
    // The single nearest to 0.9 is about 0.89999998, so 90 percent lies just under the double 0.9.
    EXPECT_LT(double(SimilarityThreshold(90)), 0.9);
    EXPECT_TRUE(ReachesThreshold(0.95f, 0.95f));
    // One representable step below the threshold already fails: the comparison has no tolerance.
    EXPECT_FALSE(ReachesThreshold(0.95f, std::nextafter(0.95f, 0.0f)));
}

TEST(Similarity, QuickSimilarityCountsDifferingBits)
{
    EXPECT_EQ(QuickSimilarity(TQuickHash{}, TQuickHash{}), 1.0f);
    const TQuickHash all{~0ULL, ~0ULL};
    EXPECT_EQ(QuickSimilarity(all, all), 1.0f);
    EXPECT_EQ(QuickSimilarity(all, TQuickHash{}), 0.0f);
    for (const int bits : {1, 38, 39, 64, 100}) {
        const TQuickHash hash = HashWithBits(bits);
        // Each differing bit costs 1/128, which a single holds exactly, so exact comparison works:
        // 39 bits give 1 - 39 / 128 = 0.6953125.
        EXPECT_EQ(QuickSimilarity(hash, TQuickHash{}), float(1.0 - bits / 128.0)) << bits;
        EXPECT_EQ(QuickSimilarity(TQuickHash{}, hash), QuickSimilarity(hash, TQuickHash{}));
    }
    EXPECT_EQ(QuickSimilarity(HashWithBits(38), TQuickHash{}), 0.703125f);
}

TEST(Similarity, CorrelateMatchesPearsonOnRandomGrids)
{
    for (const int size : {48, 64, 96, 128}) {
        const TSignature a = RandomSignature(size, size);
        const TSignature b = RandomSignature(size, size + 1);
        const TSignature c = Disturbed(a, 1500, size + 2);
        EXPECT_NEAR(a.Correlate(b), NaivePearson(a, b), 1e-6);
        EXPECT_NEAR(a.Correlate(c), NaivePearson(a, c), 1e-6);
        // Exact on purpose: swapping the two signatures must not change even the last bit of the
        // result.
        EXPECT_EQ(a.Correlate(c), c.Correlate(a));
        EXPECT_GT(a.Correlate(c), 0.9f);
    }
}

TEST(Similarity, CorrelateIgnoresBrightnessAndContrast)
{
    const TSignature a = RandomSignature(64, 11, 5000);
    for (const auto& [scale, offset] :
         {std::pair(1, 1), std::pair(1, 7000), std::pair(2, 0), std::pair(2, 100)}) {
        const TSignature changed = Mapped(a, scale, offset);
        // Proves that the mapping changed the grid, so the 1 below cannot come from comparing
        // equal grids.
        ASSERT_NE(changed.SumOfSquares(), a.SumOfSquares());
        EXPECT_EQ(a.Correlate(changed), 1.0f) << scale << " x + " << offset;
    }
}

// A flat grid has no variance, which leaves Pearson's formula undefined at 0 / 0. The expected
// results are fixed by rule instead: 1 for two flat grids of the same value, 0 when the other grid
// has another value or texture.
TEST(Similarity, FlatGridsCorrelateOnlyWithTheSameFlatGrid)
{
    const TSignature grey = Flat(64, 6000);
    const TSignature sameGrey = Flat(64, 6000);
    const TSignature lighter = Flat(64, 7000);
    const TSignature textured = RandomSignature(64, 5);
    EXPECT_EQ(grey.Correlate(sameGrey), 1.0f);
    EXPECT_EQ(grey.Correlate(lighter), 0.0f);
    EXPECT_EQ(grey.Correlate(textured), 0.0f);
    EXPECT_FALSE(ReachesThreshold(SimilarityThreshold(95), grey.Correlate(lighter)));
    EXPECT_TRUE(ReachesThreshold(SimilarityThreshold(100), grey.Correlate(sameGrey)));
}

TEST(Similarity, NegativeCorrelationNeverMatches)
{
    const TSignature a = RandomSignature(96, 21);
    TSignature inverse(96);
    for (int i = 0; i < inverse.Count(); ++i)
        inverse.Values()[i] = static_cast<uint16_t>(TSignature::MaxCellValue - a.Values()[i]);
    inverse.UpdateSums();
    const float d = a.Correlate(inverse);
    EXPECT_EQ(d, -1.0f);
    for (const float percent : {1.0f, 50.0f, 95.0f})
        EXPECT_FALSE(ReachesThreshold(SimilarityThreshold(percent), d));
}

TEST(Similarity, HighThresholdsCorrelateOnlyBehindTheQuickFilter)
{
    const TSignature x = RandomSignature(64, 31);
    const TSignature y = Disturbed(x, 300, 32);
    const float correlation = x.Correlate(y);
    // The correlation must clear the 95 percent threshold by itself, so that a failed match below
    // can only be due to the hashes.
    ASSERT_GT(correlation, 0.99f);
    ASSERT_LT(correlation, 1.0f);
    const float t = SimilarityThreshold(95);
    // No correlation can be -2, so getting this value back shows that the grids were not
    // correlated.
    const float previous = -2.0f;

    // 39 differing bits give a quick similarity of 0.6953125, which is too low; the 38 bits used
    // further down give 0.703125 and pass. The cutoff lies between these two.
    const float farApart = GuardedCorrelation(t, x, y, HashWithBits(39), TQuickHash{}, previous);
    EXPECT_EQ(farApart, previous);
    EXPECT_FALSE(ReachesThreshold(t, farApart));

    const float closeEnough = GuardedCorrelation(t, x, y, TQuickHash{}, HashWithBits(38), previous);
    EXPECT_EQ(closeEnough, correlation);
    EXPECT_TRUE(ReachesThreshold(t, closeEnough));
}

// The hashes differ in all 128 bits, a quick similarity of 0, and still the full correlation comes
// back. 90 percent itself belongs to this direct path.
TEST(Similarity, NinetyPercentAndBelowCorrelateDirectly)
{
    const TSignature x = RandomSignature(48, 41);
    const TSignature y = Disturbed(x, 300, 42);
    const TQuickHash opposite{~0ULL, ~0ULL};
    for (const float percent : {90.0f, 50.0f})
        EXPECT_EQ(GuardedCorrelation(SimilarityThreshold(percent), x, y, opposite, TQuickHash{}, -2.0f),
                  x.Correlate(y));
}

TEST(Similarity, HundredPercentNeedsExactlyOne)
{
    const float t = SimilarityThreshold(100);
    const TSignature x = RandomSignature(64, 51, 5000);
    // A uniform brightness change leaves the sums of squares different but the correlation rounds to 1.
    const TSignature brighter = Mapped(x, 2, 100);
    const TSignature nearly = Disturbed(x, 20, 52);
    EXPECT_TRUE(ReachesThreshold(t, GuardedCorrelation(t, x, x, {}, {}, -2.0f)));
    EXPECT_TRUE(ReachesThreshold(t, GuardedCorrelation(t, x, brighter, {}, {}, -2.0f)));
    // Noise of up to 20 on cells up to 5000 lowers the correlation by only some 0.00003, yet that
    // must be enough to miss 100 percent.
    const float almost = GuardedCorrelation(t, x, nearly, {}, {}, -2.0f);
    EXPECT_GT(almost, 0.9999f);
    EXPECT_FALSE(ReachesThreshold(t, almost));
}
