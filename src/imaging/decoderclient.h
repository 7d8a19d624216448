#pragma once

#include "imaging/decodeprotocol.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <sys/types.h>

// Receives each line a decoder worker writes on its standard error (null: the lines are dropped).
using TWorkerMessageSink = void (*)(const QString& line);
void SetWorkerMessageSink(TWorkerMessageSink sink);

// One decoder worker process and the socket to it. The worker starts with the first job and is started
// anew after it crashed, was killed or overran a job's time limit; the client's end kills it. Run is for
// one thread at a time. A second thread may Send a job while the first awaits its answer, so that the
// worker finds the next file waiting when it has answered; the worker answers in order, and only one
// thread at a time may Await.
class TDecoderClient
{
public:
    enum class TOutcome {
        Answered,
        Crashed,     // the worker died or answered nonsense
        TimedOut,    // no answer within the limit: the worker was killed
        CannotStart, // the worker program could not be started
        Cancelled,   // the calling thread's cancel flag was set: the worker was killed
    };

    explicit TDecoderClient(QString program);
    ~TDecoderClient();
    TDecoderClient(const TDecoderClient&) = delete;
    TDecoderClient& operator=(const TDecoderClient&) = delete;

    // Runs one job on the file open as descriptor (the worker gets its own copy of the descriptor; -1 for a
    // job that carries its picture).
    TOutcome Run(const TDecodeJob& job, int descriptor, std::chrono::milliseconds limit, TDecodeAnswer& answer);

    // A worker is running, or was started: false when none could start.
    bool EnsureStarted();
    // Queues a job without waiting for it; false when no worker runs or it is gone. A job that carries a
    // picture is never queued (its message could fill the socket while the worker is busy).
    bool Send(const TDecodeJob& job, int descriptor);
    // The answer to the oldest job sent and not yet answered. Any outcome but Answered stops the worker.
    TOutcome Await(TDecodeKind kind, std::chrono::milliseconds limit, TDecodeAnswer& answer);
    // Changes whenever the worker is stopped, so that a job sent to it can tell that it must be sent again.
    uint64_t Generation() const;
    // Stops the worker, which the next job starts anew.
    void Stop();

    // The running worker's process id, -1 when none runs.
    pid_t WorkerId() const;
    // The running worker's resident memory; 0 when none runs.
    int64_t WorkerResidentBytes() const;

private:
    bool Start();
    // Waits until the worker's answer starts to arrive: false at the deadline or when the calling thread's
    // cancel flag is set.
    bool AwaitAnswer(int socket, std::chrono::steady_clock::time_point deadline, bool& cancelled) const;
    TReceived ReceiveAnswer(std::chrono::milliseconds limit, QByteArray& reply, bool& cancelled);
    void StopLocked();

    QString Program;
    // Guards the worker's process, socket and generation against a sender on another thread; never held
    // while waiting for an answer.
    mutable std::mutex StateLock;
    pid_t Child = -1;
    int Process = -1; // a pidfd of the worker
    int Socket = -1;
    int Statm = -1; // the worker's /proc/PID/statm
    uint64_t Generations = 0;
};
