/*
 * Decodes finely detailed pictures a second time, so that pairs their signatures would match can
 * be turned down. Gather fills both maps, keyed by the image's address, and has to run before the
 * pairs are judged, since a picture without a look passes Agree. Alignment hands Agree to the
 * match as its test, after comparing the files' bytes where the same picture is asked for.
 */
#include "engine/finelooks.h"

#include "base/bytearraypool.h"
#include "base/parallelfor.h"
#include "engine/chunkhash.h"
#include "engine/contentkey.h"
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
        // The top left pixel gives the frame's colour, so the look is made only of what lies
        // within the border.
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
            // Both entries are made before the workers start, so that each worker only assigns to
            // entries of its own and the maps never grow under them; an image listed twice is
            // found here and skipped.
            looks.emplace(image, TFineLook());
            contentKeys.emplace(image, QString());
        }
    }
    ParallelFor(wanted.size(), [&](size_t k) {
        // An image passed over by a stopped scan keeps its empty look and key, which count as
        // none; a later call does not try it again.
        if (ScanState().Aborted.load())
            return;
        const TDecodeCancelScope cancel(ScanState().Aborted);
        looks.at(wanted[k]) = LookOfFile(*wanted[k]);
        TByteArrayPool pool(1, size_t(ChunkSize));
        contentKeys.at(wanted[k]) = TContentKey::Of(*wanted[k], pool);
    });
}

const TFineLook* TFineLooks::LookOf(const TDImage& image) const
{
    const auto found = looks.find(&image);
    return found == looks.end() || found->second.IsEmpty() ? nullptr : &found->second;
}

bool TFineLooks::MayStandFor(const TDImage& a, const TDImage& b) const
{
    if (!TFineLook::Needed(a.FineDetail) || !TFineLook::Needed(b.FineDetail))
        return true;
    if (!LookOf(a) || !LookOf(b))
        return false;
    // Two empty keys would compare equal, so a file that could not be read must not pass for the
    // same bytes.
    const auto keyA = contentKeys.find(&a);
    const auto keyB = contentKeys.find(&b);
    return keyA != contentKeys.end() && keyB != contentKeys.end() && !keyA->second.isEmpty() &&
           keyA->second == keyB->second;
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
    if (level == TConfirmation::SamePicture && !MayStandFor(a.Image(), b.Image()))
        return std::nullopt;
    return match.Alignment(a, b, level, [&](const TPairMatch::TAlignment& alignment) {
        return Agree(a.Image(), b.Image(), alignment.Symmetry);
    });
}
