#pragma once

#include "model/dimage.h"

#include <cstdint>

class TBitmap;

// How far a border's pixels may lie from its colour.
constexpr int BorderTolerance = 35;

// Gives the image the auto-crop signature and quick hash of the loaded picture with its solid border (the
// colour of its top-left pixel) cut away, at the resample square's side `size`; nothing when nothing is left.
void BuildAutoCropSignature(TDImage& image, const TBitmap& loaded, int size);

// Gives the image the main signature and quick hash of the resample square, and those of the turns and flips
// of it that the mask `variants` (1 << variant code) asks for.
void BuildSquareSignatures(TDImage& image, const TBitmap& square, uint16_t variants, int size);
