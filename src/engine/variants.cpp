/*
 * Turns the user's settings into the forms the engine works with: a list of variant codes, a bit
 * mask made from such a list, and the options of a compare. The six variant switches are read in
 * two places, SwitchedOnVariants and CompareOptionsOf, which must stay in step when a variant is
 * added.
 */
#include "engine/variants.h"

#include "model/dimage.h"
#include "engine/similarity.h"
#include "store/settings.h"

std::vector<int> SwitchedOnVariants(const TSettings& settings)
{
    std::vector<int> variants;
    // The order of the rows is the order of the result.
    const struct {
        bool on;
        int variant;
    } table[] = {{settings.Rotate90, vtRotate90},         {settings.Rotate180, vtRotate180},
                 {settings.Rotate270, vtRotate270},       {settings.FlipHorizontal, vtFlipH},
                 {settings.FlipVertical, vtFlipV},        {settings.AutoCrop, vtAutoCrop}};
    for (const auto& entry : table) {
        if (entry.on)
            variants.push_back(entry.variant);
    }
    return variants;
}

uint16_t FullVariantMask(const std::vector<int>& variants)
{
    // The main image's bit is set even for an empty list. The mask has 16 bits, so a code above 15
    // would be lost.
    uint16_t mask = VariantBit(vtMain);
    for (const int variant : variants)
        mask |= VariantBit(variant);
    return mask;
}

TCompareOptions CompareOptionsOf(const TSettings& settings)
{
    TCompareOptions options;
    options.Threshold = SimilarityThreshold(static_cast<float>(settings.Similarity));
    options.Rotate90 = settings.Rotate90;
    options.Rotate180 = settings.Rotate180;
    options.Rotate270 = settings.Rotate270;
    options.FlipHorizontal = settings.FlipHorizontal;
    options.FlipVertical = settings.FlipVertical;
    options.AutoCrop = settings.AutoCrop;
    options.Confirm = settings.ConfirmMatches;
    return options;
}
