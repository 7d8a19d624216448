#include "engine/resampler.h"

#include "base/direntry.h"
#include "base/log.h"
#include "engine/dfinder.h"
#include "engine/scanstate.h"
#include "engine/signature.h"
#include "imaging/bitmap.h"
#include "imaging/decodecancel.h"
#include "imaging/imagefile.h"
#include "imaging/imageprocessor.h"
#include "imaging/workerdecode.h"
#include "store/storage.h"

#include <QFile>

#include <vector>

namespace {

constexpr int BorderTolerance = 35;
// Letterbox bars of a raw preview are cut when both lie at least this many rows inside the picture.
constexpr int LetterboxMargin = 5;

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

TQuickHash QuickHashOf(const TBitmap& square)
{
    TBitmap quick = ResampleNearest(square, QuickBitmapSize, QuickBitmapSize);
    ConvertToGrey(quick);
    return ComputeQuickHash(quick.Data(), quick.Stride());
}

// Every signature slot, in the order the cache stores them.
constexpr int SignatureCodes[] = {vtMain, vtRotate90, vtRotate180, vtRotate270, vtFlipH, vtFlipV, vtAutoCrop};

// A record of the same file for the job to build into: names, size and times, nothing else.
std::unique_ptr<TDImage> WorkRecordOf(const TDImage& image, int resampleSize)
{
    TDirEntry entry;
    entry.Name = image.FileName;
    entry.Size = image.FileSize;
    entry.WriteTime = image.FileTime;
    auto work = std::make_unique<TDImage>(image.Path, entry, resampleSize);
    work->IsRaw = image.IsRaw;
    return work;
}

} // namespace

TResampler::TResampler(TDFinder& finder, std::shared_ptr<TDImage> image, uint16_t variants,
                       const TResampleOptions& options)
    : finder(finder), Image(std::move(image)), Work(WorkRecordOf(*Image, options.Size)), Variants(variants),
      options(options), stage(ScanState().Stage())
{
    {
        const std::lock_guard<std::mutex> lock(ScanState().CacheLock);
        cacheGeneration = ScanState().CacheGeneration;
    }
    if (!PreRead()) {
        LogLine(QStringLiteral("*** ERROR Loading (Access denied) *** ") + Quoted(Work->FullName()));
        ScanState().AddAccessDenied(Work->FullName());
        Image.reset();
        return;
    }
    checkState = static_cast<uint8_t>(finder.FolderHasFlag(Work->Path, ffSelfScanDisabled));
    folderIndex = finder.FolderIndexOf(Work->FullName());
}

TResampler::~TResampler() = default;

// Reads the whole file once so that it sits in the system's cache when a worker decodes it. A file
// that is plainly no image stops after its first block; the decode then refuses it as corrupt.
bool TResampler::PreRead()
{
    QFile file(Work->FullName());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString message;
    return ReadImageFile(file, Work->FullName(), nullptr, message) != TImageFileRead::Unreadable;
}

void TResampler::Execute(void* job)
{
    std::unique_ptr<TResampler> owned(static_cast<TResampler*>(job));
    try {
        owned->Run();
    } catch (...) {
        // A failing image must never stop the pool or the scan.
    }
}

void TResampler::Show(const std::function<void()>& action) const
{
    ScanState().RunInStage(stage, action);
}

bool TResampler::Load(TBitmap& bitmap)
{
    TDImage& image = *Work;
    TLoadOptions load;
    load.AutoOrient = true;
    if (!image.IsRaw || !options.QuickLoad) {
        load.RequestedWidth = load.RequestedHeight = options.Size;
        load.UseExifThumbnail = options.QuickLoad && !image.IsRaw;
        const TLoadResult result = DecodeImageFile(image.FullName(), load, bitmap);
        if (!result.Ok()) {
            ReportDecoderFailure(result);
            return false;
        }
        image.Width = result.FullWidth;
        image.Height = result.FullHeight;
        return !bitmap.IsEmpty();
    }

    const TRawInfo info = DecodeRawInfo(image.FullName());
    if (!info.Ok()) {
        ReportDecoderFailure(TLoadResult{info.Status, info.Message});
        return false;
    }
    image.Width = info.Width;
    image.Height = info.Height;
    load.RawRoad = TRawRoad::EmbeddedPreview;
    const TLoadResult preview = DecodeImageFile(image.FullName(), load, bitmap);
    ReportDecoderFailure(preview);
    const bool previewLoaded = preview.Ok() && !bitmap.IsEmpty();
    if (info.EmbeddedImageCount > 0) {
        if (!previewLoaded)
            return false;
        const TImageRect bars = DetectBorder(bitmap, TRgb{0, 0, 0}, BorderTolerance);
        if (bars.Top > LetterboxMargin && bars.Bottom < bitmap.Height() - LetterboxMargin)
            Crop(bitmap, TImageRect{0, bars.Top, bitmap.Width(), bars.Bottom});
        return !bitmap.IsEmpty();
    }
    if (previewLoaded)
        return true;
    load.RawRoad = TRawRoad::FullDecode;
    const TLoadResult full = DecodeImageFile(image.FullName(), load, bitmap);
    ReportDecoderFailure(full);
    return full.Ok() && !bitmap.IsEmpty();
}

// A worker that crashed or overran its limit is logged beside the corrupt-image line that follows.
void TResampler::ReportDecoderFailure(const TLoadResult& result) const
{
    if (result.Status != TLoadStatus::DecoderCrashed && result.Status != TLoadStatus::DecoderTimedOut)
        return;
    Show([&] {
        LogLine(QStringLiteral("*** ERROR Loading (") + result.Message + QStringLiteral(") *** ") +
                Quoted(Work->FullName()));
    });
}

void TResampler::Run()
{
    if (!Image)
        return;
    TDImage& work = *Work;
    Show([&] {
        finder.Position.fetch_add(1);
        LogLine(QStringLiteral("Loading ") + Quoted(work.FullName()));
    });

    // Stop ends a decode at once, even one that hangs its worker; what it cut short is no fault of the file.
    const TDecodeCancelScope cancel(ScanState().Aborted);
    TBitmap loaded;
    if (!Load(loaded)) {
        if (!ScanState().Aborted.load())
            ReportCorrupt();
        return;
    }
    Show([&] { LogLine(QStringLiteral("Loaded ") + Quoted(work.FullName())); });

    if (Variants & vmAutoCrop)
        BuildAutoCrop(loaded);
    TBitmap square;
    if (!Reduce(loaded, square)) {
        if (!ScanState().Aborted.load())
            ReportCorrupt();
        return;
    }
    work.Signature->BuildFromBitmap(square.Data(), square.Stride());
    work.QuickHash[vtMain] = QuickHashOf(square);
    BuildVariants(square);
    SaveToCache();
    Show([this] { Publish(); });
}

// The loaded picture reduced to the resample square; false when nothing is left of it.
bool TResampler::Reduce(TBitmap& loaded, TBitmap& square)
{
    if (options.AutoSkew) {
        ReportDecoderFailure(DeskewInWorker(loaded, options.Size, square));
    } else {
        square = ResampleNearest(loaded, options.Size, options.Size);
    }
    loaded.Clear();
    return !square.IsEmpty();
}

void TResampler::ReportCorrupt()
{
    Show([this] {
        LogLine(QStringLiteral("*** ERROR Loading (Corrupt image) *** ") + Quoted(Work->FullName()));
        ScanState().AddCorrupt(Work->FullName());
    });
}

// Hands what the job built to the scan's record in one step.
void TResampler::Publish()
{
    TDImage& image = *Image;
    image.Width = Work->Width;
    image.Height = Work->Height;
    for (const int variant : SignatureCodes)
        *image.SignatureSlot(variant) = std::move(*Work->SignatureSlot(variant));
    image.QuickHash = Work->QuickHash;
    if (ScanState().Aborted.load())
        return;
    image.CheckState = checkState;
    image.FolderIndex = folderIndex;
}

// The picture with its solid border (the colour of its top-left pixel) cut away.
void TResampler::BuildAutoCrop(const TBitmap& loaded)
{
    TDImage& image = *Work;
    TBitmap work = loaded;
    const uint8_t* corner = work.Pixel(0, 0);
    Crop(work, DetectBorder(work, TRgb{corner[0], corner[1], corner[2]}, BorderTolerance));
    work = ResampleNearest(work, options.Size, options.Size);
    if (work.IsEmpty())
        return;
    image.SignatureAutoCrop = std::make_unique<TSignature>(options.Size);
    image.SignatureAutoCrop->BuildFromBitmap(work.Data(), work.Stride());
    image.QuickHash[vtAutoCrop] = QuickHashOf(work);
}

// Rotations turn one way step by step (90, then on to 180, then to 270); flips start from the square.
void TResampler::BuildVariants(const TBitmap& square)
{
    TDImage& image = *Work;
    const auto build = [&](int variant, const TBitmap& bitmap) {
        auto& slot = *image.SignatureSlot(variant);
        slot = std::make_unique<TSignature>(options.Size);
        slot->BuildFromBitmap(bitmap.Data(), bitmap.Stride());
        image.QuickHash[static_cast<size_t>(variant)] = QuickHashOf(bitmap);
    };

    TBitmap turned = square;
    int rotation = 0;
    const struct {
        uint16_t bit;
        int variant;
        int degrees;
    } rotations[] = {{vmRotate90, vtRotate90, 90}, {vmRotate180, vtRotate180, 180}, {vmRotate270, vtRotate270, 270}};
    for (const auto& step : rotations) {
        if (!(Variants & step.bit))
            continue;
        RotateRightAngle(turned, step.degrees - rotation);
        rotation = step.degrees;
        build(step.variant, turned);
    }
    if (Variants & vmFlipH) {
        TBitmap flipped = square;
        FlipHorizontal(flipped);
        build(vtFlipH, flipped);
    }
    if (Variants & vmFlipV) {
        TBitmap flipped = square;
        FlipVertical(flipped);
        build(vtFlipV, flipped);
    }
}

void TResampler::SaveToCache()
{
    TScanState& state = ScanState();
    const std::lock_guard<std::mutex> lock(state.CacheLock);
    if (!state.OpenCache || state.CacheGeneration != cacheGeneration)
        return;
    for (const int variant : SignatureCodes) {
        if (Work->SignatureOf(variant))
            state.OpenCache->SaveSignature(*Work, options.Size, variant);
    }
}
