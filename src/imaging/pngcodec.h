#pragma once

#include "imaging/decodestep.h"

// Small PNGs straight through libpng: libvips' per-image machinery costs many times the decode of a
// picture this size. The road takes only files whose bitmap is sure to equal libvips' (no reduction to
// make, no EXIF chunk, a small file) and answers false for the rest and for
// any error, which libvips then judges as before.
bool DecodePngDirect(const TDecodeRequest& request, TDecodeOutcome& outcome, TBitmap& bitmap);
