#include "imaging/qtcodec.h"

#include "imaging/boxshrink.h"
#include "imaging/imagelimits.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>
#include <mutex>

namespace {

const char* QtFormatName(TImageFormat format)
{
    switch (format) {
    case TImageFormat::Bmp:
        return "bmp";
    case TImageFormat::Ico:
        return "ico";
    case TImageFormat::Cur:
        return "cur";
    case TImageFormat::Pnm:
        return "ppm"; // Qt's one reader of the portable formats takes every kind by its header
    default:
        return nullptr;
    }
}

uint32_t ReadLe(const QByteArray& data, qsizetype at, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | uint8_t(data.at(at + i));
    return value;
}

constexpr qsizetype BmpHeaderBytes = 14 + 40;

// Uncompressed rows (plain or with colour masks) of palette or 8-bit channels; Qt widens 16-bit pixels'
// 5-bit channels less exactly than ImageMagick (white comes out 248), and reads the rest less strictly.
bool BmpSuitsQt(const QByteArray& data)
{
    if (data.size() < BmpHeaderBytes || ReadLe(data, 14, 4) < 40)
        return false;
    const uint32_t compression = ReadLe(data, 30, 4);
    const uint32_t bitsPerPixel = ReadLe(data, 28, 2);
    return (compression == 0 || compression == 3 || compression == 6) && bitsPerPixel != 16;
}

// Qt's readers keep what they got of a file cut short; the other roads call such a file corrupt.
bool BmpRowsComplete(const QByteArray& data)
{
    const int64_t width = int32_t(ReadLe(data, 18, 4));
    const int64_t height = std::abs(int64_t(int32_t(ReadLe(data, 22, 4))));
    const int64_t rowBytes = (width * ReadLe(data, 28, 2) + 31) / 32 * 4;
    return width > 0 && ReadLe(data, 10, 4) + rowBytes * height <= data.size();
}

// The first picture of the directory, the one decoded, lies wholly inside the file.
bool IconPictureComplete(const QByteArray& data)
{
    constexpr qsizetype FirstEntry = 6;
    if (data.size() < FirstEntry + 16)
        return false;
    return int64_t(ReadLe(data, FirstEntry + 12, 4)) + ReadLe(data, FirstEntry + 8, 4) <= data.size();
}

bool DataComplete(const TDecodeRequest& request)
{
    switch (request.Format) {
    case TImageFormat::Bmp:
        return BmpRowsComplete(request.Data);
    case TImageFormat::Ico:
    case TImageFormat::Cur:
        return IconPictureComplete(request.Data);
    default:
        return true; // Qt's reader of the portable formats fails on a file cut short
    }
}

// Our own pixel limit decides; Qt's lower default would refuse pictures the other roads take.
void RaiseQtAllocationLimit()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(int(MaxImagePixels * 4 >> 20)); });
}

} // namespace

bool QtDecodes(const TDecodeRequest& request)
{
    return QtFormatName(request.Format) && (request.Format != TImageFormat::Bmp || BmpSuitsQt(request.Data));
}

TDecodeOutcome DecodeWithQt(const TDecodeRequest& request, TBitmap& bitmap)
{
    if (!DataComplete(request))
        return TDecodeOutcome::Failure(FormatName(request.Format) +
                                       QStringLiteral(": the image data is cut short"));
    RaiseQtAllocationLimit();
    QBuffer buffer;
    buffer.setData(request.Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QtFormatName(request.Format));
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (size.isValid() && !PixelCountAllowed(size.width(), size.height()))
        return TDecodeOutcome::Failure(QStringLiteral("%1 x %2 pixels is more than one image may have")
                                           .arg(size.width())
                                           .arg(size.height()));
    QImage image = reader.read();
    if (image.isNull())
        return TDecodeOutcome::Failure(FormatName(request.Format) + QStringLiteral(": ") +
                                       reader.errorString());
    // Qt's own 32-bit pixels are shrunk where they lie: no conversion to packed rows, no libvips pipeline.
    // Opaque premultiplied pixels (an icon without transparency) are straight ones already.
    bool alpha = image.hasAlphaChannel();
    if (image.format() == QImage::Format_ARGB32_Premultiplied &&
        PixelsOpaque(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                     TPixelLayout::QtArgb32(true)))
        alpha = false;
    else
        image.convertTo(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    TDecodeOutcome outcome;
    outcome.FullWidth = image.width();
    outcome.FullHeight = image.height();
    ShrinkPixels(
        image.constBits(), image.width(), image.height(), image.bytesPerLine(), TPixelLayout::QtArgb32(alpha),
        ReductionFactor(image.width(), image.height(), request.RequestedWidth, request.RequestedHeight),
        bitmap);
    outcome.Ok = !bitmap.IsEmpty();
    if (!outcome.Ok)
        outcome.Message = QStringLiteral("decoded to nothing");
    return outcome;
}
