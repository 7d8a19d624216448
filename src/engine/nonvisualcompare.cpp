/*
 * Finds matching image pairs without comparing what the pictures look like: by identical content,
 * equal size, nearby EXIF dates or similar EXIF text, depending on the find mode. The constructor
 * sorts the images into an index where the mode allows one. ComparePairs then walks the images in
 * order, asks Candidates for the later ones worth testing, and hands accepted pairs to the finder.
 * The index only narrows the search and Matches has the last word, so an index key must never
 * separate two images that Matches would accept. The index stores positions in the finder's image
 * list, so that list must stay unchanged from construction to the end of the compare.
 */
#include "engine/nonvisualcompare.h"

#include "base/textsimilarity.h"
#include "engine/chunkhash.h"
#include "engine/dfinder.h"
#include "engine/scanstate.h"
#include "store/settings.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <thread>

namespace {

constexpr double MillisecondsPerDay = 86400000.0;

// An empty file has no chunk to hash, so it counts as complete and does not keep the others from
// being ordered by hash.
bool HasFirstChunk(const TDImage& image)
{
    return image.FileSize <= 0 || !image.ChunkMurmur.empty();
}

// Orders images of the identical-files method by size and, when every file has it, by first-chunk hash:
// files that differ there are never identical.
int CompareIdentityKeys(const TDImage& a, const TDImage& b, bool byFirstChunk)
{
    if (a.FileSize != b.FileSize)
        return a.FileSize < b.FileSize ? -1 : 1;
    if (!byFirstChunk || a.FileSize <= 0)
        return 0;
    if (a.ChunkMurmur[0] != b.ChunkMurmur[0])
        return a.ChunkMurmur[0] < b.ChunkMurmur[0] ? -1 : 1;
    if (a.ChunkCrc[0] != b.ChunkCrc[0])
        return a.ChunkCrc[0] < b.ChunkCrc[0] ? -1 : 1;
    return 0;
}

} // namespace

TNonVisualCompare::TNonVisualCompare(TDFinder& finder, const TSettings& settings, TByteArrayPool& bytePool)
    : finder(finder), bytePool(bytePool), findMode(settings.FindMode), duration(settings.Duration),
      similarity(settings.Similarity)
{
    // Text similarity below 100 has no sortable key, so that mode gets no index and Candidates
    // returns every later image.
    if (findMode == 3)
        IndexByDate();
    else if (findMode == 1 || findMode == 2 || (findMode == 4 && similarity == 100))
        IndexByKey();
}

void TNonVisualCompare::IndexByKey()
{
    bucketed = true;
    const auto& images = finder.Images;
    // One missing hash turns the hash key off for all files: comparing some by hash and others by
    // size alone would not be a consistent sort order, and the comparison reads element 0 of the
    // hashes unchecked.
    const bool byFirstChunk = findMode == 1 && std::all_of(images.begin(), images.end(), [](const auto& image) {
                                  return HasFirstChunk(*image);
                              });
    const auto compare = [this, byFirstChunk](const TDImage& a, const TDImage& b) {
        if (findMode == 4)
            return a.ExifValue.compare(b.ExifValue);
        if (findMode == 2)
            return a.FileSize == b.FileSize ? 0 : (a.FileSize < b.FileSize ? -1 : 1);
        return CompareIdentityKeys(a, b, byFirstChunk);
    };
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        if (findMode != 4 || !images[size_t(i)]->ExifValue.isEmpty())
            order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = compare(*images[size_t(a)], *images[size_t(b)]);
        // The tie-break on position keeps each bucket in ascending image order, which Candidates
        // needs to take the rest of a bucket as the later images.
        return c != 0 ? c < 0 : a < b;
    });
    // Images left out of the order, those with empty EXIF text, keep -1 and get no candidates.
    bucketOf.assign(images.size(), -1);
    placeInBucket.assign(images.size(), -1);
    for (size_t k = 0; k < order.size(); ++k) {
        const int i = order[k];
        if (k == 0 || compare(*images[size_t(order[k - 1])], *images[size_t(i)]) != 0)
            buckets.emplace_back();
        bucketOf[size_t(i)] = static_cast<int>(buckets.size() - 1);
        placeInBucket[size_t(i)] = static_cast<int>(buckets.back().size());
        buckets.back().push_back(i);
    }
}

void TNonVisualCompare::IndexByDate()
{
    const auto& images = finder.Images;
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        const TDImage& image = *images[size_t(i)];
        if (!image.ExifValue.isEmpty() && image.FileTime != 0)
            byDate.emplace_back(ExifMilliseconds(image), i);
    }
    std::sort(byDate.begin(), byDate.end());
}

int64_t TNonVisualCompare::ExifMilliseconds(const TDImage& image)
{
    // Rounds because a whole second is seldom an exact fraction of a day in a double; cutting off
    // could turn 1000 ms into 999.
    return std::llround(image.ExifDate * MillisecondsPerDay);
}

bool TNonVisualCompare::SelfScanSkips(const TDImage& a, const TDImage& b)
{
    return a.CheckState == 1 && b.CheckState == 1 && a.FolderIndex == b.FolderIndex;
}

std::vector<int> TNonVisualCompare::Candidates(int i) const
{
    std::vector<int> result;
    const int count = static_cast<int>(finder.Images.size());
    if (findMode == 3) {
        // A gap in seconds is never negative, so a negative duration matches nothing.
        if (duration < 0)
            return result;
        const int64_t date = ExifMilliseconds(*finder.Images[size_t(i)]);
        // Matches drops the fraction of a second, so the window reaches just short of the next
        // one: a duration of 2 gives 2999 ms, which still counts as 2 seconds, while 3000 ms
        // counts as 3.
        const int64_t reach = (int64_t(duration) + 1) * 1000 - 1;
        // The -1 sorts before every real position, so an image exactly at the lower edge is
        // included.
        const auto first = std::lower_bound(byDate.begin(), byDate.end(), std::make_pair(date - reach, -1));
        for (auto it = first; it != byDate.end() && it->first <= date + reach; ++it) {
            if (it->second > i)
                result.push_back(it->second);
        }
        // The window comes out in date order; sorting restores the image order the other modes
        // deliver.
        std::sort(result.begin(), result.end());
    } else if (bucketed) {
        if (bucketOf[size_t(i)] < 0)
            return result;
        const std::vector<int>& bucket = buckets[size_t(bucketOf[size_t(i)])];
        result.assign(bucket.begin() + placeInBucket[size_t(i)] + 1, bucket.end());
    } else {
        for (int j = i + 1; j < count; ++j)
            result.push_back(j);
    }
    return result;
}

// Each image lies in one bucket and each bucket is taken by one thread, so no two threads work on
// the same image here. The calling thread takes buckets too: with 8 processors and 3 buckets, 2
// helpers start. Only the caller runs keepGoing; helpers watch the abort flag.
void TNonVisualCompare::HashBucketsAhead(const std::function<bool()>& keepGoing)
{
    std::vector<const std::vector<int>*> pending;
    for (const std::vector<int>& bucket : buckets) {
        if (bucket.size() >= 2)
            pending.push_back(&bucket);
    }
    const size_t threads = std::min(size_t(std::max(1, QThread::idealThreadCount())), pending.size());
    std::atomic<size_t> next{0};
    const auto work = [&](const std::function<bool()>& goOn) {
        // An exception leaving a helper would end the program, and one leaving the caller's share
        // would skip the joins below.
        try {
            for (size_t k = next++; k < pending.size() && goOn(); k = next++)
                HashBucket(*pending[k]);
        } catch (...) {
            // What is not hashed here is hashed by the pair tests.
        }
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work, [] { return !ScanState().Aborted.load(); });
        } catch (...) {
            break; // no thread left: fewer take the buckets
        }
    }
    work(keepGoing);
    for (std::thread& helper : helpers)
        helper.join();
}

// The bucket's pairs in order, but none of two files already known identical to each other.
void TNonVisualCompare::HashBucket(const std::vector<int>& bucket)
{
    // Files with the same label are known to be identical. Once file 0 equals files 1 and 2, all
    // three carry label 0 and the pair 1, 2 is not read again.
    std::vector<size_t> same(bucket.size());
    std::iota(same.begin(), same.end(), size_t(0));
    for (size_t x = 0; x < bucket.size(); ++x) {
        TDImage& a = *finder.Images[size_t(bucket[x])];
        for (size_t y = x + 1; y < bucket.size(); ++y) {
            if (ScanState().Aborted)
                return;
            TDImage& b = *finder.Images[size_t(bucket[y])];
            if (same[x] == same[y] || SelfScanSkips(a, b) || !IsIdenticalTo(a, b, bytePool))
                continue;
            // Copied because std::replace takes the old value by reference and would overwrite it
            // midway.
            const size_t joined = same[y];
            std::replace(same.begin(), same.end(), joined, same[x]);
        }
    }
}

bool TNonVisualCompare::ComparePairs(bool samplesOnly, const std::function<bool()>& keepGoing)
{
    if (findMode == 1 && !samplesOnly)
        HashBucketsAhead(keepGoing);
    const auto& images = finder.Images;
    const int count = static_cast<int>(images.size());
    for (int i = 0; i < count - 1; ++i) {
        if (!keepGoing())
            return false;
        TDImage& a = *images[size_t(i)];
        if (samplesOnly && !a.IsSample)
            continue;
        finder.Position.fetch_add(1);
        for (const int j : Candidates(i)) {
            if (ScanState().Aborted)
                return false;
            TDImage& b = *images[size_t(j)];
            if (!samplesOnly && SelfScanSkips(a, b))
                continue;
            PairTest(a, b);
        }
    }
    return true;
}

void TNonVisualCompare::PairTest(TDImage& a, TDImage& b)
{
    TDGroup* group = a.Group.load();
    // Two ungrouped images both hold null, which must not pass for a shared group.
    if (group && group == b.Group.load())
        return;
    float pairSimilarity = 0;
    if (Matches(a, b, pairSimilarity))
        finder.AddPair(pairSimilarity, &a, &b, false);
}

bool TNonVisualCompare::Matches(TDImage& a, TDImage& b, float& pairSimilarity)
{
    pairSimilarity = 1;
    switch (findMode) {
    case 1: return IsIdenticalTo(a, b, bytePool);
    case 2: return a.FileSize == b.FileSize;
    case 3:
        if (a.ExifValue.isEmpty() || b.ExifValue.isEmpty() || a.FileTime == 0 || b.FileTime == 0)
            return false;
        return std::llabs(ExifMilliseconds(a) - ExifMilliseconds(b)) / 1000 <= duration;
    case 4: {
        if (a.ExifValue.isEmpty() || b.ExifValue.isEmpty())
            return false;
        const double s = similarity != 100 ? TextSimilarity(a.ExifValue, b.ExifValue)
                                           : (a.ExifValue == b.ExifValue ? 1.0 : 0.0);
        pairSimilarity = static_cast<float>(s);
        return s >= similarity / 100;
    }
    default: return false;
    }
}
