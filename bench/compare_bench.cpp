// Compare phase: one comparer task per image on a pool of 2 x logical processors, random signatures at
// precision 1 with the default variants (90, 180, 270, auto-crop) and threshold 95, so no pair matches.
#include "engine/comparelist.h"
#include "engine/comparestage.h"
#include "engine/dfinder.h"
#include "engine/signature.h"
#include "engine/similarity.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace {

constexpr int Resample = 64;

std::unique_ptr<TSignature> RandomSignature(std::mt19937& random)
{
    auto signature = std::make_unique<TSignature>(Resample);
    std::uniform_int_distribution<int> value(0, TSignature::MaxCellValue);
    for (int i = 0; i < signature->Count(); ++i)
        signature->Values()[i] = static_cast<uint16_t>(value(random));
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
        image->Signature = RandomSignature(random);
        image->Signature90 = RandomSignature(random);
        image->Signature180 = RandomSignature(random);
        image->Signature270 = RandomSignature(random);
        image->SignatureAutoCrop = RandomSignature(random);
        for (int slot : {vtMain, vtRotate90, vtRotate180, vtRotate270, vtAutoCrop})
            image->QuickHash[slot] = {words(), words() >> 8};
        finder.Images.push_back(std::move(image));
    }
}

long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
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
    state.counters["peakKiB/image"] = double(PeakResidentKiB()) / count;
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
BENCHMARK(BM_ComparePhase)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
