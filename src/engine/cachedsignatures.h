#pragma once

#include <cstdint>
#include <vector>

class TDImage;
class TStorage;

// Reading an image's signatures from the open cache instead of decoding it. The caller holds the
// cache lock around each call.
namespace CachedSignatures {

// Looks up the entries of the main signature and of every variant; a usable entry's quick hash goes
// into the image's slot at once. Returns the mask bits of the entries that are missing or stale
// (0 when the image need not be decoded).
uint16_t MissingVariants(const TStorage& cache, TDImage& image, int resampleSize, const std::vector<int>& variants);

// For an image whose entries are all usable: takes the dimensions from the main entry, creates the
// variant signature objects and loads every signature. False when a stored signature is damaged;
// the image must then be decoded after all.
bool Load(TStorage& cache, TDImage& image, int resampleSize, const std::vector<int>& variants);

} // namespace CachedSignatures
