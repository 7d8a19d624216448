#include "engine/comparelist.h"

#include "engine/similarity.h"

#include <bit>
#include <immintrin.h>

namespace {

// A pair is correlated only when its quick hashes differ in at most this many of their 128 bits
// (quick similarity above 0.7).
constexpr int MaxQuickDistance = 38;

struct TKernelInput
{
    const TQuickHash* const* SlotsB; // per try: the B-side slot array
    const TQuickHash* HashesA;       // per try: A's hash in the A-side slot
    int TryCount;
};

int Distance(const TQuickHash& a, const TQuickHash& b)
{
    return std::popcount(a.First ^ b.First) + std::popcount(a.Second ^ b.Second);
}

bool AnyTryPasses(const TKernelInput& in, int k)
{
    for (int t = 0; t < in.TryCount; ++t) {
        if (Distance(in.HashesA[t], in.SlotsB[t][k]) <= MaxQuickDistance)
            return true;
    }
    return false;
}

int CandidatesPortable(const TKernelInput& in, int from, int to, int32_t* out)
{
    int n = 0;
    for (int k = from; k < to; ++k) {
        if (AnyTryPasses(in, k))
            out[n++] = k;
    }
    return n;
}

__attribute__((target("popcnt"))) int CandidatesPopcnt(const TKernelInput& in, int from, int to, int32_t* out)
{
    int n = 0;
    for (int k = from; k < to; ++k) {
        bool pass = false;
        for (int t = 0; t < in.TryCount && !pass; ++t) {
            const TQuickHash& a = in.HashesA[t];
            const TQuickHash& b = in.SlotsB[t][k];
            pass = __builtin_popcountll(a.First ^ b.First) + __builtin_popcountll(a.Second ^ b.Second) <=
                   MaxQuickDistance;
        }
        if (pass)
            out[n++] = k;
    }
    return n;
}

// Four images per step: each 512-bit register holds four 128-bit hashes.
__attribute__((target("avx512f,avx512vpopcntdq,popcnt"))) int CandidatesAvx512(const TKernelInput& in, int from,
                                                                                int to, int32_t* out)
{
    __m512i hashA[QuickHashSlots * 2];
    for (int t = 0; t < in.TryCount; ++t)
        hashA[t] = _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&in.HashesA[t])));
    const __m512i limit = _mm512_set1_epi64(MaxQuickDistance);
    int n = 0;
    int k = from;
    for (; k + 4 <= to; k += 4) {
        __m512i best = _mm512_set1_epi64(128);
        for (int t = 0; t < in.TryCount; ++t) {
            const __m512i b = _mm512_loadu_si512(in.SlotsB[t] + k);
            __m512i bits = _mm512_popcnt_epi64(_mm512_xor_si512(hashA[t], b));
            bits = _mm512_add_epi64(bits, _mm512_shuffle_epi32(bits, _MM_PERM_BADC));
            best = _mm512_min_epu64(best, bits);
        }
        unsigned mask = _mm512_cmple_epu64_mask(best, limit) & 0x55u;
        while (mask) {
            out[n++] = k + __builtin_ctz(mask) / 2;
            mask &= mask - 1;
        }
    }
    return n + CandidatesPopcnt(in, k, to, out + n);
}

using TKernel = int (*)(const TKernelInput&, int, int, int32_t*);

TKernel ChooseKernel()
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq"))
        return CandidatesAvx512;
    if (__builtin_cpu_supports("popcnt"))
        return CandidatesPopcnt;
    return CandidatesPortable;
}

const TKernel Kernel = ChooseKernel();

} // namespace

TCompareList::TCompareList(std::vector<std::shared_ptr<TDImage>> list, const TCompareOptions& options)
    : images(std::move(list)), options(options), usePrefilter(UsesQuickPrefilter(options.Threshold))
{
    tries.push_back({vtMain, vtMain});
    const auto addPair = [this](bool on, int variant) {
        if (on) {
            tries.push_back({vtMain, variant});
            tries.push_back({variant, vtMain});
        }
    };
    addPair(options.Rotate90, vtRotate90);
    addPair(options.Rotate180, vtRotate180);
    addPair(options.Rotate270, vtRotate270);
    if (options.FlipHorizontal)
        tries.push_back({vtMain, vtFlipH});
    if (options.FlipVertical)
        tries.push_back({vtMain, vtFlipV});
    addPair(options.AutoCrop, vtAutoCrop);

    if (!usePrefilter)
        return;
    for (const TTry& attempt : tries) {
        std::vector<TQuickHash>& slot = hashes[attempt.SlotB];
        if (!slot.empty())
            continue;
        slot.reserve(images.size());
        for (const auto& image : images)
            slot.push_back(image->QuickHash[static_cast<size_t>(attempt.SlotB)]);
    }
}

int TCompareList::Candidates(const TDImage& a, int from, int to, int32_t* out) const
{
    if (!usePrefilter) {
        for (int k = from; k < to; ++k)
            out[k - from] = k;
        return to > from ? to - from : 0;
    }
    const TQuickHash* slotsB[QuickHashSlots * 2];
    TQuickHash hashesA[QuickHashSlots * 2];
    const int tryCount = static_cast<int>(tries.size());
    for (int t = 0; t < tryCount; ++t) {
        slotsB[t] = hashes[tries[t].SlotB].data();
        hashesA[t] = a.QuickHash[static_cast<size_t>(tries[t].SlotA)];
    }
    return Kernel(TKernelInput{slotsB, hashesA, tryCount}, from, to, out);
}
