// Warm re-scan: a visual scan of a folder whose every signature is in the cache, timed phase by phase.
// The set comes from bench/make_rescan_set.py (default bench/data/rescan); the cache lives beside it in
// SET.cache/ and is filled by one cold scan when it is missing (or with --refill). Each run prints the
// wall and processor time (user + system, all threads) of listing and of reading the cache, and both per
// file. The compare, which grows with the square of the file count and has compare_bench of its own, is cut
// short by stopping the scan when it starts, unless --compare is given.
//
// With --decisions N the scans honour N "not a duplicate" decisions, each on two files of the set (kept in a
// database of their own), so that reading the decisions once a scan and finding the decided files among the
// set's shows in the read time beside runs without them.
//
// Usage: rescan_bench [--set DIR] [--runs N] [--refill] [--compare] [--decisions N]
#include "discovery/findfile.h"
#include "engine/decidedpairs.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "engine/scanstate.h"
#include "model/dimage.h"
#include "procstatus.h"
#include "store/decisionstore.h"
#include "store/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

namespace {

struct TMoment
{
    double Wall = 0;
    double Cpu = 0;
};

TMoment Now()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double>(wall).count(), double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9};
}

// The moments a scan entered preprocessing, entered comparing and ended.
struct TPhases
{
    TMoment Start, Reading, Comparing, End;
    int Files = 0;
    int Grouped = 0;
    // Resident memory the scan added: when the compare starts (every image with its signatures, the cache
    // closed), and what it still holds when it has ended.
    double ComparingKiB = 0;
    double EndKiB = 0;
};

TPhases Scan(const TSettings& settings, const QString& folder, bool compare, const QString& decisions)
{
    TDFinder finder;
    finder.Folders.push_back({folder, 0});
    finder.DecisionsFile = decisions;
    TFindFile fileFinder;
    QStringList masks;
    settings.FillFileMasks(masks);
    fileFinder.SetFilters(masks);
    TDFinderThread scan(finder, settings, fileFinder, settings.CacheName);
    TPhases phases;
    const double residentBefore = StatusKilobytes("VmRSS");
    phases.Start = Now();
    scan.start();
    // Polled every millisecond: fine enough to place a phase boundary, rare enough to cost nothing.
    while (!scan.isFinished()) {
        const int phase = finder.Phase.load();
        if (phase >= 1 && phases.Reading.Wall == 0) {
            phases.Reading = Now();
            phases.Files = finder.Total.load();
        }
        if (phase >= 2 && phases.Comparing.Wall == 0) {
            phases.Comparing = Now();
            phases.ComparingKiB = StatusKilobytes("VmRSS") - residentBefore;
            if (!compare)
                scan.Stop();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    scan.wait();
    phases.End = Now();
    if (phases.Comparing.Wall == 0)
        phases.Comparing = phases.End;
    phases.Grouped = int(finder.Images.size());
    phases.EndKiB = StatusKilobytes("VmRSS") - residentBefore;
    return phases;
}

void Print(const char* name, const TPhases& p)
{
    const double files = std::max(1, p.Files);
    const auto span = [](const TMoment& a, const TMoment& b) { return TMoment{b.Wall - a.Wall, b.Cpu - a.Cpu}; };
    const TMoment list = span(p.Start, p.Reading);
    const TMoment read = span(p.Reading, p.Comparing);
    const TMoment before = span(p.Start, p.Comparing);
    const TMoment compare = span(p.Comparing, p.End);
    std::printf("%-6s %7d files  list %6.2f s (cpu %6.2f)  read %6.2f s (cpu %6.2f)  list+read %6.1f us/file "
                "(cpu %6.1f)  compare %6.2f s (cpu %6.2f)  grouped %d\n"
                "       memory at compare start %.2f KiB a file, at the end %.0f MiB\n",
                name, p.Files, list.Wall, list.Cpu, read.Wall, read.Cpu, 1e6 * before.Wall / files,
                1e6 * before.Cpu / files, compare.Wall, compare.Cpu, p.Grouped,
                p.ComparingKiB / files, p.EndKiB / 1024);
    std::fflush(stdout);
}

// Decisions on pairs of files spread over the set: the 1st and 2nd, the 1st and 2nd after a stride, and so on.
bool MakeDecisions(const QString& folder, int count, const QString& file)
{
    QStringList files;
    QDirIterator walk(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
    files.sort();
    const int stride = std::max<int>(2, int(files.size()) / std::max(1, count));
    TDecisionStore store(file);
    for (int i = 0; i < count && i * stride + 1 < files.size(); ++i) {
        TDImage a(files[i * stride], 8);
        TDImage b(files[i * stride + 1], 8);
        QString error;
        if (!TDecidedPairs::Record(store, {&a, &b}, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QString set = QStringLiteral(PELORIX_BENCH_DATA "/rescan");
    int runs = 2;
    bool refill = false;
    bool compare = false;
    int decisionCount = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--set") == 0 && i + 1 < argc)
            set = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--refill") == 0)
            refill = true;
        else if (std::strcmp(argv[i], "--compare") == 0)
            compare = true;
        else if (std::strcmp(argv[i], "--decisions") == 0 && i + 1 < argc)
            decisionCount = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: rescan_bench [--set DIR] [--runs N] [--refill] [--compare] [--decisions N]\n");
            return 2;
        }
    }
    const QDir setDir(set);
    if (!setDir.exists()) {
        std::fprintf(stderr, "no set in %s: run bench/make_rescan_set.py %s\n", qPrintable(set), qPrintable(set));
        return 1;
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    TSettings settings;
    settings.CacheFolder = setDir.absolutePath() + QStringLiteral(".cache/");
    settings.CacheName = QStringLiteral("rescan");
    settings.Recurse = true;
    const QString folder = setDir.absolutePath() + QLatin1Char('/');

    const QString index =
        settings.CacheFolder + settings.CacheName + QLatin1Char('_') + QString::number(settings.PrecisionLevel) +
        QStringLiteral(".idx");
    if (refill || !QFile::exists(index)) {
        QDir(settings.CacheFolder).removeRecursively();
        Print("cold", Scan(settings, folder, compare, QString()));
    }
    QString decisions;
    if (decisionCount > 0) {
        decisions = config.filePath(QStringLiteral("pelorix.sqlite"));
        if (!MakeDecisions(folder, decisionCount, decisions))
            return 1;
    }
    for (int run = 0; run < runs; ++run)
        Print(decisions.isEmpty() ? "warm" : "warm+d", Scan(settings, folder, compare, decisions));
    return ScanState().CorruptImages.isEmpty() ? 0 : 1;
}
