// Compare phase: one comparer task per image on a pool of 2 x logical processors, signatures at precision 1
// with the default variants (90, 180, 270, auto-crop) and threshold 95. Most images are unrelated (random
// signatures and quick hashes, so their pairs fail the quick test); one in NearCopyEvery is a near copy of an
// earlier image (a few quick-hash bits and cell values changed) and ends in a group with it.
#include "engine/comparelist.h"
#include "engine/comparestage.h"
#include "engine/dfinder.h"
#include "engine/signature.h"
#include "engine/similarity.h"
#include "procstatus.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <thread>

namespace {

constexpr int Resample = 64;
constexpr int NearCopyEvery = 100;
constexpr int Slots[] = {vtMain, vtRotate90, vtRotate180, vtRotate270, vtAutoCrop};

std::unique_ptr<TSignature> RandomSignature(std::mt19937& random)
{
    auto signature = std::make_unique<TSignature>(Resample);
    std::uniform_int_distribution<int> value(0, TSignature::MaxCellValue);
    for (int i = 0; i < signature->Count(); ++i)
        signature->Values()[i] = static_cast<uint16_t>(value(random));
    signature->UpdateSums();
    return signature;
}

// A copy of `source` with a few cells moved by a few steps: it correlates far above 0.95 with the source.
std::unique_ptr<TSignature> NearCopy(const TSignature& source, std::mt19937& random)
{
    auto signature = std::make_unique<TSignature>(Resample);
    std::copy(source.Values(), source.Values() + source.Count(), signature->Values());
    std::uniform_int_distribution<int> cell(0, source.Count() - 1);
    for (int change = 0; change < 8; ++change) {
        uint16_t& value = signature->Values()[cell(random)];
        value = static_cast<uint16_t>(value < 100 ? value + 50 : value - 50);
    }
    signature->UpdateSums();
    return signature;
}

void FillFinder(TDFinder& finder, int count)
{
    std::mt19937 random(1);
    std::mt19937_64 words(2);
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<TDImage>(QStringLiteral("/bench/%1.jpg").arg(i), Resample, 1000, 1);
        image->Width = image->Height = 1000;
        const bool nearCopy = i % NearCopyEvery == NearCopyEvery - 1;
        const TDImage* source = nearCopy ? finder.Images[words() % static_cast<uint64_t>(i)].get() : nullptr;
        for (int slot : Slots) {
            *image->SignatureSlot(slot) =
                source ? NearCopy(*source->SignatureOf(slot), random) : RandomSignature(random);
            TQuickHash& hash = image->QuickHash[static_cast<size_t>(slot)];
            hash = source ? source->QuickHash[static_cast<size_t>(slot)] : TQuickHash{words(), words() >> 8};
            if (source)
                hash.First ^= 1ull << (words() % 64);
        }
        finder.Images.push_back(std::move(image));
    }
}

void BM_ComparePhase(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TDFinder finder;
    FillFinder(finder, count);
    TCompareOptions options;
    options.Threshold = SimilarityThreshold(95);
    const int threads = 2 * static_cast<int>(std::thread::hardware_concurrency());
    for (auto _ : state) {
        auto list = std::make_shared<const TCompareList>(finder.Images, options);
        {
            TCompareStage stage(finder, list, false, threads, 3);
            for (int i = 0; i + 1 < count; ++i)
                stage.Queue(finder.Images[static_cast<size_t>(i)], i);
        }
        benchmark::DoNotOptimize(finder.Groups.size());
    }
    const double pairs = double(count) * (count - 1) / 2;
    state.counters["pairs/s"] = benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["groups"] = double(finder.Groups.size());
    state.counters["peakKiB/image"] = StatusKilobytes("VmHWM") / count;
}

// The pre-filter alone on one thread, without the pool: the floor of the compare phase.
void BM_PrefilterOnly(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TDFinder finder;
    FillFinder(finder, count);
    TCompareOptions options;
    options.Threshold = SimilarityThreshold(95);
    const TCompareList list(finder.Images, options);
    std::vector<int32_t> out(static_cast<size_t>(count));
    for (auto _ : state) {
        int64_t found = 0;
        for (int i = 0; i + 1 < count; ++i)
            found += list.Candidates(*list.At(i), i + 1, count, out.data());
        benchmark::DoNotOptimize(found);
    }
    const double pairs = double(count) * (count - 1) / 2;
    state.counters["pairs/s"] = benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_PrefilterOnly)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ComparePhase)->Arg(20000)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
