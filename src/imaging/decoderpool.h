#pragma once

#include "imaging/decoderclient.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// A fixed number of decoder workers shared by every thread that decodes. A job takes the first idle worker
// and waits its turn while all are busy, first come first served. More decodes at once than processors buy
// no speed, and each running worker holds its start-up and its largest decode in memory, so the program
// keeps only as many workers as it has processors instead of one per decoding thread.
class TDecoderPool
{
public:
    TDecoderPool(const QString& program, int size);
    TDecoderPool(const TDecoderPool&) = delete;
    TDecoderPool& operator=(const TDecoderPool&) = delete;

    // TDecoderClient::Run on an idle worker.
    TDecoderClient::TOutcome Run(const TDecodeJob& job, int descriptor, std::chrono::milliseconds limit,
                                 TDecodeAnswer& answer);

private:
    using TClock = std::chrono::steady_clock;

    struct TSlot
    {
        std::unique_ptr<TDecoderClient> Client;
        bool Busy = false;
        TClock::time_point Deadline{}; // by when its running job ends for sure
    };

    // The worker for a job in its turn; null when the calling thread's decodes were cancelled meanwhile.
    TSlot* Take(TClock::time_point deadline);
    void Give(TSlot& slot);
    TSlot* IdleSlot();
    // The latest deadline of the busy workers; none while all are idle.
    std::optional<TClock::time_point> LatestDeadline() const;

    std::vector<TSlot> Slots;
    std::mutex Lock;
    std::condition_variable Freed;
    // Jobs are numbered as they come; the one numbered NowServing takes the next idle worker.
    uint64_t NextTicket = 0;
    uint64_t NowServing = 0;
};

// The pool the program's decodes share: one worker per logical processor.
TDecoderPool& SharedDecoderPool();
