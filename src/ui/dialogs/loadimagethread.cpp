/*
 * Runs a worker thread that sleeps until Request queues a picture, decodes it outside the lock and
 * emits Loaded. The mutex guards the queue and the busy and stopping flags; the cancel flag is
 * atomic, so CancelRunning need not take the lock.
 */
#include "ui/dialogs/loadimagethread.h"

#include "imaging/decodecancel.h"

TLoadImageThread::TLoadImageThread(TQueueRule rule, TPictureDecoder decoder, QObject* parent)
    : QThread(parent), rule(rule), decoder(std::move(decoder))
{
    qRegisterMetaType<TPictureRequest>();
    qRegisterMetaType<TDecodedPicture>();
    // All members are initialised by now, so run may use them at once.
    start();
}

TLoadImageThread::~TLoadImageThread()
{
    // A QThread must not be destroyed while its thread still runs.
    StopLoading();
}

void TLoadImageThread::Request(const TPictureRequest& request)
{
    {
        const std::lock_guard guard(lock);
        // A stopped loader takes nothing more: nobody would decode it.
        if (stopping)
            return;
        queue.push_back(request);
    }
    wake.notify_one();
}

void TLoadImageThread::DropPending()
{
    const std::lock_guard guard(lock);
    queue.clear();
}

void TLoadImageThread::CancelRunning()
{
    cancelRunning = true;
}

bool TLoadImageThread::IsIdle() const
{
    const std::lock_guard guard(lock);
    return !busy && queue.empty();
}

void TLoadImageThread::StopLoading()
{
    {
        const std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_one();
    wait();
}

bool TLoadImageThread::TakeNext(TPictureRequest& request)
{
    std::unique_lock guard(lock);
    // The finished picture counts as busy until here. Taking the next one sets the flag under the
    // same lock, so IsIdle cannot miss a request between queue and decoder.
    busy = false;
    wake.wait(guard, [this]() { return stopping || !queue.empty(); });
    if (stopping)
        return false;
    if (rule == TQueueRule::NewestOnly) {
        request = queue.back();
        queue.clear();
    } else {
        request = queue.front();
        queue.pop_front();
    }
    busy = true;
    // A cancel meant for the previous picture must not stop this one.
    cancelRunning = false;
    return true;
}

void TLoadImageThread::run()
{
    const TDecodeCancelScope cancelScope(cancelRunning);
    TPictureRequest request;
    while (TakeNext(request)) {
        TDecodedPicture picture;
        try {
            picture = decoder(request);
        } catch (...) {
            // A decoder that throws shows an empty area like any other failure; the loader goes on.
            picture = {};
        }
        Q_EMIT Loaded(request, picture);
    }
}
