#include "engine/comparelist.h"

#include "engine/compareindex.h"
#include "engine/similarity.h"

#include <array>
#include <bit>
#include <utility>
#include <immintrin.h>

namespace {

// The index pays when it hands at most this share of the pairs on to the comparer: it visits several times
// as many points as it finds, at a few times the cost of the pre-filter's step per pair.
constexpr double IndexPassRateLimit = 0.01;

// A pair is correlated only when its quick hashes differ in at most this many of their 128 bits
// (quick similarity above 0.7).
constexpr int MaxQuickDistance = 38;

// Every try pairs A's main hash with one of B's slots, or one of A's variant hashes with B's main hash.
// So the kernel XORs A's main hash with B's main slot and each switched-on B variant slot ("Others"),
// and A's switched-on variant hashes ("Extra") with B's main slot.
struct TKernelInput
{
    TQuickHash MainA;
    TQuickHash ExtraA[4];
    int ExtraCount;
    const TQuickHash* MainB;
    const TQuickHash* OthersB[6];
    int OtherCount;
};

int Distance(const TQuickHash& a, const TQuickHash& b)
{
    return std::popcount(a.First ^ b.First) + std::popcount(a.Second ^ b.Second);
}

bool AnyTryPasses(const TKernelInput& in, int k)
{
    if (Distance(in.MainA, in.MainB[k]) <= MaxQuickDistance)
        return true;
    for (int e = 0; e < in.ExtraCount; ++e) {
        if (Distance(in.ExtraA[e], in.MainB[k]) <= MaxQuickDistance)
            return true;
    }
    for (int o = 0; o < in.OtherCount; ++o) {
        if (Distance(in.MainA, in.OthersB[o][k]) <= MaxQuickDistance)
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

// GCC 12 takes the deliberately undefined pass-through operand inside its AVX-512 intrinsics for an
// uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

__attribute__((target("avx512f"))) inline __m512i Broadcast(const TQuickHash& hash)
{
    return _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&hash)));
}

// Distances of hash `a` to eight hashes, four in `low` and four in `high`: unpacking pairs the word
// counts of both registers, so one add gives eight 128-bit distances (even lanes low, odd lanes high).
__attribute__((target("avx512f,avx512vpopcntdq"))) inline __m512i Distances(__m512i a, __m512i low, __m512i high)
{
    const __m512i bitsLow = _mm512_popcnt_epi64(_mm512_xor_si512(a, low));
    const __m512i bitsHigh = _mm512_popcnt_epi64(_mm512_xor_si512(a, high));
    return _mm512_add_epi64(_mm512_unpacklo_epi64(bitsLow, bitsHigh), _mm512_unpackhi_epi64(bitsLow, bitsHigh));
}

// Eight images per step. Fixed counts let every hash of A stay in a register.
template <int Extra, int Others>
__attribute__((target("avx512f,avx512vpopcntdq"))) int CandidatesAvx512(const TKernelInput& in, int from, int to,
                                                                         int32_t* out)
{
    const __m512i mainA = Broadcast(in.MainA);
    __m512i extraA[Extra > 0 ? Extra : 1];
    for (int e = 0; e < Extra; ++e)
        extraA[e] = Broadcast(in.ExtraA[e]);
    const __m512i limit = _mm512_set1_epi64(MaxQuickDistance);
    int n = 0;
    int k = from;
    for (; k + 8 <= to; k += 8) {
        const __m512i mainLow = _mm512_loadu_si512(in.MainB + k);
        const __m512i mainHigh = _mm512_loadu_si512(in.MainB + k + 4);
        __m512i best = Distances(mainA, mainLow, mainHigh);
        for (int e = 0; e < Extra; ++e)
            best = _mm512_min_epu64(best, Distances(extraA[e], mainLow, mainHigh));
        for (int o = 0; o < Others; ++o)
            best = _mm512_min_epu64(best, Distances(mainA, _mm512_loadu_si512(in.OthersB[o] + k),
                                                   _mm512_loadu_si512(in.OthersB[o] + k + 4)));
        // Even mask bits are images k..k+3, odd bits k+4..k+7: the even ones go first to keep the order.
        const unsigned mask = _mm512_cmple_epu64_mask(best, limit);
        for (unsigned part = mask & 0x55u; part; part &= part - 1)
            out[n++] = k + __builtin_ctz(part) / 2;
        for (unsigned part = mask & 0xAAu; part; part &= part - 1)
            out[n++] = k + 4 + __builtin_ctz(part) / 2;
    }
    return n + CandidatesPortable(in, k, to, out + n);
}

#pragma GCC diagnostic pop

// Negative exactly when the distance passes: OR-ing the tries' values leaves the sign bit set when any passes.
__attribute__((target("popcnt"))) inline unsigned PassSign(const TQuickHash& a, const TQuickHash& b)
{
    const int distance = __builtin_popcountll(a.First ^ b.First) + __builtin_popcountll(a.Second ^ b.Second);
    return static_cast<unsigned>(distance - (MaxQuickDistance + 1));
}

// One image per step with the processor's popcount instruction, without branches: a random pair fails every
// try, so the loop never waits on a mispredicted early exit.
template <int Extra, int Others>
__attribute__((target("popcnt"))) int CandidatesPopCount(const TKernelInput& in, int from, int to, int32_t* out)
{
    const TQuickHash mainA = in.MainA;
    std::array<TQuickHash, Extra> extraA;
    for (int e = 0; e < Extra; ++e)
        extraA[static_cast<size_t>(e)] = in.ExtraA[e];
    int n = 0;
    for (int k = from; k < to; ++k) {
        const TQuickHash mainB = in.MainB[k];
        unsigned passes = PassSign(mainA, mainB);
        for (int e = 0; e < Extra; ++e)
            passes |= PassSign(extraA[static_cast<size_t>(e)], mainB);
        for (int o = 0; o < Others; ++o)
            passes |= PassSign(mainA, in.OthersB[o][k]);
        // `out` has room for every index, so the slot past the last candidate may always be written.
        out[n] = k;
        n += static_cast<int>(passes >> 31);
    }
    return n;
}

using TKernel = int (*)(const TKernelInput&, int, int, int32_t*);

template <template <int, int> class TMethod, int Extra, int... Others>
constexpr std::array<TKernel, sizeof...(Others)> RowOf(std::integer_sequence<int, Others...>)
{
    return {TMethod<Extra, Others>::Kernel...};
}

// Indexed by [Extra][Others].
template <template <int, int> class TMethod, int... Extra>
constexpr std::array<std::array<TKernel, 7>, sizeof...(Extra)> TableOf(std::integer_sequence<int, Extra...>)
{
    return {RowOf<TMethod, Extra>(std::make_integer_sequence<int, 7>())...};
}

template <int Extra, int Others>
struct TAvx512Method
{
    static constexpr TKernel Kernel = CandidatesAvx512<Extra, Others>;
};

template <int Extra, int Others>
struct TPopCountMethod
{
    static constexpr TKernel Kernel = CandidatesPopCount<Extra, Others>;
};

constexpr auto Avx512Kernels = TableOf<TAvx512Method>(std::make_integer_sequence<int, 5>());
constexpr auto PopCountKernels = TableOf<TPopCountMethod>(std::make_integer_sequence<int, 5>());

// The fastest kernel table this processor runs, chosen once; null for the portable method.
const std::array<std::array<TKernel, 7>, 5>* ChosenKernels()
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq"))
        return &Avx512Kernels;
    if (__builtin_cpu_supports("popcnt"))
        return &PopCountKernels;
    return nullptr;
}

const std::array<std::array<TKernel, 7>, 5>* const Kernels = ChosenKernels();

int RunKernel(const TKernelInput& in, int from, int to, int32_t* out)
{
    if (Kernels)
        return (*Kernels)[static_cast<size_t>(in.ExtraCount)][static_cast<size_t>(in.OtherCount)](in, from, to, out);
    return CandidatesPortable(in, from, to, out);
}

} // namespace

TCompareList::TCompareList(std::vector<std::shared_ptr<TDImage>> list, const TCompareOptions& options, TRoad road)
    : images(std::move(list)), options(options), match(options), usePrefilter(UsesQuickPrefilter(options.Threshold))
{
    const std::vector<TTry>& tries = match.Tries();
    if (road != TRoad::PairByPair) {
        TCompareIndex::TTries slots;
        for (const TTry& attempt : tries)
            slots.push_back({attempt.SlotA, attempt.SlotB});
        index = TCompareIndex::Build(images, slots, options.Threshold,
                                     road == TRoad::Indexed ? 1.0 : IndexPassRateLimit);
    }
    if (!usePrefilter || index)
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

TCompareList::~TCompareList() = default;

void TCompareList::IndexedCandidates(const TDImage& a, int after, std::vector<int32_t>& out) const
{
    out.clear();
    index->Candidates(a, after, out);
}

size_t TCompareList::IndexBytes() const
{
    return index ? index->Bytes() : 0;
}

int TCompareList::Candidates(const TDImage& a, int from, int to, int32_t* out) const
{
    if (!usePrefilter) {
        for (int k = from; k < to; ++k)
            out[k - from] = k;
        return to > from ? to - from : 0;
    }
    TKernelInput input;
    input.MainA = a.QuickHash[vtMain];
    input.MainB = hashes[vtMain].data();
    input.ExtraCount = 0;
    input.OtherCount = 0;
    for (const TTry& attempt : match.Tries()) {
        if (attempt.SlotA != vtMain)
            input.ExtraA[input.ExtraCount++] = a.QuickHash[static_cast<size_t>(attempt.SlotA)];
        else if (attempt.SlotB != vtMain)
            input.OthersB[input.OtherCount++] = hashes[attempt.SlotB].data();
    }
    return RunKernel(input, from, to, out);
}
