/*
 * Decodes JPEG data to 24-bit RGB, or reads just its dimensions, with one TurboJPEG decompressor
 * kept per thread. A decode parses the header first; the size limit, the colour space and the end
 * marker are then checked before the bitmap is sized, so a refused file costs no pixel memory. The
 * full dimensions are already in the outcome when one of those checks refuses. Both entry points
 * use the thread's handle and replace it when a TurboJPEG call fails.
 */
#include "imaging/turbojpegcodec.h"

#include "imaging/imagelimits.h"
#include "imaging/jpegexif.h"

#include <turbojpeg.h>

#include <memory>

namespace {

struct THandleDeleter
{
    void operator()(void* handle) const { tjDestroy(handle); }
};

// One decompressor per thread: creating one per image costs more than decoding a 1/8-scale photo.
std::unique_ptr<void, THandleDeleter>& ThreadHandle()
{
    thread_local std::unique_ptr<void, THandleDeleter> handle(tjInitDecompress());
    return handle;
}

tjhandle ThreadDecompressor()
{
    return ThreadHandle().get();
}

// A failed decode can leave the decompressor mid-file, which spoils the next one; start afresh.
void ReplaceThreadDecompressor()
{
    ThreadHandle().reset(tjInitDecompress());
}

// Picks the factor with the smallest scaled width whose two sides still cover the request.
// Enlarging factors are skipped, and 1/1 stays when nothing smaller covers it or no size is
// requested. For 4000 x 3000 with 800 x 600 requested, 1/4 gives 1000 x 750 and wins, since 1/8
// gives only 500 x 375.
tjscalingfactor ChooseScale(int width, int height, int requestedWidth, int requestedHeight)
{
    tjscalingfactor best{1, 1};
    if (requestedWidth <= 0 || requestedHeight <= 0)
        return best;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    for (int i = 0; i < count; ++i) {
        const tjscalingfactor f = factors[i];
        if (f.num > f.denom)
            continue;
        const int w = TJSCALED(width, f);
        const int h = TJSCALED(height, f);
        if (w >= requestedWidth && h >= requestedHeight && w < TJSCALED(width, best))
            best = f;
    }
    return best;
}

QString ErrorText(tjhandle handle)
{
    return QStringLiteral("JPEG: ") + QString::fromLocal8Bit(tjGetErrorStr2(handle));
}

} // namespace

TJpegOutcome DecodeJpegTurbo(const uint8_t* data, size_t size, int requestedWidth, int requestedHeight,
                             TBitmap& bitmap)
{
    TJpegOutcome outcome;
    tjhandle handle = ThreadDecompressor();
    if (!handle) {
        outcome.Message = QStringLiteral("JPEG: cannot create a decompressor");
        return outcome;
    }
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (tjDecompressHeader3(handle, data, static_cast<unsigned long>(size), &width, &height, &subsampling,
                            &colourspace) != 0) {
        outcome.Message = ErrorText(handle);
        ReplaceThreadDecompressor();
        return outcome;
    }
    outcome.FullWidth = width;
    outcome.FullHeight = height;
    if (!PixelCountAllowed(width, height)) {
        outcome.Message = QStringLiteral("JPEG: %1 x %2 pixels is more than one image may have").arg(width).arg(height);
        return outcome;
    }
    // TurboJPEG has no conversion from these two colour spaces to TJPF_RGB, so the decode below
    // would fail on them.
    if (colourspace == TJCS_CMYK || colourspace == TJCS_YCCK) {
        outcome.Cmyk = true;
        outcome.Message = QStringLiteral("JPEG: CMYK");
        return outcome;
    }
    // TurboJPEG reports missing data at the end as a mere warning, which the code below accepts,
    // so a truncated file has to be caught here.
    if (!JpegHasEndMarker(data, size)) {
        outcome.Message = QStringLiteral("JPEG: the file is cut short");
        return outcome;
    }
    const tjscalingfactor scale = ChooseScale(width, height, requestedWidth, requestedHeight);
    bitmap.Resize(TJSCALED(width, scale), TJSCALED(height, scale));
    if (tjDecompress2(handle, data, static_cast<unsigned long>(size), bitmap.Data(), bitmap.Width(),
                      bitmap.Stride(), bitmap.Height(), TJPF_RGB, TJFLAG_FASTDCT) != 0) {
        // A warning (damaged data inside a whole file) still leaves a picture, as other viewers show it.
        const bool warning = tjGetErrorCode(handle) == TJERR_WARNING;
        // The error code and text live in the handle, so both are taken before it is replaced.
        const QString message = ErrorText(handle);
        ReplaceThreadDecompressor();
        if (!warning) {
            bitmap.Clear();
            outcome.Message = message;
            return outcome;
        }
    }
    outcome.Ok = true;
    return outcome;
}

// Decodes no pixels and applies no size limit: the caller gets whatever the header states.
bool ReadJpegSize(const uint8_t* data, size_t size, int& width, int& height)
{
    tjhandle handle = ThreadDecompressor();
    int subsampling = 0;
    int colourspace = 0;
    if (!handle)
        return false;
    if (tjDecompressHeader3(handle, data, static_cast<unsigned long>(size), &width, &height, &subsampling,
                            &colourspace) == 0)
        return true;
    ReplaceThreadDecompressor();
    return false;
}
