#pragma once

#include "imaging/decodestep.h"

// Camera raw through libraw (the thread-safe build): identify only, the embedded preview, and the full
// decode of the raw data. Dimensions are those of the developed picture as stored (before orientation).
struct TRawIdentity
{
    bool Ok = false;
    QString Message;
    int Width = 0;
    int Height = 0;
    int Orientation = 1;
    int EmbeddedImageCount = 0;
};

TRawIdentity IdentifyRawData(const QByteArray& data);

// The largest embedded image (libraw's thumbnail: the same as dcraw's "-e"), decoded at a reduced scale
// where it is a JPEG; FullWidth and FullHeight are the raw picture's.
TDecodeOutcome DecodeRawPreview(const TDecodeRequest& request, TBitmap& bitmap);

// Develops the raw data; at half size when that still covers the requested size.
TDecodeOutcome DecodeRawFull(const TDecodeRequest& request, TBitmap& bitmap);
