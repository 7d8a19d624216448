#pragma once

#include <atomic>
#include <chrono>

// The flag that stops the decodes the calling thread asks for: once it is set, a decode that waits for its
// worker's answer (or for a free worker) ends within a twentieth of a second, its worker killed, with
// TLoadStatus::Cancelled. A stopped scan then need not wait for a file that hangs a decoder. Null: only a
// decode's time limit ends it.
inline thread_local const std::atomic<bool>* CurrentDecodeCancel = nullptr;

// How often a waiting decode looks at its cancel flag.
constexpr std::chrono::milliseconds DecodeCancelCheck{50};

// Sets the calling thread's cancel flag while it lives.
class TDecodeCancelScope
{
public:
    explicit TDecodeCancelScope(const std::atomic<bool>& flag) : Previous(CurrentDecodeCancel)
    {
        CurrentDecodeCancel = &flag;
    }
    ~TDecodeCancelScope() { CurrentDecodeCancel = Previous; }
    TDecodeCancelScope(const TDecodeCancelScope&) = delete;
    TDecodeCancelScope& operator=(const TDecodeCancelScope&) = delete;

private:
    const std::atomic<bool>* const Previous;
};
