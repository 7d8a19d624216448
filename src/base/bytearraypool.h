#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

// A fixed set of equal-sized byte buffers shared by threads. All buffers are allocated at creation and
// handed out and taken back without further allocation.
class TByteArrayPool
{
  public:
    // Holds count + 1 buffers of bufferSize bytes each, all free.
    TByteArrayPool(size_t count, size_t bufferSize);
    TByteArrayPool(const TByteArrayPool&) = delete;
    TByteArrayPool& operator=(const TByteArrayPool&) = delete;

    // The first free buffer in creation order, now in use; nullptr when every buffer is in use.
    uint8_t* Acquire();
    // Marks the buffer free again; a buffer that is not from this pool is ignored.
    void Release(const uint8_t* buffer);

    size_t BufferSize() const { return Size; }
    size_t BufferCount() const { return Buffers.size(); }

  private:
    // Buffers start on a page: the kernel copies a file's bytes into a buffer that does not start on a
    // cache line at well under half the speed.
    static constexpr std::align_val_t Alignment{4096};
    struct TAlignedDelete
    {
        void operator()(uint8_t* buffer) const { ::operator delete[](buffer, Alignment); }
    };

    const size_t Size;
    std::vector<std::unique_ptr<uint8_t[], TAlignedDelete>> Buffers;
    std::vector<bool> InUse;
    std::mutex Lock;
};
