// What each file's decode holds at its peak, as the scan decodes it (to the 64 x 64 work bitmap, turned
// upright). Every file is decoded in a process forked for it from one that has started the decoders, with
// the heap settings of a decoder worker, once to set up its library and then again, measured: the growth
// of the resident size from before that decode to its high-water mark (VmHWM - VmRSS), and the processor
// time it took.
// Usage: decodepeak_bench FILE|FOLDER...   One line a file, then the largest and mean per file type.
// Inputs: bench/make_mixed_set.sh (its fifty masters in bench/data/mixed-masters) or any pictures.
#include "procstatus.h"

#include "imaging/imagereader.h"
#include "imaging/vipscodec.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct TPeak
{
    double Kilobytes = 0;
    double Milliseconds = 0;
};

// The worker's road: the file reaches it as an open descriptor.
bool DecodeAsWorker(const QString& path, const TLoadOptions& options, TBitmap& bitmap)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool ok = LoadImageDescriptor(descriptor, path, options, bitmap).Ok();
    close(descriptor);
    return ok;
}

void ResetHighWaterMark()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double ProcessorMilliseconds()
{
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    return double(self.ru_utime.tv_sec + self.ru_stime.tv_sec) * 1e3 +
           double(self.ru_utime.tv_usec + self.ru_stime.tv_usec) / 1e3;
}

// Decodes the file in a child; false when the child failed.
bool MeasureDecode(const QString& path, TPeak& peak)
{
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        TLoadOptions options;
        options.RequestedWidth = options.RequestedHeight = 64;
        options.AutoOrient = true;
        TBitmap bitmap;
        // The first decode of a format sets up its library (what a worker pays once); the second is measured,
        // with what the first left free in the heap given back and the high-water mark reset.
        DecodeAsWorker(path, options, bitmap);
        bitmap.Clear();
        malloc_trim(0);
        ResetHighWaterMark();
        const double before = StatusKilobytes("VmRSS");
        const double started = ProcessorMilliseconds();
        const bool ok = DecodeAsWorker(path, options, bitmap);
        TPeak measured{StatusKilobytes("VmHWM") - before, ProcessorMilliseconds() - started};
        const bool written = write(ends[1], &measured, sizeof(measured)) == sizeof(measured);
        _exit(ok && written ? 0 : 1);
    }
    close(ends[1]);
    const bool read = child > 0 && ::read(ends[0], &peak, sizeof(peak)) == sizeof(peak);
    close(ends[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QStringList FilesOf(const QStringList& arguments)
{
    QStringList files;
    for (const QString& argument : arguments) {
        if (!QFileInfo(argument).isDir()) {
            files << argument;
            continue;
        }
        QDirIterator it(argument, QDir::Files, QDirIterator::Subdirectories);
        QStringList found;
        while (it.hasNext())
            found << it.next();
        found.sort();
        files << found;
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A decoder worker's heap (pelorix-decoder): one arena, blocks from 4 MiB mapped apart.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    StartVips();
    struct TSum
    {
        double LargestKb = 0, KbSum = 0, MsSum = 0;
        int Count = 0;
    };
    std::map<QString, TSum> byType;
    for (const QString& path : FilesOf(app.arguments().mid(1))) {
        TPeak peak;
        if (!MeasureDecode(path, peak)) {
            std::printf("%-40s failed\n", qPrintable(QFileInfo(path).fileName()));
            continue;
        }
        std::printf("%-40s %8.1f MiB %8.1f ms\n", qPrintable(QFileInfo(path).fileName()), peak.Kilobytes / 1024,
                    peak.Milliseconds);
        TSum& sum = byType[QFileInfo(path).suffix().toLower()];
        sum.LargestKb = std::max(sum.LargestKb, peak.Kilobytes);
        sum.KbSum += peak.Kilobytes;
        sum.MsSum += peak.Milliseconds;
        ++sum.Count;
    }
    std::printf("%-6s %6s %14s %14s %14s\n", "type", "files", "largest MiB", "mean MiB", "mean cpu ms");
    for (const auto& [type, sum] : byType)
        std::printf("%-6s %6d %14.1f %14.1f %14.1f\n", qPrintable(type), sum.Count, sum.LargestKb / 1024,
                    sum.KbSum / 1024 / sum.Count, sum.MsSum / sum.Count);
    return 0;
}
