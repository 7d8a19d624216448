#pragma once

#include "engine/imagefacts.h"
#include "imaging/bitmap.h"

#include <QImage>
#include <QSize>

class TDImage;

// One side of the compare view: its image record, the picture as decoded (upright, at the scale the panes
// needed or in full), the picture's full size and the file's facts.
struct TCompareSide
{
    TDImage* Image = nullptr;
    QString Path;
    TBitmap Stored;
    QSize FullSize;
    // Stored holds every pixel of the picture.
    bool FullDecode = false;
    // A decode of every pixel is on its way.
    bool FullRequested = false;
    bool Loaded = false;
    TImageFacts Facts;

    // Takes a decoded picture; fullDecode when it was asked for at full size.
    void Take(const QImage& picture, const TExifParams& params, bool fullDecode);

    // The full size of a picture decoded at `decoded`: the header's dimensions, turned as the decode turned
    // the picture upright, where their shape matches the decode's; else the decode's own.
    static QSize FullSizeOf(QSize decoded, const TExifParams& params);
    static TBitmap ToBitmap(const QImage& image);
    static QImage ToImage(const TBitmap& bitmap);
};
