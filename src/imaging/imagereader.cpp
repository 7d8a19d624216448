/*
 * Loads a picture from a path, an open descriptor or bytes in memory and decodes it into a bitmap.
 * The entry points first obtain the bytes, or only the head of a large PNG or TIFF that libvips
 * will read by name. Load then detects the format, lets Decode pick the decoder, and turns its
 * outcome into a TLoadResult, with the bitmap emptied on failure and turned upright on request.
 * The raw identify calls share the reading step but skip Load and go straight to IdentifyRaw.
 */
#include "imaging/imagereader.h"

#include "imaging/decodestep.h"
#include "imaging/dicomcodec.h"
#include "imaging/emfcodec.h"
#include "imaging/heifcodec.h"
#include "imaging/imagefile.h"
#include "imaging/imagelimits.h"
#include "imaging/imageprocessor.h"
#include "imaging/jpegexif.h"
#include "imaging/jxrcodec.h"
#include "imaging/pngcodec.h"
#include "imaging/qtcodec.h"
#include "imaging/rawcodec.h"
#include "imaging/turbojpegcodec.h"
#include "imaging/vipscodec.h"

#include <QFile>

namespace {

// ReadForDecode and Load both detect the format from this many leading bytes, so the choice to
// read by path and the choice of decoder agree.
constexpr int SniffBytes = 256;

// Reads the open file whole; fileName gives the extension that the first block is checked against.
TLoadStatus ReadWholeFile(QFile& file, const QString& fileName, QByteArray& data, QString& message)
{
    // Checked before the reserve below, so an oversized file costs no memory. Exactly 1 GiB still
    // passes.
    if (file.size() > MaxImageFileBytes) {
        message = QStringLiteral("file too large");
        return TLoadStatus::AccessDenied;
    }
    data.reserve(file.size());
    switch (ReadImageFile(file, fileName, &data, message)) {
    case TImageFileRead::Ok:
        return TLoadStatus::Ok;
    case TImageFileRead::NotAnImage:
        // The reading itself worked, so this is a matter of content and not of access.
        return TLoadStatus::Corrupt;
    case TImageFileRead::Unreadable:
        break;
    }
    return TLoadStatus::AccessDenied;
}

TLoadStatus ReadWholeFile(const QString& path, QByteArray& data, QString& message)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        message = file.errorString();
        return TLoadStatus::AccessDenied;
    }
    return ReadWholeFile(file, path, data, message);
}

// libvips decodes these row by row from the file itself: read whole first, a large file would lie in memory
// beside the decode, and it is most of what a large TIFF's decode holds. Smaller files are read whole,
// which costs little and lets a small PNG take the direct road.
constexpr qint64 SmallestFileDecodedFromPath = qint64(1) << 20;

// A format may be listed here only if its decoder opens the disk path, because the request's data
// then holds just the head. A TIFF-shaped camera raw is detected as Raw, so it is still read
// whole.
bool DecodedFromPath(TImageFormat format)
{
    return format == TImageFormat::Png || format == TImageFormat::Tiff;
}

// Reads the open file whole, or only its first bytes when its decoder reads the file at diskPath itself.
TLoadStatus ReadForDecode(QFile& file, const QString& fileName, const QString& diskPath, QByteArray& data,
                          bool& readsPath, QString& message)
{
    readsPath = false;
    // A file above the upper limit falls through to ReadWholeFile, which refuses it with a
    // message.
    if (!diskPath.isEmpty() && file.size() >= SmallestFileDecodedFromPath && file.size() <= MaxImageFileBytes) {
        // Peeking leaves the position where it was; a plain read would make ReadWholeFile below
        // lose these first bytes.
        const QByteArray head = file.peek(SniffBytes);
        if (DecodedFromPath(DetectImageFormat(head, fileName))) {
            data = head;
            readsPath = true;
            return TLoadStatus::Ok;
        }
    }
    return ReadWholeFile(file, fileName, data, message);
}

// readsPath: when given, the file is read only as far as ReadForDecode needs.
TLoadStatus ReadDescriptor(int descriptor, const QString& fileName, QByteArray& data, QString& message,
                           bool* readsPath = nullptr)
{
    QFile file;
    // The descriptor stays the caller's. It must also outlive this QFile, because a decoder may
    // open it again through DescriptorPath after this function returns.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        message = file.errorString();
        return TLoadStatus::AccessDenied;
    }
    if (readsPath)
        return ReadForDecode(file, fileName, DescriptorPath(descriptor), data, *readsPath, message);
    return ReadWholeFile(file, fileName, data, message);
}

TDecodeOutcome DecodeJpeg(const TDecodeRequest& request, const TLoadOptions& options, TBitmap& bitmap,
                          bool& fromThumbnail)
{
    const auto* data = reinterpret_cast<const uint8_t*>(request.Data.constData());
    const auto size = static_cast<size_t>(request.Data.size());
    // Scanned even when no thumbnail is wanted, since the orientation is needed either way.
    const TJpegExifInfo exif = ScanJpegExif(data, size);
    TJpegOutcome outcome;
    int width = 0;
    int height = 0;
    // The size comes from the main picture, so a 4000 x 3000 photo decoded from a 160 x 120
    // thumbnail still reports 4000 x 3000.
    if (options.UseExifThumbnail && exif.ThumbnailLength > 0 && ReadJpegSize(data, size, width, height)) {
        outcome = DecodeJpegTurbo(data + exif.ThumbnailOffset, exif.ThumbnailLength, request.RequestedWidth,
                                  request.RequestedHeight, bitmap);
        // The thumbnail counts only if the main picture is within the pixel limit: 20000 x 20000
        // is 400 million pixels, above the 268 million allowed, so its small thumbnail does not
        // let it through.
        fromThumbnail = outcome.Ok && PixelCountAllowed(width, height);
        outcome.FullWidth = width;
        outcome.FullHeight = height;
    }
    // Replaces the whole outcome, including the full size set above for a thumbnail that was not
    // used.
    if (!fromThumbnail)
        outcome = DecodeJpegTurbo(data, size, request.RequestedWidth, request.RequestedHeight, bitmap);
    if (outcome.Cmyk)
        return DecodeWithVips(request, bitmap);
    // The main file's orientation applies to the thumbnail as well.
    outcome.Orientation = exif.Orientation;
    return outcome;
}

TDecodeOutcome DecodePng(const TDecodeRequest& request, TBitmap& bitmap)
{
    TDecodeOutcome outcome;
    // The direct decoder works from memory, so it must not run when the data is only the head.
    // When it returns false it has declined the file, and libvips gets its turn.
    return !request.ReadsPath && DecodePngDirect(request, outcome, bitmap) ? outcome : DecodeWithVips(request, bitmap);
}

TDecodeOutcome Decode(const TDecodeRequest& request, const TLoadOptions& options, TBitmap& bitmap,
                      bool& fromThumbnail)
{
    switch (request.Format) {
    case TImageFormat::Jpeg:
        return DecodeJpeg(request, options, bitmap, fromThumbnail);
    case TImageFormat::Png:
        return DecodePng(request, bitmap);
    case TImageFormat::Raw:
        return options.RawRoad == TRawRoad::EmbeddedPreview ? DecodeRawPreview(request, bitmap)
                                                            : DecodeRawFull(request, bitmap);
    case TImageFormat::Dicom:
        return DecodeDicom(request, bitmap);
    case TImageFormat::JpegXr:
        return DecodeJpegXr(request, bitmap);
    case TImageFormat::Emf:
        return DecodeEmf(request, bitmap);
    case TImageFormat::Heic:
    case TImageFormat::Avif:
        return DecodeHeif(request, bitmap, fromThumbnail);
    case TImageFormat::Unknown:
        return TDecodeOutcome::Failure(QStringLiteral("unknown image format"));
    default:
        return QtDecodes(request) ? DecodeWithQt(request, bitmap) : DecodeWithVips(request, bitmap);
    }
}

// diskPath names the file the data was read from, for decoders that must read it by name; empty when
// the data exists only in memory.
TLoadResult Load(const QByteArray& data, const QString& fileName, const QString& diskPath,
                 const TLoadOptions& options, TBitmap& bitmap, bool readsPath = false)
{
    // Status starts as Corrupt, so the early returns below need to set only the message.
    TLoadResult result;
    bitmap.Clear();
    if (data.isEmpty()) {
        result.Message = QStringLiteral("empty file");
        return result;
    }
    // Stored before decoding, so that a failed load still tells which format was tried.
    result.Format = DetectImageFormat(data.left(SniffBytes), fileName);
    const TDecodeRequest request{data,
                                 diskPath,
                                 result.Format,
                                 options.RequestedWidth,
                                 options.RequestedHeight,
                                 options.UseExifThumbnail,
                                 readsPath};
    TDecodeOutcome outcome;
    // Exceptions from the decoders end here and become ordinary failures, which keeps the promise
    // that loading never throws. The last handler takes types not derived from std::exception.
    try {
        outcome = Decode(request, options, bitmap, result.FromThumbnail);
    } catch (const std::exception& error) {
        outcome = TDecodeOutcome::Failure(QString::fromUtf8(error.what()));
    } catch (...) {
        outcome = TDecodeOutcome::Failure(QStringLiteral("decoder failure"));
    }
    // A decoder that reports success but leaves no pixels counts as failed. The bitmap and
    // FromThumbnail are reset because the decoder writes to both directly and may have done so
    // before failing.
    if (!outcome.Ok || bitmap.IsEmpty()) {
        bitmap.Clear();
        result.Message = outcome.Message.isEmpty() ? QStringLiteral("decoded to nothing") : outcome.Message;
        result.FromThumbnail = false;
        return result;
    }
    result.Status = TLoadStatus::Ok;
    result.Orientation = outcome.Orientation;
    result.FullWidth = outcome.FullWidth;
    result.FullHeight = outcome.FullHeight;
    // The reported orientation keeps the file's value even after the turn, so a caller that set
    // AutoOrient must not apply it again.
    if (options.AutoOrient && outcome.Orientation != 1) {
        ApplyExifOrientation(bitmap, outcome.Orientation);
        // The decoder gives the sides as stored: 4000 x 3000 with orientation 6 is reported as
        // 3000 x 4000.
        if (OrientationSwapsSides(outcome.Orientation))
            std::swap(result.FullWidth, result.FullHeight);
    }
    return result;
}

TRawInfo IdentifyRaw(const QByteArray& data)
{
    TRawInfo info;
    const TRawIdentity identity = IdentifyRawData(data);
    info.Status = identity.Ok ? TLoadStatus::Ok : TLoadStatus::Corrupt;
    info.Message = identity.Message;
    info.Width = identity.Width;
    info.Height = identity.Height;
    info.EmbeddedImageCount = identity.EmbeddedImageCount;
    return info;
}

} // namespace

QString DescriptorPath(int descriptor)
{
    // Such a name, for example /proc/self/fd/7, means something only inside this process and only
    // while the descriptor is open.
    return QStringLiteral("/proc/self/fd/") + QString::number(descriptor);
}

TLoadResult LoadImageData(const QByteArray& data, const QString& fileName, const TLoadOptions& options,
                          TBitmap& bitmap)
{
    return Load(data, fileName, QString(), options, bitmap);
}

TLoadResult LoadImageFile(const QString& path, const TLoadOptions& options, TBitmap& bitmap)
{
    // Load clears the bitmap too, but a failed read returns before reaching it.
    bitmap.Clear();
    QByteArray data;
    QString message;
    if (const TLoadStatus read = ReadWholeFile(path, data, message); read != TLoadStatus::Ok) {
        TLoadResult result;
        result.Status = read;
        result.Message = message;
        return result;
    }
    // The file was read whole whatever its size, so readsPath keeps its default of false.
    return Load(data, path, path, options, bitmap);
}

TLoadResult LoadImageDescriptor(int descriptor, const QString& fileName, const TLoadOptions& options,
                                TBitmap& bitmap)
{
    bitmap.Clear();
    QByteArray data;
    TLoadResult result;
    bool readsPath = false;
    if (const TLoadStatus read = ReadDescriptor(descriptor, fileName, data, result.Message, &readsPath);
        read != TLoadStatus::Ok) {
        result.Status = read;
        return result;
    }
    // On success Load builds its own result; the one above serves only read failures.
    return Load(data, fileName, DescriptorPath(descriptor), options, bitmap, readsPath);
}

TRawInfo IdentifyRawFile(const QString& path)
{
    TRawInfo info;
    QByteArray data;
    if (const TLoadStatus read = ReadWholeFile(path, data, info.Message); read != TLoadStatus::Ok) {
        info.Status = read;
        return info;
    }
    return IdentifyRaw(data);
}

TRawInfo IdentifyRawDescriptor(int descriptor, const QString& fileName)
{
    TRawInfo info;
    QByteArray data;
    // Without a readsPath argument the file is read whole, which IdentifyRaw needs because it
    // works from memory.
    if (const TLoadStatus read = ReadDescriptor(descriptor, fileName, data, info.Message); read != TLoadStatus::Ok) {
        info.Status = read;
        return info;
    }
    return IdentifyRaw(data);
}
