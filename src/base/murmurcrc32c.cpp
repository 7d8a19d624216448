#include "base/murmurcrc32c.h"

#include "base/crc32c.h"
#include "base/murmurhash3.h"

#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace {

uint32_t LittleEndianWord(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

#if defined(__x86_64__)
const bool HasCrcInstruction = Crc32cHardwareAvailable();

// x86-64 is little-endian, so a loaded word is the hash's word. One CRC instruction per eight bytes keeps
// well within the time of the two hash steps beside it. Hashes the whole eight-byte words.
__attribute__((target("sse4.2"))) void AddWords(const uint8_t* bytes, size_t words, uint32_t& hash, uint32_t& crc)
{
    uint64_t runningCrc = crc;
    uint32_t h = hash;
    for (size_t i = 0; i < words; ++i) {
        uint64_t word;
        std::memcpy(&word, bytes + 8 * i, sizeof word);
        runningCrc = _mm_crc32_u64(runningCrc, word);
        h = MurmurHash3Step(MurmurHash3Step(h, uint32_t(word)), uint32_t(word >> 32));
    }
    hash = h;
    crc = uint32_t(runningCrc);
}
#endif

} // namespace

TMurmurCrc32c::TMurmurCrc32c(uint32_t murmurSeed, uint32_t crcIncoming) : hash(murmurSeed), crc(~crcIncoming)
{
}

void TMurmurCrc32c::Add(const void* data, size_t count)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
#if defined(__x86_64__)
    if (HasCrcInstruction) {
        AddWords(bytes, count / 8, hash, crc);
        done = count & ~size_t(7);
    }
#endif
    // Crc32c inverts before and after; the running value here is kept uninverted.
    crc = ~Crc32c(~crc, bytes + done, count - done);
    const size_t wordBytes = count & ~size_t(3);
    for (; done < wordBytes; done += 4)
        hash = MurmurHash3Step(hash, LittleEndianWord(bytes + done));
    std::memcpy(tail.data(), bytes + done, count - done);
    length += count;
}

uint32_t TMurmurCrc32c::Murmur() const
{
    return MurmurHash3Finish(hash, tail.data(), length);
}
