#pragma once

#include "imaging/bitmap.h"
#include "imaging/imageformat.h"

#include <QByteArray>
#include <QString>

// What the reader hands each decoder wrapper, and what a wrapper answers. A wrapper turns every
// failure of its library (error code or exception) into Ok = false with a message.
struct TDecodeRequest
{
    const QByteArray& Data;
    QString Path; // empty when decoding from memory only
    TImageFormat Format = TImageFormat::Unknown;
    int RequestedWidth = 0; // 0: full size
    int RequestedHeight = 0;
    bool UseThumbnail = false; // an embedded thumbnail may stand in for the picture
    // Data holds only the file's first bytes; the decoder reads the file at Path itself.
    bool ReadsPath = false;
};

struct TDecodeOutcome
{
    bool Ok = false;
    QString Message;
    int FullWidth = 0; // the file's own dimensions, as stored (before any orientation)
    int FullHeight = 0;
    int Orientation = 1; // EXIF orientation the file asks for, 1 when none

    static TDecodeOutcome Failure(const QString& message)
    {
        TDecodeOutcome outcome;
        outcome.Message = message;
        return outcome;
    }
};

// The integer reduction that still leaves at least the requested size (1 when none is requested).
inline int ReductionFactor(int width, int height, int requestedWidth, int requestedHeight)
{
    if (requestedWidth <= 0 || requestedHeight <= 0)
        return 1;
    const int factor = qMin(width / requestedWidth, height / requestedHeight);
    return qMax(1, factor);
}
