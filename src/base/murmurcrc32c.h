#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// MurmurHash3 and the running CRC-32C of one run of bytes given piece by piece: the values MurmurHash3 and
// Crc32c give for the whole run. Where the processor has the CRC-32C instruction both are worked out in
// one pass: MurmurHash3's chain of dependent steps leaves the instruction room beside it, so the CRC costs
// next to nothing and each byte is loaded once, while the piece is still in the cache.
class TMurmurCrc32c
{
public:
    TMurmurCrc32c(uint32_t murmurSeed, uint32_t crcIncoming);

    // Every piece but the last must be a whole number of eight-byte words long.
    void Add(const void* data, size_t length);

    uint32_t Murmur() const;
    uint32_t Crc() const { return ~crc; }

private:
    uint32_t hash;
    uint32_t crc;
    uint64_t length = 0;
    // The bytes after the last whole four-byte word, which only the final mix takes in.
    std::array<uint8_t, 3> tail{};
};
