// Decoding figures of the imaging layer. Inputs: bench/make_imaging_data.sh (into bench/data).
// CPU times are the whole process's (libheif and libvips decode on threads of their own).
//  - JpegFloor: bare TurboJPEG tjDecompress2 of a 12-MP camera JPEG at 1/8 scale, file in memory.
//  - JpegToWorkBitmap: our road from the same bytes to the 64 x 64 work bitmap of the signature job
//    (reader at a requested 64 x 64 with EXIF orientation, then the exact nearest-neighbour step).
//  - QuickLoad: the same with the EXIF thumbnail allowed.
//  - ToWorkBitmap/<group>/<road>: a 4-MP picture per format group to the work bitmap, our road beside
//    the libraries' own (see below).
//  - Floor/<group>: the least a library here does for the same job, for WebP, HEIC, AVIF, BMP, ICO and
//    CUR (see below).
//  - QuickLoad/<file>/<road>: a HEIC and an AVIF with an embedded thumbnail, our road with QuickLoad
//    beside libheif's decode of the thumbnail.
#include "imaging/imageprocessor.h"
#include "imaging/imagereader.h"

#include <libheif/heif.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <benchmark/benchmark.h>

#include <vips/vips8>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstring>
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
BENCHMARK(JpegFloor)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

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
BENCHMARK(JpegToWorkBitmap)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void QuickLoad(benchmark::State& state)
{
    ToWorkBitmap(state, "camera12mp.jpg", true);
}
BENCHMARK(QuickLoad)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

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

// The floor of a group: its library's own least road to a bitmap the work bitmap can be sampled from,
// with no conversion, copy or box shrink of ours after it (only the 64 x 64 nearest-neighbour sample):
//  - WebP: libwebp's scaled decode straight to the size our road asks for.
//  - HEIC, AVIF: libheif's decode of the primary picture to interleaved RGB (1.15 has no scaled decode;
//    the embedded thumbnail is the QuickLoad row).
//  - BMP, ICO, CUR: QtGui's reader to its own QImage, sampled in place.
void SampleNearest(const uint8_t* pixels, int width, int height, size_t stride, int bytesPerPixel)
{
    TBitmap work(64, 64);
    for (int y = 0; y < 64; ++y) {
        const uint8_t* row = pixels + size_t(y * height / 64) * stride;
        uint8_t* out = work.Scanline(y);
        for (int x = 0; x < 64; ++x)
            memcpy(out + 3 * x, row + size_t(x * width / 64) * bytesPerPixel, 3);
    }
    benchmark::DoNotOptimize(work.Data());
}

void WebPFloor(benchmark::State& state, const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    for (auto _ : state) {
        WebPDecoderConfig config;
        WebPInitDecoderConfig(&config);
        WebPGetFeatures(bytes, size_t(data.size()), &config.input);
        const int factor = std::max(1, std::min(config.input.width / 64, config.input.height / 64));
        config.options.use_scaling = 1;
        config.options.scaled_width = config.input.width / factor;
        config.options.scaled_height = config.input.height / factor;
        config.output.colorspace = MODE_RGB;
        if (WebPDecode(bytes, size_t(data.size()), &config) != VP8_STATUS_OK) {
            state.SkipWithError("decode failed");
            break;
        }
        const WebPRGBABuffer& rgb = config.output.u.RGBA;
        SampleNearest(rgb.rgba, config.output.width, config.output.height, size_t(rgb.stride), 3);
        WebPFreeDecBuffer(&config.output);
    }
}

void HeifFloor(benchmark::State& state, const QByteArray& data, bool thumbnail)
{
    for (auto _ : state) {
        heif_context* context = heif_context_alloc();
        heif_image_handle* handle = nullptr;
        heif_image* image = nullptr;
        heif_item_id thumbnailId = 0;
        bool ok = heif_context_read_from_memory_without_copy(context, data.constData(), size_t(data.size()),
                                                             nullptr).code == heif_error_Ok &&
                  heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok;
        if (ok && thumbnail) {
            heif_image_handle* small = nullptr;
            ok = heif_image_handle_get_list_of_thumbnail_IDs(handle, &thumbnailId, 1) == 1 &&
                 heif_image_handle_get_thumbnail(handle, thumbnailId, &small).code == heif_error_Ok;
            heif_image_handle_release(handle);
            handle = small;
        }
        ok = ok && heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr)
                           .code == heif_error_Ok;
        if (ok) {
            int stride = 0;
            const uint8_t* pixels = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
            SampleNearest(pixels, heif_image_get_width(image, heif_channel_interleaved),
                          heif_image_get_height(image, heif_channel_interleaved), size_t(stride), 3);
        }
        heif_image_release(image);
        heif_image_handle_release(handle);
        heif_context_free(context);
        if (!ok) {
            state.SkipWithError(thumbnail ? "no thumbnail" : "decode failed");
            break;
        }
    }
}

void QtFloor(benchmark::State& state, QByteArray data, const char* format)
{
    for (auto _ : state) {
        QBuffer buffer(&data);
        QImageReader reader(&buffer, format);
        const QImage image = reader.read();
        if (image.isNull() || image.depth() != 32) {
            state.SkipWithError("decode failed");
            break;
        }
        SampleNearest(image.constBits(), image.width(), image.height(), size_t(image.bytesPerLine()), 4);
    }
}

void Floor(benchmark::State& state, const TGroupFile& group)
{
    const QByteArray data = ReadData(group.File, state);
    const std::string name = group.Group;
    if (name == "WebP")
        WebPFloor(state, data);
    else if (name == "HEIC" || name == "AVIF")
        HeifFloor(state, data, false);
    else
        QtFloor(state, data, group.QtFormat);
}

const char* const FloorGroups[] = {"WebP", "HEIC", "AVIF", "BMP", "ICO", "CUR"};

// The HEIC and AVIF groups with QuickLoad: our road and libheif's decode of the embedded thumbnail.
void ThumbnailOurs(benchmark::State& state, const char* file)
{
    const QByteArray data = ReadData(file, state);
    TLoadOptions options;
    options.RequestedWidth = 64;
    options.RequestedHeight = 64;
    options.AutoOrient = true;
    options.UseExifThumbnail = true;
    for (auto _ : state) {
        TBitmap loaded;
        if (!LoadImageData(data, QString::fromLatin1(file), options, loaded).Ok()) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(ResampleNearest(loaded, 64, 64).Data());
    }
}

void ThumbnailFloor(benchmark::State& state, const char* file)
{
    HeifFloor(state, ReadData(file, state), true);
}

const bool Registered = [] {
    VIPS_INIT("imaging_bench");
    vips_concurrency_set(1);
    vips_cache_set_max(0);
    for (const TGroupFile& group : GroupFiles) {
        for (const auto& [road, run] :
             {std::pair{"Ours", &Ours}, std::pair{"Qt", &Qt}, std::pair{"Vips", &Vips}}) {
            const std::string name = std::string("ToWorkBitmap/") + group.Group + "/" + road;
            benchmark::RegisterBenchmark(name.c_str(), run, group)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
        }
        for (const char* floorGroup : FloorGroups)
            if (std::string(floorGroup) == group.Group)
                benchmark::RegisterBenchmark((std::string("Floor/") + group.Group).c_str(), Floor, group)
                    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
    }
    for (const char* file : {"four_thumb.heic", "four_thumb.avif"}) {
        benchmark::RegisterBenchmark((std::string("QuickLoad/") + file + "/Ours").c_str(), ThumbnailOurs, file)
            ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("QuickLoad/") + file + "/Floor").c_str(), ThumbnailFloor, file)
            ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
