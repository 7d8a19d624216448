#pragma once

#include "base/filetime.h"
#include "model/picturecolour.h"
#include "model/quickhash.h"

#include <cstdint>

// One key of the signature cache as held in memory: where its record lies in the data file and the
// record's header fields. Fields stay 0 when the record could not be read.
struct THashImage
{
    int64_t RecordOffset = 0;
    // Where the signature block starts (the record offset + 40); 0 when the header was never read.
    int64_t SignatureOffset = 0;
    int64_t FileSize = 0;
    TFileTime FileTime = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    TQuickHash QuickHash;
    // Of a main signature's entry: the picture's colours from the cache's colour file, when it has them.
    TPictureColour Colour;
    TPictureColour CropColour;
    uint8_t FrameShare = 0;
    // The record was made from an image embedded in the file (QuickLoad), as the colour file says.
    bool FromEmbeddedImage = false;
    uint8_t FineDetail = 0;
};
