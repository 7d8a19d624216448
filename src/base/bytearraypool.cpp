/*
 * Hands out preallocated buffers by scanning one flag per buffer under a mutex; the shared index
 * ties a buffer to its flag.
 */
#include "base/bytearraypool.h"

TByteArrayPool::TByteArrayPool(size_t count, size_t bufferSize) : Size(bufferSize), InUse(count + 1, false)
{
    // Reserving first means emplace_back never reallocates, so it cannot throw while holding a raw
    // pointer.
    Buffers.reserve(count + 1);
    for (size_t i = 0; i <= count; ++i)
        Buffers.emplace_back(new (Alignment) uint8_t[bufferSize]);
}

uint8_t* TByteArrayPool::Acquire()
{
    std::lock_guard guard(Lock);
    for (size_t i = 0; i < Buffers.size(); ++i)
        if (!InUse[i]) {
            InUse[i] = true;
            return Buffers[i].get();
        }
    return nullptr;
}

void TByteArrayPool::Release(const uint8_t* buffer)
{
    std::lock_guard guard(Lock);
    for (size_t i = 0; i < Buffers.size(); ++i)
        if (Buffers[i].get() == buffer) {
            InUse[i] = false;
            return;
        }
}
