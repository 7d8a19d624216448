#pragma once

#include "imaging/decodestep.h"

#include <cstddef>
#include <cstdint>

// JPEG through TurboJPEG, with DCT scaling to the smallest size that still covers the requested one.
// Orientation is not read here (see ScanJpegExif). A CMYK JPEG is refused with Cmyk set, so the caller
// can take the colour-managed road instead.
struct TJpegOutcome : TDecodeOutcome
{
    bool Cmyk = false;
};

TJpegOutcome DecodeJpegTurbo(const uint8_t* data, size_t size, int requestedWidth, int requestedHeight,
                             TBitmap& bitmap);

// The dimensions from the JPEG header alone.
bool ReadJpegSize(const uint8_t* data, size_t size, int& width, int& height);
