#include "imaging/decoderclient.h"

#include "base/boundedwait.h"
#include "imaging/decodeserver.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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
    const QByteArray program = QFile::encodeName(Program);
    char* const arguments[] = {const_cast<char*>(program.constData()), nullptr};
    pid_t child = -1;
    const int failed = workerEnd < 0 || posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (workerEnd >= 0)
        close(workerEnd);
    if (failed) {
        close(ends[0]);
        return false;
    }
    Child = child;
    Socket = ends[0];
    QByteArray ready;
    if (ReceiveMessage(Socket, ready, nullptr, std::chrono::steady_clock::now() + DecoderStartLimit) == TReceived::Ok)
        return true;
    Stop();
    return false;
}

void TDecoderClient::Stop()
{
    if (Socket >= 0)
        close(Socket);
    Socket = -1;
    if (Child > 0) {
        kill(Child, SIGKILL);
        while (waitpid(Child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    Child = -1;
}

TDecoderClient::TOutcome TDecoderClient::Run(const TDecodeJob& job, int descriptor, std::chrono::milliseconds limit,
                                             TDecodeAnswer& answer)
{
    // A worker that died between jobs (killed from outside) is no fault of this file.
    if (Child > 0 && waitpid(Child, nullptr, WNOHANG) == Child) {
        Child = -1;
        Stop();
    }
    // A worker that is slow to start or to answer is killed at its limit, so this call ends by then and the
    // pool need not give the thread up meanwhile.
    const auto startLimit = Child < 0 ? std::chrono::milliseconds(DecoderStartLimit) : std::chrono::milliseconds(0);
    const TBoundedWait wait(std::chrono::steady_clock::now() + startLimit + limit);
    if (Child < 0 && !Start())
        return TOutcome::CannotStart;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    QByteArray reply;
    TReceived received = TReceived::Closed;
    if (SendMessage(Socket, EncodeJob(job), descriptor))
        received = ReceiveMessage(Socket, reply, nullptr, deadline);
    if (received == TReceived::Ok && DecodeAnswer(reply, job.Kind, answer))
        return TOutcome::Answered;
    Stop();
    return received == TReceived::TimedOut ? TOutcome::TimedOut : TOutcome::Crashed;
}
