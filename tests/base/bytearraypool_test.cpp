/*
 * Checks the buffer pool through Acquire and Release alone: how many buffers it holds, which one
 * comes next, what it does with pointers it never gave out, and whether two threads can share one.
 * The count passed to the constructor is one less than the number of buffers, so 0 gives one and 2
 * gives three. A pool with nothing free answers nullptr instead of waiting or growing.
 */
#include "base/bytearraypool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

TEST(ByteArrayPool, CountZeroHoldsOneBuffer)
{
    TByteArrayPool pool(0, 16);
    EXPECT_EQ(pool.BufferCount(), 1u);
    uint8_t* buffer = pool.Acquire();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(pool.Acquire(), nullptr);
    pool.Release(buffer);
    EXPECT_EQ(pool.Acquire(), buffer);
}

// Release order must not matter: third goes back before first, yet first is handed out again
// before it.
TEST(ByteArrayPool, HandsOutTheFirstFreeBufferInCreationOrder)
{
    TByteArrayPool pool(2, 16);
    uint8_t* first = pool.Acquire();
    uint8_t* second = pool.Acquire();
    uint8_t* third = pool.Acquire();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(pool.Acquire(), nullptr);

    pool.Release(third);
    pool.Release(first);
    EXPECT_EQ(pool.Acquire(), first);
    EXPECT_EQ(pool.Acquire(), third);
}

TEST(ByteArrayPool, IgnoresABufferFromElsewhere)
{
    TByteArrayPool pool(0, 16);
    TByteArrayPool other(0, 16);
    uint8_t* buffer = pool.Acquire();
    uint8_t* foreign = other.Acquire();
    uint8_t local[16];
    // The pool's one buffer is still held here, so if any of these three calls freed it, the next
    // Acquire would return it instead of nullptr.
    pool.Release(foreign);
    pool.Release(local);
    pool.Release(nullptr);
    EXPECT_EQ(pool.Acquire(), nullptr);
    pool.Release(buffer);
    EXPECT_EQ(pool.Acquire(), buffer);
}

// Every thread fills the buffer it holds with its own mark; seeing another mark means two threads
// were handed the same buffer.
TEST(ByteArrayPool, NeverHandsOneBufferToTwoThreads)
{
    constexpr size_t BufferSize = 256;
    TByteArrayPool pool(2, BufferSize);
    std::atomic<int> clashes = 0;
    std::vector<std::thread> threads;
    for (int mark = 1; mark <= 6; ++mark)
        threads.emplace_back([&, mark] {
            for (int round = 0; round < 5000; ++round) {
                uint8_t* buffer = pool.Acquire();
                // Six threads compete for three buffers, so coming away with none is normal and
                // just uses up the round.
                if (!buffer)
                    continue;
                std::fill_n(buffer, BufferSize, uint8_t(mark));
                // Giving up the processor while holding the buffer lets another thread overwrite
                // it if both were given it.
                std::this_thread::yield();
                if (!std::all_of(buffer, buffer + BufferSize, [mark](uint8_t byte) { return byte == mark; }))
                    ++clashes;
                pool.Release(buffer);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(clashes, 0);
    // Nothing is released in this loop, so each pass needs a further free buffer.
    for (size_t i = 0; i < pool.BufferCount(); ++i)
        EXPECT_NE(pool.Acquire(), nullptr) << "buffer " << i << " was not given back";
}
