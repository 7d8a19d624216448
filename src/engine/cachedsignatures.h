#pragma once

#include <vector>

class TDImage;
class TStorage;

// Reading an image's signatures from the open cache instead of decoding it. The caller holds the
// cache lock around each call.
namespace CachedSignatures {

// When the entries of the main signature and of every switched-on variant are usable and every stored
// signature loads: takes the dimensions from the main entry, each entry's quick hash and every signature,
// and returns true. Otherwise returns false and leaves the image without dimensions: it must be decoded,
// and a decode that fails leaves nothing from the cache behind that a compare could use. Without quickLoad
// an entry made from an image embedded in the file (a thumbnail or preview) is not usable either: the
// picture itself is decoded.
bool Load(TStorage& cache, TDImage& image, int resampleSize, const std::vector<int>& variants,
          bool quickLoad);

} // namespace CachedSignatures
