#include "base/threadpool.h"

#include "base/boundedwait.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <semaphore>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

// How a stalled worker is given up safely: the pool never kills a thread (it could hold a lock or be halfway
// through a write). Each worker thread holds a shared pointer to its own state, and that state to the
// signals shared with the pool. Giving a worker up detaches its thread and gives the pool's record a fresh
// state for the replacement thread. When the given-up task finally returns, its thread finds its Busy marked
// given up and ends without touching the pool; whatever it still touches is its own and stays alive. On its
// way out it lowers the shared count of running given-up threads and wakes a producer that waits for it.

namespace {

enum class TBusy : int32_t {
    Reserved = -1,
    Idle = 0,
    Running = 1,
    GivenUp = 2,
};

// Nice value per priority index; index 0 also runs under SCHED_IDLE.
constexpr int NiceValues[] = {19, 10, 5, 0, -5, -10, -15};

// Shown by ps, top and debuggers; at most 15 characters.
constexpr char WorkerThreadName[] = "pelrx-worker";

thread_local int32_t CurrentIndex = -1;

// An error a task lets out is swallowed: the task's clean-up is its own business.
void RunTask(TTaskProc proc, void* data)
{
    try {
        proc(data);
    } catch (...) {
    }
}

} // namespace

void SetCurrentThreadPriority(uint8_t priority)
{
    const int index = std::min(static_cast<int>(priority), static_cast<int>(std::size(NiceValues)) - 1);
    const sched_param param{};
    pthread_setschedparam(pthread_self(), index == 0 ? SCHED_IDLE : SCHED_OTHER, &param);
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NiceValues[index]);
}

struct TThreadPool::TPoolSignals
{
    // Released once each time a worker finishes a task or stops.
    std::counting_semaphore<> FreeSignal{0};
    std::atomic<bool> ShuttingDown{false};
    // Given-up threads whose task still runs.
    std::atomic<int32_t> GivenUpRunning{0};
};

struct TThreadPool::TWorkerState
{
    TWorkerState(std::shared_ptr<TPoolSignals> signals, int32_t index, uint8_t priority)
        : Signals(std::move(signals)), Index(index), Priority(priority)
    {
    }

    const std::shared_ptr<TPoolSignals> Signals;
    const int32_t Index;
    const uint8_t Priority;
    std::binary_semaphore GoSignal{0};
    // Released when the thread leaves its loop, so that a join can have a time limit.
    std::binary_semaphore Ended{0};
    TTaskProc Proc = nullptr;
    void* Data = nullptr;
    std::atomic<TBusy> Busy{TBusy::Reserved};
    TTaskClock Clock;
};

void TThreadPool::RunWorker(std::shared_ptr<TWorkerState> state)
{
    CurrentIndex = state->Index;
    CurrentTaskClock = &state->Clock;
    pthread_setname_np(pthread_self(), WorkerThreadName);
    SetCurrentThreadPriority(state->Priority);
    TPoolSignals& signals = *state->Signals;
    for (;;) {
        state->GoSignal.acquire();
        if (!state->Proc) {
            state->Busy = TBusy::Idle;
            signals.FreeSignal.release();
            break;
        }
        state->Clock.StartTick = TTaskClock::Now();
        RunTask(state->Proc, state->Data);
        // Cleared after a failed task too, so that a stale tick cannot mark the next task as stalled.
        state->Clock.StartTick = 0;
        TBusy running = TBusy::Running;
        if (!state->Busy.compare_exchange_strong(running, TBusy::Idle)) {
            // Given up: the pool has forgotten this thread.
            signals.GivenUpRunning.fetch_sub(1);
            signals.FreeSignal.release();
            break;
        }
        signals.FreeSignal.release();
        if (signals.ShuttingDown && state->Busy == TBusy::Idle)
            break;
    }
    state->Ended.release();
}

TThreadPool::TThreadPool(int32_t maxThreads, uint8_t priority, std::chrono::milliseconds stallTimeout)
    : MaxThreads(std::max(maxThreads, 1)), Priority(priority), StallTimeout(stallTimeout),
      Signals(std::make_shared<TPoolSignals>())
{
    Workers.reserve(MaxThreads);
}

TThreadPool::~TThreadPool()
{
    Signals->ShuttingDown = true;
    JoinBusyWorkers();
    for (TWorker& worker : Workers) {
        if (worker.Thread.joinable() && !GiveUp(worker))
            StopAndJoin(worker);
    }
}

int32_t TThreadPool::CurrentWorkerIndex()
{
    return CurrentIndex;
}

void TThreadPool::AddTask(TTaskProc proc, void* data)
{
    int32_t index = -1;
    {
        std::lock_guard lock(Lock);
        if (WorkerCount() < MaxThreads)
            index = StartNewWorker();
    }
    if (index < 0 && WorkerCount() == 0) {
        // Not even one thread could be started: the task runs here rather than being dropped.
        RunTask(proc, data);
        return;
    }
    if (index < 0)
        index = WaitForWorker();
    HandOver(Workers[index], proc, data);
}

// The new thread starts reserved (Busy -1) on a fresh state; a given-up thread keeps its old one. False,
// leaving no thread behind, when the system cannot start one.
bool TThreadPool::StartWorker(TWorker& worker, int32_t index)
{
    try {
        worker.State = std::make_shared<TWorkerState>(Signals, index, Priority);
        worker.Thread = std::thread(RunWorker, worker.State);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Appends a reserved worker; -1 when its thread cannot be started.
int32_t TThreadPool::StartNewWorker()
{
    TWorker worker;
    if (!StartWorker(worker, WorkerCount()))
        return -1;
    Workers.push_back(std::move(worker));
    return WorkerCount() - 1;
}

// Waits for a free worker for at most the stall timeout at a time, falls back to the stall rule, and
// repeats until one of the two gives a reserved worker.
int32_t TThreadPool::WaitForWorker()
{
    for (;;) {
        const bool signalled = Signals->FreeSignal.try_acquire_for(StallTimeout);
        std::lock_guard lock(Lock);
        int32_t index = signalled ? ReserveFirstIdleWorker() : -1;
        if (index < 0)
            index = ReplaceStalledWorker();
        if (index >= 0)
            return index;
    }
}

int32_t TThreadPool::ReserveFirstIdleWorker()
{
    for (int32_t index = 0; index < WorkerCount(); ++index) {
        TBusy idle = TBusy::Idle;
        if (Workers[index].State->Busy.compare_exchange_strong(idle, TBusy::Reserved))
            return index;
    }
    return -1;
}

// Gives up the first busy worker whose task has stalled (run longer than the stall timeout outside bounded
// waits), once its replacement thread runs; the scan stops at the first idle worker. Nothing is given up
// while MaxThreads given-up threads still run, so a set of files that each stall cannot multiply the
// running decodes.
int32_t TThreadPool::ReplaceStalledWorker()
{
    if (Signals->GivenUpRunning.load() >= MaxThreads)
        return -1;
    const int64_t now = TTaskClock::Now();
    for (int32_t index = 0; index < WorkerCount(); ++index) {
        TWorker& worker = Workers[index];
        if (worker.State->Busy == TBusy::Idle)
            return -1;
        const int64_t stalledAfter = worker.State->Clock.StalledAfter(StallTimeout);
        if (stalledAfter == 0 || now <= stalledAfter)
            continue;
        TWorker replacement;
        if (!StartWorker(replacement, index))
            return -1;
        if (!GiveUp(worker)) {
            StopAndJoin(replacement); // its task has just ended: the worker is idle
            return -1;
        }
        worker = std::move(replacement);
        return index;
    }
    return -1;
}

// Lets a running worker's thread run on detached; false when its task has just ended.
bool TThreadPool::GiveUp(TWorker& worker)
{
    Signals->GivenUpRunning.fetch_add(1);
    TBusy running = TBusy::Running;
    if (!worker.State->Busy.compare_exchange_strong(running, TBusy::GivenUp)) {
        Signals->GivenUpRunning.fetch_sub(1);
        return false;
    }
    worker.Thread.detach();
    return true;
}

void TThreadPool::HandOver(TWorker& worker, TTaskProc proc, void* data)
{
    TWorkerState& state = *worker.State;
    state.Busy.exchange(TBusy::Running);
    state.Proc = proc;
    state.Data = data;
    state.GoSignal.release();
}

// Busy workers end after their current task because ShuttingDown is set; they get the stall timeout in all,
// and a task in a bounded wait (or just out of one) until it stalls. A worker finishing meanwhile is either
// seen idle here (and stopped later) or sees ShuttingDown and ends: both sides use sequentially consistent
// atomics.
void TThreadPool::JoinBusyWorkers()
{
    using std::chrono::steady_clock;
    // Exact, not in whole milliseconds: the join never gives less than the stall timeout.
    const steady_clock::time_point deadline = steady_clock::now() + StallTimeout;
    const auto joinUntil = [&](const TTaskClock& clock) {
        const steady_clock::time_point stalledAfter(std::chrono::milliseconds(clock.StalledAfter(StallTimeout)));
        return std::max(deadline, stalledAfter);
    };
    for (TWorker& worker : Workers) {
        TWorkerState& state = *worker.State;
        if (state.Busy == TBusy::Idle)
            continue;
        for (;;) {
            if (state.Ended.try_acquire_until(joinUntil(state.Clock))) {
                worker.Thread.join();
                break;
            }
            // A wait that began meanwhile moves the moment on.
            if (steady_clock::now() >= joinUntil(state.Clock))
                break;
        }
    }
}

// Hands an idle (or reserved) worker the stop request. A thread that does not end within the stall
// timeout runs on detached.
void TThreadPool::StopAndJoin(TWorker& worker)
{
    HandOver(worker, nullptr, nullptr);
    if (worker.State->Ended.try_acquire_for(StallTimeout))
        worker.Thread.join();
    else
        worker.Thread.detach();
}
