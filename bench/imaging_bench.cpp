// Decoding figures of the imaging layer. Inputs: bench/make_imaging_data.sh (into bench/data).
//  - JpegFloor: bare TurboJPEG tjDecompress2 of a 12-MP camera JPEG at 1/8 scale, file in memory.
//  - JpegToWorkBitmap: our road from the same bytes to the 64 x 64 work bitmap of the signature job
//    (reader at a requested 64 x 64 with EXIF orientation, then the exact nearest-neighbour step).
//  - QuickLoad: the same with the EXIF thumbnail allowed.
//  - ToWorkBitmap/<group>/<road>: a 4-MP picture per format group to the work bitmap, our road beside
//    the libraries' own (see below).
#include "imaging/imageprocessor.h"
#include "imaging/imagereader.h"

#include <turbojpeg.h>

#include <benchmark/benchmark.h>

#include <vips/vips8>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <filesystem>
#include <vector>

namespace {

// bench/data beside this source; a relative __FILE__ (ccache's base-dir rewriting) is relative to the
// build folder, the parent of this executable's folder.
QString DataFile(const char* name)
{
    std::filesystem::path source(__FILE__);
    if (source.is_relative())
        source = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / source;
    return QString::fromStdString((source.parent_path() / "data" / name).string());
}

QByteArray ReadData(const char* name, benchmark::State& state)
{
    QFile file(DataFile(name));
    if (!file.open(QIODevice::ReadOnly))
        state.SkipWithError("missing input: run bench/make_imaging_data.sh");
    return file.readAll();
}

void JpegFloor(benchmark::State& state)
{
    const QByteArray data = ReadData("camera12mp.jpg", state);
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> pixels(500 * 375 * 3 + 4096);
    const tjscalingfactor eighth{1, 8};
    for (auto _ : state) {
        int width = 0, height = 0, subsampling = 0, colourspace = 0;
        tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(data.constData()), data.size(), &width,
                            &height, &subsampling, &colourspace);
        const int w = TJSCALED(width, eighth);
        const int h = TJSCALED(height, eighth);
        pixels.resize(size_t(w) * h * 3);
        if (tjDecompress2(handle, reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
                          pixels.data(), w, 0, h, TJPF_RGB, TJFLAG_FASTDCT) != 0)
            state.SkipWithError(tjGetErrorStr2(handle));
        benchmark::DoNotOptimize(pixels.data());
    }
    tjDestroy(handle);
}
BENCHMARK(JpegFloor)->Unit(benchmark::kMillisecond);

void ToWorkBitmap(benchmark::State& state, const char* name, bool quickLoad)
{
    const QByteArray data = ReadData(name, state);
    TLoadOptions options;
    options.RequestedWidth = 64;
    options.RequestedHeight = 64;
    options.AutoOrient = true;
    options.UseExifThumbnail = quickLoad;
    for (auto _ : state) {
        TBitmap loaded;
        if (!LoadImageData(data, QStringLiteral("camera.jpg"), options, loaded).Ok())
            state.SkipWithError("decode failed");
        const TBitmap work = ResampleNearest(loaded, 64, 64);
        benchmark::DoNotOptimize(work.Data());
    }
}

void JpegToWorkBitmap(benchmark::State& state)
{
    ToWorkBitmap(state, "camera12mp.jpg", false);
}
BENCHMARK(JpegToWorkBitmap)->Unit(benchmark::kMillisecond);

void QuickLoad(benchmark::State& state)
{
    ToWorkBitmap(state, "camera12mp.jpg", true);
}
BENCHMARK(QuickLoad)->Unit(benchmark::kMillisecond);

// One format group's file to the 64 x 64 work bitmap of the signature job, by three roads:
//  - Ours: the reader at a requested 64 x 64 with EXIF orientation, then the exact nearest-neighbour step.
//  - Qt: QtGui's QImageReader, full decode to 24-bit, then the same nearest-neighbour step.
//  - Vips: libvips' thumbnail_buffer (shrink-on-load where the loader has it) to 64 x 64.
// A road that cannot read the file reports an error instead of a time.
struct TGroupFile
{
    const char* Group;
    const char* File;
    const char* QtFormat; // nullptr: QtGui here reads no such format
};

const TGroupFile GroupFiles[] = {
    {"JPEG", "four.jpg", "jpeg"},   {"GIF", "four.gif", "gif"},        {"PNG", "four.png", "png"},
    {"TIFF", "four.tif", nullptr},  {"JPEG2000", "four.jp2", nullptr}, {"Targa", "four.tga", nullptr},
    {"PCX", "four.pcx", nullptr},   {"BMP", "four.bmp", "bmp"},        {"WMF", "four.wmf", nullptr},
    {"EMF", "four.emf", nullptr},   {"ICO", "four.ico", "ico"},        {"CUR", "four.cur", "cur"},
    {"WBMP", "four.wbmp", nullptr}, {"PNM", "four.ppm", "ppm"},        {"PSD", "four.psd", nullptr},
    {"RAW", "four.dng", nullptr},   {"DICOM", "four.dcm", nullptr},    {"JPEGXR", "four.jxr", nullptr},
    {"WebP", "four.webp", nullptr}, {"HEIC", "four.heic", nullptr},    {"AVIF", "four.avif", nullptr},
};

void Ours(benchmark::State& state, const TGroupFile& group)
{
    const QByteArray data = ReadData(group.File, state);
    TLoadOptions options;
    options.RequestedWidth = 64;
    options.RequestedHeight = 64;
    options.AutoOrient = true;
    for (auto _ : state) {
        TBitmap loaded;
        if (!LoadImageData(data, QString::fromLatin1(group.File), options, loaded).Ok()) {
            state.SkipWithError("decode failed");
            break;
        }
        const TBitmap work = ResampleNearest(loaded, 64, 64);
        benchmark::DoNotOptimize(work.Data());
    }
}

void Qt(benchmark::State& state, const TGroupFile& group)
{
    QByteArray data = ReadData(group.File, state);
    if (!group.QtFormat) {
        state.SkipWithError("QtGui reads no such format here");
        return;
    }
    for (auto _ : state) {
        QBuffer buffer(&data);
        QImageReader reader(&buffer, group.QtFormat);
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB888);
        if (image.isNull()) {
            state.SkipWithError("decode failed");
            break;
        }
        TBitmap loaded(image.width(), image.height());
        for (int y = 0; y < image.height(); ++y)
            memcpy(loaded.Scanline(y), image.constScanLine(y), size_t(loaded.Stride()));
        const TBitmap work = ResampleNearest(loaded, 64, 64);
        benchmark::DoNotOptimize(work.Data());
    }
}

void Vips(benchmark::State& state, const TGroupFile& group)
{
    const QByteArray data = ReadData(group.File, state);
    VipsBlob* blob = vips_blob_new(nullptr, data.constData(), size_t(data.size()));
    for (auto _ : state) {
        try {
            vips::VImage image = vips::VImage::thumbnail_buffer(
                blob, 64, vips::VImage::option()->set("height", 64)->set("size", VIPS_SIZE_FORCE));
            size_t size = 0;
            void* pixels = image.write_to_memory(&size);
            benchmark::DoNotOptimize(pixels);
            g_free(pixels);
        } catch (const vips::VError& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    vips_area_unref(VIPS_AREA(blob));
}

const bool Registered = [] {
    VIPS_INIT("imaging_bench");
    vips_concurrency_set(1);
    vips_cache_set_max(0);
    for (const TGroupFile& group : GroupFiles) {
        for (const auto& [road, run] :
             {std::pair{"Ours", &Ours}, std::pair{"Qt", &Qt}, std::pair{"Vips", &Vips}}) {
            const std::string name = std::string("ToWorkBitmap/") + group.Group + "/" + road;
            benchmark::RegisterBenchmark(name.c_str(), run, group)->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
