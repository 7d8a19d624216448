#include "engine/memberorder.h"

#include "base/filetime.h"
#include "engine/dfinder.h"

#include <cmath>

namespace {

float SimilarityKey(const TDImage* image)
{
    return image->Similarity == 0 ? 1.0f : image->Similarity;
}

// Similarities that differ by less than one percent point count as equal. Single-precision values
// such as 0.96 and 0.95 lie a hair less than one point apart, so a tiny tolerance keeps a whole
// point a whole point.
int CompareSimilarity(const TDImage* a, const TDImage* b)
{
    constexpr double PointTolerance = 1e-4;
    const double difference = (double(SimilarityKey(a)) - double(SimilarityKey(b))) * 100.0;
    const double nudged = difference > 0 ? difference + PointTolerance : difference - PointTolerance;
    const auto truncated = static_cast<int64_t>(std::trunc(nudged));
    return truncated < 0 ? -1 : (truncated > 0 ? 1 : 0);
}

template <typename T>
int Sign(T a, T b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

TMemberOrder::TMemberOrder(int key) : key(key)
{
    collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int TMemberOrder::Compare(const TDImage* a, const TDImage* b) const
{
    switch (key) {
    case skFileName: return collator.compare(a->FileName, b->FileName);
    case skFolder: return collator.compare(a->Path, b->Path);
    case skPixels: return Sign(int64_t(a->Width) * a->Height, int64_t(b->Width) * b->Height);
    case skFileSize: return Sign(a->FileSize, b->FileSize);
    case skFileTime: return CompareFileTimes(a->FileTime, b->FileTime);
    case skSimilarity: return CompareSimilarity(a, b);
    default: return 0;
    }
}
