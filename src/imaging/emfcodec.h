#pragma once

#include "imaging/decodestep.h"

// EMF: libemf2svg turns the records into SVG, which libvips renders.
TDecodeOutcome DecodeEmf(const TDecodeRequest& request, TBitmap& bitmap);
