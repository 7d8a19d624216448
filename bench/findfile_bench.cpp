// Folder walk: a tree of 100,000 files of a few bytes in 1,000 folders (10 top folders with 99 subfolders
// each), listed by the file finder with the scan's JPEG masks and beside it by
// `find DIR -type f -printf '%s %T@\n'`, which also reads each file's size and time. The tree is generated
// once into bench/data/findfile/ (git-ignored). Both run on a warm file-system cache.
#include "base/direntry.h"
#include "discovery/findfile.h"

#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int TopFolders = 10;
constexpr int SubfoldersPerTop = 99;
constexpr int FilesPerFolder = 100;
constexpr int FileCount = TopFolders * (SubfoldersPerTop + 1) * FilesPerFolder;

namespace fs = std::filesystem;

void FillFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    for (int i = 0; i < FilesPerFolder; ++i)
        std::ofstream(folder / ("IMG_" + std::to_string(1000 + i) + ".jpg")) << "abc";
}

// The tree's root with a trailing "/", generated on first use.
const std::string& TreeRoot()
{
    static const std::string root = [] {
        const fs::path tree = fs::path(PELORIX_BENCH_DATA) / "findfile";
        const fs::path done = fs::path(PELORIX_BENCH_DATA) / "findfile.done";
        if (!fs::exists(done)) {
            fs::remove_all(tree);
            for (int top = 0; top < TopFolders; ++top) {
                const fs::path topFolder = tree / ("top" + std::to_string(top));
                FillFolder(topFolder);
                for (int sub = 0; sub < SubfoldersPerTop; ++sub)
                    FillFolder(topFolder / ("sub" + std::to_string(sub)));
            }
            std::ofstream(done) << FileCount;
        }
        return tree.string() + "/";
    }();
    return root;
}

void ConfigureFinder(TFindFile& finder)
{
    finder.Directory = QFile::decodeName(QByteArray::fromStdString(TreeRoot()));
    finder.Recurse = true;
    finder.SkipEmptyFiles = true;
    finder.Attributes.reset(ffSystem);
    finder.SetFilters({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpe"),
                       QStringLiteral("*.jif"), QStringLiteral("*.jfif"), QStringLiteral("*.png"),
                       QStringLiteral("*.gif"), QStringLiteral("*.tif"), QStringLiteral("*.tiff")});
}

// The scan's way: every file through the file event.
void BM_FindFileEvent(benchmark::State& state)
{
    TFindFile finder;
    ConfigureFinder(finder);
    int64_t found = 0;
    int64_t bytes = 0;
    finder.OnNewFileEvent = [&](const QString&, const TDirEntry& entry) {
        ++found;
        bytes += entry.Size;
    };
    for (auto _ : state) {
        found = 0;
        finder.Execute();
        benchmark::DoNotOptimize(bytes);
    }
    if (found != FileCount)
        state.SkipWithError("not every file was found");
    state.counters["files"] = double(found);
}

// The cache list's way: full paths collected in Files.
void BM_FindFileList(benchmark::State& state)
{
    TFindFile finder;
    ConfigureFinder(finder);
    for (auto _ : state) {
        finder.Execute();
        benchmark::DoNotOptimize(finder.Files.size());
    }
    if (finder.Files.size() != FileCount)
        state.SkipWithError("not every file was found");
}

void BM_FindCommand(benchmark::State& state)
{
    const std::string command = "find '" + TreeRoot() + "' -type f -printf '%s %T@\\n' > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("find failed");
    }
}

} // namespace

BENCHMARK(BM_FindFileEvent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindFileList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
