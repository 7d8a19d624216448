// The scan's decode through the shared decoder workers beside independent decode threads (the same decode
// in-process, no worker), over the same files and with the same number of threads, alternately in one
// run, so that both meet the same load on a shared machine. Each thread decodes its share of the set to
// the 64 x 64 work bitmap, as a scan without a signature cache does; the files are in the page cache.
// Printed per road: wall time, processor time (this process and its workers), the cores that kept busy on
// average (processor time / wall time), the processor time per file, and how many workers ran.
// Usage: decoderpool_bench [--threads N] [--rounds R] FOLDER   (default: one thread per processor, 2 rounds)
// Inputs: bench/make_mixed_set.sh (bench/data/mixed) or any folder of pictures; the 10,000 small PNGs
// of the per-file figure come from bench/make_small_set.sh.
#include "imaging/decoderpool.h"
#include "imaging/imageprocessor.h"
#include "imaging/imagereader.h"
#include "imaging/workerdecode.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using TLoad = TLoadResult (*)(const QString&, const TLoadOptions&, TBitmap&);

// The /proc stat fields after the command name (state ppid ...) of each running descendant of this
// process: the decoders' fork server (a child) and the workers it forked (grandchildren).
std::vector<QList<QByteArray>> DescendantStatFields()
{
    std::map<QByteArray, std::vector<std::pair<QByteArray, QList<QByteArray>>>> byParent;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString folder = processes.next();
        QFile stat(folder + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            byParent[fields[1]].emplace_back(QFileInfo(folder).fileName().toLatin1(), std::move(fields));
    }
    std::vector<QList<QByteArray>> descendants;
    std::vector<QByteArray> parents{QByteArray::number(getpid())};
    while (!parents.empty()) {
        const QByteArray parent = parents.back();
        parents.pop_back();
        for (auto& [pid, fields] : byParent[parent]) {
            parents.push_back(pid);
            descendants.push_back(fields);
        }
    }
    return descendants;
}

// Processor seconds of this process and of its running descendants (the decoder workers and their server).
double ProcessorSeconds()
{
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    double seconds = double(self.ru_utime.tv_sec + self.ru_stime.tv_sec) +
                     double(self.ru_utime.tv_usec + self.ru_stime.tv_usec) / 1e6;
    const long ticks = sysconf(_SC_CLK_TCK);
    for (const QList<QByteArray>& fields : DescendantStatFields()) {
        // utime and stime are the 12th and 13th fields after the name.
        if (fields.size() > 12)
            seconds += double(fields[11].toLongLong() + fields[12].toLongLong()) / double(ticks);
    }
    return seconds;
}

// The running workers: descendants that are not the server, this process's child.
int WorkerCount()
{
    const QByteArray self = QByteArray::number(getpid());
    const std::vector<QList<QByteArray>> descendants = DescendantStatFields();
    return int(std::count_if(descendants.begin(), descendants.end(),
                             [&self](const QList<QByteArray>& fields) { return fields[1] != self; }));
}

void DecodeAll(const QStringList& files, int threads, TLoad load, const char* road)
{
    TLoadOptions options;
    options.RequestedWidth = options.RequestedHeight = 64;
    options.AutoOrient = true;
    std::atomic<qsizetype> next{0};
    std::atomic<int> failed{0};
    const double cpuBefore = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (qsizetype i = next++; i < files.size(); i = next++) {
                TBitmap bitmap;
                if (!load(files[i], options, bitmap).Ok()) {
                    ++failed;
                    continue;
                }
                const TBitmap square = ResampleNearest(bitmap, 64, 64);
                if (square.IsEmpty())
                    ++failed;
            }
        });
    }
    for (std::thread& thread : pool)
        thread.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ProcessorSeconds() - cpuBefore;
    std::printf("%-12s %6lld files  wall %7.2f s  cpu %7.2f s  cores busy %5.2f  cpu/file %7.3f ms  failed %d",
                road, static_cast<long long>(files.size()), wall, cpu, cpu / wall, cpu * 1000 / double(files.size()),
                failed.load());
    if (load == DecodeImageFile)
        std::printf("  workers %d", WorkerCount());
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int threads = QThread::idealThreadCount();
    int rounds = 2;
    QString folder;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--threads") && i + 1 < arguments.size())
            threads = arguments[++i].toInt();
        else if (arguments[i] == QStringLiteral("--rounds") && i + 1 < arguments.size())
            rounds = arguments[++i].toInt();
        else
            folder = arguments[i];
    }
    QStringList files;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
    files.sort();
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: decoderpool_bench [--threads N] [--rounds R] FOLDER (no pictures found)\n");
        return 1;
    }
    for (const QString& file : files) {
        QFile warm(file);
        if (warm.open(QIODevice::ReadOnly))
            warm.readAll();
    }
    std::printf("%d threads, %d processors for this process\n", threads, QThread::idealThreadCount());
    for (int round = 0; round < rounds; ++round) {
        DecodeAll(files, threads, LoadImageFile, "in-process");
        DecodeAll(files, threads, DecodeImageFile, "workers");
    }
    return 0;
}
