#include "engine/variantsignatures.h"

#include "engine/quickhash.h"
#include "engine/resampler.h"
#include "engine/signature.h"
#include "imaging/bitmap.h"
#include "imaging/imageprocessor.h"

namespace {

// The quick hash of a picture: that of its grey thumbnail.
TQuickHash QuickHashOf(const TBitmap& picture)
{
    TBitmap quick = ResampleNearest(picture, QuickBitmapSize, QuickBitmapSize);
    ConvertToGrey(quick);
    return ComputeQuickHash(quick.Data(), quick.Stride());
}

void BuildSignature(TDImage& image, int variant, const TBitmap& bitmap, int size)
{
    auto& slot = *image.SignatureSlot(variant);
    slot = std::make_unique<TSignature>(size);
    slot->BuildFromBitmap(bitmap.Data(), bitmap.Stride());
    image.QuickHash[static_cast<size_t>(variant)] = QuickHashOf(bitmap);
}

} // namespace

void BuildAutoCropSignature(TDImage& image, const TBitmap& loaded, int size)
{
    TBitmap work = loaded;
    const uint8_t* corner = work.Pixel(0, 0);
    Crop(work, DetectBorder(work, TRgb{corner[0], corner[1], corner[2]}, BorderTolerance));
    work = ResampleNearest(work, size, size);
    if (work.IsEmpty())
        return;
    BuildSignature(image, vtAutoCrop, work, size);
    image.CropColour = TPictureColour::Of(work);
}

// Turns go one way step by step (90, then on to 180, then to 270); flips start from the square.
void BuildSquareSignatures(TDImage& image, const TBitmap& square, uint16_t variants, int size)
{
    BuildSignature(image, vtMain, square, size);
    image.Colour = TPictureColour::Of(square);
    TBitmap turned = square;
    int rotation = 0;
    const struct {
        uint16_t bit;
        int variant;
        int degrees;
    } rotations[] = {{vmRotate90, vtRotate90, 90}, {vmRotate180, vtRotate180, 180}, {vmRotate270, vtRotate270, 270}};
    for (const auto& step : rotations) {
        if (!(variants & step.bit))
            continue;
        RotateRightAngle(turned, step.degrees - rotation);
        rotation = step.degrees;
        BuildSignature(image, step.variant, turned, size);
    }
    if (variants & vmFlipH) {
        TBitmap flipped = square;
        FlipHorizontal(flipped);
        BuildSignature(image, vtFlipH, flipped, size);
    }
    if (variants & vmFlipV) {
        TBitmap flipped = square;
        FlipVertical(flipped);
        BuildSignature(image, vtFlipV, flipped, size);
    }
}
