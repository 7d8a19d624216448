#include "model/dotproduct.h"

#include <immintrin.h>

// Every product is below 12240^2 < 2^28, so a block of eight fits an unsigned 32-bit sum and the
// blocks add up exactly in 64 bits; both methods therefore return the same exact integer.

namespace {

using TDotProductFunction = uint64_t (*)(const uint16_t*, const uint16_t*, int);

// Constant-initialised to the portable method, so a call from another static initialiser still sums right.
constinit TDotProductFunction Chosen = DotProductPortable;

struct TFastestMethodChooser
{
    TFastestMethodChooser()
    {
        // Static initialisers may run before the compiler runtime has read the processor's features.
        __builtin_cpu_init();
        if (HasAvx2())
            Chosen = DotProductAvx2;
    }
};

const TFastestMethodChooser Chooser;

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

namespace {

__attribute__((target("avx2"))) __m256i MultiplyAdd(const uint16_t* a, const uint16_t* b, int at)
{
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + at));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + at));
    return _mm256_madd_epi16(x, y);
}

// Adds the eight unsigned 32-bit lanes of `partial` to the four 64-bit lanes of `total`.
__attribute__((target("avx2"))) __m256i Widened(__m256i total, __m256i partial)
{
    const __m256i lowHalves = _mm256_set1_epi64x(0xFFFFFFFF);
    total = _mm256_add_epi64(total, _mm256_and_si256(partial, lowHalves));
    return _mm256_add_epi64(total, _mm256_srli_epi64(partial, 32));
}

} // namespace

__attribute__((target("avx2"))) uint64_t DotProductAvx2(const uint16_t* a, const uint16_t* b, int count)
{
    // Cell values fit signed 16 bits, so each multiply-add lane holds an exact pair sum below 2^29 and eight
    // of those still fit an unsigned 32-bit lane before they are widened to 64 bits.
    constexpr int Lanes = 16;
    constexpr int GroupSize = 8 * Lanes;
    const int groupsEnd = count - count % GroupSize;
    const int vectorEnd = count - count % Lanes;
    __m256i total = _mm256_setzero_si256();
    int i = 0;
    for (; i < groupsEnd; i += GroupSize) {
        // Two independent chains keep both multiply-add units busy.
        __m256i even = MultiplyAdd(a, b, i);
        __m256i odd = MultiplyAdd(a, b, i + Lanes);
        for (int block = 2; block < 8; block += 2) {
            even = _mm256_add_epi32(even, MultiplyAdd(a, b, i + block * Lanes));
            odd = _mm256_add_epi32(odd, MultiplyAdd(a, b, i + (block + 1) * Lanes));
        }
        total = Widened(total, _mm256_add_epi32(even, odd));
    }
    __m256i partial = _mm256_setzero_si256();
    for (; i < vectorEnd; i += Lanes)
        partial = _mm256_add_epi32(partial, MultiplyAdd(a, b, i));
    total = Widened(total, partial);
    const __m128i pairs = _mm_add_epi64(_mm256_castsi256_si128(total), _mm256_extracti128_si256(total, 1));
    // Stored rather than moved to a register: a 64-bit general register exists only on x86-64.
    alignas(16) uint64_t lanes[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), pairs);
    return lanes[0] + lanes[1] + RemainingProducts(a, b, vectorEnd, count);
}

bool HasAvx2()
{
    return __builtin_cpu_supports("avx2");
}
