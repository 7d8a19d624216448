/*
 * Identifies and decodes camera raw data held in memory with libraw. The three public functions
 * start with OpenRaw, which fills a TRawIdentity and returns a processor only when the picture's
 * size is allowed. The preview then unpacks the embedded image, while the full decode unpacks and
 * develops the sensor data. Errors arrive in three ways, as return codes, as text the callbacks
 * put into a failure string, and as exceptions, and the two decoders turn each into a failed
 * outcome.
 */
#include "imaging/rawcodec.h"

#include "imaging/imagelimits.h"
#include "imaging/turbojpegcodec.h"

#include <libraw/libraw.h>

#include <memory>

namespace {

QString RawError(int code)
{
    return QStringLiteral("RAW: ") + QString::fromLatin1(libraw_strerror(code));
}

// libraw's flip code as an EXIF orientation value.
int OrientationFromFlip(int flip)
{
    // Both 5 and 6 are quarter turns: 5 is counter-clockwise, which EXIF calls 8, and 6 is
    // clockwise, 6 in EXIF too. Any other code counts as upright.
    switch (flip) {
    case 3:
        return 3;
    case 5:
        return 8;
    case 6:
        return 6;
    default:
        return 1;
    }
}

// libraw prints damaged data and failed allocations on the terminal by default; here they are kept as
// the decode's failure instead.
void KeepDataError(void* failure, const char*, const int offset)
{
    *static_cast<QString*>(failure) = offset < 0
                                          ? QStringLiteral("RAW: unexpected end of file")
                                          : QStringLiteral("RAW: data corrupted at offset %1").arg(offset);
}

// Like KeepDataError it overwrites the string, so the last complaint is the one reported.
void KeepMemoryError(void* failure, const char*, const char*)
{
    *static_cast<QString*>(failure) = QStringLiteral("RAW: out of memory");
}

// Opens the data and checks the picture's size; the processor holds no pointer beyond the life of data
// and failure, where libraw's complaints while decoding land.
std::unique_ptr<LibRaw> OpenRaw(const QByteArray& data, TRawIdentity& identity, QString& failure)
{
    auto raw = std::make_unique<LibRaw>(0);
    // The handlers are set before opening so that complaints about the header are caught too. They
    // keep the address of failure, which is why callers declare that string before the processor
    // and so destroy it after.
    raw->set_dataerror_handler(KeepDataError, &failure);
    raw->set_memerror_handler(KeepMemoryError, &failure);
    // libraw does not copy the buffer but goes on reading from it while unpacking, so data has to
    // outlive the returned processor.
    const int code = raw->open_buffer(const_cast<char*>(data.constData()), static_cast<size_t>(data.size()));
    if (code != LIBRAW_SUCCESS) {
        identity.Message = RawError(code);
        return nullptr;
    }
    const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
    // Filled in before the size check, so a picture refused as too large still reports its
    // dimensions, with Ok left false.
    identity.Width = sizes.width;
    identity.Height = sizes.height;
    identity.Orientation = OrientationFromFlip(sizes.flip);
    const libraw_thumbnail_t& thumbnail = raw->imgdata.thumbnail;
    // The thumbnail's format is known only after unpacking it; its length is known after opening.
    identity.EmbeddedImageCount = thumbnail.tlength > 0 ? 1 : 0;
    if (!PixelCountAllowed(identity.Width, identity.Height)) {
        identity.Message = QStringLiteral("RAW: %1 x %2 pixels is more than one image may have")
                               .arg(identity.Width)
                               .arg(identity.Height);
        return nullptr;
    }
    identity.Ok = true;
    return raw;
}

// Ok stays unset here; each decoder sets it once the bitmap is filled. The dimensions are the raw
// picture's, even when the bitmap ends up smaller.
TDecodeOutcome OutcomeOf(const TRawIdentity& identity)
{
    TDecodeOutcome outcome;
    outcome.FullWidth = identity.Width;
    outcome.FullHeight = identity.Height;
    outcome.Orientation = identity.Orientation;
    return outcome;
}

bool CopyProcessedImage(const libraw_processed_image_t* image, TBitmap& bitmap)
{
    // The copy loop handles 8-bit samples in one or three channels only; a null image, a JPEG in
    // memory or 16-bit data is refused before the bitmap is touched.
    if (!image || image->type != LIBRAW_IMAGE_BITMAP || image->bits != 8 ||
        (image->colors != 3 && image->colors != 1))
        return false;
    const size_t needed = size_t(image->width) * image->height * image->colors;
    // Guards the reads below: 160 x 120 pixels in three colours need 57600 bytes.
    if (image->data_size < needed)
        return false;
    bitmap.Resize(image->width, image->height);
    const uint8_t* source = image->data;
    uint8_t* target = bitmap.Data();
    const size_t pixels = size_t(image->width) * image->height;
    for (size_t i = 0; i < pixels; ++i, target += 3) {
        if (image->colors == 3) {
            memcpy(target, source, 3);
            source += 3;
        } else {
            // A grey sample is repeated in all three channels, because the bitmap holds three
            // bytes a pixel.
            target[0] = target[1] = target[2] = *source++;
        }
    }
    return !bitmap.IsEmpty();
}

// Copies libraw's memory image into the bitmap and frees it.
bool TakeProcessedImage(libraw_processed_image_t* image, TBitmap& bitmap)
{
    const bool copied = CopyProcessedImage(image, bitmap);
    // The pixels live inside the image's own allocation, so it is freed after the copy, whether or
    // not that succeeded.
    LibRaw::dcraw_clear_mem(image);
    return copied;
}

QString ProcessedImageError(int code, const char* kind)
{
    // With a success code the refusal came from CopyProcessedImage, so there is no libraw error
    // text to show.
    return code != LIBRAW_SUCCESS ? RawError(code)
                                  : QStringLiteral("RAW: unusable %1 image").arg(QLatin1String(kind));
}

} // namespace

TRawIdentity IdentifyRawData(const QByteArray& data)
{
    TRawIdentity identity;
    QString failure; // an identify needs only the header, so damage further on does not matter here
    try {
        // The returned processor is dropped at once; only identity is wanted.
        OpenRaw(data, identity, failure);
    } catch (const std::exception& error) {
        identity.Ok = false;
        identity.Message = QStringLiteral("RAW: ") + QString::fromUtf8(error.what());
    }
    return identity;
}

TDecodeOutcome DecodeRawPreview(const TDecodeRequest& request, TBitmap& bitmap)
{
    try {
        TRawIdentity identity;
        QString failure;
        std::unique_ptr<LibRaw> raw = OpenRaw(request.Data, identity, failure);
        if (!raw)
            return TDecodeOutcome::Failure(identity.Message);
        TDecodeOutcome outcome = OutcomeOf(identity);
        if (identity.EmbeddedImageCount == 0)
            return TDecodeOutcome::Failure(QStringLiteral("RAW: no embedded image"));
        if (const int code = raw->unpack_thumb(); code != LIBRAW_SUCCESS)
            return TDecodeOutcome::Failure(RawError(code));
        // Unpacking can return success although the data handler was called, so the string is
        // checked as well as the code.
        if (!failure.isEmpty())
            return TDecodeOutcome::Failure(failure);
        const libraw_thumbnail_t& thumbnail = raw->imgdata.thumbnail;
        // A JPEG thumbnail goes to the JPEG decoder along with the requested size; other kinds are
        // copied at their own size.
        if (thumbnail.tformat == LIBRAW_THUMBNAIL_JPEG) {
            const TJpegOutcome jpeg = DecodeJpegTurbo(reinterpret_cast<const uint8_t*>(thumbnail.thumb),
                                                      thumbnail.tlength, request.RequestedWidth,
                                                      request.RequestedHeight, bitmap);
            if (!jpeg.Ok)
                return TDecodeOutcome::Failure(jpeg.Message);
        } else {
            int code = LIBRAW_SUCCESS;
            libraw_processed_image_t* image = raw->dcraw_make_mem_thumb(&code);
            if (!TakeProcessedImage(image, bitmap))
                return TDecodeOutcome::Failure(ProcessedImageError(code, "embedded"));
        }
        outcome.Ok = true;
        return outcome;
    } catch (const std::exception& error) {
        bitmap.Clear();
        return TDecodeOutcome::Failure(QStringLiteral("RAW: ") + QString::fromUtf8(error.what()));
    }
}

TDecodeOutcome DecodeRawFull(const TDecodeRequest& request, TBitmap& bitmap)
{
    try {
        TRawIdentity identity;
        QString failure;
        std::unique_ptr<LibRaw> raw = OpenRaw(request.Data, identity, failure);
        if (!raw)
            return TDecodeOutcome::Failure(identity.Message);
        TDecodeOutcome outcome = OutcomeOf(identity);
        libraw_output_params_t& params = raw->imgdata.params;
        // CopyProcessedImage accepts nothing but 8 bits a sample. These settings have to be in
        // place before dcraw_process, which reads them.
        params.output_bps = 8;
        params.use_camera_wb = 1;
        params.user_flip = 0; // the reader turns the picture itself when asked to
        // Half size makes one pixel of each 2 x 2 sensor cell, so 6000 x 4000 comes out as 3000 x
        // 2000; outcome was filled beforehand and keeps the full dimensions.
        params.half_size =
            ReductionFactor(identity.Width, identity.Height, request.RequestedWidth, request.RequestedHeight) >= 2;
        if (const int code = raw->unpack(); code != LIBRAW_SUCCESS)
            return TDecodeOutcome::Failure(RawError(code));
        if (const int code = raw->dcraw_process(); code != LIBRAW_SUCCESS)
            return TDecodeOutcome::Failure(RawError(code));
        // Damage met while unpacking or developing may show up only here, and has to stop the
        // picture from being passed on as good.
        if (!failure.isEmpty())
            return TDecodeOutcome::Failure(failure);
        int code = LIBRAW_SUCCESS;
        libraw_processed_image_t* image = raw->dcraw_make_mem_image(&code);
        if (!TakeProcessedImage(image, bitmap))
            return TDecodeOutcome::Failure(ProcessedImageError(code, "developed"));
        outcome.Ok = true;
        return outcome;
    } catch (const std::exception& error) {
        // The exception may strike once the bitmap has been resized, so no partial picture is left
        // behind.
        bitmap.Clear();
        return TDecodeOutcome::Failure(QStringLiteral("RAW: ") + QString::fromUtf8(error.what()));
    }
}
