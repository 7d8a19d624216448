#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class TByteArrayPool;
class TDFinder;
class TDImage;
class TSettings;

// The pair test of the compare methods that do not look at pixels (1 identical files, 2 equal sizes,
// 3 EXIF dates within a duration, 4 similar EXIF tag values) and the loop that runs it over the images.
//
// Groups depend on the order in which matching pairs are met, which is pair (i, j) with i ascending and
// then j ascending. The loop keeps that order but visits only the pairs that can match: files of one size
// (and, for identical files, one first-chunk hash), dates within the duration, or equal tag values when
// only equality counts.
//
// Identical files: before the pairs are tested in that order, the files of each bucket are hashed as far
// as the bucket's pairs need, several buckets at once on threads of their own. Buckets share no file and a
// file's hashes are the same whichever thread takes them, so the groups stay those of one thread, whose
// pair tests then mostly compare hashes already taken.
class TNonVisualCompare
{
public:
    // Reads FindMode, Duration, Similarity; the images must not change while the object is in use.
    TNonVisualCompare(TDFinder& finder, const TSettings& settings, TByteArrayPool& bytePool);

    // Runs the pair test over the images: every pair when samplesOnly is false (skipping pairs of two files
    // of one self-scan-disabled folder), else every sample against the images after it. keepGoing is asked
    // before each first image of a pair; false stops the loop and the call returns false.
    bool ComparePairs(bool samplesOnly, const std::function<bool()>& keepGoing);

    // The pair test: records a match of A and B through the finder.
    void PairTest(TDImage& a, TDImage& b);

    // The pairs (i, j) with j > i that ComparePairs tests, for the first image i, in ascending j.
    std::vector<int> Candidates(int i) const;

    // Whether the self-scan rule keeps a and b apart.
    static bool SelfScanSkips(const TDImage& a, const TDImage& b);
    // The EXIF date of an image to the millisecond, the unit the EXIF-date method compares in.
    static int64_t ExifMilliseconds(const TDImage& image);

private:
    void IndexByKey();
    void HashBucketsAhead(const std::function<bool()>& keepGoing);
    void HashBucket(const std::vector<int>& bucket);
    void IndexByDate();
    bool Matches(TDImage& a, TDImage& b, float& similarity);

    TDFinder& finder;
    TByteArrayPool& bytePool;
    int findMode;
    int duration;
    double similarity;
    bool bucketed = false;
    // Images that can match only each other share a bucket, kept in ascending index; -1: none.
    std::vector<std::vector<int>> buckets;
    std::vector<int> bucketOf;
    std::vector<int> placeInBucket;
    // The EXIF-date method: images with a date as (milliseconds, index), ascending.
    std::vector<std::pair<int64_t, int>> byDate;
};
