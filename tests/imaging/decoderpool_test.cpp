#include "imaging/decoderpool.h"
#include "imaging/workerdecode.h"

#include "imagingtestdata.h"

#include <QFile>

#include <gtest/gtest.h>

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

} // namespace
