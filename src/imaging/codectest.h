#pragma once

#include "imaging/imageformat.h"

// The codec self-test of WebP, HEIC and AVIF: decodes a tiny sample compiled into the program with the
// scan's reader and checks that it gives a 24-bit picture whose top-left red value is the sample's
// (255 for WebP, 254 or 255 for HEIC, 20 for AVIF). Other formats have no test and answer true.
bool CodecWorks(TImageFormat format);
