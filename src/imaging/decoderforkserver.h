#pragma once

#include <QString>

#include <chrono>
#include <mutex>
#include <sys/types.h>

// The process that starts the decoder workers of one worker program. Loading the decoder libraries
// (relocating some hundred of them, building their tables) costs a worker far more than its first files;
// the server does it once and forks every worker from itself, so a worker starts in about a millisecond
// and shares those pages with the server and the other workers instead of holding a copy of its own.
// The server is started with the first worker and again should it have died; it lives as long as the
// program (its parent-death signal follows a thread that does) and is waited for as the program ends.
class TDecoderForkServer
{
public:
    // The server of a worker program; one per program in the process.
    static TDecoderForkServer& Of(const QString& program);

    ~TDecoderForkServer();
    TDecoderForkServer(const TDecoderForkServer&) = delete;
    TDecoderForkServer& operator=(const TDecoderForkServer&) = delete;

    // Starts the server now (it loads the libraries in its own process, without holding up the caller),
    // so that the first worker asked for later need not wait for that.
    void Prepare();
    // Starts a worker on workerEnd, its end of the socket to the client (the server takes a copy): the
    // worker's process id, -1 when none could start by the deadline.
    pid_t StartWorker(int workerEnd, std::chrono::steady_clock::time_point deadline);

private:
    explicit TDecoderForkServer(QString program);

    bool Start();
    void Stop();
    pid_t RequestWorker(int workerEnd, std::chrono::steady_clock::time_point deadline);

    const QString Program;
    std::mutex Lock; // one request at a time
    pid_t Server = -1;
    int Control = -1;
};
