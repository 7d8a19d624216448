#include "imaging/decodecancel.h"
#include "imaging/decoderpool.h"
#include "imaging/workerdecode.h"

#include "imagingtestdata.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using TOutcome = TDecoderClient::TOutcome;
using TClock = std::chrono::steady_clock;

// Threads beyond the pool's workers wait their turn: with one worker busy on a job that never ends, the
// others' jobs run only once that job has been stopped at its limit, and then each gets its own answer.
TEST(DecoderPool, JobsOfMoreThreadsThanWorkersWaitTheirTurn)
{
    TDecoderPool pool(DecoderProgram(), 1);
    int endless[2];
    ASSERT_EQ(pipe2(endless, O_CLOEXEC), 0); // its writer stays open: a read of it waits for ever
    const auto start = TClock::now();
    TOutcome hung = TOutcome::Answered;
    std::thread first([&] {
        TDecodeAnswer answer;
        hung = pool.Run(TDecodeJob{TDecodeKind::Load, QStringLiteral("loop.tga"), TLoadOptions{}}, endless[0],
                        1s, answer);
    });
    std::this_thread::sleep_for(200ms);
    struct TWaiter
    {
        const char* Name;
        int Tolerance;
        TOutcome Outcome = TOutcome::Crashed;
        TDecodeAnswer Answer;
        TClock::duration Took{};
    } waiters[] = {{"quad.png", 0, TOutcome::Crashed, {}, {}},
                   {"quad.jpg", 8, TOutcome::Crashed, {}, {}},
                   {"quad.webp", 8, TOutcome::Crashed, {}, {}}};
    std::vector<std::thread> threads;
    for (TWaiter& waiter : waiters) {
        threads.emplace_back([&] {
            QFile file(ImagingFixture(waiter.Name));
            if (!file.open(QIODevice::ReadOnly))
                return;
            waiter.Outcome = pool.Run(TDecodeJob{TDecodeKind::Load, file.fileName(), TLoadOptions{}},
                                      file.handle(), 30s, waiter.Answer);
            waiter.Took = TClock::now() - start;
        });
    }
    first.join();
    for (std::thread& thread : threads)
        thread.join();
    close(endless[0]);
    close(endless[1]);
    EXPECT_EQ(hung, TOutcome::TimedOut);
    for (const TWaiter& waiter : waiters) {
        EXPECT_EQ(waiter.Outcome, TOutcome::Answered) << waiter.Name;
        EXPECT_TRUE(waiter.Answer.Load.Ok() && ShowsQuadrants(waiter.Answer.Bitmap, waiter.Tolerance))
            << waiter.Name;
        EXPECT_GE(waiter.Took, 1s) << waiter.Name << " did not wait for the busy worker";
    }
}

// A set cancel flag ends its thread's jobs at once: the one a worker hangs on (the worker is killed) and the one
// still waiting for a worker. A job of another thread, waiting behind both, runs as usual.
TEST(DecoderPool, CancelledJobsEndAtOnceAndOthersRun)
{
    TDecoderPool pool(DecoderProgram(), 1);
    std::atomic<bool> stop{false};
    int endless[2];
    ASSERT_EQ(pipe2(endless, O_CLOEXEC), 0);
    const auto start = TClock::now();
    TOutcome hung = TOutcome::Answered;
    TOutcome queued = TOutcome::Answered;
    TClock::duration hungTook{};
    std::thread first([&] {
        const TDecodeCancelScope cancel(stop);
        TDecodeAnswer answer;
        hung = pool.Run(TDecodeJob{TDecodeKind::Load, QStringLiteral("loop.tga"), TLoadOptions{}}, endless[0],
                        120s, answer);
        hungTook = TClock::now() - start;
    });
    std::this_thread::sleep_for(200ms);
    std::thread second([&] {
        const TDecodeCancelScope cancel(stop);
        TDecodeAnswer answer;
        queued = pool.Run(TDecodeJob{TDecodeKind::Load, QStringLiteral("loop.tga"), TLoadOptions{}}, endless[0],
                          120s, answer);
    });
    std::this_thread::sleep_for(100ms);
    TOutcome other = TOutcome::Crashed;
    TDecodeAnswer otherAnswer;
    std::thread third([&] {
        QFile file(ImagingFixture("quad.png"));
        if (file.open(QIODevice::ReadOnly))
            other = pool.Run(TDecodeJob{TDecodeKind::Load, file.fileName(), TLoadOptions{}}, file.handle(), 120s,
                             otherAnswer);
    });
    std::this_thread::sleep_for(300ms);
    stop = true;
    first.join();
    second.join();
    third.join();
    close(endless[0]);
    close(endless[1]);
    EXPECT_EQ(hung, TOutcome::Cancelled);
    EXPECT_LT(hungTook, 60s) << "the hanging job ran to its limit";
    EXPECT_EQ(queued, TOutcome::Cancelled);
    EXPECT_EQ(other, TOutcome::Answered);
    EXPECT_TRUE(otherAnswer.Load.Ok() && ShowsQuadrants(otherAnswer.Bitmap, 0));
}

// Workers start as the work needs them: none before the first job, and a run of quick jobs from several
// threads keeps to the one worker it started while a growth delay longer than their waits holds; with no
// delay, jobs that find every worker busy start more, up to the pool's size.
TEST(DecoderPool, WorkersStartOnlyForWorkThatWaits)
{
    const auto decodeMany = [](TDecoderPool& pool) {
        std::vector<std::thread> threads;
        std::atomic<int> answered{0};
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 6; ++i) {
                    QFile file(ImagingFixture("quad.png"));
                    TDecodeAnswer answer;
                    if (file.open(QIODevice::ReadOnly) &&
                        pool.Run(TDecodeJob{TDecodeKind::Load, file.fileName(), TLoadOptions{}}, file.handle(), 30s,
                                 answer) == TOutcome::Answered &&
                        ShowsQuadrants(answer.Bitmap, 0))
                        ++answered;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        return answered.load();
    };
    TDecoderPool patient(DecoderProgram(), 4, 600s);
    EXPECT_EQ(patient.RunningWorkers(), 0);
    EXPECT_EQ(decodeMany(patient), 24);
    EXPECT_EQ(patient.RunningWorkers(), 1);

    TDecoderPool eager(DecoderProgram(), 3, 0ms);
    EXPECT_EQ(decodeMany(eager), 24);
    EXPECT_GE(eager.RunningWorkers(), 2);
    EXPECT_LE(eager.RunningWorkers(), 3);
}

// The worker count follows the memory: a quarter of it in shares of 256 MiB, at least one worker, never more
// than the processors.
TEST(DecoderPool, TheWorkerLimitFollowsMemoryAndProcessors)
{
    constexpr int64_t GiB = int64_t(1) << 30;
    EXPECT_EQ(DecoderWorkerLimit(16, 64 * GiB), 16);
    EXPECT_EQ(DecoderWorkerLimit(16, 4 * GiB), 4);
    EXPECT_EQ(DecoderWorkerLimit(16, GiB / 2), 1);
    EXPECT_EQ(DecoderWorkerLimit(0, 64 * GiB), 1);
}

} // namespace
