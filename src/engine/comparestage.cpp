#include "engine/comparestage.h"

#include "base/threadpool.h"
#include "engine/comparelist.h"
#include "engine/comparer.h"
#include "model/dgroup.h"
#include "engine/groupmatches.h"
#include "engine/dfinder.h"
#include "engine/finelooks.h"
#include "engine/secondlook.h"
#include "engine/pairsequencer.h"
#include "engine/scanstate.h"

namespace {

// How many queued images may wait for the ones before them, per worker: room enough that one slow image
// seldom holds the producer back.
constexpr int WindowPerWorker = 16;

} // namespace

TCompareStage::TCompareStage(TDFinder& finder, std::shared_ptr<const TCompareList> list, bool shared,
                             int maxThreads, uint8_t priority)
    : finder(finder), list(std::move(list)),
      sequencer(std::make_shared<TPairSequencer>(finder, shared, WindowPerWorker * maxThreads)),
      pool(std::make_unique<TThreadPool>(maxThreads, priority)), firstOwnsGroup(shared || finder.SearchMode)
{
    if (this->list->Match().Confirming())
        finder.ConfirmJoins(this->list->Match());
}

TCompareStage::~TCompareStage()
{
    Finish();
}

void TCompareStage::Queue(std::shared_ptr<TDImage> image, int startIndex)
{
    auto comparer = std::make_unique<TComparer>(finder, std::move(image), list, startIndex, sequencer);
    pool->AddTask(TComparer::Execute, comparer.get());
    comparer.release();
}

// Pictures whose signatures cannot tell them apart get a second look, first in the groups, then where auto-check
// asks whether a file that stays shows the same picture, so that it marks a file only then.
void TCompareStage::RecordMatches()
{
    const TPairMatch& match = list->Match();
    if (!match.Confirming() || ScanState().Aborted.load()) {
        GroupMatches::Learn(finder.Groups, match);
        return;
    }
    TFineLooks looks;
    SecondLook::SplitGroups(finder, match, !firstOwnsGroup, looks);
    GroupMatches::Learn(finder.Groups, match, &looks);
}

void TCompareStage::Finish()
{
    if (!pool)
        return;
    // Past the pool's stall time a slow comparer would be given up, and with it every finished turn queued
    // behind it; a stopped scan keeps what it has.
    if (!ScanState().Aborted.load())
        sequencer->WaitUntilAllApplied();
    pool.reset();
    finder.EndCompareStage();
    RecordMatches();
}
