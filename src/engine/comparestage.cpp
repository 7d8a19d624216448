#include "engine/comparestage.h"

#include "base/threadpool.h"
#include "engine/comparelist.h"
#include "engine/comparer.h"
#include "engine/dgroup.h"
#include "engine/dfinder.h"
#include "engine/pairsequencer.h"
#include "engine/scanstate.h"
#include "engine/shotseries.h"

namespace {

// How many queued images may wait for the ones before them, per worker: room enough that one slow image
// seldom holds the producer back.
constexpr int WindowPerWorker = 16;

} // namespace

TCompareStage::TCompareStage(TDFinder& finder, std::shared_ptr<const TCompareList> list, bool shared,
                             int maxThreads, uint8_t priority)
    : finder(finder), list(std::move(list)),
      sequencer(std::make_shared<TPairSequencer>(finder, shared, WindowPerWorker * maxThreads)),
      pool(std::make_unique<TThreadPool>(maxThreads, priority))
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

// Auto-check marks a file only where a file that stays shows the same picture, so every group learns which
// of its members are the same picture as which; two shots of one series are not, however alike.
void TCompareStage::RecordMatches()
{
    const TPairMatch& match = list->Match();
    TShotSeries series;
    for (const std::unique_ptr<TDGroup>& group : finder.Groups) {
        if (group->MatchesKnown)
            continue;
        group->MatchesKnown = true;
        const std::vector<TDImage*>& members = group->Members;
        for (size_t i = 0; i < members.size(); ++i) {
            for (size_t j = i + 1; j < members.size(); ++j) {
                if (!match.SamePicture(*members[i], *members[j]))
                    continue;
                if (series.InSeries(*members[i], *members[j])) {
                    members[i]->InSeries = members[j]->InSeries = true;
                    continue;
                }
                group->Matches.emplace_back(members[i], members[j]);
            }
        }
    }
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
