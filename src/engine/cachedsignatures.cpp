#include "engine/cachedsignatures.h"

#include "engine/dimage.h"
#include "engine/signature.h"
#include "engine/variants.h"
#include "store/storage.h"

namespace CachedSignatures {

namespace {

bool TakeQuickHash(const TStorage& cache, TDImage& image, int resampleSize, int variant)
{
    const THashImage* entry = cache.FindImage(image.FullName(), resampleSize, variant);
    if (!TStorage::IsUsable(entry, image.FileSize, image.FileTime))
        return false;
    image.QuickHash[static_cast<size_t>(variant)] = entry->QuickHash;
    return true;
}

} // namespace

uint16_t MissingVariants(const TStorage& cache, TDImage& image, int resampleSize, const std::vector<int>& variants)
{
    uint16_t mask = 0;
    if (!TakeQuickHash(cache, image, resampleSize, vtMain))
        mask |= VariantBit(vtMain);
    for (const int variant : variants) {
        if (!TakeQuickHash(cache, image, resampleSize, variant))
            mask |= VariantBit(variant);
    }
    return mask;
}

bool Load(TStorage& cache, TDImage& image, int resampleSize, const std::vector<int>& variants)
{
    const THashImage* main = cache.FindImage(image.FullName(), resampleSize, vtMain);
    if (!main)
        return false;
    image.Width = main->Width;
    image.Height = main->Height;
    bool loaded = cache.LoadSignature(image, resampleSize, vtMain);
    for (const int variant : variants) {
        *image.SignatureSlot(variant) = std::make_unique<TSignature>(resampleSize);
        loaded = cache.LoadSignature(image, resampleSize, variant) && loaded;
    }
    return loaded;
}

} // namespace CachedSignatures
