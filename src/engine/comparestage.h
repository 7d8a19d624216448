#pragma once

#include <cstdint>
#include <memory>

class TCompareList;
class TDFinder;
class TDImage;
class TPairSequencer;
class TThreadPool;

// One compare stage of a scan, an image search or a batch run: a comparer task per queued image on a pool
// of workers. The pairs reach the finder in the order the images were queued, then by list position, as
// one comparer loop would report them, so the groups never depend on the threads' timing.
class TCompareStage
{
public:
    // Up to maxThreads workers at the thread priority index; shared as AddPair takes it.
    TCompareStage(TDFinder& finder, std::shared_ptr<const TCompareList> list, bool shared, int maxThreads,
                  uint8_t priority);
    ~TCompareStage();
    TCompareStage(const TCompareStage&) = delete;
    TCompareStage& operator=(const TCompareStage&) = delete;

    // Compares the image with the list's items after startIndex (-1: all of them). Waits while all workers
    // are busy or too many earlier images wait for their pairs to be applied.
    void Queue(std::shared_ptr<TDImage> image, int startIndex);
    // Waits for every comparer; pairs that a given-up comparer reports later are ignored.
    void Finish();

private:
    void RecordMatches();

    TDFinder& finder;
    std::shared_ptr<const TCompareList> list;
    std::shared_ptr<TPairSequencer> sequencer;
    std::unique_ptr<TThreadPool> pool;
    // A group is its first image's alone (a sample's or a source's): images that leave it make no group.
    bool firstOwnsGroup;
};
