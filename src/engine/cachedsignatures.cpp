#include "engine/cachedsignatures.h"

#include "model/dimage.h"
#include "model/signature.h"
#include "store/storage.h"

#include <memory>
#include <utility>

namespace CachedSignatures {

bool Load(TStorage& cache, TDImage& image, int resampleSize, const std::vector<int>& variants, bool quickLoad)
{
    // The main entry first, then the variants; the path part of the keys is built once.
    QString key = TStorage::KeyPrefix(image.Path, image.FileName, resampleSize);
    const qsizetype prefixLength = key.size();
    std::vector<std::pair<int, const THashImage*>> entries;
    entries.reserve(variants.size() + 1);
    entries.emplace_back(vtMain, nullptr);
    for (const int variant : variants)
        entries.emplace_back(variant, nullptr);
    for (auto& [variant, entry] : entries) {
        TStorage::SetKeyVariant(key, prefixLength, variant);
        entry = cache.FindKey(key);
        if (!TStorage::IsUsable(entry, image.FileSize, image.FileTime))
            return false;
    }
    // A picture whose colour the cache does not know yet is decoded again, once.
    const THashImage& main = *entries.front().second;
    if (!main.Colour.Known || (main.FromEmbeddedImage && !quickLoad))
        return false;
    for (const auto& [variant, entry] : entries) {
        std::unique_ptr<TSignature>& slot = *image.SignatureSlot(variant);
        // The fresh signature the record was made with is reused; a built one is replaced, so that a load
        // that fails leaves no stale image behind.
        if (!slot || slot->IsBuilt())
            slot = std::make_unique<TSignature>(resampleSize);
        if (!cache.ReadSignature(*entry, *slot))
            return false;
        image.QuickHash[static_cast<size_t>(variant)] = entry->QuickHash;
    }
    image.Width = main.Width;
    image.Height = main.Height;
    image.Colour = main.Colour;
    image.CropColour = main.CropColour;
    image.FrameShare = main.FrameShare;
    image.FromEmbeddedImage = main.FromEmbeddedImage;
    image.FineDetail = main.FineDetail;
    return true;
}

} // namespace CachedSignatures
