// Compare phase: one comparer task per image on a pool of 2 x logical processors, signatures at precision 1
// with the default variants (90, 180, 270, auto-crop) and threshold 95. Two sets of images:
// - noise (BM_ComparePhase): random signatures and quick hashes, so unrelated pairs fail the quick test but
//   nothing has the low-frequency structure of a photo and the candidate index cannot pay (the pair-by-pair
//   pre-filter runs); one in NearCopyEvery is a near copy of an earlier image (a few quick-hash bits and
//   cell values changed) and ends in a group with it.
// - natural (BM_ComparePhaseNatural): fractal pictures with a photo's 1/f amplitude spectrum, reduced and
//   turned as the signature job does; one in NearCopyEvery is a near copy (noise, brightness, a small crop).
// BM_PhotoSignatures reads the signatures of a real photo scan (the cache pelorix-cli filled) and prints
// the share of pairs the index hands to the comparer.
#include "engine/comparelist.h"
#include "engine/comparestage.h"
#include "engine/dfinder.h"
#include "model/signature.h"
#include "engine/resampler.h"
#include "engine/similarity.h"
#include "engine/variantsignatures.h"
#include "imaging/imageprocessor.h"
#include "procstatus.h"
#include "store/hashimage.h"
#include "store/storage.h"

#include <QDirIterator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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


// A picture of `width` x `height` pixels with a 1/f amplitude spectrum, like a photo's: octaves of smooth
// random noise, each octave's amplitude proportional to its wavelength, in a random tint, brightness and
// contrast. The same seed gives the same picture.
TBitmap FractalPicture(uint64_t seed, int width, int height)
{
    std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + 1);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::vector<float> field(size_t(width) * size_t(height), 0.0f);
    for (int cells = 2; cells <= 32; cells *= 2) {
        const int side = cells + 1;
        std::vector<float> lattice(size_t(side * side));
        for (float& value : lattice)
            value = unit(random) / float(cells);
        for (int y = 0; y < height; ++y) {
            const float fy = float(y) * float(cells) / float(height);
            const int y0 = std::min(int(fy), cells - 1);
            const float wy = fy - float(y0);
            for (int x = 0; x < width; ++x) {
                const float fx = float(x) * float(cells) / float(width);
                const int x0 = std::min(int(fx), cells - 1);
                const float wx = fx - float(x0);
                const float* row0 = &lattice[size_t(y0 * side + x0)];
                const float* row1 = row0 + side;
                const float top = row0[0] + wx * (row0[1] - row0[0]);
                const float bottom = row1[0] + wx * (row1[1] - row1[0]);
                field[size_t(y * width + x)] += top + wy * (bottom - top);
            }
        }
    }
    const float brightness = 128 + 40 * unit(random);
    const float contrast = 200 + 120 * unit(random);
    const float tint[3] = {1 + 0.2f * unit(random), 1 + 0.2f * unit(random), 1 + 0.2f * unit(random)};
    TBitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float grey = brightness + contrast * field[size_t(y * width + x)];
            for (int c = 0; c < 3; ++c)
                picture.Pixel(x, y)[c] = static_cast<uint8_t>(std::clamp(grey * tint[c], 0.0f, 255.0f));
        }
    return picture;
}

// The picture changed as a re-saved, edited copy is: a brightness step, pixel noise and a few rows and
// columns cropped.
void EditCopy(TBitmap& picture, std::mt19937& random)
{
    std::uniform_int_distribution<int> noise(-6, 6);
    const int brightness = std::uniform_int_distribution<int>(-12, 12)(random);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            for (int c = 0; c < 3; ++c)
                picture.Pixel(x, y)[c] =
                    static_cast<uint8_t>(std::clamp(picture.Pixel(x, y)[c] + brightness + noise(random), 0, 255));
    const int crop = std::uniform_int_distribution<int>(0, 2)(random);
    Crop(picture, TImageRect{crop, 0, picture.Width() - crop, picture.Height() - crop});
}

// The signatures and quick hashes the signature job gives the picture with the default variants. One
// picture in ten has a black border that auto-crop cuts away.
void BuildSignatures(TDImage& image, TBitmap loaded, bool bordered)
{
    if (bordered) {
        for (int y = 0; y < loaded.Height(); ++y)
            for (int x = 0; x < loaded.Width(); ++x)
                if (y < 6 || y >= loaded.Height() - 6)
                    std::fill_n(loaded.Pixel(x, y), 3, uint8_t(0));
    }
    BuildAutoCropSignature(image, loaded, Resample);
    BuildSquareSignatures(image, ResampleNearest(loaded, Resample, Resample), vmRotate90 | vmRotate180 | vmRotate270,
                          Resample);
}

// Pictures of 80 x 64 pixels; image i is built from seed i, a near copy from its source's seed, so the set
// is the same on any number of threads.
void FillNaturalFinder(TDFinder& finder, int count)
{
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<TDImage>(QStringLiteral("/bench/%1.jpg").arg(i), Resample, 1000, 1);
        image->Width = image->Height = 1000;
        finder.Images.push_back(std::move(image));
    }
    const auto build = [&](int first, int step) {
        for (int i = first; i < count; i += step) {
            std::mt19937 random(static_cast<unsigned>(i));
            const bool nearCopy = i % NearCopyEvery == NearCopyEvery - 1;
            const int seed = nearCopy ? static_cast<int>(random() % static_cast<unsigned>(i)) : i;
            TBitmap picture = FractalPicture(static_cast<uint64_t>(seed), 80, 64);
            if (nearCopy)
                EditCopy(picture, random);
            BuildSignatures(*finder.Images[static_cast<size_t>(i)], std::move(picture), seed % 10 == 3);
        }
    };
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(build, t, threads);
    for (auto& worker : workers)
        worker.join();
}

double ProcessorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

void RunComparePhase(benchmark::State& state, TDFinder& finder, TCompareList::TRoad road)
{
    const int count = static_cast<int>(finder.Images.size());
    TCompareOptions options;
    options.Threshold = SimilarityThreshold(95);
    const int threads = 2 * static_cast<int>(std::thread::hardware_concurrency());
    for (auto _ : state) {
        const double processorStart = ProcessorSeconds();
        const auto start = std::chrono::steady_clock::now();
        auto list = std::make_shared<const TCompareList>(finder.Images, options, road);
        state.counters["listSeconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["indexed"] = list->Indexed();
        state.counters["indexMiB"] = double(list->IndexBytes()) / (1 << 20);
        {
            TCompareStage stage(finder, list, false, threads, 3);
            for (int i = 0; i + 1 < count; ++i)
                stage.Queue(finder.Images[static_cast<size_t>(i)], i);
        }
        state.counters["cpuSeconds"] = ProcessorSeconds() - processorStart;
        benchmark::DoNotOptimize(finder.Groups.size());
    }
    const double pairs = double(count) * (count - 1) / 2;
    state.counters["pairs/s"] = benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["groups"] = double(finder.Groups.size());
    state.counters["grouped"] = double(finder.GroupedFileCount());
    state.counters["peakKiB/image"] = StatusKilobytes("VmHWM") / count;
}

// Argument 0: the images; argument 1: the road (0 chosen, 1 pair by pair, 2 indexed).
void BM_ComparePhaseNatural(benchmark::State& state)
{
    TDFinder finder;
    const auto start = std::chrono::steady_clock::now();
    FillNaturalFinder(finder, static_cast<int>(state.range(0)));
    state.counters["setSeconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RunComparePhase(state, finder, static_cast<TCompareList::TRoad>(state.range(1)));
}

// Argument 0: the images; argument 1: the road, as for the natural set.
void BM_ComparePhase(benchmark::State& state)
{
    TDFinder finder;
    FillFinder(finder, static_cast<int>(state.range(0)));
    RunComparePhase(state, finder, static_cast<TCompareList::TRoad>(state.range(1)));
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


// The index alone on one thread over the natural set: the time to find every image's candidates and the share
// of pairs they make up.
void BM_IndexOnly(benchmark::State& state)
{
    TDFinder finder;
    FillNaturalFinder(finder, static_cast<int>(state.range(0)));
    TCompareOptions options;
    options.Threshold = SimilarityThreshold(95);
    const TCompareList list(finder.Images, options, TCompareList::TRoad::Indexed);
    int64_t candidates = 0;
    for (auto _ : state) {
        std::vector<int32_t> found;
        for (int a = 0; a + 1 < list.Count(); ++a) {
            list.IndexedCandidates(*list.At(a), a, found);
            candidates += static_cast<int64_t>(found.size());
        }
    }
    state.counters["candidateShare"] = double(candidates) / (double(list.Count()) * (list.Count() - 1) / 2);
}

// The images of a folder (PELORIX_PHOTOS) whose signatures a scan stored in the cache "photos" of the cache
// folder PELORIX_PHOTO_CACHE at precision 1, e.g. after
//   XDG_CACHE_HOME=DIR/xdg XDG_CONFIG_HOME=DIR/xdg pelorix-cli --cache photos FOLDER
// with PELORIX_PHOTO_CACHE=DIR/xdg/Quarnel/PELRX. Prints the share of pairs the index hands to the
// comparer beside the share that matches.
void BM_PhotoSignatures(benchmark::State& state)
{
    const QString folder = qEnvironmentVariable("PELORIX_PHOTOS");
    const QString cacheFolder = qEnvironmentVariable("PELORIX_PHOTO_CACHE");
    TStorage storage;
    if (folder.isEmpty() || cacheFolder.isEmpty() || !storage.Create(cacheFolder, QStringLiteral("photos"), 1)) {
        state.SkipWithError("set PELORIX_PHOTOS and PELORIX_PHOTO_CACHE to a scanned folder and its cache folder");
        return;
    }
    std::vector<std::shared_ptr<TDImage>> images;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        auto image = std::make_shared<TDImage>(files.next(), Resample);
        image->Width = image->Height = 1000;
        for (int slot : Slots) {
            auto& signature = *image->SignatureSlot(slot);
            signature = std::make_unique<TSignature>(Resample);
            const THashImage* entry = storage.FindImage(image->FullName(), Resample, slot);
            if (entry && storage.ReadSignature(*entry, *signature))
                image->QuickHash[static_cast<size_t>(slot)] = entry->QuickHash;
            else
                signature.reset();
        }
        if (image->Signature)
            images.push_back(std::move(image));
    }
    TCompareOptions options;
    options.Threshold = SimilarityThreshold(static_cast<float>(state.range(0)));
    const TCompareList chosen(images, options);
    const TCompareList list(images, options, TCompareList::TRoad::Indexed);
    int64_t candidates = 0;
    int64_t matches = 0;
    for (auto _ : state) {
        std::vector<int32_t> found;
        for (int a = 0; a < list.Count(); ++a) {
            if (!list.Indexed())
                break;
            list.IndexedCandidates(*list.At(a), a, found);
            candidates += static_cast<int64_t>(found.size());
            for (int b = a + 1; b < list.Count(); ++b) {
                float d = 0;
                for (const TCompareList::TTry& attempt : list.Tries()) {
                    const TSignature* x = list.At(a)->SignatureOf(attempt.SlotA);
                    const TSignature* y = list.At(b)->SignatureOf(attempt.SlotB);
                    if (x && y)
                        d = std::max(d, x->Correlate(*y));
                }
                matches += ReachesThreshold(options.Threshold, d);
            }
        }
    }
    const double pairs = double(list.Count()) * (list.Count() - 1) / 2;
    state.counters["images"] = list.Count();
    state.counters["indexedWhenChosen"] = chosen.Indexed();
    state.counters["candidateShare"] = double(candidates) / pairs;
    state.counters["matchShare"] = double(matches) / pairs;
    // Auto-crop signatures that equal the main one (no border found), which the index leaves to the main slot.
    state.counters["autoCropCopyShare"] =
        double(std::count_if(images.begin(), images.end(),
                             [](const auto& image) {
                                 const TSignature* crop = image->SignatureOf(vtAutoCrop);
                                 return crop && std::equal(crop->Values(), crop->Values() + crop->Count(),
                                                           image->Signature->Values());
                             })) /
        double(images.size());
}

} // namespace

BENCHMARK(BM_PrefilterOnly)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ComparePhase)
    ->Args({20000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({500000, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ComparePhaseNatural)
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({100000, 0})
    ->Args({500000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_IndexOnly)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PhotoSignatures)->Arg(95)->Arg(90)->Arg(80)->Iterations(1);

BENCHMARK_MAIN();
