#include "engine/finelooks.h"

#include "base/parallelfor.h"
#include "engine/pictureviews.h"
#include "engine/scanstate.h"
#include "engine/variantsignatures.h"
#include "imaging/bitmap.h"
#include "imaging/decodecancel.h"
#include "imaging/imageprocessor.h"
#include "imaging/workerdecode.h"
#include "model/dimage.h"

namespace {

TFineLook LookOfFile(const TDImage& image)
{
    TLoadOptions options;
    options.AutoOrient = true;
    options.RequestedWidth = options.RequestedHeight = TFineLook::DecodeSize;
    TBitmap bitmap;
    if (!DecodeImageFile(image.FullName(), options, bitmap).Ok() || bitmap.IsEmpty())
        return TFineLook();
    if (image.IsFramed()) {
        const uint8_t* corner = bitmap.Pixel(0, 0);
        Crop(bitmap, DetectBorder(bitmap, TRgb{corner[0], corner[1], corner[2]}, BorderTolerance));
    }
    return TFineLook(bitmap);
}

} // namespace

void TFineLooks::Gather(const std::vector<TDImage*>& images)
{
    std::vector<TDImage*> wanted;
    for (TDImage* image : images) {
        if (TFineLook::Needed(image->FineDetail) && !image->IsRaw && looks.find(image) == looks.end()) {
            wanted.push_back(image);
            looks.emplace(image, TFineLook());
        }
    }
    ParallelFor(wanted.size(), [&](size_t k) {
        const TDecodeCancelScope cancel(ScanState().Aborted);
        looks.at(wanted[k]) = LookOfFile(*wanted[k]);
    });
}

const TFineLook* TFineLooks::LookOf(const TDImage& image) const
{
    const auto found = looks.find(&image);
    return found == looks.end() || found->second.IsEmpty() ? nullptr : &found->second;
}

bool TFineLooks::Agree(const TDImage& a, const TDImage& b, int symmetry) const
{
    const TFineLook* lookA = LookOf(a);
    const TFineLook* lookB = LookOf(b);
    if (!lookA || !lookB)
        return true;
    return symmetry == 0 ? TFineLook::Agree(*lookA, *lookB) : TFineLook::Agree(*lookA, lookB->Moved(symmetry));
}

std::optional<TPairMatch::TAlignment> TFineLooks::Alignment(const TPairMatch& match, const TPictureViews& a,
                                                            const TPictureViews& b, TConfirmation level) const
{
    return match.Alignment(a, b, level, [&](const TPairMatch::TAlignment& alignment) {
        return Agree(a.Image(), b.Image(), alignment.Symmetry);
    });
}
