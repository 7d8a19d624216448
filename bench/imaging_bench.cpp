// Decoding figures of the imaging layer. Inputs: bench/make_imaging_data.sh (into bench/data).
//  - JpegFloor: bare TurboJPEG tjDecompress2 of a 12-MP camera JPEG at 1/8 scale, file in memory.
//  - JpegToWorkBitmap: our road from the same bytes to the 64 x 64 work bitmap of the signature job
//    (reader at a requested 64 x 64 with EXIF orientation, then the exact nearest-neighbour step).
//  - QuickLoad: the same with the EXIF thumbnail allowed.
//  - DecodeFormat/<group>: full-size decode of a 4-MP picture per format group.
#include "imaging/imageprocessor.h"
#include "imaging/imagereader.h"

#include <turbojpeg.h>

#include <benchmark/benchmark.h>

#include <QFile>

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

void DecodeFormat(benchmark::State& state, const char* name)
{
    const QByteArray data = ReadData(name, state);
    for (auto _ : state) {
        TBitmap bitmap;
        if (!LoadImageData(data, QString::fromLatin1(name), TLoadOptions{}, bitmap).Ok())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(bitmap.Data());
    }
}

} // namespace

BENCHMARK_CAPTURE(DecodeFormat, JPEG, "four.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, PNG, "four.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, GIF, "four.gif")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, TIFF, "four.tif")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, JPEG2000, "four.jp2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, Targa, "four.tga")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, PCX, "four.pcx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, BMP, "four.bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, PNM, "four.ppm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, PSD, "four.psd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, WebP, "four.webp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, HEIC, "four.heic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, AVIF, "four.avif")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, JPEGXR, "four.jxr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFormat, DICOM, "four.dcm")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
