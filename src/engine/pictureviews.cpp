/*
 * Makes the moved signatures of an image on demand and keeps them, so that each slot and symmetry
 * is computed once.
 */
#include "engine/pictureviews.h"

#include "model/dimage.h"
#include "engine/gridsymmetry.h"

TPictureViews::TPictureViews(const TDImage& image) : image(image)
{
    for (const int slot : {int(vtMain), int(vtAutoCrop)}) {
        if (image.SignatureOf(slot))
            slots.push_back(slot);
    }
    // Views are indexed by position in slots, not by slot number: an image with only an auto-crop
    // signature has it at 0.
    views.resize(slots.size());
}

// Side is built from the member Signature, which must be declared before it, since the parameter
// has been moved from.
TPictureViews::TView::TView(TSignature signature, const TPictureColour& colour, double shape)
    : Signature(std::move(signature)), Side(Signature, colour, shape)
{
}

const TPictureViews::TView& TPictureViews::View(int slotIndex, int symmetry) const
{
    std::unique_ptr<TView>& view = views[static_cast<size_t>(slotIndex)][static_cast<size_t>(symmetry)];
    if (!view) {
        const int slot = slots[static_cast<size_t>(slotIndex)];
        view = std::make_unique<TView>(MovedSignature(*image.SignatureOf(slot), symmetry), image.ColourOfSlot(slot),
                                      ShapeOfView(image, slot, symmetry));
    }
    return *view;
}
