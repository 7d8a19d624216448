#pragma once

#include <cstddef>
#include <functional>

// Runs work(0) .. work(count - 1) on a thread per logical processor (the calling thread one of them) and
// returns when all have run. Each index runs once; work must be safe to run for different indexes at once.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);
