#include "imaging/decoderpool.h"

#include "base/boundedwait.h"
#include "imaging/decodecancel.h"
#include "imaging/decoderforkserver.h"
#include "imaging/decodeserver.h"
#include "imaging/workerdecode.h"

#include <QThread>

#include <algorithm>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace {

bool Cancelled()
{
    return CurrentDecodeCancel && CurrentDecodeCancel->load();
}

// What one worker may cost the machine: its start-up and a large decode.
constexpr int64_t WorkerShare = int64_t(256) << 20;

} // namespace

TDecoderPool::TDecoderPool(const QString& program, int size, std::chrono::milliseconds growAfter)
    : Slots(static_cast<size_t>(std::max(1, size))), GrowDelay(growAfter)
{
    // Made first, so that it ends after the pool has stopped every worker.
    TDecoderForkServer::Of(program);
    for (TSlot& slot : Slots)
        slot.Client = std::make_unique<TDecoderClient>(program);
}

TDecoderClient::TOutcome TDecoderPool::Run(const TDecodeJob& job, int descriptor,
                                           std::chrono::milliseconds limit, TDecodeAnswer& answer)
{
    const TTaken taken = Take(job, limit);
    if (!taken.Slot)
        return TDecoderClient::TOutcome::Cancelled;
    return taken.Queued ? RunQueued(*taken.Slot, job, descriptor, limit, answer)
                        : RunTaken(*taken.Slot, job, descriptor, limit, answer);
}

int TDecoderPool::RunningWorkers() const
{
    int running = 0;
    for (const TSlot& slot : Slots)
        running += slot.Client->WorkerId() > 0 ? 1 : 0;
    return running;
}

TDecoderClient::TOutcome TDecoderPool::RunTaken(TSlot& slot, const TDecodeJob& job, int descriptor,
                                                std::chrono::milliseconds limit, TDecodeAnswer& answer)
{
    struct TGiveBack
    {
        TDecoderPool& Pool;
        TSlot& Taken;
        ~TGiveBack() { Pool.Give(Taken); }
    } const giveBack{*this, slot};
    bool starting = false;
    {
        const std::lock_guard<std::mutex> guard(Lock);
        starting = slot.Starting;
    }
    if (starting) {
        bool started = false;
        {
            const TBoundedWait wait(TClock::now() + DecoderStartLimit);
            started = slot.Client->EnsureStarted();
        }
        {
            const std::lock_guard<std::mutex> guard(Lock);
            slot.Starting = false;
        }
        Freed.notify_all();
        if (!started)
            return TDecoderClient::TOutcome::CannotStart;
    }
    return SendAndAwait(slot, job, descriptor, limit, answer);
}

TDecoderClient::TOutcome TDecoderPool::SendAndAwait(TSlot& slot, const TDecodeJob& job, int descriptor,
                                                    std::chrono::milliseconds limit, TDecodeAnswer& answer)
{
    {
        // A worker that must start anew is killed at its start limit, so the wait is bounded.
        const TBoundedWait wait(TClock::now() + DecoderStartLimit);
        if (!slot.Client->EnsureStarted())
            return TDecoderClient::TOutcome::CannotStart;
    }
    if (!slot.Client->Send(job, descriptor)) {
        slot.Client->Stop();
        return TDecoderClient::TOutcome::Crashed;
    }
    SetAccepting(slot, true);
    return slot.Client->Await(job.Kind, limit, answer);
}

void TDecoderPool::SetAccepting(TSlot& slot, bool accepting)
{
    {
        const std::lock_guard<std::mutex> guard(Lock);
        slot.Accepting = accepting;
    }
    Freed.notify_all();
}

TDecoderClient::TOutcome TDecoderPool::RunQueued(TSlot& slot, const TDecodeJob& job, int descriptor,
                                                 std::chrono::milliseconds limit, TDecodeAnswer& answer)
{
    const uint64_t generation = slot.Client->Generation();
    const bool sent = slot.Client->Send(job, descriptor);
    if (!AwaitTurnToRead(slot))
        return TDecoderClient::TOutcome::Cancelled;
    struct TGiveBack
    {
        TDecoderPool& Pool;
        TSlot& Taken;
        ~TGiveBack() { Pool.Give(Taken); }
    } const giveBack{*this, slot};
    if (Cancelled()) {
        // Its answer would reach the next job.
        slot.Client->Stop();
        return TDecoderClient::TOutcome::Cancelled;
    }
    if (sent && slot.Client->Generation() == generation) {
        SetAccepting(slot, true);
        return slot.Client->Await(job.Kind, limit, answer);
    }
    // The job before it crashed or hung the worker, which took this job with it: it goes to a new one,
    // from the file's start.
    if (descriptor >= 0)
        lseek(descriptor, 0, SEEK_SET);
    return SendAndAwait(slot, job, descriptor, limit, answer);
}

bool TDecoderPool::AwaitTurnToRead(TSlot& slot)
{
    std::unique_lock<std::mutex> guard(Lock);
    const TClock::time_point queued = TClock::now();
    while (slot.Reading) {
        if (Cancelled()) {
            // The job still running reads its own answer; the worker is stopped after it.
            slot.StopAfter = true;
            --slot.Jobs;
            return false;
        }
        // The job before ends by its deadline, which the queued job's deadline follows.
        const TBoundedWait bounded(slot.Deadline);
        Freed.wait_until(guard, std::min(slot.Deadline, TClock::now() + DecodeCancelCheck));
    }
    slot.Reading = true;
    slot.Accepting = false;
    CountWait(queued);
    return true;
}

void TDecoderPool::CountWait(TClock::time_point since)
{
    WaitedSinceGrowth += TClock::now() - since;
}

TDecoderPool::TTaken TDecoderPool::Take(const TDecodeJob& job, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> guard(Lock);
    const uint64_t ticket = NextTicket++;
    const TClock::time_point arrival = TClock::now();
    // A job that carries a picture waits for a worker of its own: its message could fill the socket of
    // a busy worker.
    const bool mayQueue = job.Kind != TDecodeKind::Deskew;
    TTaken taken;
    for (;;) {
        // A cancelled job still leaves in its turn, so the ones behind it keep their order.
        if (ticket == NowServing) {
            if (Cancelled())
                break;
            if ((taken.Slot = IdleSlot()))
                break;
            if (mayQueue && (taken.Slot = SlotToQueueOn())) {
                taken.Queued = true;
                break;
            }
            if ((taken.Slot = SlotToStart(arrival))) {
                taken.Slot->Started = taken.Slot->Starting = true;
                WaitedSinceGrowth = {};
                break;
            }
        }
        // Every busy worker ends its job by its deadline and wakes the waiters, and with none busy the first
        // in line takes a worker at once and wakes the others: the wait is bounded, so the thread pool's
        // stall rule must not give this thread up meanwhile.
        const std::optional<TClock::time_point> latest = LatestDeadline();
        const TBoundedWait bounded(latest.value_or(TClock::now()));
        std::optional<TClock::time_point> until = latest;
        const auto sooner = [&until](TClock::time_point at) { until = std::min(until.value_or(at), at); };
        if (ticket == NowServing) {
            if (const std::optional<TClock::time_point> growth = GrowthAt(arrival))
                sooner(*growth);
        }
        // A job that may be cancelled looks at its flag now and then; nothing wakes it when the flag is set.
        if (CurrentDecodeCancel)
            sooner(TClock::now() + DecodeCancelCheck);
        if (until)
            Freed.wait_until(guard, *until);
        else
            Freed.wait(guard);
    }
    ++NowServing;
    // The next in line may find another worker, or leave in its turn.
    Freed.notify_all();
    if (!taken.Slot)
        return taken;
    if (!taken.Slot->Starting)
        CountWait(arrival);
    TSlot& slot = *taken.Slot;
    ++slot.Jobs;
    const TClock::time_point now = TClock::now();
    if (taken.Queued) {
        slot.Deadline = std::max(slot.Deadline, now) + limit;
    } else {
        slot.Reading = true;
        slot.Accepting = false;
        slot.Deadline = now + (slot.Starting ? std::chrono::milliseconds(DecoderStartLimit) : limit.zero()) + limit;
    }
    return taken;
}

void TDecoderPool::Give(TSlot& slot)
{
    bool last = false;
    {
        const std::lock_guard<std::mutex> guard(Lock);
        slot.Reading = false;
        slot.Accepting = false;
        last = slot.Jobs == 1;
        if (!last)
            --slot.Jobs;
    }
    Freed.notify_all();
    if (!last)
        return;
    // Nobody can queue on the slot meanwhile: it holds a job that reads no answer.
    if (slot.StopAfter || slot.Client->WorkerResidentBytes() > RetireAbove)
        slot.Client->Stop();
    {
        const std::lock_guard<std::mutex> guard(Lock);
        slot.StopAfter = false;
        --slot.Jobs;
    }
    Freed.notify_all();
}

TDecoderPool::TSlot* TDecoderPool::IdleSlot()
{
    for (TSlot& slot : Slots) {
        if (slot.Started && slot.Jobs == 0)
            return &slot;
    }
    return nullptr;
}

TDecoderPool::TSlot* TDecoderPool::SlotToQueueOn()
{
    for (TSlot& slot : Slots) {
        if (slot.Jobs == 1 && slot.Accepting)
            return &slot;
    }
    return nullptr;
}

TDecoderPool::TSlot* TDecoderPool::SlotToStart(TClock::time_point waitingSince)
{
    const std::optional<TClock::time_point> growth = GrowthAt(waitingSince);
    if (!growth || TClock::now() < *growth)
        return nullptr;
    for (TSlot& slot : Slots) {
        if (!slot.Started)
            return &slot;
    }
    return nullptr;
}

std::optional<TDecoderPool::TClock::time_point> TDecoderPool::GrowthAt(TClock::time_point waitingSince) const
{
    bool anyStarted = false;
    bool anyReady = false;
    bool anyLeft = false;
    for (const TSlot& slot : Slots) {
        anyStarted = anyStarted || slot.Started;
        anyReady = anyReady || (slot.Started && !slot.Starting);
        anyLeft = anyLeft || !slot.Started;
    }
    if (!anyLeft)
        return std::nullopt;
    if (!anyStarted)
        return waitingSince;
    // While the first worker starts, every job waits for it, and that wait says nothing yet. Later starts
    // may overlap: on a loaded machine a start takes long, and the work should not wait for each in turn.
    if (!anyReady)
        return std::nullopt;
    return waitingSince + std::max(TClock::duration::zero(), GrowDelay - WaitedSinceGrowth);
}

std::optional<TDecoderPool::TClock::time_point> TDecoderPool::LatestDeadline() const
{
    std::optional<TClock::time_point> latest;
    for (const TSlot& slot : Slots) {
        if (slot.Jobs > 0)
            latest = std::max(latest.value_or(slot.Deadline), slot.Deadline);
    }
    return latest;
}

int DecoderWorkerLimit(int processors, int64_t physicalMemory)
{
    const int64_t byMemory = physicalMemory / 4 / WorkerShare;
    return static_cast<int>(std::clamp<int64_t>(byMemory, 1, std::max(1, processors)));
}

TDecoderPool& SharedDecoderPool()
{
    static TDecoderPool pool(DecoderProgram(), [] {
        struct sysinfo info{};
        const int64_t memory = sysinfo(&info) == 0 ? int64_t(info.totalram) * info.mem_unit : WorkerShare * 4;
        return DecoderWorkerLimit(QThread::idealThreadCount(), memory);
    }());
    return pool;
}
