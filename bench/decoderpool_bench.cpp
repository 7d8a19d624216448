// The scan's decode through the shared decoder workers beside independent decode threads (the same decode
// in-process, no worker), over the same files and with the same number of threads, alternately in one
// run, so that both meet the same load on a shared machine. Each thread decodes its share of the set to
// the 64 x 64 work bitmap, as a scan without a signature cache does; the files are in the page cache.
// Printed per road: wall time, processor time (this process and its workers), the cores that kept busy on
// average (processor time / wall time), the processor time per file, and how many workers ran. A third
// road, "bare", is the least these files cost: each read whole and handed to libpng or TurboJPEG with
// nothing of Pelorix around it; each round ends with the other roads' processor time a file beyond it.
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

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

std::vector<unsigned char> ReadWhole(const QString& path)
{
    std::vector<unsigned char> data;
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return data;
    unsigned char block[65536];
    for (ssize_t got; (got = read(file, block, sizeof(block))) > 0;)
        data.insert(data.end(), block, block + got);
    close(file);
    return data;
}

struct TMemory
{
    const std::vector<unsigned char>* Data;
    size_t At;
};

void ReadPngBytes(png_structp png, png_bytep out, size_t length)
{
    auto* memory = static_cast<TMemory*>(png_get_io_ptr(png));
    if (length > memory->Data->size() - memory->At)
        png_error(png, "cut short");
    std::memcpy(out, memory->Data->data() + memory->At, length);
    memory->At += length;
}

// libpng's plain road to 8-bit samples; rows must hold a pointer for each row of the picture.
bool BarePng(const std::vector<unsigned char>& data, std::vector<unsigned char>& pixels,
             std::vector<png_bytep>& rows)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    TMemory memory{&data, 0};
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &memory, ReadPngBytes);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_read_update_info(png, info);
        const size_t row = png_get_rowbytes(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        pixels.resize(row * height);
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = pixels.data() + y * row;
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
        ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

bool BareJpeg(tjhandle handle, const std::vector<unsigned char>& data, std::vector<unsigned char>& pixels)
{
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle, data.data(), data.size(), &width, &height, &subsampling, &colourspace) != 0)
        return false;
    pixels.resize(size_t(width) * height * 3);
    return tjDecompress2(handle, data.data(), data.size(), pixels.data(), width, 0, height, TJPF_RGB,
                         TJFLAG_FASTDCT) == 0;
}

TLoadResult BareDecode(const QString& path, const TLoadOptions&, TBitmap& bitmap)
{
    thread_local tjhandle jpeg = tjInitDecompress();
    thread_local std::vector<unsigned char> pixels;
    thread_local std::vector<png_bytep> rows;
    const std::vector<unsigned char> data = ReadWhole(path);
    const bool isPng = data.size() > 8 && png_sig_cmp(data.data(), 0, 8) == 0;
    TLoadResult result;
    if (isPng ? BarePng(data, pixels, rows) : BareJpeg(jpeg, data, pixels)) {
        result.Status = TLoadStatus::Ok;
        bitmap.Resize(1, 1);
    }
    return result;
}

// Processor time a file of one road; returned for the lines that set roads beside the bare decode.
double DecodeAll(const QStringList& files, int threads, TLoad load, const char* road)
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
                if (load == BareDecode)
                    continue;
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
    return cpu * 1000 / double(files.size());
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
        const double bare = DecodeAll(files, threads, BareDecode, "bare");
        const double inProcess = DecodeAll(files, threads, LoadImageFile, "in-process");
        const double workers = DecodeAll(files, threads, DecodeImageFile, "workers");
        std::printf("beyond the bare decode, cpu/file: in-process %.3f ms, workers %.3f ms\n", inProcess - bare,
                    workers - bare);
    }
    return 0;
}
