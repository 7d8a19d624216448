#include "base/crc32c.h"

#include <array>
#include <bit>
#include <cstring>
#include <nmmintrin.h>

static_assert(std::endian::native == std::endian::little, "slicing-by-8 reads little-endian words");

namespace {

constexpr uint32_t Polynomial = 0x82F63B78;

using TSliceTables = std::array<std::array<uint32_t, 256>, 8>;

// Table k gives the CRC of one byte followed by k zero bytes.
constexpr TSliceTables MakeSliceTables()
{
    TSliceTables tables{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) ? Polynomial : 0);
        tables[0][byte] = crc;
    }
    for (size_t k = 1; k < 8; ++k)
        for (uint32_t byte = 0; byte < 256; ++byte) {
            const uint32_t previous = tables[k - 1][byte];
            tables[k][byte] = (previous >> 8) ^ tables[0][previous & 0xFF];
        }
    return tables;
}

constexpr TSliceTables SliceTables = MakeSliceTables();

using TCrc32cFunction = uint32_t (*)(uint32_t, const void*, size_t);

TCrc32cFunction ChooseCrc32c()
{
    return Crc32cHardwareAvailable() ? Crc32cHardware : Crc32cSlicing8;
}

// Chosen once at program start. Nothing computes a CRC from a static initialiser, so this is set
// before the first call.
const TCrc32cFunction ChosenCrc32c = ChooseCrc32c();

} // namespace

uint32_t Crc32c(uint32_t incoming, const void* data, size_t length)
{
    return ChosenCrc32c(incoming, data, length);
}

bool Crc32cHardwareAvailable()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse4.2");
}

__attribute__((target("sse4.2"))) uint32_t Crc32cHardware(uint32_t incoming, const void* data, size_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t crc = ~incoming;
    while (length > 0 && reinterpret_cast<uintptr_t>(bytes) % 8 != 0) {
        crc = _mm_crc32_u8(crc, *bytes++);
        --length;
    }
#if defined(__x86_64__)
    uint64_t wide = crc;
    for (; length >= 8; length -= 8, bytes += 8) {
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        wide = _mm_crc32_u64(wide, word);
    }
    crc = uint32_t(wide);
#else
    for (; length >= 4; length -= 4, bytes += 4) {
        uint32_t word;
        std::memcpy(&word, bytes, 4);
        crc = _mm_crc32_u32(crc, word);
    }
#endif
    for (; length > 0; --length)
        crc = _mm_crc32_u8(crc, *bytes++);
    return ~crc;
}

uint32_t Crc32cSlicing8(uint32_t incoming, const void* data, size_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    const TSliceTables& t = SliceTables;
    uint32_t crc = ~incoming;
    for (; length >= 8; length -= 8, bytes += 8) {
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        word ^= crc;
        crc = t[7][word & 0xFF] ^ t[6][(word >> 8) & 0xFF] ^ t[5][(word >> 16) & 0xFF] ^
              t[4][(word >> 24) & 0xFF] ^ t[3][(word >> 32) & 0xFF] ^ t[2][(word >> 40) & 0xFF] ^
              t[1][(word >> 48) & 0xFF] ^ t[0][word >> 56];
    }
    for (; length > 0; --length)
        crc = (crc >> 8) ^ t[0][(crc ^ *bytes++) & 0xFF];
    return ~crc;
}
