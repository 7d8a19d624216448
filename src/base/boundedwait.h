#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// The clock by which the thread pool's stall rule judges the task a worker runs. A task counts as stalled
// once the stall timeout has passed since it started or since it last left a bounded wait; a bounded wait
// counts as lasting until its deadline. Header-only, so that the imaging layer's decoder client can mark
// its waits without linking the pool.
struct TTaskClock
{
    // Millisecond tick when the task started or last left a bounded wait; 0 while no task runs.
    std::atomic<int64_t> StartTick{0};
    // Millisecond tick at which the current bounded wait ends for sure; 0 outside one.
    std::atomic<int64_t> WaitUntil{0};

    static int64_t Tick(std::chrono::steady_clock::time_point time)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    }
    static int64_t Now() { return Tick(std::chrono::steady_clock::now()); }

    // The tick after which the running task counts as stalled; 0 while none runs.
    int64_t StalledAfter(std::chrono::milliseconds stallTimeout) const
    {
        const int64_t waitUntil = WaitUntil.load();
        const int64_t from = waitUntil != 0 ? waitUntil : StartTick.load();
        return from == 0 ? 0 : from + stallTimeout.count();
    }
};

// The clock of the pool task the calling thread runs; null on a thread that is no pool worker.
inline thread_local TTaskClock* CurrentTaskClock = nullptr;

// Marks the calling thread's task as waiting for something that ends by the deadline whatever happens (a
// decoder worker is killed when its time is up). The stall rule then leaves the task alone, so a thread
// in such a wait is never given up and never runs on detached. No effect outside a pool task.
class TBoundedWait
{
public:
    explicit TBoundedWait(std::chrono::steady_clock::time_point deadline) : Clock(CurrentTaskClock)
    {
        if (Clock)
            Clock->WaitUntil = TTaskClock::Tick(deadline);
    }
    ~TBoundedWait()
    {
        if (!Clock)
            return;
        // The task's own time starts again; set before the wait is cleared, so that a reader never sees
        // neither.
        Clock->StartTick = TTaskClock::Now();
        Clock->WaitUntil = 0;
    }
    TBoundedWait(const TBoundedWait&) = delete;
    TBoundedWait& operator=(const TBoundedWait&) = delete;

private:
    TTaskClock* const Clock;
};
