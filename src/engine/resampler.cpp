#include "engine/resampler.h"

#include "base/direntry.h"
#include "base/log.h"
#include "engine/dfinder.h"
#include "engine/finelook.h"
#include "engine/scanstate.h"
#include "model/signature.h"
#include "engine/variantsignatures.h"
#include "imaging/bitmap.h"
#include "imaging/decodecancel.h"
#include "imaging/imagefile.h"
#include "imaging/imageprocessor.h"
#include "imaging/workerdecode.h"
#include "store/storage.h"

#include <QFile>

#include <vector>

namespace {

// Letterbox bars of a raw preview are cut when both lie at least this many rows inside the picture.
constexpr int LetterboxMargin = 5;

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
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
        image.FromEmbeddedImage = result.FromThumbnail;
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
    image.FromEmbeddedImage = previewLoaded;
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
    image.FromEmbeddedImage = false;
    const TLoadResult full = DecodeImageFile(image.FullName(), load, bitmap);
    ReportDecoderFailure(full);
    return full.Ok() && !bitmap.IsEmpty();
}

// A worker that crashed or overran its limit is logged beside the corrupt-image line that follows.
void TResampler::ReportDecoderFailure(const TLoadResult& result)
{
    if (result.Status != TLoadStatus::DecoderCrashed && result.Status != TLoadStatus::DecoderTimedOut)
        return;
    timedOut = timedOut || result.Status == TLoadStatus::DecoderTimedOut;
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

    // Stop ends a decode at once, even one that hangs its worker.
    const TDecodeCancelScope cancel(ScanState().Aborted);
    TBitmap loaded;
    if (!Load(loaded)) {
        ReportCorrupt();
        return;
    }
    Show([&] { LogLine(QStringLiteral("Loaded ") + Quoted(work.FullName())); });

    work.FineDetail = TFineLook::DetailShareOf(loaded);
    if (Variants & vmAutoCrop)
        BuildAutoCropSignature(work, loaded, options.Size);
    TBitmap square;
    if (!Reduce(loaded, square)) {
        ReportCorrupt();
        return;
    }
    BuildSquareSignatures(work, square, Variants, options.Size);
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

// What a stop cut short is no fault of the file.
void TResampler::ReportCorrupt()
{
    if (ScanState().Aborted.load())
        return;
    Show([this] {
        if (timedOut) {
            ScanState().AddCorrupt(Work->FullName() + QStringLiteral(" (decoder timed out)"));
            return;
        }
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
    image.Colour = Work->Colour;
    image.CropColour = Work->CropColour;
    image.FrameShare = Work->FrameShare;
    image.FineDetail = Work->FineDetail;
    if (ScanState().Aborted.load())
        return;
    image.CheckState = checkState;
    image.FolderIndex = folderIndex;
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
    state.OpenCache->SaveColours(*Work, options.Size);
}
