#pragma once

#include "imaging/decodestep.h"

// DICOM through GDCM: the first frame, grey values stretched over their own range (the inverted
// MONOCHROME1 turned back), RGB as is.
TDecodeOutcome DecodeDicom(const TDecodeRequest& request, TBitmap& bitmap);
