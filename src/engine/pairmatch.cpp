/*
 * Decides whether two images match, in two separate ways. A comparer can walk the list of slot
 * pairs that the constructor builds from the options and pass the tries that reach the threshold
 * to Confirms. Matches and Alignment ignore that list and search the views of both images,
 * stopping at the first alignment that passes.
 */
#include "engine/pairmatch.h"

#include "model/dimage.h"
#include "engine/gridsymmetry.h"
#include "engine/matchconfirmation.h"
#include "engine/pictureviews.h"
#include "model/signature.h"
#include "engine/similarity.h"

namespace {

// Least correlation of what two frames hold.
constexpr float FramedLeastCorrelation = 0.8f;

} // namespace

TPairMatch::TPairMatch(const TCompareOptions& options) : threshold(options.Threshold), confirm(options.Confirm)
{
    tries.push_back({vtMain, vtMain});
    // Adds both directions, so that either image may be the one that is turned or cropped. With
    // all the switches on there are 1 + 4 * 2 + 2 = 11 tries.
    const auto addPair = [this](bool on, int variant) {
        if (on) {
            tries.push_back({vtMain, variant});
            tries.push_back({variant, vtMain});
        }
    };
    addPair(options.Rotate90, vtRotate90);
    addPair(options.Rotate180, vtRotate180);
    addPair(options.Rotate270, vtRotate270);
    // A flip undoes itself, so comparing A with B flipped also covers A flipped with B.
    if (options.FlipHorizontal)
        tries.push_back({vtMain, vtFlipH});
    if (options.FlipVertical)
        tries.push_back({vtMain, vtFlipV});
    addPair(options.AutoCrop, vtAutoCrop);
}

bool TPairMatch::Confirms(const TDImage& a, int slotA, const TConfirmSide& aSide, const TDImage& b, int slotB) const
{
    if (!confirm)
        return true;
    const TSignature* y = b.SignatureOf(slotB);
    // A missing signature in b's slot refuses the match.
    if (!y || !ConfirmsMatch(aSide, TConfirmSide(*y, b.ColourOfSlot(slotB), ShapeOfView(b, slotB, 0))))
        return false;
    // A try with an auto-crop slot already leaves a frame out, so the extra test is for two framed
    // pictures compared with their frames on.
    if (slotA == vtAutoCrop || slotB == vtAutoCrop || !a.IsFramed() || !b.IsFramed())
        return true;
    // Two pictures in frames alike correlate through their frames: what the frames hold must correlate too.
    // Where a frame ends is found afresh in every decode, so the pictures inside line up only roughly.
    const TSignature heldA = MovedSignature(*a.SignatureOf(vtAutoCrop), SymmetryOfSlot(slotA));
    // Both contents are moved by the symmetry of their slot, so that they are compared in the same
    // position as the try. This relies on a framed image having an auto-crop signature.
    const TSignature heldB = MovedSignature(*b.SignatureOf(vtAutoCrop), SymmetryOfSlot(slotB));
    return heldA.Correlate(heldB) >= FramedLeastCorrelation;
}

bool TPairMatch::Matches(const TPictureViews& a, const TPictureViews& b) const
{
    return Alignment(a, b, TConfirmation::Match).has_value();
}

std::optional<TPairMatch::TAlignment> TPairMatch::Alignment(const TPictureViews& a, const TPictureViews& b,
                                                            TConfirmation level,
                                                            const std::function<bool(const TAlignment&)>& accept) const
{
    // Framed pictures are compared by what their frames hold (see Confirms).
    const bool bothFramed = a.Image().IsFramed() && b.Image().IsFramed();
    // The order of slots and symmetries decides which alignment is returned when several pass; it
    // is the first, not the closest.
    for (size_t i = 0; i < a.Slots().size(); ++i) {
        for (size_t j = 0; j < b.Slots().size(); ++j) {
            // For two framed images this leaves the auto-crop pair alone.
            if (bothFramed && (a.Slots()[i] != vtAutoCrop || b.Slots()[j] != vtAutoCrop))
                continue;
            const TPictureViews::TView& upright = a.View(int(i), 0);
            // Moving only b is enough, because moving both images changes nothing in how they lie
            // to each other.
            for (int symmetry = 0; symmetry < GridSymmetries; ++symmetry) {
                const TPictureViews::TView& seen = b.View(int(j), symmetry);
                const float similarity = upright.Signature.Correlate(seen.Signature);
                // Unlike Confirms, this does not consult the confirm switch.
                if (!ReachesThreshold(threshold, similarity) || !ConfirmsMatch(upright.Side, seen.Side, level))
                    continue;
                const TAlignment alignment{a.Slots()[i], b.Slots()[j], symmetry, similarity};
                // An alignment that accept refuses does not end the search.
                if (!accept || accept(alignment))
                    return alignment;
            }
        }
    }
    return std::nullopt;
}
