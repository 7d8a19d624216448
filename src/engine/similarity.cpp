/*
 * Scores pairs of signatures against a threshold, using a cheap hash comparison to spare full
 * correlations when the threshold is high.
 */
#include "engine/similarity.h"

#include "model/signature.h"

namespace {

constexpr double DirectCorrelationBelow = 0.9;
constexpr double QuickSimilarityNeeded = 0.7;

} // namespace

float SimilarityThreshold(float percent)
{
    return static_cast<float>(double(percent) / 100.0);
}

bool ReachesThreshold(float t, float d)
{
    return double(t) <= double(d);
}

bool UsesQuickPrefilter(float t)
{
    return !(DirectCorrelationBelow > double(t));
}

bool PassesQuickTest(const TQuickHash& x, const TQuickHash& y)
{
    // With 38 of 128 bits differing the similarity is about 0.703 and passes; with 39 it is about
    // 0.695 and fails.
    return double(QuickSimilarity(x, y)) > QuickSimilarityNeeded;
}

float GuardedCorrelation(float t, const TSignature& x, const TSignature& y, const TQuickHash& xHash,
                         const TQuickHash& yHash, float d)
{
    if (!UsesQuickPrefilter(t))
        return x.Correlate(y);
    if (PassesQuickTest(xHash, yHash))
        return x.Correlate(y);
    // This counts as no match only while the caller's d lies below t.
    return d;
}
