#include "engine/similarity.h"

#include "base/popcount.h"
#include "engine/signature.h"

namespace {

constexpr double DirectCorrelationBelow = 0.9;
constexpr double QuickSimilarityNeeded = 0.7;
constexpr double QuickHashBits = 128.0;

} // namespace

float SimilarityThreshold(float percent)
{
    return static_cast<float>(double(percent) / 100.0);
}

bool ReachesThreshold(float t, float d)
{
    return double(t) <= double(d);
}

float QuickSimilarity(const TQuickHash& first, const TQuickHash& second)
{
    const int differingBits = PopCount128(first.First ^ second.First, first.Second ^ second.Second);
    return static_cast<float>(1.0 - differingBits / QuickHashBits);
}

float GuardedCorrelation(float t, const TSignature& x, const TSignature& y, const TQuickHash& xHash,
                         const TQuickHash& yHash, float d)
{
    if (DirectCorrelationBelow > double(t))
        return x.Correlate(y);
    if (double(QuickSimilarity(xHash, yHash)) > QuickSimilarityNeeded)
        return x.Correlate(y);
    return d;
}
