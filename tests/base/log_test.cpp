/*
 * Writes logs into temporary folders and compares the bytes that end up in the files. Naming a
 * file opens the log; lines then go in through the log's own methods or through LogLine, which
 * uses whichever log was made current. Tests that need bare lines choose lmmSimple before naming
 * the file, while one keeps the default mode with its time stamp.
 */
#include "base/log.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Log, NoCurrentLogWritesNothing)
{
    TLog::SetCurrent(nullptr);
    // With no current log the call must simply return.
    LogLine(QStringLiteral("nothing happens"));
    QTemporaryDir dir;
    TLog log;
    log.SetFileName(QString());
    EXPECT_FALSE(log.IsOpen());
}

TEST(Log, SimpleLinesInUtf8WithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PELRX_Log.txt"));
    {
        // The inner scope destroys the log before the checks; its destruction must also clear the
        // current log, or LogLine would go on using a dead object.
        TLog log;
        log.MessageMode = lmmSimple;
        log.SetFileName(path);
        TLog::SetCurrent(&log);
        LogLine(QStringLiteral("Retreiving file list..."));
        LogLine(QStringLiteral("Processing file: /p/Å.jpg"));
    }
    EXPECT_EQ(TLog::Current(), nullptr);
    // The letter Å takes two bytes in UTF-8, C3 85.
    EXPECT_EQ(ReadAll(path), QByteArray("Retreiving file list...\r\nProcessing file: /p/\xc3\x85.jpg\r\n"));
}

TEST(Log, FullTimeInfoLeavesThePlainKindEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    TLog log;
    log.SetFileName(path);
    log.LogMessage(QStringLiteral("hello"));
    log.Log(lkError, QStringLiteral("bad"));
    // Read while the log is still open, so its lines must already have reached the file. Splitting
    // at the line feed leaves the carriage return at the end of each piece.
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith('['));
    // The two spaces before the colon stand around an empty kind, where the next line has "Error".
    EXPECT_TRUE(lines[0].endsWith("]  : hello\r"));
    EXPECT_TRUE(lines[1].endsWith("] Error : bad\r"));
}

TEST(Log, NewLogEmptiesTheFileButTheSameNameDoesNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    {
        TLog first;
        first.MessageMode = lmmSimple;
        first.SetFileName(path);
        first.WriteLine(QStringLiteral("first scan"));
    }
    TLog second;
    second.MessageMode = lmmSimple;
    second.SetFileName(path);
    second.WriteLine(QStringLiteral("second scan"));
    // Naming the file already in use must not empty it again, or "second scan" would be lost.
    second.SetFileName(path);
    second.WriteLine(QStringLiteral("more"));
    EXPECT_EQ(ReadAll(path), QByteArray("second scan\r\nmore\r\n"));
}

TEST(Log, LinesFromManyThreadsNeverInterleave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    TLog log;
    log.MessageMode = lmmSimple;
    log.SetFileName(path);
    const QString line(200, QLatin1Char('x'));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                log.WriteLine(line);
        });
    for (auto& thread : threads)
        thread.join();
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    // Four threads write 100 lines each, and the empty piece after the last line feed makes 401.
    ASSERT_EQ(lines.size(), 401);
    // Each piece is 200 letters and a carriage return; a line broken into by another would have a
    // different length.
    for (int i = 0; i < 400; ++i)
        EXPECT_EQ(lines[i].size(), 201);
}
