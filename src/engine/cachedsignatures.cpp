#include "engine/cachedsignatures.h"

#include "engine/dimage.h"
#include "engine/signature.h"
#include "store/storage.h"

#include <memory>

namespace CachedSignatures {

namespace {

bool AllUsable(const TStorage& cache, const TDImage& image, int resampleSize, const std::vector<int>& variants)
{
    const auto usable = [&](int variant) {
        return TStorage::IsUsable(cache.FindImage(image.FullName(), resampleSize, variant), image.FileSize,
                                  image.FileTime);
    };
    if (!usable(vtMain))
        return false;
    for (const int variant : variants) {
        if (!usable(variant))
            return false;
    }
    return true;
}

} // namespace

bool Load(TStorage& cache, TDImage& image, int resampleSize, const std::vector<int>& variants)
{
    if (!AllUsable(cache, image, resampleSize, variants))
        return false;
    std::vector<int> codes{vtMain};
    codes.insert(codes.end(), variants.begin(), variants.end());
    for (const int variant : codes) {
        *image.SignatureSlot(variant) = std::make_unique<TSignature>(resampleSize);
        if (!cache.LoadSignature(image, resampleSize, variant))
            return false;
        image.QuickHash[static_cast<size_t>(variant)] = cache.FindImage(image.FullName(), resampleSize, variant)->QuickHash;
    }
    const THashImage* main = cache.FindImage(image.FullName(), resampleSize, vtMain);
    image.Width = main->Width;
    image.Height = main->Height;
    return true;
}

} // namespace CachedSignatures
