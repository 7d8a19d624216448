#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// The published MurmurHash3, 32-bit x86 variant.
uint32_t MurmurHash3(const void* data, size_t length, uint32_t seed);

// Its two parts, for a hash taken piece by piece: the step that takes in one little-endian word of four
// bytes, and the end that takes the last length % 4 bytes (at tail), the whole length and mixes the result.
inline uint32_t MurmurHash3Step(uint32_t hash, uint32_t word)
{
    word *= 0xcc9e2d51;
    word = std::rotl(word, 15);
    word *= 0x1b873593;
    hash ^= word;
    hash = std::rotl(hash, 13);
    return hash * 5 + 0xe6546b64;
}
uint32_t MurmurHash3Finish(uint32_t hash, const uint8_t* tail, uint64_t length);
