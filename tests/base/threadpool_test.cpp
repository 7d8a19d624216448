#include "base/threadpool.h"

#include "base/boundedwait.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <semaphore>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds ShortStall{200};

// Hands a callable to the pool as a task that owns it.
template <typename F> void AddCallable(TThreadPool& pool, F callable)
{
    pool.AddTask(
        [](void* data) {
            const std::unique_ptr<F> task(static_cast<F*>(data));
            (*task)();
        },
        new F(std::move(callable)));
}

// Threads of this process that carry the pool's worker name.
int WorkerThreadCount()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name == "pelrx-worker";
    }
    return count;
}

// A joined thread can stay listed by the kernel for a moment, so this waits (at most 5 s) for it to go.
bool ThreadGone(pid_t tid)
{
    const std::filesystem::path entry = "/proc/self/task/" + std::to_string(tid);
    for (int attempt = 0; attempt < 5000; ++attempt) {
        if (!std::filesystem::exists(entry))
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// What a task saw and did. Shared with the task, so that a given-up task never outlives it.
struct TRun
{
    std::atomic<int32_t> Index{-2};
    std::atomic<pid_t> Tid{0};
    std::binary_semaphore Started{0};
    std::binary_semaphore Gate{0};
    std::binary_semaphore Done{0};
    int Written = 0;
};

// Records where it runs, then waits at the run's gate when asked to.
void AddRecordingTask(TThreadPool& pool, const std::shared_ptr<TRun>& run, bool waitAtGate)
{
    AddCallable(pool, [run, waitAtGate] {
        run->Index = TThreadPool::CurrentWorkerIndex();
        run->Tid = gettid();
        run->Started.release();
        if (waitAtGate)
            run->Gate.acquire();
        run->Written = 42;
        run->Done.release();
    });
}

std::vector<std::shared_ptr<TRun>> StartGatedTasks(TThreadPool& pool, int count)
{
    std::vector<std::shared_ptr<TRun>> runs;
    for (int i = 0; i < count; ++i) {
        runs.push_back(std::make_shared<TRun>());
        AddRecordingTask(pool, runs.back(), true);
    }
    for (const auto& run : runs)
        run->Started.acquire();
    return runs;
}

void Finish(TRun& run)
{
    run.Gate.release();
    run.Done.acquire();
}

} // namespace

TEST(ThreadPool, PoolWithoutTasksStartsNoThread)
{
    const int before = WorkerThreadCount();
    {
        TThreadPool pool(4, 3);
        EXPECT_EQ(pool.WorkerCount(), 0);
        EXPECT_EQ(WorkerThreadCount(), before);
    }
    EXPECT_EQ(WorkerThreadCount(), before);
}

TEST(ThreadPool, StartsOneWorkerPerTaskUpToTheLimit)
{
    const int before = WorkerThreadCount();
    TThreadPool pool(4, 3);
    const auto runs = StartGatedTasks(pool, 3);

    EXPECT_EQ(pool.WorkerCount(), 3);
    EXPECT_EQ(WorkerThreadCount(), before + 3);
    std::set<pid_t> tids;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(runs[i]->Index, i);
        tids.insert(runs[i]->Tid);
    }
    EXPECT_EQ(tids.size(), 3u);
    EXPECT_EQ(TThreadPool::CurrentWorkerIndex(), -1);
    for (const auto& run : runs)
        Finish(*run);
}

TEST(ThreadPool, TaskOnFullPoolWaitsAndTakesTheLowestIdleWorker)
{
    TThreadPool pool(4, 3);
    const auto runs = StartGatedTasks(pool, 4);

    const auto fifth = std::make_shared<TRun>();
    std::atomic<bool> handedOver = false;
    std::thread producer([&] {
        AddRecordingTask(pool, fifth, false);
        handedOver = true;
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(handedOver) << "the task was handed over while every worker was busy";
    Finish(*runs[2]);
    producer.join();
    fifth->Done.acquire();
    EXPECT_EQ(fifth->Index, 2);

    Finish(*runs[3]);
    Finish(*runs[1]);
    std::this_thread::sleep_for(500ms); // lets both workers go idle after their tasks
    const auto sixth = std::make_shared<TRun>();
    AddRecordingTask(pool, sixth, false);
    sixth->Done.acquire();
    EXPECT_EQ(sixth->Index, 1);
    EXPECT_EQ(pool.WorkerCount(), 4);
    Finish(*runs[0]);
}

TEST(ThreadPool, ThrowingTaskDoesNotStopItsWorker)
{
    TThreadPool pool(1, 3);
    std::atomic<pid_t> throwingTid = 0;
    AddCallable(pool, [&throwingTid] {
        throwingTid = gettid();
        throw std::runtime_error("task failed");
    });
    const auto next = std::make_shared<TRun>();
    AddRecordingTask(pool, next, false);
    next->Done.acquire();

    EXPECT_EQ(next->Tid, throwingTid);
    EXPECT_EQ(next->Index, 0);
    EXPECT_EQ(pool.WorkerCount(), 1);
}

TEST(ThreadPool, DestroyingPoolWithIdleWorkersEndsEveryThreadAtOnce)
{
    constexpr std::chrono::seconds longStall{20};
    auto pool = std::make_unique<TThreadPool>(4, 3, longStall);
    const auto runs = StartGatedTasks(*pool, 4);
    for (const auto& run : runs)
        Finish(*run);
    std::this_thread::sleep_for(50ms); // lets the workers go idle and wait for work

    const auto start = Clock::now();
    pool.reset();
    EXPECT_LT(Clock::now() - start, longStall) << "destruction waited for idle workers";
    for (const auto& run : runs)
        EXPECT_TRUE(ThreadGone(run->Tid));
}

TEST(ThreadPool, StalledTaskIsReplacedAndEndsSafelyAfterThePoolIsGone)
{
    auto pool = std::make_unique<TThreadPool>(1, 3, ShortStall);
    const auto stalled = StartGatedTasks(*pool, 1).front();

    const auto next = std::make_shared<TRun>();
    AddRecordingTask(*pool, next, false);
    next->Done.acquire();
    EXPECT_EQ(next->Index, 0);
    EXPECT_NE(next->Tid, stalled->Tid);
    EXPECT_EQ(pool->WorkerCount(), 1);

    pool.reset();
    Finish(*stalled);
    EXPECT_EQ(stalled->Written, 42);
    EXPECT_TRUE(ThreadGone(stalled->Tid)) << "the given-up thread did not end after its task";
}

TEST(ThreadPool, DestroyingPoolWithStalledTaskReturnsAfterTheJoinLimit)
{
    auto pool = std::make_unique<TThreadPool>(2, 3, ShortStall);
    const auto stalled = StartGatedTasks(*pool, 1).front();
    const auto quick = std::make_shared<TRun>();
    AddRecordingTask(*pool, quick, false);
    quick->Done.acquire();

    const auto start = Clock::now();
    pool.reset();
    EXPECT_GE(Clock::now() - start, ShortStall);

    Finish(*stalled);
    EXPECT_EQ(stalled->Written, 42);
    EXPECT_TRUE(ThreadGone(stalled->Tid));
    EXPECT_TRUE(ThreadGone(quick->Tid));
}

TEST(ThreadPool, WorkerRunsAtThePriorityOfItsIndex)
{
    struct TCase
    {
        uint8_t Priority;
        int Policy;
        int Nice;
    };
    // Only priorities at or below normal: raising one needs a privilege the tests do not have.
    const std::array<TCase, 3> cases = {{{0, SCHED_IDLE, 19}, {1, SCHED_OTHER, 10}, {2, SCHED_OTHER, 5}}};
    for (const TCase& test : cases) {
        TThreadPool pool(1, test.Priority);
        std::atomic<int> policy = -1;
        std::atomic<int> nice = -100;
        std::binary_semaphore done{0};
        AddCallable(pool, [&] {
            policy = sched_getscheduler(gettid());
            nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
            done.release();
        });
        done.acquire();
        EXPECT_EQ(policy, test.Policy) << "priority " << int(test.Priority);
        EXPECT_EQ(nice, test.Nice) << "priority " << int(test.Priority);
    }
}

TEST(ThreadPool, DestructionWaitsForEveryOrdinaryTask)
{
    constexpr int Tasks = 6;
    std::array<std::atomic<bool>, Tasks> finished{};
    {
        TThreadPool pool(3, 3);
        for (int i = 0; i < Tasks; ++i) {
            AddCallable(pool, [&finished, i] {
                std::this_thread::sleep_for(50ms);
                finished[i] = true;
            });
        }
    }
    for (int i = 0; i < Tasks; ++i)
        EXPECT_TRUE(finished[i]) << "task " << i;
}

// A given-up thread still runs its task, so it counts against a bound: with the limit reached the producer
// waits for a thread to end instead of starting yet another one.
TEST(ThreadPool, GivenUpThreadsCountAgainstTheLimit)
{
    const int before = WorkerThreadCount();
    auto pool = std::make_unique<TThreadPool>(1, 3, ShortStall);
    const auto first = StartGatedTasks(*pool, 1).front();
    const auto second = std::make_shared<TRun>();
    AddRecordingTask(*pool, second, true); // gives the first task up after the stall timeout
    second->Started.acquire();
    EXPECT_EQ(WorkerThreadCount(), before + 2);

    const auto third = std::make_shared<TRun>();
    std::atomic<bool> handedOver = false;
    std::thread producer([&] {
        AddRecordingTask(*pool, third, false);
        handedOver = true;
    });
    std::this_thread::sleep_for(4 * ShortStall);
    EXPECT_FALSE(handedOver) << "a second task was given up while a given-up thread still ran";
    EXPECT_EQ(WorkerThreadCount(), before + 2);

    Finish(*first);
    producer.join();
    third->Done.acquire();
    EXPECT_NE(third->Tid, second->Tid);
    pool.reset();
    Finish(*second);
    EXPECT_TRUE(ThreadGone(first->Tid));
    EXPECT_TRUE(ThreadGone(second->Tid));
}

// A task waiting on something that ends by its deadline for sure (a decode whose worker is killed then) is
// left alone by the stall rule, both while the producer waits and while the pool is destroyed: its thread
// is neither given up nor replaced, and the task ends before the pool is gone.
TEST(ThreadPool, TaskInABoundedWaitIsNeverGivenUp)
{
    for (const bool destroyWhileWaiting : {false, true}) {
        SCOPED_TRACE(destroyWhileWaiting ? "destroyed while waiting" : "producer waits");
        const int before = WorkerThreadCount();
        auto pool = std::make_unique<TThreadPool>(1, 3, ShortStall);
        const auto waiting = std::make_shared<TRun>();
        AddCallable(*pool, [waiting] {
            waiting->Tid = gettid();
            waiting->Started.release();
            {
                const TBoundedWait wait(Clock::now() + 8 * ShortStall);
                std::this_thread::sleep_for(4 * ShortStall);
            }
            waiting->Written = 42;
        });
        waiting->Started.acquire();
        if (!destroyWhileWaiting) {
            const auto next = std::make_shared<TRun>();
            AddRecordingTask(*pool, next, false);
            next->Done.acquire();
            EXPECT_EQ(next->Tid, waiting->Tid) << "the waiting task's thread was replaced";
        }
        pool.reset();
        EXPECT_EQ(waiting->Written, 42) << "the pool was gone before the task ended";
        EXPECT_TRUE(ThreadGone(waiting->Tid));
        EXPECT_EQ(WorkerThreadCount(), before);
    }
}

// The bounded wait does not shelter the task's own work after it: that is judged from the wait's end.
TEST(ThreadPool, TaskStallingAfterABoundedWaitIsGivenUp)
{
    auto pool = std::make_unique<TThreadPool>(1, 3, ShortStall);
    const auto run = std::make_shared<TRun>();
    AddCallable(*pool, [run] {
        run->Tid = gettid();
        {
            const TBoundedWait wait(Clock::now() + ShortStall);
        }
        run->Started.release();
        run->Gate.acquire();
        run->Done.release();
    });
    run->Started.acquire();
    const auto next = std::make_shared<TRun>();
    AddRecordingTask(*pool, next, false);
    next->Done.acquire();
    EXPECT_NE(next->Tid, run->Tid);
    pool.reset();
    Finish(*run);
    EXPECT_TRUE(ThreadGone(run->Tid));
}

// Threads cannot be started while the default stack is larger than any address space.
class TNoNewThreads
{
  public:
    TNoNewThreads()
    {
        pthread_getattr_default_np(&saved);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        // Fifteen sixteenths of the address space, whichever its width, rounded to whole pages.
        const size_t most = std::numeric_limits<size_t>::max();
        pthread_attr_setstacksize(&huge, (most - most / 16) & ~size_t(0xFFFF));
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~TNoNewThreads()
    {
        pthread_setattr_default_np(&saved);
        pthread_attr_destroy(&saved);
    }

  private:
    pthread_attr_t saved;
};

TEST(ThreadPool, WorkerThatCannotStartNeitherDropsTasksNorBlocksDestruction)
{
    constexpr std::chrono::seconds longStall{20};
    auto pool = std::make_unique<TThreadPool>(2, 3, longStall);
    {
        // No worker at all: the task runs on the producer's thread.
        const TNoNewThreads noThreads;
        const auto run = std::make_shared<TRun>();
        AddRecordingTask(*pool, run, false);
        EXPECT_EQ(run->Tid, gettid());
        EXPECT_EQ(run->Written, 42);
        EXPECT_EQ(pool->WorkerCount(), 0);
    }
    const auto running = StartGatedTasks(*pool, 1).front();
    const auto waiting = std::make_shared<TRun>();
    std::binary_semaphore go{0};
    // The producer thread itself starts before threads are refused.
    std::thread producer([&] {
        go.acquire();
        AddRecordingTask(*pool, waiting, false);
    });
    {
        // One busy worker and no second one: the task waits for the busy one.
        const TNoNewThreads noThreads;
        go.release();
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(pool->WorkerCount(), 1);
        Finish(*running);
        producer.join();
    }
    waiting->Done.acquire();
    EXPECT_EQ(waiting->Tid, running->Tid);

    const auto start = Clock::now();
    pool.reset();
    EXPECT_LT(Clock::now() - start, longStall) << "destruction waited for a worker that never started";
}
