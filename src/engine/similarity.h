#pragma once

#include "base/popcount.h"
#include "model/quickhash.h"

class TSignature;

// Similarities are single-precision fractions; a pair matches when the threshold, widened to double,
// is at most the similarity, widened to double.

// The threshold fraction of the "Similarity" percent: divided in double, rounded to single.
float SimilarityThreshold(float percent);

// Whether similarity `d` reaches threshold `t`.
bool ReachesThreshold(float t, float d);

// 1 - (differing bits / 128); two unknown (zero) hashes give 1. Inline: it runs for every pair of images.
inline float QuickSimilarity(const TQuickHash& first, const TQuickHash& second)
{
    const int differingBits = PopCount128(first.First ^ second.First, first.Second ^ second.Second);
    return static_cast<float>(1.0 - differingBits / 128.0);
}

// Whether thresholds of this height correlate a pair only after its quick hashes pass (from 0.9 up).
bool UsesQuickPrefilter(float t);

// Whether the quick similarity of the two hashes lets the pre-filter correlate them.
bool PassesQuickTest(const TQuickHash& x, const TQuickHash& y);

// Correlation of x and y behind the quick pre-filter: below a threshold of 0.9 (a threshold of 90 percent
// included, as its single-precision value lies below 0.9) x and y are always correlated. From 0.9 up they
// are correlated only when the quick similarity of their hashes exceeds 0.7; otherwise `d` comes back
// unchanged, so the try cannot match.
float GuardedCorrelation(float t, const TSignature& x, const TSignature& y, const TQuickHash& xHash,
                         const TQuickHash& yHash, float d);
