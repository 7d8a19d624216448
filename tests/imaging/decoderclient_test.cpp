/*
 * Runs decode jobs through real worker processes and checks what the client reports when a worker
 * finishes, hangs, dies or cannot start. A job goes to Run with an open descriptor and a time
 * limit, and one worker is kept from job to job until it is lost. Tests that lose a worker then
 * decode an ordinary fixture, because recovery shows only in the next job. The last test takes the
 * same path through DecodeImageFile.
 */
#include "imaging/decoderclient.h"
#include "imaging/workerdecode.h"

#include "imagingtestdata.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using TOutcome = TDecoderClient::TOutcome;

// A pipe whose writer stays open: a worker reading it waits for ever, like a decoder in an endless loop.
struct TEndlessFile
{
    // The pipe ends belong to this struct, so it must outlive the Run call that reads from it.
    int Ends[2] = {-1, -1};
    TEndlessFile() { EXPECT_EQ(pipe2(Ends, O_CLOEXEC), 0); }
    ~TEndlessFile()
    {
        close(Ends[0]);
        close(Ends[1]);
    }
    int Reader() const { return Ends[0]; }
};

// `file` stays open until Run has returned, so the descriptor is valid for the whole job. The 30 s
// limit is far more than a fixture needs, so that a slow machine does not look like a hang.
TOutcome LoadFixture(TDecoderClient& client, const char* name, TDecodeAnswer& answer)
{
    QFile file(ImagingFixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return client.Run(TDecodeJob{TDecodeKind::Load, file.fileName(), TLoadOptions{}}, file.handle(), 30s, answer);
}

// /proc/PID/status of the worker that decoded a fixture; empty when none did.
QByteArray StatusOfAWorker(TDecoderClient& client)
{
    TDecodeAnswer answer;
    if (LoadFixture(client, "quad.png", answer) != TOutcome::Answered)
        return QByteArray();
    // The worker stays alive after its answer, waiting for the next job, so its status can still
    // be read here.
    QFile status(QStringLiteral("/proc/%1/status").arg(client.WorkerId()));
    return status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
}

TEST(DecoderClient, OneWorkerServesJobAfterJob)
{
    TDecoderClient client(DecoderProgram());
    TDecodeAnswer answer;
    ASSERT_EQ(LoadFixture(client, "quad.png", answer), TOutcome::Answered);
    EXPECT_TRUE(answer.Load.Ok() && ShowsQuadrants(answer.Bitmap, 0));
    const pid_t worker = client.WorkerId();
    ASSERT_EQ(LoadFixture(client, "quad.jpg", answer), TOutcome::Answered);
    EXPECT_TRUE(answer.Load.Ok() && ShowsQuadrants(answer.Bitmap, 8));
    EXPECT_EQ(client.WorkerId(), worker);
}

TEST(DecoderClient, AWorkerPastItsLimitIsKilledAndTheNextJobGetsANewOne)
{
    TDecoderClient client(DecoderProgram());
    TEndlessFile endless;
    TDecodeAnswer answer;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.Run(TDecodeJob{TDecodeKind::Load, QStringLiteral("loop.tga"), TLoadOptions{}}, endless.Reader(),
                         300ms, answer),
              TOutcome::TimedOut);
    // A loose bound: it only shows that Run came back because of the 300 ms limit and did not wait
    // for the pipe.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // -1 means that the client has no worker at the moment.
    EXPECT_EQ(client.WorkerId(), -1);
    EXPECT_EQ(LoadFixture(client, "quad.png", answer), TOutcome::Answered);
    EXPECT_TRUE(answer.Load.Ok());
}

TEST(DecoderClient, AWorkerKilledDuringAJobCostsOnlyThatJob)
{
    for (const int signal : {SIGKILL, SIGSEGV, SIGABRT}) {
        TDecoderClient client(DecoderProgram());
        TDecodeAnswer answer;
        // This job starts the worker, so its process id is known before the killer thread needs
        // it.
        ASSERT_EQ(LoadFixture(client, "quad.png", answer), TOutcome::Answered);
        const pid_t worker = client.WorkerId();
        TEndlessFile endless;
        // Run blocks this thread, so the signal has to come from another one. The 200 ms let the
        // job reach the worker first, and the 30 s limit is too far off for the result to be
        // TimedOut.
        std::thread killer([&] {
            std::this_thread::sleep_for(200ms);
            kill(worker, signal);
        });
        EXPECT_EQ(client.Run(TDecodeJob{TDecodeKind::Load, QStringLiteral("crash.tga"), TLoadOptions{}},
                             endless.Reader(), 30s, answer),
                  TOutcome::Crashed)
            << signal;
        // Must come before the end of the loop body: destroying a thread that is still joinable
        // ends the whole program.
        killer.join();
        EXPECT_EQ(LoadFixture(client, "quad.png", answer), TOutcome::Answered) << signal;
        EXPECT_NE(client.WorkerId(), worker);
    }
}

TEST(DecoderClient, AWorkerKilledBetweenJobsIsReplacedWithoutBlamingTheNextFile)
{
    TDecoderClient client(DecoderProgram());
    TDecodeAnswer answer;
    ASSERT_EQ(LoadFixture(client, "quad.png", answer), TOutcome::Answered);
    kill(client.WorkerId(), SIGKILL);
    // Gives the kill time to take effect, so that the worker is already dead when the next job is
    // handed out. That job must be answered, not reported as Crashed.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(LoadFixture(client, "quad.png", answer), TOutcome::Answered);
}

// The workers are forked from one server; a server killed from outside takes its workers with it and is
// started anew for the next job.
TEST(DecoderClient, AKilledForkServerIsStartedAnew)
{
    TDecoderClient client(DecoderProgram());
    TDecodeAnswer answer;
    const QByteArray text = StatusOfAWorker(client);
    const qsizetype at = text.indexOf("PPid:\t");
    ASSERT_GE(at, 0);
    // The label "PPid:" and its tab take 6 characters. With the label at 100 and the line break at
    // 110, the number starts at 106 and is 110 - 100 - 6 = 4 digits long.
    const pid_t server = text.mid(at + 6, text.indexOf('\n', at) - at - 6).toInt();
    // Guards the kill below: toInt gives 0 on unreadable text, and kill with 0 would signal the
    // test's own process group, while 1 is the init process.
    ASSERT_GT(server, 1);
    ASSERT_NE(server, getpid());
    kill(server, SIGKILL);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(LoadFixture(client, "quad.png", answer), TOutcome::Answered);
    EXPECT_TRUE(answer.Load.Ok());
}

TEST(DecoderClient, AMissingWorkerProgramCannotStart)
{
    TDecoderClient client(QStringLiteral("/nonexistent/pelorix-decoder"));
    TDecodeAnswer answer;
    EXPECT_EQ(LoadFixture(client, "quad.png", answer), TOutcome::CannotStart);
}

// What a worker prints on its standard error reaches the message sink line by line, never the terminal.
TEST(DecoderClient, AWorkersErrorOutputGoesToTheMessageSink)
{
    // Static, so that the sink can use them without capturing anything. The lock is needed because
    // lines may arrive on another thread while this one polls.
    static std::mutex lock;
    static QStringList lines;
    SetWorkerMessageSink([](const QString& line) {
        const std::lock_guard<std::mutex> guard(lock);
        lines << line;
    });
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("chatty-worker"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script prints two lines and exits without ever answering a job, hence CannotStart below.
    script.write("#!/bin/sh\necho 'Frame size limit reduced from 0 to 67108864.' >&2\necho 'second line' >&2\n");
    // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    ASSERT_EQ(chmod(qPrintable(program), 0700), 0);
    TDecoderClient client(program);
    TDecodeAnswer answer;
    EXPECT_EQ(LoadFixture(client, "quad.png", answer), TOutcome::CannotStart);
    QStringList seen;
    // The lines may arrive after Run has returned, so this polls for up to 500 * 10 ms = 5 s and
    // stops as soon as both are there.
    for (int i = 0; i < 500 && seen.size() < 2; ++i) {
        std::this_thread::sleep_for(10ms);
        const std::lock_guard<std::mutex> guard(lock);
        seen = lines;
    }
    SetWorkerMessageSink(nullptr);
    EXPECT_EQ(seen, QStringList({QStringLiteral("Frame size limit reduced from 0 to 67108864."),
                                 QStringLiteral("second line")}));
}

TEST(DecoderClient, TheWorkerRunsUnderTheCallFilterWithoutNewPrivileges)
{
    TDecoderClient client(DecoderProgram());
    const QByteArray text = StatusOfAWorker(client);
    EXPECT_TRUE(text.contains("NoNewPrivs:\t1"));
    // In /proc status, mode 2 means that a seccomp filter is active.
    EXPECT_TRUE(text.contains("Seccomp:\t2"));
}

TEST(WorkerDecode, AFileThatHangsTheDecoderEndsAsTimedOutAndTheThreadDecodesOn)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("endless.tga"));
    // A fifo gives the hang a real path, which DecodeImageFile needs. It is opened for both
    // reading and writing, since on Linux that does not wait for another process to open the other
    // end.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Held open for writing, so that the worker's reads wait instead of ending.
    const int writer = open(QFile::encodeName(fifo).constData(), O_RDWR | O_CLOEXEC);
    SetDecodeTimeLimit(1s);
    TBitmap bitmap;
    const TLoadResult hung = DecodeImageFile(fifo, TLoadOptions{}, bitmap);
    // The limit applies beyond this one call, so it is put back before the checks and later
    // decodes get the default again.
    SetDecodeTimeLimit(DefaultDecodeTimeLimit);
    close(writer);
    EXPECT_EQ(hung.Status, TLoadStatus::DecoderTimedOut);
    EXPECT_EQ(hung.Message, QStringLiteral("decoder timed out"));
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_TRUE(DecodeImageFile(ImagingFixture("quad.png"), TLoadOptions{}, bitmap).Ok());
}

} // namespace
