#pragma once

#include "model/dimage.h"
#include "engine/matchconfirmation.h"
#include "engine/pairsequencer.h"

#include <array>

#include <memory>

class TCompareList;
class TDFinder;
class TDImage;

// Compares one image (A) with the images of a list after a start index and reports every pair that
// reaches the threshold, at most once per pair, to its turn of the stage's pair sequencer.
class TComparer
{
public:
    // startIndex -1 compares with the whole list. Creating the comparer takes its turn (and may wait for
    // one). The image, the list and the sequencer are shared so that they outlive a task the pool has
    // given up; the finder ignores the pairs of a compare stage that has ended.
    TComparer(TDFinder& finder, std::shared_ptr<TDImage> image, std::shared_ptr<const TCompareList> list,
              int startIndex, std::shared_ptr<TPairSequencer> sequencer);

    void Run();

    // Thread-pool entry: runs the comparer and frees it.
    static void Execute(void* comparer);

private:
    void CompareWith(TDImage& a, TDImage& b);
    // A's side of the confirmation in a slot, made when first needed.
    const TConfirmSide& SideOf(const TDImage& a, int slot);
    bool SkipPair(const TDImage& a, const TDImage& b) const;

    TDFinder& finder;
    std::shared_ptr<TDImage> Image;
    std::shared_ptr<const TCompareList> list;
    int StartIndex;
    std::shared_ptr<TPairSequencer> sequencer;
    TPairSequencer::TTurn turn;
    std::array<std::unique_ptr<TConfirmSide>, QuickHashSlots> sides;
};
