#include "imaging/decoderclient.h"

#include "base/boundedwait.h"
#include "imaging/decodecancel.h"
#include "imaging/decoderforkserver.h"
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
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// The worker decodes at the scheduling policy and nice value of the thread that needs it (as if that thread
// had started it); where raising the priority is not allowed it keeps the fork server's.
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

} // namespace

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
    const auto deadline = std::chrono::steady_clock::now() + DecoderStartLimit;
    const pid_t worker = TDecoderForkServer::Of(Program).StartWorker(ends[1], deadline);
    close(ends[1]);
    // The worker is the server's child, not ours: it is watched and killed through a descriptor of its own.
    const int process = worker > 0 ? static_cast<int>(syscall(SYS_pidfd_open, worker, 0)) : -1;
    if (process < 0) {
        if (worker > 0)
            kill(worker, SIGKILL);
        close(ends[0]);
        return false;
    }
    TakeCallersPriority(worker);
    Child = worker;
    Process = process;
    Socket = ends[0];
    // Kept open: the pool reads the worker's memory after every job.
    Statm = open(QStringLiteral("/proc/%1/statm").arg(worker).toLatin1().constData(), O_RDONLY | O_CLOEXEC);
    QByteArray ready;
    if (ReceiveMessage(Socket, ready, nullptr, deadline) == TReceived::Ok)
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
    if (Process >= 0) {
        syscall(SYS_pidfd_send_signal, Process, SIGKILL, nullptr, 0);
        // Gone before the next worker starts, so that two never hold their memory at once.
        pollfd ended{Process, POLLIN, 0};
        while (poll(&ended, 1, -1) < 0 && errno == EINTR) {
        }
        close(Process);
        ++Generations;
    }
    Process = -1;
    Child = -1;
}

bool TDecoderClient::EnsureStarted()
{
    const std::lock_guard<std::mutex> guard(StateLock);
    // A worker that died between jobs (killed from outside) is no fault of the next file.
    pollfd ended{Process, POLLIN, 0};
    if (Process >= 0 && poll(&ended, 1, 0) > 0)
        StopLocked();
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
