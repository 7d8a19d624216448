#pragma once

#include "engine/gridsymmetry.h"
#include "engine/matchconfirmation.h"
#include "model/signature.h"

#include <array>
#include <memory>
#include <vector>

class TDImage;

// An image's main and auto-crop signatures in each of their eight turns and mirror images, with what the
// confirmation reads of each, made when first asked for: comparing an image with many others then costs a
// correlation and a dot product a try. Not thread-safe; valid while the image's signatures are.
class TPictureViews
{
public:
    struct TView
    {
        TView(TSignature signature, const TPictureColour& colour, double shape);
        TView(const TView&) = delete;
        TView& operator=(const TView&) = delete;

        TSignature Signature;
        TConfirmSide Side; // reads Signature
    };

    explicit TPictureViews(const TDImage& image);

    const TDImage& Image() const { return image; }
    // The slots the image has a signature of: the main one, and the auto-crop one.
    const std::vector<int>& Slots() const { return slots; }
    const TView& View(int slotIndex, int symmetry) const;

private:
    const TDImage& image;
    std::vector<int> slots;
    mutable std::vector<std::array<std::unique_ptr<TView>, GridSymmetries>> views;
};
