#pragma once

#include "imaging/decodestep.h"

// HD Photo / JPEG XR through jxrlib, converted to 24-bit RGB by its format converter.
TDecodeOutcome DecodeJpegXr(const TDecodeRequest& request, TBitmap& bitmap);
