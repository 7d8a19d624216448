/*
 * Times the comparison of two pictures at three levels: the whole Correlate, a dot product method
 * on its own, and QuickSimilarity on hashes. Each benchmark builds seeded random inputs before its
 * loop, so a run repeats the same values and setup stays out of the timing. A running pair counter
 * picks two inputs per call, and DoNotOptimize keeps the unused result from being compiled away.
 */
#include "model/dotproduct.h"
#include "model/signature.h"
#include "engine/similarity.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Enough signatures that the pairs change on every call, few enough to stay in the cache like a compare
// phase.
constexpr int SignatureCount = 64;
constexpr int HashCount = 1024;

std::vector<TSignature> RandomSignatures(int resampleSize)
{
    std::mt19937 random(resampleSize);
    std::uniform_int_distribution<int> value(0, TSignature::MaxCellValue);
    std::vector<TSignature> signatures;
    signatures.reserve(SignatureCount);
    for (int s = 0; s < SignatureCount; ++s) {
        TSignature& signature = signatures.emplace_back(resampleSize);
        for (int i = 0; i < signature.Count(); ++i)
            signature.Values()[i] = static_cast<uint16_t>(value(random));
        signature.UpdateSums();
    }
    return signatures;
}

void Correlate(benchmark::State& state)
{
    const std::vector<TSignature> signatures = RandomSignatures(static_cast<int>(state.range(0)));
    unsigned pair = 0;
    for (auto _ : state) {
        const TSignature& a = signatures[pair % SignatureCount];
        // The distance between the two grows by one after each round of 64: pair 0 takes
        // signatures 0 and 1, pair 64 takes 0 and 2.
        const TSignature& b = signatures[(pair / SignatureCount + pair + 1) % SignatureCount];
        benchmark::DoNotOptimize(a.Correlate(b));
        ++pair;
    }
    state.SetLabel(HasAvx2() ? "avx2" : "portable");
}

template <uint64_t (*Method)(const uint16_t*, const uint16_t*, int)>
void DotProductMethod(benchmark::State& state)
{
    const std::vector<TSignature> signatures = RandomSignatures(static_cast<int>(state.range(0)));
    unsigned pair = 0;
    for (auto _ : state) {
        const TSignature& a = signatures[pair % SignatureCount];
        const TSignature& b = signatures[(pair / SignatureCount + pair + 1) % SignatureCount];
        benchmark::DoNotOptimize(Method(a.Values(), b.Values(), a.Count()));
        ++pair;
    }
}

void QuickSimilarityOfHashes(benchmark::State& state)
{
    std::mt19937_64 random(1);
    std::vector<TQuickHash> hashes(HashCount);
    // The shift leaves 56 random bits in the second word, its top 8 being zero.
    for (TQuickHash& hash : hashes)
        hash = {random(), random() >> 8};
    unsigned pair = 0;
    for (auto _ : state) {
        // The two indexes never meet: they would need pair * 6 + 1 to be a multiple of 1024, and
        // that number is odd.
        benchmark::DoNotOptimize(
            QuickSimilarity(hashes[pair % HashCount], hashes[(pair * 7 + 1) % HashCount]));
        ++pair;
    }
}

} // namespace

// Resample sizes 64 and 128: 256 and 1024 cells.
BENCHMARK(Correlate)->Arg(64)->Arg(128);
BENCHMARK(DotProductMethod<DotProductAvx2>)->Name("DotProductAvx2")->Arg(64)->Arg(128);
BENCHMARK(DotProductMethod<DotProductPortable>)->Name("DotProductPortable")->Arg(64)->Arg(128);
BENCHMARK(QuickSimilarityOfHashes)->Name("QuickSimilarity");

BENCHMARK_MAIN();
