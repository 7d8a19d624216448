#include "base/popcount.h"

#include <immintrin.h>

// Constant-initialised, so a call from another static initialiser still counts right.
constinit TPopCount64Function PopCount64 = PopCount64Portable;
constinit TPopCount128Function PopCount128 = PopCount128Portable;

namespace {

struct TFastestMethodChooser
{
    TFastestMethodChooser()
    {
        // Static initialisers may run before the compiler runtime has read the processor's features.
        __builtin_cpu_init();
        if (HasHardwarePopCount()) {
            PopCount64 = PopCount64Hardware;
            PopCount128 = PopCount128Hardware;
        } else if (HasNibbleShuffle()) {
            PopCount64 = PopCount64NibbleShuffle;
            PopCount128 = PopCount128NibbleShuffle;
        }
    }
};

const TFastestMethodChooser Chooser;

} // namespace

__attribute__((target("popcnt"))) int PopCount64Hardware(uint64_t value)
{
    return __builtin_popcountll(value);
}

int PopCount64NibbleShuffle(uint64_t value)
{
    return PopCount128NibbleShuffle(value, 0);
}

int PopCount64Portable(uint64_t value)
{
    value -= (value >> 1) & 0x5555555555555555ULL;
    value = (value & 0x3333333333333333ULL) + ((value >> 2) & 0x3333333333333333ULL);
    value = (value + (value >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    // Each byte now holds its own count; as 256 = 1 (mod 255), the word modulo 255 is their sum (at most 64).
    return static_cast<int>(value % 255);
}

__attribute__((target("popcnt"))) int PopCount128Hardware(uint64_t low, uint64_t high)
{
    return __builtin_popcountll(low) + __builtin_popcountll(high);
}

// Looks up the bit count of every nibble in a 16-entry table with a byte shuffle, then adds the bytes.
__attribute__((target("ssse3"))) int PopCount128NibbleShuffle(uint64_t low, uint64_t high)
{
    const __m128i nibbleCounts = _mm_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m128i lowNibbles = _mm_set1_epi8(0x0F);
    const __m128i bytes = _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
    const __m128i lowCounts = _mm_shuffle_epi8(nibbleCounts, _mm_and_si128(bytes, lowNibbles));
    const __m128i highCounts =
        _mm_shuffle_epi8(nibbleCounts, _mm_and_si128(_mm_srli_epi16(bytes, 4), lowNibbles));
    // Sum of absolute differences against zero adds the eight byte counts of each half.
    const __m128i halfSums = _mm_sad_epu8(_mm_add_epi8(lowCounts, highCounts), _mm_setzero_si128());
    return _mm_cvtsi128_si32(halfSums) + _mm_extract_epi16(halfSums, 4);
}

int PopCount128Portable(uint64_t low, uint64_t high)
{
    return PopCount64Portable(low) + PopCount64Portable(high);
}

bool HasHardwarePopCount()
{
    return __builtin_cpu_supports("popcnt");
}

bool HasNibbleShuffle()
{
    return __builtin_cpu_supports("ssse3");
}
