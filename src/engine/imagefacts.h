#pragma once

#include "engine/imageheader.h"
#include "imaging/exifparams.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// What the compare view and the preview labels tell of one file: its dimensions, size, dates, how it
// stores its pixels and its EXIF parameters.
struct TImageFacts
{
    QString Path;
    int Width = 0;
    int Height = 0;
    int64_t FileSize = -1;
    QDateTime FileDate;
    TImageHeader Header;
    TExifParams Params;

    // The file's facts with the parameters already read from it (a missing file gives FileSize -1).
    static TImageFacts Of(const QString& path, const TExifParams& params);

    // Pixels of the picture; 0 when the dimensions are unknown.
    int64_t PixelCount() const { return int64_t(Width) * Height; }
    // Stored bits per pixel of the picture, the file's size spread over its pixels; -1 when unknown.
    double BitsPerPixel() const;
    // "1920x1080"; empty when unknown.
    QString DimensionsText() const;
    // "JPEG", "PNG", ... with the file's extension when the content names no format.
    QString FormatText() const;
    // The make and the model, the make left out where the model begins with it.
    QString Camera() const;
    // "Baseline JPEG, quality 92", "Deflate", ...
    QString CompressionText() const;
    // "8 bits x 3 channels"; empty when unknown.
    QString BitDepthText() const;
};
