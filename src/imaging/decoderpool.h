#pragma once

#include "imaging/decoderclient.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The decoder workers shared by every thread that decodes, first come first served. Workers start only as
// the work needs them: the first job starts one, and another starts only once the jobs have spent longer
// waiting for a worker, all together since the last start, than a start takes (GrowAfter); so a few quick
// jobs keep one worker busy instead of starting one per processor. At most size workers run: more decodes at once than processors buy no speed,
// and each running worker holds its start-up and its largest decode in memory.
//
// Each worker keeps the next file on its way: while it decodes one job, a second thread sends it the next,
// so the worker goes on at once when it has answered instead of waiting for a thread to be scheduled.
class TDecoderPool
{
public:
    TDecoderPool(const QString& program, int size, std::chrono::milliseconds growAfter = GrowAfter);
    TDecoderPool(const TDecoderPool&) = delete;
    TDecoderPool& operator=(const TDecoderPool&) = delete;

    // TDecoderClient::Run on a worker.
    TDecoderClient::TOutcome Run(const TDecodeJob& job, int descriptor, std::chrono::milliseconds limit,
                                 TDecodeAnswer& answer);

    // How many workers have been started and not stopped.
    int RunningWorkers() const;

    // About what a worker takes to start and say it is ready on a busy machine.
    static constexpr std::chrono::milliseconds GrowAfter{40};
    // A worker whose resident memory stays above this between files (a decoder's caches, a heap that
    // kept a large decode) is stopped and starts anew with the next job.
    static constexpr int64_t RetireAbove = int64_t(96) << 20;

private:
    using TClock = std::chrono::steady_clock;

    struct TSlot
    {
        std::unique_ptr<TDecoderClient> Client;
        bool Started = false; // its worker was started (it may have died since: its next job restarts it)
        bool Starting = false;
        int Jobs = 0;         // 1 while a job runs on it, 2 while another is queued behind that one
        bool Reading = false; // a job awaits its answer
        bool Accepting = false; // that job went out, so another may be sent behind it
        bool StopAfter = false; // a queued job left: its answer must not reach the next job
        TClock::time_point Deadline{}; // by when its last job ends for sure
    };
    struct TTaken
    {
        TSlot* Slot = nullptr;
        bool Queued = false;
    };

    TTaken Take(const TDecodeJob& job, std::chrono::milliseconds limit);
    TDecoderClient::TOutcome RunTaken(TSlot& slot, const TDecodeJob& job, int descriptor,
                                      std::chrono::milliseconds limit, TDecodeAnswer& answer);
    TDecoderClient::TOutcome RunQueued(TSlot& slot, const TDecodeJob& job, int descriptor,
                                       std::chrono::milliseconds limit, TDecodeAnswer& answer);
    // Sends the job (starting the worker when none runs) and awaits its answer; others may queue behind it
    // once it went out.
    TDecoderClient::TOutcome SendAndAwait(TSlot& slot, const TDecodeJob& job, int descriptor,
                                          std::chrono::milliseconds limit, TDecodeAnswer& answer);
    void SetAccepting(TSlot& slot, bool accepting);
    // Waits until the job running before a queued one has its answer; false when cancelled meanwhile.
    bool AwaitTurnToRead(TSlot& slot);
    void Give(TSlot& slot);
    TSlot* IdleSlot();
    TSlot* SlotToQueueOn();
    TSlot* SlotToStart(TClock::time_point waitingSince);
    // When the job first in line may start a worker if nothing frees meanwhile; none when it may not.
    std::optional<TClock::time_point> GrowthAt(TClock::time_point waitingSince) const;
    void CountWait(TClock::time_point since);
    // The latest deadline of the busy workers; none while all are idle.
    std::optional<TClock::time_point> LatestDeadline() const;

    std::vector<TSlot> Slots;
    const std::chrono::milliseconds GrowDelay;
    // What the jobs waited for a worker, all together, since the last worker started.
    TClock::duration WaitedSinceGrowth{};
    mutable std::mutex Lock;
    std::condition_variable Freed;
    // Jobs are numbered as they come; the one numbered NowServing takes the next worker.
    uint64_t NextTicket = 0;
    uint64_t NowServing = 0;
};

// How many workers the program's memory allows beside the processors: a share of the machine's memory
// for each, never more than one per logical processor.
int DecoderWorkerLimit(int processors, int64_t physicalMemory);

// The pool the program's decodes share.
TDecoderPool& SharedDecoderPool();
