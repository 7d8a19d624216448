/*
 * Runs the whole four-byte words through MurmurHash3Step, then leaves the last 0 to 3 bytes and
 * the final mix to MurmurHash3Finish, which also serves callers that keep their own running hash.
 */
#include "base/murmurhash3.h"

namespace {

// The data is read as little-endian words whatever the host, so every machine gives the same hash.
uint32_t ReadUInt32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

} // namespace

uint32_t MurmurHash3(const void* data, size_t length, uint32_t seed)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t h = seed;
    // Clearing the low two bits rounds down to whole words: length 11 gives 8, leaving 3 tail
    // bytes.
    const size_t blockBytes = length & ~size_t(3);
    for (size_t i = 0; i < blockBytes; i += 4)
        h = MurmurHash3Step(h, ReadUInt32(bytes + i));
    return MurmurHash3Finish(h, bytes + blockBytes, length);
}

uint32_t MurmurHash3Finish(uint32_t hash, const uint8_t* tail, uint64_t length)
{
    uint32_t k = 0;
    // With no bytes left over no case matches, and tail is not read.
    switch (length & 3) {
    case 3:
        k ^= uint32_t(tail[2]) << 16;
        [[fallthrough]];
    case 2:
        k ^= uint32_t(tail[1]) << 8;
        [[fallthrough]];
    case 1:
        k ^= tail[0];
        k *= 0xcc9e2d51;
        k = std::rotl(k, 15);
        hash ^= k * 0x1b873593;
    }
    hash ^= uint32_t(length);
    hash ^= hash >> 16;
    hash *= 0x85ebca6b;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35;
    hash ^= hash >> 16;
    return hash;
}
