/*
 * Hashes a byte block into 32 bits: whole four-byte words are mixed into the running state first,
 * then the one to three bytes left over, then the length, and a final scramble spreads the result
 * over all bits.
 */
#include "base/murmurhash3.h"

#include <bit>

namespace {

constexpr uint32_t C1 = 0xcc9e2d51;
constexpr uint32_t C2 = 0x1b873593;

// The data is read as little-endian words whatever the host, so every machine gives the same hash.
uint32_t ReadUInt32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

uint32_t MixBlock(uint32_t k)
{
    k *= C1;
    k = std::rotl(k, 15);
    return k * C2;
}

uint32_t FinalMix(uint32_t h)
{
    h ^= h >> 16;
    h *= 0x85ebca6b;
    h ^= h >> 13;
    h *= 0xc2b2ae35;
    h ^= h >> 16;
    return h;
}

} // namespace

uint32_t MurmurHash3(const void* data, size_t length, uint32_t seed)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t h = seed;

    // Rounds down to a multiple of four: a length of 11 gives 8 block bytes and a tail of 3.
    const size_t blockBytes = length & ~size_t(3);
    for (size_t i = 0; i < blockBytes; i += 4) {
        h ^= MixBlock(ReadUInt32(bytes + i));
        h = std::rotl(h, 13);
        h = h * 5 + 0xe6546b64;
    }

    const uint8_t* tail = bytes + blockBytes;
    uint32_t k = 0;
    // The cases fall through to gather the tail in little-endian order; with no tail the state
    // stays untouched.
    switch (length & 3) {
    case 3:
        k ^= uint32_t(tail[2]) << 16;
        [[fallthrough]];
    case 2:
        k ^= uint32_t(tail[1]) << 8;
        [[fallthrough]];
    case 1:
        k ^= tail[0];
        h ^= MixBlock(k);
    }

    // Makes inputs that differ only in trailing zero bytes end in different states; a length
    // beyond 32 bits is truncated.
    h ^= uint32_t(length);
    return FinalMix(h);
}
