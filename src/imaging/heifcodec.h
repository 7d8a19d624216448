#pragma once

#include "imaging/decodestep.h"

// HEIC and AVIF straight through libheif: the primary picture, or its embedded thumbnail when the request
// allows one and it still covers the requested size, decoded to 8-bit RGB and box-shrunk as the libvips
// road shrinks it. Pictures of more than 8 bits a sample take the libvips road.
TDecodeOutcome DecodeHeif(const TDecodeRequest& request, TBitmap& bitmap, bool& fromThumbnail);
