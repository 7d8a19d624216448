#include "engine/memberorder.h"

#include "engine/dfinder.h"
#include "engine/stableorder.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr size_t RankedFolderSort = 256;

float SimilarityKey(const TDImage* image)
{
    return image->Similarity == 0 ? 1.0f : image->Similarity;
}

// Similarities that differ by less than one percent point count as equal. Single-precision values
// such as 0.96 and 0.95 lie a hair less than one point apart, so a tiny tolerance keeps a whole
// point a whole point.
int CompareSimilarity(float a, float b)
{
    constexpr double PointTolerance = 1e-4;
    const double difference = (double(a) - double(b)) * 100.0;
    const double nudged = difference > 0 ? difference + PointTolerance : difference - PointTolerance;
    const auto truncated = static_cast<int64_t>(std::trunc(nudged));
    return truncated < 0 ? -1 : (truncated > 0 ? 1 : 0);
}

// Orders file times as CompareFileTimes does, without building their calendar fields: in UTC the fields of
// a valid time order like its whole milliseconds, and a time before 1601 has none, so it comes first.
int64_t FileTimeKey(const TDImage* image)
{
    constexpr int64_t TicksPerMillisecond = 10000;
    return image->FileTime < 0 ? -1 : image->FileTime / TicksPerMillisecond;
}

int64_t PixelKey(const TDImage* image)
{
    return int64_t(image->Width) * image->Height;
}

int64_t SizeKey(const TDImage* image)
{
    return image->FileSize;
}

int CompareNumbers(int64_t a, int64_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

template <typename Key, typename Compare>
std::vector<uint32_t> StableOrderOfKeys(std::vector<std::optional<Key>> keys, Compare compare,
                                        bool descending)
{
    return StableOrder(
        std::move(keys),
        [&compare](const std::optional<Key>& a, const std::optional<Key>& b) {
            return a && b ? compare(*a, *b) : 0;
        },
        descending);
}

// Each image's key read once; a null image has none and compares equal to every other.
template <typename Key, typename KeyOf, typename Compare>
std::vector<uint32_t> StableOrderBy(const std::vector<TDImage*>& images, KeyOf keyOf, Compare compare,
                                    bool descending)
{
    std::vector<std::optional<Key>> keys;
    keys.reserve(images.size());
    for (const TDImage* image : images)
        keys.push_back(image != nullptr ? std::optional<Key>(keyOf(image)) : std::nullopt);
    return StableOrderOfKeys(std::move(keys), compare, descending);
}

// The names or folders of images as views into one block of text, so that a long sort finds them close
// together instead of all over the heap. The block must outlive the views.
std::vector<std::optional<QStringView>> TextKeys(const std::vector<TDImage*>& images, QString TDImage::*text,
                                                 QString& block)
{
    qsizetype length = 0;
    for (const TDImage* image : images)
        length += image != nullptr ? (image->*text).size() : 0;
    block.reserve(length);
    for (const TDImage* image : images) {
        if (image != nullptr)
            block.append((image->*text).constData(), (image->*text).size());
    }
    std::vector<std::optional<QStringView>> keys;
    keys.reserve(images.size());
    qsizetype start = 0;
    for (const TDImage* image : images) {
        if (image == nullptr) {
            keys.emplace_back();
            continue;
        }
        keys.emplace_back(QStringView(block).mid(start, (image->*text).size()));
        start += (image->*text).size();
    }
    return keys;
}

// Each image's folder as its rank among the distinct folders in collation order (equal folders share a rank).
// A million results live in a few thousand folders, so the slow text comparisons run on those few only, and
// comparing ranks orders the images exactly as comparing their folders would.
std::vector<std::optional<int>> FolderRanks(const std::vector<TDImage*>& images, const QCollator& collator)
{
    QHash<QStringView, int> numbers;
    std::vector<QStringView> folders;
    std::vector<int> numberOf(images.size(), -1);
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i] == nullptr)
            continue;
        const QStringView folder(images[i]->Path);
        auto found = numbers.constFind(folder);
        if (found == numbers.constEnd()) {
            found = numbers.insert(folder, int(folders.size()));
            folders.push_back(folder);
        }
        numberOf[i] = *found;
    }
    std::vector<int> sorted(folders.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int a, int b) { return collator.compare(folders[size_t(a)], folders[size_t(b)]) < 0; });
    std::vector<int> rank(folders.size());
    for (size_t j = 1; j < sorted.size(); ++j) {
        const bool same = collator.compare(folders[size_t(sorted[j - 1])], folders[size_t(sorted[j])]) == 0;
        rank[size_t(sorted[j])] = rank[size_t(sorted[j - 1])] + (same ? 0 : 1);
    }
    std::vector<std::optional<int>> keys;
    keys.reserve(images.size());
    for (const int number : numberOf)
        keys.push_back(number < 0 ? std::nullopt : std::optional<int>(rank[size_t(number)]));
    return keys;
}

} // namespace

TMemberOrder::TMemberOrder(int key) : key(key)
{
    collator.setCaseSensitivity(Qt::CaseInsensitive);
}

std::vector<uint32_t> TMemberOrder::StableOrder(const std::vector<TDImage*>& images, bool descending) const
{
    const auto compareTexts = [this](QStringView a, QStringView b) { return collator.compare(a, b); };
    QString block;
    switch (key) {
    case skFileName:
        return StableOrderOfKeys(TextKeys(images, &TDImage::FileName, block), compareTexts, descending);
    case skFolder:
        // Ranking pays only when there are many images to sort, not for the members of one group.
        if (images.size() < RankedFolderSort)
            return StableOrderOfKeys(TextKeys(images, &TDImage::Path, block), compareTexts, descending);
        return StableOrderOfKeys(FolderRanks(images, collator), CompareNumbers, descending);
    case skPixels:
        return StableOrderBy<int64_t>(images, PixelKey, CompareNumbers, descending);
    case skFileSize:
        return StableOrderBy<int64_t>(images, SizeKey, CompareNumbers, descending);
    case skFileTime:
        return StableOrderBy<int64_t>(images, FileTimeKey, CompareNumbers, descending);
    case skSimilarity:
        return StableOrderBy<float>(images, SimilarityKey, CompareSimilarity, descending);
    default:
        return StableOrderBy<int>(
            images, [](const TDImage*) { return 0; }, CompareNumbers, descending);
    }
}
