/*
 * Picks a built-in sample by format, decodes it and accepts it when the red of its first pixel
 * falls in an inclusive range.
 */
#include "imaging/codectest.h"

#include "imaging/codecsamples.h"
#include "imaging/workerdecode.h"

namespace {

// fromRawData copies nothing, so the array must outlive the returned QByteArray.
template <size_t N> QByteArray Sample(const unsigned char (&bytes)[N])
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(N));
}

bool TopLeftRedIn(const QByteArray& sample, const char* name, int low, int high)
{
    TBitmap bitmap;
    const TLoadResult result = DecodeImageData(sample, QString::fromLatin1(name), TLoadOptions{}, bitmap);
    // Pixel needs a picture to read from, so a failed or empty decode ends here.
    if (!result.Ok() || bitmap.IsEmpty())
        return false;
    const int red = bitmap.Pixel(0, 0)[0];
    return red >= low && red <= high;
}

} // namespace

bool CodecWorks(TImageFormat format)
{
    switch (format) {
    case TImageFormat::WebP:
        return TopLeftRedIn(Sample(TestWebp), "TEST_WEBP.webp", 255, 255);
    case TImageFormat::Heic:
        return TopLeftRedIn(Sample(TestHeic), "TEST_HEIC.heic", 254, 255);
    case TImageFormat::Avif:
        return TopLeftRedIn(Sample(TestAvif), "TEST_AVIF.avif", 20, 20);
    default:
        return true;
    }
}
