#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The procedure of a task. It owns its data object and frees it; an exception it lets out is swallowed.
using TTaskProc = void (*)(void* data);

// Gives the calling thread the priority of a table index: 0 idle, 1 lowest, 2 below normal, 3 normal,
// 4 above normal, 5 highest, 6 time critical (higher indexes count as 6). Raising the priority above
// normal needs a privilege; without it the thread keeps its priority.
void SetCurrentThreadPriority(uint8_t priority);

// Runs tasks on at most MaxThreads worker threads, started one per task as tasks arrive. There is no queue:
// AddTask waits until a worker is free, so the producer never runs ahead of the workers. A task still
// running after the stall timeout while the producer waits, or when the pool is destroyed, is given up:
// its thread runs on detached and (while the producer waits) a new thread takes its place. At most
// MaxThreads given-up threads of a pool run at once; beyond that the producer waits for a thread to end.
//
// A given-up task keeps running, so it must own (or share) everything it touches; the pool only promises
// that its own thread never touches the pool again. A task waiting on something that ends by a deadline for
// sure (a decode in a worker process that is killed at its time limit) marks the wait with TBoundedWait
// (base/boundedwait.h): the stall rule then waits for that deadline instead of giving the thread up, so
// such a thread never runs on detached.
//
// A worker thread that cannot be started (no threads or memory left) is not counted: the task waits for
// another worker, or, when the pool has none, runs on the producer's thread.
//
// AddTask, WorkerCount and destruction belong to one producer thread.
class TThreadPool
{
  public:
    static constexpr std::chrono::milliseconds DefaultStallTimeout{10000};

    // The stall timeout bounds the producer's wait, the stall test and the join of a stopping worker.
    TThreadPool(int32_t maxThreads, uint8_t priority,
                std::chrono::milliseconds stallTimeout = DefaultStallTimeout);
    // Stops every worker after its current task; returns when they are all gone or given up.
    ~TThreadPool();
    TThreadPool(const TThreadPool&) = delete;
    TThreadPool& operator=(const TThreadPool&) = delete;

    // Returns once a worker has the task (it may still be running).
    void AddTask(TTaskProc proc, void* data);

    // Number of worker threads started so far (given-up threads are not counted).
    int32_t WorkerCount() const { return static_cast<int32_t>(Workers.size()); }
    // Index of the worker running the calling thread, -1 on a thread that is no worker.
    static int32_t CurrentWorkerIndex();

  private:
    struct TPoolSignals;
    struct TWorkerState;
    struct TWorker
    {
        std::shared_ptr<TWorkerState> State;
        std::thread Thread;
    };

    static void RunWorker(std::shared_ptr<TWorkerState> state);
    bool StartWorker(TWorker& worker, int32_t index);
    int32_t StartNewWorker();
    int32_t WaitForWorker();
    int32_t ReserveFirstIdleWorker();
    int32_t ReplaceStalledWorker();
    bool GiveUp(TWorker& worker);
    void HandOver(TWorker& worker, TTaskProc proc, void* data);
    void JoinBusyWorkers();
    void StopAndJoin(TWorker& worker);

    const int32_t MaxThreads;
    const uint8_t Priority;
    const std::chrono::milliseconds StallTimeout;
    std::vector<TWorker> Workers;
    std::shared_ptr<TPoolSignals> Signals;
    std::mutex Lock;
};
