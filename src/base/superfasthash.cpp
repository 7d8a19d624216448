/*
 * Mixes the input in four-byte blocks, folds in the one to three bytes left over and finishes with
 * shifts that spread their effect, all in wrapping 32-bit arithmetic.
 */
#include "base/superfasthash.h"

namespace {

uint32_t ReadUInt16(const uint8_t* bytes)
{
    // Assembling single bytes needs no alignment and gives the same result on any byte order:
    // 0x34, 0x12 becomes 0x1234.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8;
}

} // namespace

uint32_t SuperFastHash(const void* data, size_t length)
{
    if (length == 0)
        return 0;
    const auto* bytes = static_cast<const uint8_t*>(data);
    auto hash = uint32_t(length);

    for (size_t blocks = length / 4; blocks > 0; --blocks, bytes += 4) {
        hash += ReadUInt16(bytes);
        const uint32_t tmp = (ReadUInt16(bytes + 2) << 11) ^ hash;
        hash = (hash << 16) ^ tmp;
        hash += hash >> 11;
    }

    // bytes is now past the whole blocks; a length of 7 leaves 3 here.
    switch (length % 4) {
    case 3:
        hash += ReadUInt16(bytes);
        hash ^= hash << 16;
        hash ^= uint32_t(bytes[2]) << 18;
        hash += hash >> 11;
        break;
    case 2:
        hash += ReadUInt16(bytes);
        hash ^= hash << 11;
        hash += hash >> 17;
        break;
    case 1:
        hash += bytes[0];
        hash ^= hash << 10;
        hash += hash >> 1;
        break;
    }

    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return hash;
}
