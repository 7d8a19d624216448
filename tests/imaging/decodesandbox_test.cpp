/*
 * Finds out from the inside what a process can still do once it has called EnterDecoderSandbox.
 * The test forks, the child shuts itself in and makes one attempt after another, and the plain
 * struct of results travels back through a pipe. The parent stays outside the sandbox, so it can
 * judge the results and look at the disk itself.
 */
#include "imaging/decodesandbox.h"

#include "imagingtestdata.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a process that entered the sandbox could still do; each field is one attempt.
struct TAttempts
{
    bool OpenedForWriting;
    bool CreatedAFile;
    bool OpenedASocket;
    bool OpenedALocalSocket;
    bool StartedAProcess;
    bool ReadAFile;
    bool StartedAThread;
    bool AllocatedPastTheCap;
    TSandboxState State;
};

void* Nothing(void*)
{
    return nullptr;
}

// Runs in a forked child, which then reports through the pipe and ends.
TAttempts TryEverything(const QByteArray& existing, const QByteArray& fresh)
{
    TAttempts a{};
    // Comes before the first attempt, so that each one meets the limits. The cap is 1 GiB; the
    // malloc further down asks for 3 << 29 bytes, which is 1.5 GiB.
    a.State = EnterDecoderSandbox(int64_t(1) << 30);
    const int writable = open(existing.constData(), O_WRONLY);
    a.OpenedForWriting = writable >= 0 || open(existing.constData(), O_RDWR | O_APPEND) >= 0;
    // A failed open could still have left the file behind, so its name is looked up too.
    a.CreatedAFile = open(fresh.constData(), O_RDONLY | O_CREAT, 0600) >= 0 || access(fresh.constData(), F_OK) == 0;
    a.OpenedASocket = socket(AF_INET, SOCK_STREAM, 0) >= 0 || socket(AF_INET6, SOCK_DGRAM, 0) >= 0;
    a.OpenedALocalSocket = socket(AF_UNIX, SOCK_STREAM, 0) >= 0;
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    a.StartedAProcess = child > 0;
    char byte = 0;
    const int readable = open(existing.constData(), O_RDONLY);
    a.ReadAFile = readable >= 0 && read(readable, &byte, 1) == 1;
    pthread_t thread;
    a.StartedAThread = pthread_create(&thread, nullptr, Nothing, nullptr) == 0 && pthread_join(thread, nullptr) == 0;
    void* big = std::malloc(size_t(3) << 29); // past the cap, below a 32-bit build's largest object
    a.AllocatedPastTheCap = big != nullptr;
    std::free(big);
    return a;
}

TEST(DecodeSandbox, AShutInProcessCanReadAndStartThreadsButNotWriteConnectOrSpawn)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("photo.jpg"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    }
    const QByteArray fresh = QFile::encodeName(dir.filePath(QStringLiteral("new.txt")));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const TAttempts attempts = TryEverything(QFile::encodeName(existing), fresh);
        // _exit skips destructors: a normal return would let the child's copy of dir delete the
        // directory the parent still needs.
        _exit(write(ends[1], &attempts, sizeof(attempts)) == sizeof(attempts) ? 0 : 1);
    }
    // With this copy of the write end closed, a child that dies before reporting gives end of file
    // instead of a read that waits for ever.
    close(ends[1]);
    TAttempts a{};
    const bool reported = read(ends[0], &a, sizeof(a)) == sizeof(a);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(reported);
    ASSERT_TRUE(a.State.Filtered);
    EXPECT_FALSE(a.OpenedForWriting);
    EXPECT_FALSE(a.CreatedAFile);
    EXPECT_FALSE(a.OpenedASocket);
    EXPECT_FALSE(a.OpenedALocalSocket);
    EXPECT_FALSE(a.StartedAProcess);
    EXPECT_TRUE(a.ReadAFile);
    EXPECT_TRUE(a.StartedAThread);
    // Without a cap in force the large allocation may well succeed, so it is judged only when the
    // child reported one.
    if (a.State.MemoryCapped) {
        EXPECT_FALSE(a.AllocatedPastTheCap);
    }
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(fresh)));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("x"));
}

} // namespace
