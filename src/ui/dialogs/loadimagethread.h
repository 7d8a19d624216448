#pragma once

#include "ui/dialogs/decodepicture.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

// The background loader of a preview: decodes requested pictures while the window goes on.
class TLoadImageThread : public QThread
{
    Q_OBJECT
public:
    enum class TQueueRule {
        // Requests that pile up while it decodes are dropped unread except the last, so holding an arrow
        // key over the results decodes one picture per pause, not one per row.
        NewestOnly,
        // Every request is decoded, oldest first (the thumbnails of a group).
        Every,
    };

    explicit TLoadImageThread(TQueueRule rule = TQueueRule::NewestOnly, TPictureDecoder decoder = DecodePicture,
                              QObject* parent = nullptr);
    ~TLoadImageThread() override;

    // Queues a picture and wakes the loader.
    void Request(const TPictureRequest& request);
    // Drops every queued request; a decode already running still ends and reports.
    void DropPending();
    // Stops the decode running now (its worker is killed; it reports an empty picture), so that a request
    // that follows need not wait for it.
    void CancelRunning();
    // True while the loader sleeps: nothing queued and nothing being decoded.
    bool IsIdle() const;
    // Asks the loader to end, wakes it and waits until it has.
    void StopLoading();

Q_SIGNALS:
    // From the loader thread after each decode; connect queued to show the picture in the window.
    void Loaded(const TPictureRequest& request, const TDecodedPicture& picture);

protected:
    void run() override;

private:
    bool TakeNext(TPictureRequest& request);

    const TQueueRule rule;
    TPictureDecoder decoder;
    mutable std::mutex lock;
    std::condition_variable wake;
    std::deque<TPictureRequest> queue;
    std::atomic<bool> cancelRunning{false};
    bool busy = false;
    bool stopping = false;
};
