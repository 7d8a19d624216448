#pragma once

#include "imaging/bitmap.h"

#include <QString>

// Skew of scanned documents. The detector reduces the picture to workWidth columns, finds its edges
// (or, without edge detection, its dark pixels), and takes the angle whose projection profile of those
// pixels is sharpest (the largest sum of squared bin counts): lines of text and frame edges then fall
// into few bins. Angles are searched over angleRange degrees centred on 0, first in steps of 1 degree,
// then around the best one in steps of precision.
//
// The result is the angle in degrees, counter-clockwise positive, by which the picture has to be turned
// to stand straight (the opposite of its skew); 0 when nothing shows a direction.
double DetectSkewAngle(const TBitmap& bitmap, int workWidth, double angleRange, double precision,
                       bool edgeDetection);

// Turns counter-clockwise by angle degrees with bicubic interpolation, then crops the empty corners away:
// the kept part is centred and has the picture's proportions; with cropFactor 1 it is the largest such
// rectangle that the turned picture covers, a larger factor cuts that many times the margins (1.3 also
// removes the blurred edge).
bool RotateAndCrop(TBitmap& bitmap, double angle, double cropFactor, QString* message = nullptr);

// The signature job's reduction of a scanned picture: turned straight by its detected skew (working width a
// quarter of the picture, 30 degrees searched to 0.1 degree, edge detection, crop factor 1.3), then resampled
// to size x size with Lanczos. Empty when nothing is left of the picture.
TBitmap DeskewAndResample(TBitmap bitmap, int size);
