#pragma once

#include "imaging/decodestep.h"

// The simple formats that QtGui's own readers decode several times faster than ImageMagick does: BMP
// without run-length or embedded compression, ICO, CUR and the portable bitmap, grey and pixel maps.
// Transparency and the reduced size come out as on the libvips road.
bool QtDecodes(const TDecodeRequest& request);

TDecodeOutcome DecodeWithQt(const TDecodeRequest& request, TBitmap& bitmap);
