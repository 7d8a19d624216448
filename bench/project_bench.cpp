// Saving and loading a project of 100,000 images in 20,000 groups of five. Besides the time, each benchmark
// reports the peak resident memory of the process (VmHWM) and how far the operation raised it above the
// memory held before it ran.
#include "engine/dfinder.h"
#include "store/project.h"

#include "procstatus.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr int ImageCount = 100000;
constexpr int GroupSize = 5;
constexpr int Resample = 64;

// Lowers the peak to the current resident size, so that VmHWM afterwards is the peak of what follows.
void ResetPeakMemory()
{
    // The temporary stream is closed at the end of this statement, so the value has reached the
    // kernel before the function returns.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Call it after ResetPeakMemory, or the peak may date from the setup. Inputs are in kilobytes: a
// peak of 307200 over 204800 held before gives 300 and a rise of 100.
void ReportMemory(benchmark::State& state, double residentBefore)
{
    const double peak = StatusKilobytes("VmHWM");
    state.counters["VmHWM_MB"] = peak / 1024;
    state.counters["PeakRise_MB"] = (peak - residentBefore) / 1024;
}

// Builds the same records on every call. Image 7, for example, lies in "Holiday 2007" as
// IMG_000007.JPG, has check state 1 and belongs to the second group.
void FillFinder(TDFinder& finder)
{
    for (int i = 0; i < ImageCount; ++i) {
        if (i % GroupSize == 0)
            finder.NewGroup();
        const QString path = QStringLiteral("/home/ann/Pictures/Holiday %1/Camera & Phone/IMG_%2.JPG")
                                 .arg(2000 + i % 25)
                                 .arg(i, 6, 10, QLatin1Char('0'));
        auto image = std::make_shared<TDImage>(path, Resample, 1000000 + i, 133000000000000000 + i);
        image->Width = 4000;
        image->Height = 3000;
        image->CheckState = i % 3;
        // The first image of a group gets 1.0 and the others stay below it: image 7 gets 0.957,
        // and the highest, at i % 50 = 49, gets 0.999.
        image->Similarity = i % GroupSize == 0 ? 1.0f : 0.95f + float(i % 50) / 1000;
        image->CreationTime = 132000000000000000 + i;
        image->AccessTime = 134000000000000000 + i;
        image->Group.store(finder.Groups.back().get());
        finder.Groups.back()->Append(image.get());
        finder.Images.push_back(std::move(image));
    }
    finder.Folders = {{QStringLiteral("/home/ann/Pictures/"), 0}};
}

// Created on the first call and removed with its contents at process exit, so both benchmarks
// write to the same folder.
QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

QString ProjectPath()
{
    return Folder().filePath(QStringLiteral("bench.pelrx"));
}

void BM_SaveProject(benchmark::State& state)
{
    TDFinder finder;
    FillFinder(finder);
    TProject project;
    project.FileName = ProjectPath();
    // Read once the finder is filled, so the reported rise covers the saving and not the images
    // themselves.
    const double before = StatusKilobytes("VmRSS");
    ResetPeakMemory();
    for (auto _ : state) {
        QString error;
        if (!project.Save(finder, error))
            state.SkipWithError(error.toStdString().c_str());
    }
    ReportMemory(state, before);
    state.counters["FileSize_MB"] = double(QFile(ProjectPath()).size()) / (1024 * 1024);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadProject(benchmark::State& state)
{
    {
        // Writes its own project file, so this benchmark also works when run alone. The block
        // frees the filled finder before the baseline is read; blocks the allocator keeps still
        // count as resident and can make the rise look smaller.
        TDFinder finder;
        FillFinder(finder);
        TProject project;
        QString error;
        if (!project.SaveAs(ProjectPath(), finder, error))
            state.SkipWithError(error.toStdString().c_str());
    }
    const double before = StatusKilobytes("VmRSS");
    ResetPeakMemory();
    for (auto _ : state) {
        auto finder = std::make_unique<TDFinder>();
        TProject project;
        QString error;
        if (!project.Load(ProjectPath(), *finder, Resample, error))
            state.SkipWithError(error.toStdString().c_str());
        benchmark::DoNotOptimize(finder->Images.size());
        // Freeing the images is left out of the time, and doing it in each iteration keeps two
        // loaded projects from overlapping and doubling the peak.
        state.PauseTiming();
        finder.reset();
        state.ResumeTiming();
    }
    ReportMemory(state, before);
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
