#pragma once

#include <cstdint>
#include <memory>

class TCompareList;
class TDFinder;
class TDImage;

// Compares one image (A) with the images of a list after a start index and reports every pair that
// reaches the threshold to the finder, at most once per pair.
class TComparer
{
public:
    // startIndex -1 compares with the whole list. The list is shared so that it outlives a task the
    // pool has given up; the finder ignores the pairs of a compare stage that has ended.
    TComparer(TDFinder& finder, std::shared_ptr<const TCompareList> list, int indexOfImage, int startIndex,
              bool shared);

    void Run();

    // Thread-pool entry: runs the comparer and frees it.
    static void Execute(void* comparer);

private:
    void CompareWith(TDImage& a, TDImage& b) const;
    bool SkipPair(const TDImage& a, const TDImage& b) const;

    TDFinder& finder;
    std::shared_ptr<const TCompareList> list;
    int imageIndex;
    int StartIndex;
    bool Shared;
    uint64_t stage;
};
