#include "imaging/decoderclient.h"

#include "base/boundedwait.h"
#include "imaging/decodecancel.h"
#include "imaging/decodeserver.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Runs calls one at a time on a thread that lasts as long as the program. A worker's parent-death signal
// follows the thread that started it, and the threads that share the workers come and go: a worker started
// by one of them would die with it, in the middle of another thread's job.
class TLastingThread
{
public:
    TLastingThread() { std::thread([this] { Serve(); }).detach(); }

    void Call(const std::function<void()>& call)
    {
        const std::lock_guard<std::mutex> oneAtATime(Caller);
        std::unique_lock<std::mutex> guard(Lock);
        Pending = &call;
        Changed.notify_all();
        Changed.wait(guard, [this] { return Pending == nullptr; });
    }

private:
    void Serve()
    {
        std::unique_lock<std::mutex> guard(Lock);
        for (;;) {
            Changed.wait(guard, [this] { return Pending != nullptr; });
            (*Pending)();
            Pending = nullptr;
            Changed.notify_all();
        }
    }

    std::mutex Caller;
    std::mutex Lock;
    std::condition_variable Changed;
    const std::function<void()>* Pending = nullptr;
};

// The worker decodes at the scheduling policy and nice value of the thread that needs it (as if that thread
// had started it); where raising the priority is not allowed it keeps the lasting thread's.
void TakeCallersPriority(pid_t worker)
{
    sched_param parameters{};
    const int policy = sched_getscheduler(0);
    if (policy >= 0 && sched_getparam(0, &parameters) == 0)
        sched_setscheduler(worker, policy, &parameters);
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(worker), nice);
}

std::atomic<TWorkerMessageSink> messageSink{nullptr};

// What the workers print on their standard error (a library's assertion text or chatter) goes to the
// message sink, a line at a time, instead of the terminal. One pipe serves every worker; a thread that
// lasts as long as the program reads it. -1 when the pipe could not be made: the workers then print
// where the program does.
int WorkerErrorOutput()
{
    static const int writeEnd = [] {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return -1;
        std::thread([reader = ends[0]] {
            QByteArray pending;
            char chunk[4096];
            for (;;) {
                const ssize_t got = read(reader, chunk, sizeof(chunk));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    return;
                pending.append(chunk, got);
                for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                    const QByteArray line = pending.left(end).trimmed();
                    pending.remove(0, end + 1);
                    const TWorkerMessageSink sink = messageSink.load();
                    if (!line.isEmpty() && sink)
                        sink(QString::fromLocal8Bit(line));
                }
            }
        }).detach();
        return ends[1];
    }();
    return writeEnd;
}

} // namespace

void SetWorkerMessageSink(TWorkerMessageSink sink)
{
    messageSink = sink;
}

TDecoderClient::TDecoderClient(QString program) : Program(std::move(program)) {}

TDecoderClient::~TDecoderClient()
{
    Stop();
}

bool TDecoderClient::Start()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    int workerEnd = ends[1];
    // dup2 onto itself would leave close-on-exec set.
    if (workerEnd == DecoderWorkerSocket) {
        workerEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, DecoderWorkerSocket + 1);
        close(ends[1]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, workerEnd, DecoderWorkerSocket);
    if (const int errors = WorkerErrorOutput(); errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    const QByteArray program = QFile::encodeName(Program);
    char* const arguments[] = {const_cast<char*>(program.constData()), nullptr};
    pid_t child = -1;
    int failed = 1;
    if (workerEnd >= 0) {
        // Leaked on purpose: the thread must outlive every worker.
        static TLastingThread* const spawner = new TLastingThread;
        spawner->Call([&] {
            failed = posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ);
        });
    }
    if (!failed)
        TakeCallersPriority(child);
    posix_spawn_file_actions_destroy(&actions);
    if (workerEnd >= 0)
        close(workerEnd);
    if (failed) {
        close(ends[0]);
        return false;
    }
    Child = child;
    Socket = ends[0];
    // Kept open: the pool reads the worker's memory after every job.
    Statm = open(QStringLiteral("/proc/%1/statm").arg(child).toLatin1().constData(), O_RDONLY | O_CLOEXEC);
    QByteArray ready;
    if (ReceiveMessage(Socket, ready, nullptr, std::chrono::steady_clock::now() + DecoderStartLimit) == TReceived::Ok)
        return true;
    StopLocked();
    return false;
}

void TDecoderClient::Stop()
{
    const std::lock_guard<std::mutex> guard(StateLock);
    StopLocked();
}

void TDecoderClient::StopLocked()
{
    if (Socket >= 0)
        close(Socket);
    Socket = -1;
    if (Statm >= 0)
        close(Statm);
    Statm = -1;
    if (Child > 0) {
        kill(Child, SIGKILL);
        while (waitpid(Child, nullptr, 0) < 0 && errno == EINTR) {
        }
        ++Generations;
    }
    Child = -1;
}

bool TDecoderClient::EnsureStarted()
{
    const std::lock_guard<std::mutex> guard(StateLock);
    // A worker that died between jobs (killed from outside) is no fault of the next file.
    if (Child > 0 && waitpid(Child, nullptr, WNOHANG) == Child) {
        Child = -1;
        ++Generations;
        StopLocked();
    }
    return Child > 0 || Start();
}

bool TDecoderClient::Send(const TDecodeJob& job, int descriptor)
{
    const std::lock_guard<std::mutex> guard(StateLock);
    return Socket >= 0 && SendMessage(Socket, EncodeJob(job), descriptor);
}

uint64_t TDecoderClient::Generation() const
{
    const std::lock_guard<std::mutex> guard(StateLock);
    return Generations;
}

pid_t TDecoderClient::WorkerId() const
{
    const std::lock_guard<std::mutex> guard(StateLock);
    return Child;
}

int64_t TDecoderClient::WorkerResidentBytes() const
{
    const std::lock_guard<std::mutex> guard(StateLock);
    char text[128];
    const ssize_t got = Statm >= 0 ? pread(Statm, text, sizeof(text) - 1, 0) : -1;
    if (got <= 0)
        return 0;
    text[got] = 0;
    long long size = 0;
    long long resident = 0;
    return std::sscanf(text, "%lld %lld", &size, &resident) == 2 ? resident * sysconf(_SC_PAGESIZE) : 0;
}

TDecoderClient::TOutcome TDecoderClient::Run(const TDecodeJob& job, int descriptor, std::chrono::milliseconds limit,
                                             TDecodeAnswer& answer)
{
    // A worker that is slow to start or to answer is killed at its limit, so this call ends by then and the
    // pool need not give the thread up meanwhile.
    const auto startLimit = WorkerId() < 0 ? std::chrono::milliseconds(DecoderStartLimit) : std::chrono::milliseconds(0);
    const TBoundedWait wait(std::chrono::steady_clock::now() + startLimit + limit);
    if (!EnsureStarted())
        return TOutcome::CannotStart;
    if (!Send(job, descriptor)) {
        Stop();
        return TOutcome::Crashed;
    }
    return Await(job.Kind, limit, answer);
}

TDecoderClient::TOutcome TDecoderClient::Await(TDecodeKind kind, std::chrono::milliseconds limit, TDecodeAnswer& answer)
{
    QByteArray reply;
    bool cancelled = false;
    const TReceived received = ReceiveAnswer(limit, reply, cancelled);
    if (received == TReceived::Ok && DecodeAnswer(reply, kind, answer))
        return TOutcome::Answered;
    Stop();
    if (cancelled)
        return TOutcome::Cancelled;
    return received == TReceived::TimedOut ? TOutcome::TimedOut : TOutcome::Crashed;
}

// Only the awaiting thread stops the worker, so the socket stays open while it reads.
TReceived TDecoderClient::ReceiveAnswer(std::chrono::milliseconds limit, QByteArray& reply, bool& cancelled)
{
    const int socket = [this] {
        const std::lock_guard<std::mutex> guard(StateLock);
        return Socket;
    }();
    if (socket < 0)
        return TReceived::Closed;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const TBoundedWait wait(deadline);
    if (!AwaitAnswer(socket, deadline, cancelled))
        return TReceived::TimedOut;
    return ReceiveMessage(socket, reply, nullptr, deadline);
}

bool TDecoderClient::AwaitAnswer(int socket, std::chrono::steady_clock::time_point deadline, bool& cancelled) const
{
    for (;;) {
        if (CurrentDecodeCancel && CurrentDecodeCancel->load()) {
            cancelled = true;
            return false;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        const auto wait = std::min(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now), DecodeCancelCheck);
        pollfd answer{socket, POLLIN, 0};
        const int ready = poll(&answer, 1, static_cast<int>(wait.count()) + 1);
        // Readable, closed or failed: ReceiveMessage tells which.
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return true;
    }
}
