#include "imaging/decoderpool.h"

#include "base/boundedwait.h"
#include "imaging/decodecancel.h"
#include "imaging/decodeserver.h"
#include "imaging/workerdecode.h"

#include <QThread>

#include <algorithm>

TDecoderPool::TDecoderPool(const QString& program, int size) : Slots(static_cast<size_t>(std::max(1, size)))
{
    for (TSlot& slot : Slots)
        slot.Client = std::make_unique<TDecoderClient>(program);
}

TDecoderClient::TOutcome TDecoderPool::Run(const TDecodeJob& job, int descriptor,
                                           std::chrono::milliseconds limit, TDecodeAnswer& answer)
{
    // The client adds the start-up limit only when its worker must start; counting it always keeps the
    // deadline an upper bound.
    TSlot* slot = Take(TClock::now() + DecoderStartLimit + limit);
    if (!slot)
        return TDecoderClient::TOutcome::Cancelled;
    struct TGiveBack
    {
        TDecoderPool& Pool;
        TSlot& Taken;
        ~TGiveBack() { Pool.Give(Taken); }
    } const giveBack{*this, *slot};
    return slot->Client->Run(job, descriptor, limit, answer);
}

TDecoderPool::TSlot* TDecoderPool::Take(TClock::time_point deadline)
{
    std::unique_lock<std::mutex> guard(Lock);
    const uint64_t ticket = NextTicket++;
    TSlot* slot = nullptr;
    // A cancelled job still leaves in its turn, so the ones behind it keep their order.
    const auto cancelled = [] { return CurrentDecodeCancel && CurrentDecodeCancel->load(); };
    while (!(ticket == NowServing && (cancelled() || (slot = IdleSlot())))) {
        // Every busy worker ends its job by its deadline and wakes the waiters, and with none busy the first
        // in line takes a worker at once and wakes the others: the wait is bounded, so the thread pool's
        // stall rule must not give this thread up meanwhile.
        const std::optional<TClock::time_point> latest = LatestDeadline();
        const TBoundedWait bounded(latest.value_or(TClock::now()));
        // A job that may be cancelled looks at its flag now and then; nothing wakes it when the flag is set.
        std::optional<TClock::time_point> until = latest;
        if (CurrentDecodeCancel)
            until = std::min(latest.value_or(TClock::time_point::max()), TClock::now() + DecodeCancelCheck);
        if (until)
            Freed.wait_until(guard, *until);
        else
            Freed.wait(guard);
    }
    ++NowServing;
    // The next in line may find another idle worker, or leave in its turn.
    Freed.notify_all();
    if (!slot)
        return nullptr;
    slot->Busy = true;
    slot->Deadline = deadline;
    return slot;
}

void TDecoderPool::Give(TSlot& slot)
{
    {
        const std::lock_guard<std::mutex> guard(Lock);
        slot.Busy = false;
    }
    Freed.notify_all();
}

TDecoderPool::TSlot* TDecoderPool::IdleSlot()
{
    for (TSlot& slot : Slots) {
        if (!slot.Busy)
            return &slot;
    }
    return nullptr;
}

std::optional<TDecoderPool::TClock::time_point> TDecoderPool::LatestDeadline() const
{
    std::optional<TClock::time_point> latest;
    for (const TSlot& slot : Slots) {
        if (slot.Busy)
            latest = std::max(latest.value_or(slot.Deadline), slot.Deadline);
    }
    return latest;
}

TDecoderPool& SharedDecoderPool()
{
    static TDecoderPool pool(DecoderProgram(), QThread::idealThreadCount());
    return pool;
}
