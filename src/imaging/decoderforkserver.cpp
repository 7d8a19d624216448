#include "imaging/decoderforkserver.h"

#include "imaging/decoderclient.h"
#include "imaging/decodeserver.h"

#include <QByteArray>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Runs calls one at a time on a thread that lasts as long as the program. The server's parent-death signal
// follows the thread that started it, and the threads that share the workers come and go: a server started
// by one of them would die with it, and its workers with it, in the middle of another thread's job.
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

TDecoderForkServer& TDecoderForkServer::Of(const QString& program)
{
    static std::mutex lock;
    // Ended as the program ends, after the decoder pool (which makes sure of that by asking first): each
    // server is waited for, and with it the processor time of the workers it reaped.
    static std::map<QString, std::unique_ptr<TDecoderForkServer>> servers;
    const std::lock_guard<std::mutex> guard(lock);
    std::unique_ptr<TDecoderForkServer>& server = servers[program];
    if (!server)
        server.reset(new TDecoderForkServer(program));
    return *server;
}

TDecoderForkServer::TDecoderForkServer(QString program) : Program(std::move(program)) {}

TDecoderForkServer::~TDecoderForkServer()
{
    // Its socket closed, the server reaps its workers and ends.
    if (Control >= 0)
        close(Control);
    Control = -1;
    if (Server > 0) {
        while (waitpid(Server, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

void TDecoderForkServer::Prepare()
{
    const std::lock_guard<std::mutex> guard(Lock);
    if (Control < 0)
        Start();
}

pid_t TDecoderForkServer::StartWorker(int workerEnd, std::chrono::steady_clock::time_point deadline)
{
    const std::lock_guard<std::mutex> guard(Lock);
    // A server that died since the last worker (killed from outside) is started anew, once; one that
    // fails as it starts is not asked again.
    if (Control >= 0) {
        if (const pid_t worker = RequestWorker(workerEnd, deadline); worker > 0)
            return worker;
        Stop();
    }
    if (!Start())
        return -1;
    const pid_t worker = RequestWorker(workerEnd, deadline);
    if (worker <= 0)
        Stop();
    return worker > 0 ? worker : -1;
}

pid_t TDecoderForkServer::RequestWorker(int workerEnd, std::chrono::steady_clock::time_point deadline)
{
    QByteArray reply;
    if (!SendMessage(Control, QByteArray(), workerEnd) ||
        ReceiveMessage(Control, reply, nullptr, deadline) != TReceived::Ok)
        return -1;
    bool ok = false;
    const pid_t worker = static_cast<pid_t>(reply.toLongLong(&ok));
    return ok && worker > 0 ? worker : -1;
}

bool TDecoderForkServer::Start()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    int serverEnd = ends[1];
    // dup2 onto itself would leave close-on-exec set.
    if (serverEnd == DecoderWorkerSocket) {
        serverEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, DecoderWorkerSocket + 1);
        close(ends[1]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, serverEnd, DecoderWorkerSocket);
    if (const int errors = WorkerErrorOutput(); errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    const QByteArray program = QFile::encodeName(Program);
    char* const arguments[] = {const_cast<char*>(program.constData()), nullptr};
    pid_t child = -1;
    int failed = 1;
    if (serverEnd >= 0) {
        // Leaked on purpose: the thread must outlive the server.
        static TLastingThread* const spawner = new TLastingThread;
        spawner->Call([&] {
            failed = posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ);
        });
    }
    posix_spawn_file_actions_destroy(&actions);
    if (serverEnd >= 0)
        close(serverEnd);
    if (failed) {
        close(ends[0]);
        return false;
    }
    Server = child;
    Control = ends[0];
    return true;
}

void TDecoderForkServer::Stop()
{
    if (Control >= 0)
        close(Control);
    Control = -1;
    if (Server > 0) {
        kill(Server, SIGKILL);
        while (waitpid(Server, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    Server = -1;
}
