#pragma once

#include "imaging/decodeprotocol.h"

#include <QString>

#include <chrono>
#include <sys/types.h>

// One decoder worker process and the socket to it. The worker starts with the first job and is started
// anew after it crashed, was killed or overran a job's time limit; the client's end kills it. Not
// thread-safe: each thread keeps its own client.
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

    // The running worker's process id, -1 when none runs.
    pid_t WorkerId() const { return Child; }

private:
    bool Start();
    // Waits until the worker's answer starts to arrive: false at the deadline or when the calling thread's
    // cancel flag is set.
    bool AwaitAnswer(std::chrono::steady_clock::time_point deadline, bool& cancelled) const;
    void Stop();

    QString Program;
    pid_t Child = -1;
    int Socket = -1;
};
