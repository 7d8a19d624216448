/*
 * Decodes files and SVG text through libvips into 24-bit RGB bitmaps, and resamples or turns
 * bitmaps already in memory. Opening an image reads its header and the later steps only extend a
 * lazy pipeline; the pixels are computed when ToBitmap writes them out. A file is therefore opened
 * once for its size and orientation, checked against the pixel limit, opened again at a reduced
 * scale where the format offers one, and passed to Finish. Errors inside libvips arrive as
 * exceptions, which the public functions turn into failed results.
 */
#include "imaging/vipscodec.h"

#include "imaging/imagelimits.h"
#include "imaging/psdcheck.h"
#include "imaging/wmfcheck.h"

#include <vips/vips8>

#include <QTemporaryFile>

#include <cmath>
#include <mutex>

using vips::VImage;

namespace {

QString VipsMessage(const std::exception& error)
{
    // libvips ends its messages with a line break, which would spoil the text shown to the user.
    return QString::fromUtf8(error.what()).trimmed();
}

VImage FromBitmap(const TBitmap& bitmap)
{
    // libvips refers to these pixels without copying them, so the bitmap must stay alive and
    // unchanged until the pipeline has run.
    return VImage::new_from_memory(const_cast<uint8_t*>(bitmap.Data()), bitmap.ByteCount(), bitmap.Width(),
                                   bitmap.Height(), 3, VIPS_FORMAT_UCHAR);
}

void ToBitmap(const VImage& image, TBitmap& bitmap)
{
    size_t size = 0;
    // This runs the whole pipeline. If it throws, the bitmap has not been touched yet; if it
    // returns, the buffer is ours to free with g_free.
    void* pixels = image.write_to_memory(&size);
    bitmap.Resize(image.width(), image.height());
    // Only an image of three 8-bit bands fills the bitmap exactly: 10 x 10 pixels make 300 bytes.
    // Any other layout leaves the bitmap empty, which callers report as a failure.
    if (size == bitmap.ByteCount())
        memcpy(bitmap.Data(), pixels, size);
    else
        bitmap.Clear();
    g_free(pixels);
}

// Any band layout and sample format becomes 8-bit sRGB with three bands; transparency is laid over
// white, as viewers show it.
VImage ToRgb24(VImage image)
{
    const VipsInterpretation interpretation = image.guess_interpretation();
    if (interpretation != VIPS_INTERPRETATION_sRGB || image.format() != VIPS_FORMAT_UCHAR)
        image = image.colourspace(VIPS_INTERPRETATION_sRGB);
    // Flattening has to follow the conversion to sRGB: the white of 255 is meant for 8-bit samples
    // and would be almost black among 16-bit ones.
    if (image.has_alpha())
        image = image.flatten(VImage::option()->set("background", std::vector<double>{255, 255, 255}));
    if (image.bands() > 3)
        image = image.extract_band(0, VImage::option()->set("n", 3));
    else if (image.bands() == 2)
        image = image.extract_band(0);
    // Grey is repeated into red, green and blue.
    if (image.bands() == 1)
        image = image.bandjoin({image, image});
    if (image.format() != VIPS_FORMAT_UCHAR)
        image = image.cast(VIPS_FORMAT_UCHAR);
    return image;
}

vips::VOption* LoadOptions()
{
    // Sequential access lets the rows be read only once, from top to bottom, so an opened image
    // can feed one pass. A file cut short raises an error instead of giving a partly filled
    // picture. The call that receives the options also frees them, so each open needs a new set.
    return VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL)->set("fail_on", VIPS_FAIL_ON_TRUNCATED);
}

// Formats without a signature of their own (a cursor looks like a Targa file to ImageMagick): ImageMagick
// reads them right only when told the format by name.
QString MagickFormatName(TImageFormat format)
{
    switch (format) {
    case TImageFormat::Wbmp:
        return QStringLiteral("WBMP");
    case TImageFormat::Wmf:
        return QStringLiteral("WMF");
    case TImageFormat::Cur:
        return QStringLiteral("CUR");
    case TImageFormat::Targa:
        return QStringLiteral("TGA");
    default:
        return QString();
    }
}

// The caller owns the scratch file because ImageMagick reads it by name, and it must exist until
// the pixels have been decoded.
VImage OpenNamedMagick(const TDecodeRequest& request, QTemporaryFile& scratch)
{
    QString path = request.Path;
    if (path.isEmpty()) {
        // Without the flush, bytes still in Qt's buffer would be missing when ImageMagick opens
        // the file.
        if (!scratch.open() || scratch.write(request.Data) != request.Data.size() || !scratch.flush())
            throw vips::VError("cannot write a scratch file");
        path = scratch.fileName();
    }
    // The prefix forces the format, as in "TGA:" followed by the path.
    const QString name = MagickFormatName(request.Format) + QLatin1Char(':') + path;
    return VImage::magickload(name.toUtf8().constData(), LoadOptions());
}

VImage OpenBuffer(const TDecodeRequest& request, vips::VOption* options)
{
    if (request.ReadsPath)
        return VImage::new_from_source(vips::VSource::new_from_file(request.Path.toUtf8().constData()), "", options);
    // The buffer is not copied, so the request's data must outlive the image.
    return VImage::new_from_buffer(request.Data.constData(), static_cast<size_t>(request.Data.size()), "", options);
}

// Opens the image at a reduced scale where the format has one; width and height are the full size.
VImage OpenReduced(const TDecodeRequest& request, int width, int height)
{
    const int factor = ReductionFactor(width, height, request.RequestedWidth, request.RequestedHeight);
    if (factor < 2)
        return OpenBuffer(request, LoadOptions());
    switch (request.Format) {
    case TImageFormat::Jpeg:
        // The JPEG loader shrinks by 2, 4 or 8 only, so the factor is rounded down to keep the
        // picture large enough: 6 loads at 4, and ShrinkTowards then works out what is left to do.
        return OpenBuffer(request, LoadOptions()->set("shrink", factor >= 8 ? 8 : factor >= 4 ? 4 : 2));
    case TImageFormat::WebP:
        return OpenBuffer(request, LoadOptions()->set("scale", 1.0 / factor));
    case TImageFormat::Jpeg2000: {
        // Each level halves the picture, so a factor of 6 gives level 2, a quarter of the size; 5
        // is the deepest level asked for.
        const int level = std::min(5, static_cast<int>(std::log2(factor)));
        try {
            VImage reduced = OpenBuffer(request, LoadOptions()->set("page", level));
            (void)reduced.width();
            return reduced;
        } catch (const vips::VError&) {
            // A file that cannot be opened at that level is taken at full size.
            return OpenBuffer(request, LoadOptions());
        }
    }
    case TImageFormat::Heic:
    case TImageFormat::Avif: {
        if (!request.UseThumbnail)
            return OpenBuffer(request, LoadOptions());
        VImage thumbnail = OpenBuffer(request, LoadOptions()->set("thumbnail", true));
        // A thumbnail smaller than the request in either direction would have to be enlarged, so
        // the main picture is used instead.
        if (thumbnail.width() >= request.RequestedWidth && thumbnail.height() >= request.RequestedHeight)
            return thumbnail;
        return OpenBuffer(request, LoadOptions());
    }
    default:
        return OpenBuffer(request, LoadOptions());
    }
}

// ImageMagick reports a file's row order as its orientation (bottom-up Targa rows as "bottom-left")
// after it has already laid the rows out upright, so only the other loaders' values are orientation
// tags to apply.
bool OrientationIsATag(TImageFormat format)
{
    switch (format) {
    case TImageFormat::Targa:
    case TImageFormat::Pcx:
    case TImageFormat::Bmp:
    case TImageFormat::Ico:
    case TImageFormat::Cur:
    case TImageFormat::Wbmp:
    case TImageFormat::Wmf:
    case TImageFormat::Psd:
        return false;
    default:
        return true;
    }
}

int OrientationOf(const VImage& image, TImageFormat format)
{
    // Asking for a field that is absent would throw, so its presence is tested first.
    if (!OrientationIsATag(format) || vips_image_get_typeof(image.get_image(), VIPS_META_ORIENTATION) == 0)
        return 1;
    const int orientation = image.get_int(VIPS_META_ORIENTATION);
    // Values outside the eight EXIF orientations, such as 0 or 9, count as upright.
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

// Box-shrinks in the decoding pipeline, so a large image never lies in memory at full size.
VImage ShrinkTowards(VImage image, int requestedWidth, int requestedHeight)
{
    // The factor comes from the image as loaded, not from the full size, because the loader may
    // already have reduced it.
    const int factor = ReductionFactor(image.width(), image.height(), requestedWidth, requestedHeight);
    return factor >= 2 ? image.shrink(factor, factor) : image;
}

TDecodeOutcome Finish(VImage image, TDecodeOutcome outcome, int requestedWidth, int requestedHeight, TBitmap& bitmap)
{
    // Transparency is laid over white before shrinking, so the hidden colours of transparent
    // pixels do not bleed into the averages.
    image = ShrinkTowards(ToRgb24(image), requestedWidth, requestedHeight);
    ToBitmap(image, bitmap);
    outcome.Ok = !bitmap.IsEmpty();
    if (!outcome.Ok)
        outcome.Message = QStringLiteral("decoded to nothing");
    return outcome;
}

} // namespace

void StartVips()
{
    static std::once_flag once;
    // Threads that arrive during the first call wait here until libvips is ready.
    std::call_once(once, [] {
        VIPS_INIT("pelorix");
        vips_concurrency_set(1);
        vips_cache_set_max(0);
        vips_cache_set_max_mem(0);
        // Failures reach the caller as results; libvips' console warnings about them are noise.
        g_log_set_handler("VIPS", G_LOG_LEVEL_WARNING, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
}

TDecodeOutcome DecodeWithVips(const TDecodeRequest& request, TBitmap& bitmap)
{
    StartVips();
    if (request.Format == TImageFormat::Psd && !PsdImageDataComplete(request.Data))
        return TDecodeOutcome::Failure(QStringLiteral("PSD: the image data is cut short"));
    if (request.Format == TImageFormat::Wmf && !WmfRecordsComplete(request.Data))
        return TDecodeOutcome::Failure(QStringLiteral("WMF: the records are cut short"));
    try {
        // Declared before the images, so it is destroyed after them and the file outlasts the
        // pipeline that reads it.
        QTemporaryFile scratch;
        const bool named = !MagickFormatName(request.Format).isEmpty();
        VImage header = named ? OpenNamedMagick(request, scratch) : OpenBuffer(request, LoadOptions());
        TDecodeOutcome outcome;
        // Full size and orientation are taken from this first opening, since a reduced one would
        // report smaller dimensions. The orientation is only reported, not applied.
        outcome.FullWidth = header.width();
        outcome.FullHeight = header.height();
        outcome.Orientation = OrientationOf(header, request.Format);
        // The limit is checked before Finish decodes the pixels, while a huge picture has cost
        // little more than its header.
        if (!PixelCountAllowed(outcome.FullWidth, outcome.FullHeight))
            return TDecodeOutcome::Failure(QStringLiteral("%1 x %2 pixels is more than one image may have")
                                               .arg(outcome.FullWidth)
                                               .arg(outcome.FullHeight));
        // An image opened by name is used as it is: only its header values were read, so its
        // single sequential pass is still unused.
        VImage image = named ? header : OpenReduced(request, outcome.FullWidth, outcome.FullHeight);
        return Finish(image, outcome, request.RequestedWidth, request.RequestedHeight, bitmap);
    } catch (const std::exception& error) {
        bitmap.Clear();
        return TDecodeOutcome::Failure(VipsMessage(error));
    }
}

// There is no second opening at a reduced scale here: the drawing is rendered at its own size and
// Finish shrinks it row by row in the pipeline.
TDecodeOutcome DecodeSvgWithVips(const QByteArray& svg, int requestedWidth, int requestedHeight, TBitmap& bitmap)
{
    StartVips();
    try {
        VImage header = VImage::new_from_buffer(svg.constData(), static_cast<size_t>(svg.size()), "", LoadOptions());
        TDecodeOutcome outcome;
        outcome.FullWidth = header.width();
        outcome.FullHeight = header.height();
        if (!PixelCountAllowed(outcome.FullWidth, outcome.FullHeight))
            return TDecodeOutcome::Failure(QStringLiteral("metafile too large"));
        return Finish(header, outcome, requestedWidth, requestedHeight, bitmap);
    } catch (const std::exception& error) {
        bitmap.Clear();
        return TDecodeOutcome::Failure(VipsMessage(error));
    }
}

bool ResampleLanczosWithVips(const TBitmap& source, TBitmap& target, int width, int height, QString* message)
{
    if (source.IsEmpty() || width <= 0 || height <= 0) {
        if (message)
            *message = QStringLiteral("nothing to resample");
        return false;
    }
    StartVips();
    try {
        VImage image = FromBitmap(source);
        // The two scales are independent, so the proportions may change: 400 x 200 to 100 x 100
        // gives 0.25 across and 0.5 down.
        const double hscale = double(width) / source.Width();
        const double vscale = double(height) / source.Height();
        image = image.resize(hscale, VImage::option()->set("vscale", vscale)->set("kernel", VIPS_KERNEL_LANCZOS3));
        // Rounding in the resize can miss the wanted size; this makes it exact, repeating the edge
        // pixels where a row or column is short.
        if (image.width() != width || image.height() != height)
            image = image.embed(0, 0, width, height, VImage::option()->set("extend", VIPS_EXTEND_COPY));
        // The separate result leaves target alone if the pipeline throws, and lets source and
        // target be the same bitmap, as source is read until ToBitmap returns.
        TBitmap result;
        ToBitmap(image, result);
        target = std::move(result);
        return !target.IsEmpty();
    } catch (const std::exception& error) {
        if (message)
            *message = VipsMessage(error);
        return false;
    }
}

bool RotateBicubicWithVips(const TBitmap& source, TBitmap& target, double angle, QString* message)
{
    StartVips();
    try {
        // libvips turns clockwise for positive angles, hence the minus sign.
        VImage image = FromBitmap(source).rotate(
            -angle, VImage::option()
                        ->set("interpolate", vips::VInterpolate::new_from_name("bicubic"))
                        ->set("background", std::vector<double>{0, 0, 0}));
        TBitmap result;
        ToBitmap(image.cast(VIPS_FORMAT_UCHAR), result);
        target = std::move(result);
        return !target.IsEmpty();
    } catch (const std::exception& error) {
        if (message)
            *message = VipsMessage(error);
        return false;
    }
}
