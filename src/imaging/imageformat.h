#pragma once

#include <QByteArray>
#include <QString>

// The format groups of the file-type table, one per decoder road.
enum class TImageFormat {
    Unknown,
    Jpeg,
    Gif,
    Png,
    Tiff,
    Jpeg2000,
    Targa,
    Pcx,
    Bmp,
    Wmf,
    Emf,
    Ico,
    Cur,
    Wbmp,
    Pnm,
    Psd,
    Raw,
    Dicom,
    JpegXr,
    WebP,
    Heic,
    Avif,
};

// The format a lower-case or mixed-case extension (with or without the dot) stands for.
TImageFormat FormatFromExtension(const QString& extension);

// The format of a file's first bytes, Unknown when they carry no signature we know.
TImageFormat FormatFromContent(const QByteArray& head);

// The format to decode a file with: its content where that is telling, else its extension.
// A TIFF-shaped file with a camera-raw extension is camera raw (most raw formats are TIFF inside).
TImageFormat DetectImageFormat(const QByteArray& head, const QString& fileName);

// True when the first bytes of a file show that it is none of the images its name allows: its extension
// names a format whose files always begin with their signature, and the bytes carry no signature we know.
bool ContentRulesOutImage(const QByteArray& head, const QString& fileName);

QString FormatName(TImageFormat format);
