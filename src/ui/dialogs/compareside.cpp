/*
 * Turns a decoded picture into the stored bitmap, full size and facts of one side, and converts
 * between QImage and the bitmap type. Take can run again for the same side, first with a reduced
 * decode and later with a full one.
 */
#include "ui/dialogs/compareside.h"

#include <cmath>
#include <cstring>

namespace {

bool SameShape(QSize a, QSize b)
{
    // Divides by both heights, so neither may be zero; FullSizeOf returns early for such sizes.
    // The 3% slack absorbs the rounding of a reduced decode.
    const double ra = double(a.width()) / a.height(), rb = double(b.width()) / b.height();
    return std::abs(ra - rb) <= 0.03 * ra;
}

} // namespace

void TCompareSide::Take(const QImage& picture, const TExifParams& params, bool fullDecode)
{
    Stored = ToBitmap(picture);
    FullDecode = fullDecode;
    FullSize = fullDecode ? picture.size() : FullSizeOf(picture.size(), params);
    // The facts come from the first decode only; a later one replaces just the pixels and sizes.
    if (!Loaded) {
        Facts = TImageFacts::Of(Path, params);
        if (Facts.Width <= 0 || Facts.Height <= 0) {
            Facts.Width = FullSize.width();
            Facts.Height = FullSize.height();
        }
    }
    Loaded = true;
}

QSize TCompareSide::FullSizeOf(QSize decoded, const TExifParams& params)
{
    if (decoded.isEmpty() || params.Width <= 0 || params.Height <= 0)
        return decoded;
    const QSize header(params.Width, params.Height);
    // A 4000x3000 header with a 750x1000 decode fails as it stands but matches transposed, giving
    // 3000x4000.
    for (const QSize candidate : {header, header.transposed()})
        if (SameShape(candidate, decoded) && candidate.width() >= decoded.width())
            return candidate;
    return decoded;
}

TBitmap TCompareSide::ToBitmap(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    TBitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(bitmap.Scanline(y), rgb.constScanLine(y), size_t(bitmap.Stride()));
    return bitmap;
}

QImage TCompareSide::ToImage(const TBitmap& bitmap)
{
    if (bitmap.IsEmpty())
        return {};
    // This QImage constructor only wraps the bitmap's memory; copy() gives the result pixels of
    // its own.
    return QImage(bitmap.Data(), bitmap.Width(), bitmap.Height(), bitmap.Stride(), QImage::Format_RGB888).copy();
}
