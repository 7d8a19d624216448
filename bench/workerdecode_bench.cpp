// The signature job's decode in the worker processes beside the same decode in-process, over a file set
// split between two threads as the scan's pool splits it (the threads share the program's workers, one per
// logical processor, each started with its first file). Inputs: bench/make_camera_set.sh (camera) and bench/make_imaging_data.sh (mixed: one
// picture per format group and the 12-MP JPEG). Each thread decodes its share to the 64 x 64 work bitmap,
// as a scan without a signature cache does; the files are in the page cache.
#include "imaging/imageprocessor.h"
#include "imaging/imagereader.h"
#include "imaging/workerdecode.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <cstring>
#include <filesystem>

namespace {

QString DataFolder(const char* name)
{
    std::filesystem::path source(__FILE__);
    if (source.is_relative())
        source = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / source;
    return QString::fromStdString((source.parent_path() / "data" / name).string());
}

QStringList SetFiles(const char* set)
{
    const bool camera = std::strcmp(set, "camera") == 0;
    const QDir dir(DataFolder(camera ? "camera" : ""));
    const QStringList patterns = camera ? QStringList{QStringLiteral("camera_*.jpg")}
                                        : QStringList{QStringLiteral("four.*"), QStringLiteral("camera12mp.jpg")};
    QStringList files;
    for (const QString& name : dir.entryList(patterns, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

using TLoad = TLoadResult (*)(const QString&, const TLoadOptions&, TBitmap&);

void ToWorkBitmap(benchmark::State& state, const char* set, TLoad load)
{
    const QStringList files = SetFiles(set);
    if (files.isEmpty()) {
        state.SkipWithError("missing input: run bench/make_camera_set.sh and bench/make_imaging_data.sh");
        return;
    }
    for (const QString& file : files) {
        QFile warm(file);
        if (warm.open(QIODevice::ReadOnly))
            warm.readAll();
    }
    TLoadOptions options;
    options.RequestedWidth = options.RequestedHeight = 64;
    options.AutoOrient = true;
    for (auto _ : state) {
        for (qsizetype i = state.thread_index(); i < files.size(); i += state.threads()) {
            TBitmap bitmap;
            if (!load(files[i], options, bitmap).Ok()) {
                state.SkipWithError("a file did not decode");
                break;
            }
            benchmark::DoNotOptimize(ResampleNearest(bitmap, 64, 64).Data());
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}

} // namespace

BENCHMARK_CAPTURE(ToWorkBitmap, camera_in_process, "camera", LoadImageFile)
    ->Threads(2)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ToWorkBitmap, camera_workers, "camera", DecodeImageFile)
    ->Threads(2)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ToWorkBitmap, mixed_in_process, "mixed", LoadImageFile)
    ->Threads(2)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ToWorkBitmap, mixed_workers, "mixed", DecodeImageFile)
    ->Threads(2)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
