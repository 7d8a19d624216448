#pragma once

#include "imaging/imageformat.h"

#include <QByteArray>
#include <QString>

// What a file's first bytes say of how it stores its pixels, read without a decoder: the format, its
// compression, the bits of each channel and the channels, and for a JPEG the quality it was saved at.
// Unknown numbers are -1 and an unknown compression is empty.
struct TImageHeader
{
    TImageFormat Format = TImageFormat::Unknown;
    QString Compression;
    bool Lossless = false;
    int BitsPerChannel = -1;
    int Channels = -1;
    int JpegQuality = -1;

    // Reads the first bytes of a file (never more than HeadBytes); a missing file gives Unknown.
    static TImageHeader Read(const QString& path);
    static TImageHeader Parse(const QByteArray& head, const QString& fileName);

    static constexpr qsizetype HeadBytes = 256 * 1024;
};
