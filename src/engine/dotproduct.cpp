#include "engine/dotproduct.h"

#include <algorithm>
#include <immintrin.h>

// Every product is below 12240^2 < 2^28, so a block of eight fits an unsigned 32-bit sum and the
// blocks add up exactly in 64 bits; both methods therefore return the same exact integer.

namespace {

using TDotProductFunction = uint64_t (*)(const uint16_t*, const uint16_t*, int);

TDotProductFunction ChooseMethod()
{
    // Static initialisers may run before the compiler runtime has read the processor's features.
    __builtin_cpu_init();
    return HasAvx2() ? DotProductAvx2 : DotProductPortable;
}

const TDotProductFunction Chosen = ChooseMethod();

uint64_t RemainingProducts(const uint16_t* a, const uint16_t* b, int from, int count)
{
    uint64_t sum = 0;
    for (int i = from; i < count; ++i)
        sum += static_cast<uint32_t>(a[i]) * b[i];
    return sum;
}

} // namespace

uint64_t DotProduct(const uint16_t* a, const uint16_t* b, int count)
{
    return Chosen(a, b, count);
}

uint64_t DotProductPortable(const uint16_t* a, const uint16_t* b, int count)
{
    constexpr int BlockSize = 8;
    const int blocksEnd = count - count % BlockSize;
    uint64_t sum = 0;
    for (int i = 0; i < blocksEnd; i += BlockSize) {
        uint32_t block = 0;
        for (int k = 0; k < BlockSize; ++k)
            block += static_cast<uint32_t>(a[i + k]) * b[i + k];
        sum += block;
    }
    return sum + RemainingProducts(a, b, blocksEnd, count);
}

__attribute__((target("avx2"))) uint64_t DotProductAvx2(const uint16_t* a, const uint16_t* b, int count)
{
    // Cell values fit signed 16 bits, so each multiply-add lane holds an exact pair sum below 2^29;
    // four of those still fit a signed 32-bit lane before they are widened to 64 bits.
    constexpr int Lanes = 16;
    constexpr int BlocksPerWidening = 4;
    const int vectorEnd = count - count % Lanes;
    const __m256i lowHalves = _mm256_set1_epi64x(0xFFFFFFFF);
    __m256i total = _mm256_setzero_si256();
    int i = 0;
    while (i < vectorEnd) {
        const int widenAt = std::min(vectorEnd, i + Lanes * BlocksPerWidening);
        __m256i partial = _mm256_setzero_si256();
        for (; i < widenAt; i += Lanes) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
            const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
            partial = _mm256_add_epi32(partial, _mm256_madd_epi16(x, y));
        }
        total = _mm256_add_epi64(total, _mm256_and_si256(partial, lowHalves));
        total = _mm256_add_epi64(total, _mm256_srli_epi64(partial, 32));
    }
    const __m128i pairs =
        _mm_add_epi64(_mm256_castsi256_si128(total), _mm256_extracti128_si256(total, 1));
    const uint64_t sum = static_cast<uint64_t>(_mm_cvtsi128_si64(pairs)) +
                         static_cast<uint64_t>(_mm_extract_epi64(pairs, 1));
    return sum + RemainingProducts(a, b, vectorEnd, count);
}

bool HasAvx2()
{
    return __builtin_cpu_supports("avx2");
}
