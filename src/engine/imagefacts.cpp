/*
 * Gathers what is known of one image file and words it for display. The dimensions come from the
 * EXIF parameters handed in, the size and date from the file system and the storage details from
 * the file's header; the text methods then work on these stored values without opening the file
 * again.
 */
#include "engine/imagefacts.h"

#include <QCoreApplication>
#include <QFileInfo>

TImageFacts TImageFacts::Of(const QString& path, const TExifParams& params)
{
    TImageFacts facts;
    facts.Path = path;
    facts.Params = params;
    facts.Width = params.Width;
    facts.Height = params.Height;
    const QFileInfo info(path);
    // Path, parameters and dimensions are already set here, so a missing file still has its
    // dimensions and an extension to name its format by.
    if (!info.isFile())
        return facts;
    facts.FileSize = info.size();
    facts.FileDate = info.lastModified();
    facts.Header = TImageHeader::Read(path);
    return facts;
}

double TImageFacts::BitsPerPixel() const
{
    if (PixelCount() <= 0 || FileSize < 0)
        return -1;
    // A file of 3,000,000 bytes with 12,000,000 pixels gives 2 bits per pixel.
    return double(FileSize) * 8 / double(PixelCount());
}

QString TImageFacts::DimensionsText() const
{
    if (Width <= 0 || Height <= 0)
        return {};
    return QStringLiteral("%1x%2").arg(Width).arg(Height);
}

QString TImageFacts::FormatText() const
{
    if (Header.Format != TImageFormat::Unknown)
        return FormatName(Header.Format);
    return QFileInfo(Path).suffix().toUpper();
}

QString TImageFacts::Camera() const
{
    const QString make = Params.Make.trimmed();
    const QString model = Params.Model.trimmed();
    // Only the first word of the make is compared, whatever its case: "Acme Corp" with "ACME X1"
    // gives "ACME X1", while "Acme Corp" with "X1" gives "Acme Corp X1".
    if (make.isEmpty() || model.startsWith(make.section(QLatin1Char(' '), 0, 0), Qt::CaseInsensitive))
        return model;
    return model.isEmpty() ? make : make + QLatin1Char(' ') + model;
}

QString TImageFacts::CompressionText() const
{
    if (Header.JpegQuality > 0)
        return QCoreApplication::translate("TImageFacts", "%1, quality %2").arg(Header.Compression).arg(Header.JpegQuality);
    return Header.Compression;
}

QString TImageFacts::BitDepthText() const
{
    if (Header.BitsPerChannel <= 0)
        return {};
    if (Header.Channels <= 0)
        return QCoreApplication::translate("TImageFacts", "%n bits", nullptr, Header.BitsPerChannel);
    return QCoreApplication::translate("TImageFacts", "%n bits x %1 channels", nullptr, Header.BitsPerChannel)
        .arg(Header.Channels);
}
