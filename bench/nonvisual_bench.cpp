// Non-visual compare methods, whole scans through the scan thread on a warm file-system cache:
// - identical files over bench/data/identical (20,000 files, most of a unique size, 300 groups of equal
//   size: half identical, half differing only in the last byte);
// - EXIF dates over bench/data/exifdate (5,000 JPEGs of 640 x 480, header reading only).
// Generate the data first with bench/make_nonvisual_data.sh; bench/identical_vs_jdupes.sh runs the same
// identical-files scan beside `jdupes -r` and checks with strace that no file of a unique size is opened.
#include "discovery/findfile.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "store/settings.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct TScanResult
{
    size_t Groups = 0;
    size_t Files = 0;
};

TScanResult Scan(const QString& folder, int findMode, benchmark::State& state)
{
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TSettings settings;
    settings.FindMode = findMode;
    settings.Duration = 1;
    settings.EnableLog = false;
    TFindFile fileFinder;
    QStringList masks;
    settings.FillFileMasks(masks);
    fileFinder.SetFilters(masks);
    TDFinder finder;
    finder.Folders = {{QDir(folder).absolutePath() + QLatin1Char('/'), 0}};
    TDFinderThread thread(finder, settings, fileFinder, QString());
    thread.start();
    thread.wait();
    if (finder.Phase.load() != 3)
        state.SkipWithError("scan did not finish");
    return {finder.Groups.size(), finder.Images.size()};
}

void RunScan(benchmark::State& state, const char* data, int findMode, int files)
{
    const QString folder = QStringLiteral(PELORIX_BENCH_DATA "/") + QLatin1String(data);
    if (!QDir(folder).exists()) {
        state.SkipWithError("run bench/make_nonvisual_data.sh first");
        return;
    }
    TScanResult result;
    for (auto _ : state)
        result = Scan(folder, findMode, state);
    state.counters["groups"] = double(result.Groups);
    state.counters["grouped_files"] = double(result.Files);
    state.counters["files_per_s"] = benchmark::Counter(double(files), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_IdenticalFiles(benchmark::State& state)
{
    RunScan(state, "identical", 1, 20000);
}

void BM_ExifDate(benchmark::State& state)
{
    RunScan(state, "exifdate", 3, 5000);
}

} // namespace

BENCHMARK(BM_IdenticalFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExifDate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_MAIN();
