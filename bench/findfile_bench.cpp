// Folder walk: trees of 100,000 files in 1,000 folders (10 top folders with 99 subfolders each) and of
// 1,000,000 files in 10,000 folders (100 top folders with 99 subfolders each), 100 empty files a folder,
// listed by the file finder with the scan's JPEG masks and beside it by `find DIR -type f | wc -l` (which
// reads no file's facts) and by `find DIR -type f -printf '%s %T@\n'` (which, like the finder, reads each
// file's size and time). The argument of each benchmark is the file count. The trees are generated on first
// use into a temporary folder (TMPDIR or /tmp) and removed when the benchmark ends. Runs on a warm file-system
// cache unless PELORIX_BENCH_DROP_CACHES=1, which drops the kernel's dentry and inode caches before every
// iteration (root only; it slows everything else on the machine for a moment).
#include "base/direntry.h"
#include "discovery/findfile.h"

#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int SubfoldersPerTop = 99;
constexpr int FilesPerFolder = 100;

namespace fs = std::filesystem;

// The temporary folder holding every generated tree; removed with everything in it at exit.
class TTrees
{
public:
    ~TTrees()
    {
        if (!base.empty())
            fs::remove_all(base);
    }

    // The root of the tree of fileCount files, with a trailing "/".
    const std::string& Root(int fileCount)
    {
        std::string& root = roots[fileCount];
        if (root.empty())
            root = Generate(fileCount);
        return root;
    }

private:
    std::string Generate(int fileCount)
    {
        if (base.empty()) {
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/findfile_bench.XXXXXX";
            if (::mkdtemp(pattern.data()) == nullptr)
                std::abort();
            base = pattern;
        }
        const fs::path tree = fs::path(base) / std::to_string(fileCount);
        const int tops = fileCount / ((SubfoldersPerTop + 1) * FilesPerFolder);
        for (int top = 0; top < tops; ++top) {
            const fs::path topFolder = tree / ("top" + std::to_string(top));
            FillFolder(topFolder);
            for (int sub = 0; sub < SubfoldersPerTop; ++sub)
                FillFolder(topFolder / ("sub" + std::to_string(sub)));
        }
        return tree.string() + "/";
    }

    static void FillFolder(const fs::path& folder)
    {
        fs::create_directories(folder);
        for (int i = 0; i < FilesPerFolder; ++i) {
            const std::string path = (folder / ("IMG_" + std::to_string(1000 + i) + ".jpg")).string();
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0)
                std::abort();
            ::close(fd);
        }
    }

    std::string base;
    std::map<int, std::string> roots;
};

TTrees trees;

int FileCountOf(const benchmark::State& state)
{
    return int(state.range(0));
}

// Starts an iteration cold when asked to: the timer is paused while the caches are dropped.
void DropCachesIfAsked(benchmark::State& state)
{
    const char* drop = std::getenv("PELORIX_BENCH_DROP_CACHES");
    if (drop == nullptr || std::string(drop) != "1")
        return;
    state.PauseTiming();
    ::sync();
    std::ofstream("/proc/sys/vm/drop_caches") << "2";
    state.ResumeTiming();
}

// The scan's settings, except that empty files are reported: the trees hold only empty files, so that a
// million of them cost inodes and no data blocks; the finder stats each file either way.
void ConfigureFinder(TFindFile& finder, int fileCount)
{
    finder.Directory = QFile::decodeName(QByteArray::fromStdString(trees.Root(fileCount)));
    finder.Recurse = true;
    finder.SkipEmptyFiles = false;
    finder.Attributes.reset(ffSystem);
    finder.SetFilters({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpe"),
                       QStringLiteral("*.jif"), QStringLiteral("*.jfif"), QStringLiteral("*.png"),
                       QStringLiteral("*.gif"), QStringLiteral("*.tif"), QStringLiteral("*.tiff")});
}

// The scan's way: every file through the file event.
void BM_FindFileEvent(benchmark::State& state)
{
    const int fileCount = FileCountOf(state);
    TFindFile finder;
    ConfigureFinder(finder, fileCount);
    int64_t found = 0;
    int64_t times = 0;
    finder.OnNewFileEvent = [&](const QString&, const TDirEntry& entry) {
        ++found;
        times += entry.WriteTime;
    };
    for (auto _ : state) {
        DropCachesIfAsked(state);
        found = 0;
        finder.Execute();
        benchmark::DoNotOptimize(times);
    }
    if (found != fileCount)
        state.SkipWithError("not every file was found");
    state.counters["files"] = double(found);
}

// The cache list's way: full paths collected in Files.
void BM_FindFileList(benchmark::State& state)
{
    const int fileCount = FileCountOf(state);
    TFindFile finder;
    ConfigureFinder(finder, fileCount);
    for (auto _ : state) {
        DropCachesIfAsked(state);
        finder.Execute();
        benchmark::DoNotOptimize(finder.Files.size());
    }
    if (finder.Files.size() != fileCount)
        state.SkipWithError("not every file was found");
}

// Processor time (user + system) of the finished children, in seconds.
double ChildrenCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The command's own processor time goes to the counter child_cpu_ms (per iteration): the CPU column
// counts only this process.
void RunCommand(benchmark::State& state, const std::string& command)
{
    const double before = ChildrenCpuSeconds();
    for (auto _ : state) {
        DropCachesIfAsked(state);
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("find failed");
    }
    state.counters["child_cpu_ms"] =
        1000 * (ChildrenCpuSeconds() - before) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// Names only: the kind of each entry comes from the listing.
void BM_FindTypeF(benchmark::State& state)
{
    RunCommand(state, "find '" + trees.Root(FileCountOf(state)) + "' -type f | wc -l > /dev/null");
}

// Size and time of each file, as the finder reads them.
void BM_FindPrintf(benchmark::State& state)
{
    RunCommand(state, "find '" + trees.Root(FileCountOf(state)) + "' -type f -printf '%s %T@\\n' > /dev/null");
}

} // namespace

BENCHMARK(BM_FindFileEvent)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindFileList)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindTypeF)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindPrintf)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
