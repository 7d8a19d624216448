/*
 * Threads draw indexes from one shared atomic counter, so a thread that finishes early takes the
 * next index.
 */
#include "base/parallelfor.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void ParallelFor(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next{0};
    const auto run = [&] {
        for (size_t k = next++; k < count; k = next++)
            work(k);
    };
    const size_t threads = std::min<size_t>(count, size_t(std::max(1, QThread::idealThreadCount())));
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread also runs; a count of 0 or 1 starts no workers.
    for (size_t t = 1; t < threads; ++t)
        workers.emplace_back(run);
    run();
    for (std::thread& worker : workers)
        worker.join();
}
