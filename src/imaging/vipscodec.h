#pragma once

#include "imaging/decodestep.h"

// Everything that goes through libvips: the decoders of the formats it (or its ImageMagick loader)
// reads, SVG for the metafile road, Lanczos resampling and rotation by an angle.

// Starts libvips once per process: one worker thread per call (our pool runs images in parallel),
// and no operation cache, which would keep decoded images and pointers to freed file buffers.
void StartVips();

TDecodeOutcome DecodeWithVips(const TDecodeRequest& request, TBitmap& bitmap);

// Renders an SVG document, scaled down towards the requested size when one is given.
TDecodeOutcome DecodeSvgWithVips(const QByteArray& svg, int requestedWidth, int requestedHeight, TBitmap& bitmap);

// Lanczos with three lobes. Returns false (and leaves target alone) when the resampler fails.
bool ResampleLanczosWithVips(const TBitmap& source, TBitmap& target, int width, int height, QString* message);

// Rotates counter-clockwise by angle degrees with bicubic interpolation onto a canvas large enough for
// the whole turned picture; the uncovered corners are black.
bool RotateBicubicWithVips(const TBitmap& source, TBitmap& target, double angle, QString* message);
