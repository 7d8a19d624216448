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

// Long inputs are worked on as neighbouring blocks side by side, which keeps more work in flight than
// one running CRC allows, and the blocks' CRCs are joined. Joining needs the CRC register moved forward
// over one block of zero bytes, which (no inversion in between) is linear: table k maps byte k of the
// register to its share of the moved register.
constexpr size_t StreamBlock = 2048;

using TShiftTables = std::array<std::array<uint32_t, 256>, 4>;

constexpr uint32_t ShiftOverZeroBlock(uint32_t crc)
{
    for (size_t i = 0; i < StreamBlock; ++i)
        crc = (crc >> 8) ^ SliceTables[0][crc & 0xFF];
    return crc;
}

constexpr TShiftTables MakeShiftTables()
{
    std::array<uint32_t, 32> shiftedBits{};
    for (int bit = 0; bit < 32; ++bit)
        shiftedBits[size_t(bit)] = ShiftOverZeroBlock(uint32_t(1) << bit);
    TShiftTables tables{};
    for (size_t k = 0; k < 4; ++k)
        for (uint32_t byte = 0; byte < 256; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                if (byte & (1u << bit))
                    tables[k][byte] ^= shiftedBits[8 * k + size_t(bit)];
    return tables;
}

constexpr TShiftTables ShiftTables = MakeShiftTables();

uint32_t ShiftOverStreamBlock(uint32_t crc)
{
    return ShiftTables[0][crc & 0xFF] ^ ShiftTables[1][(crc >> 8) & 0xFF] ^
           ShiftTables[2][(crc >> 16) & 0xFF] ^ ShiftTables[3][crc >> 24];
}

// Moves the CRC register over eight bytes with one lookup per byte.
uint32_t SliceWord(uint32_t crc, const uint8_t* bytes)
{
    const TSliceTables& t = SliceTables;
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    // The upper four bytes do not depend on the running CRC; their lookups need not wait for it.
    const uint32_t upper =
        t[3][(word >> 32) & 0xFF] ^ t[2][(word >> 40) & 0xFF] ^ t[1][(word >> 48) & 0xFF] ^ t[0][word >> 56];
    const uint32_t lower = uint32_t(word) ^ crc;
    return upper ^ t[7][lower & 0xFF] ^ t[6][(lower >> 8) & 0xFF] ^ t[5][(lower >> 16) & 0xFF] ^
           t[4][lower >> 24];
}

#if defined(__x86_64__)
constexpr size_t WordSize = 8;

__attribute__((target("sse4.2"))) uint32_t CrcOfWord(uint32_t crc, const uint8_t* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return uint32_t(_mm_crc32_u64(crc, word));
}
#else
constexpr size_t WordSize = 4;

__attribute__((target("sse4.2"))) uint32_t CrcOfWord(uint32_t crc, const uint8_t* bytes)
{
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return _mm_crc32_u32(crc, word);
}
#endif

static_assert(StreamBlock % WordSize == 0, "the streams stay aligned");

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

// The instruction takes several cycles but accepts a new word every cycle: three blocks side by side.
__attribute__((target("sse4.2"))) uint32_t Crc32cHardware(uint32_t incoming, const void* data, size_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t crc = ~incoming;
    for (; length > 0 && reinterpret_cast<uintptr_t>(bytes) % WordSize != 0; --length)
        crc = _mm_crc32_u8(crc, *bytes++);
    for (; length >= 3 * StreamBlock; length -= 3 * StreamBlock, bytes += 3 * StreamBlock) {
        uint32_t first = crc;
        uint32_t second = 0;
        uint32_t third = 0;
        for (size_t i = 0; i < StreamBlock; i += WordSize) {
            first = CrcOfWord(first, bytes + i);
            second = CrcOfWord(second, bytes + StreamBlock + i);
            third = CrcOfWord(third, bytes + 2 * StreamBlock + i);
        }
        crc = ShiftOverStreamBlock(ShiftOverStreamBlock(first) ^ second) ^ third;
    }
    for (; length >= WordSize; length -= WordSize, bytes += WordSize)
        crc = CrcOfWord(crc, bytes);
    for (; length > 0; --length)
        crc = _mm_crc32_u8(crc, *bytes++);
    return ~crc;
}

// Two blocks side by side keep twice as many table lookups in flight.
uint32_t Crc32cSlicing8(uint32_t incoming, const void* data, size_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t crc = ~incoming;
    for (; length >= 2 * StreamBlock; length -= 2 * StreamBlock, bytes += 2 * StreamBlock) {
        uint32_t first = crc;
        uint32_t second = 0;
        for (size_t i = 0; i < StreamBlock; i += 8) {
            first = SliceWord(first, bytes + i);
            second = SliceWord(second, bytes + StreamBlock + i);
        }
        crc = ShiftOverStreamBlock(first) ^ second;
    }
    for (; length >= 8; length -= 8, bytes += 8)
        crc = SliceWord(crc, bytes);
    for (; length > 0; --length)
        crc = (crc >> 8) ^ SliceTables[0][(crc ^ *bytes++) & 0xFF];
    return ~crc;
}
