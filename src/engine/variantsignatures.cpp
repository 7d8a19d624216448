#include "engine/variantsignatures.h"

#include "model/quickhash.h"
#include "engine/resampler.h"
#include "model/signature.h"
#include "imaging/bitmap.h"
#include "imaging/imageprocessor.h"

#include <algorithm>
#include <iterator>

namespace {

// The quick hash of a picture: that of its grey thumbnail.
TQuickHash QuickHashOf(const TBitmap& picture)
{
    TBitmap quick = ResampleNearest(picture, QuickBitmapSize, QuickBitmapSize);
    ConvertToGrey(quick);
    return ComputeQuickHash(quick.Data(), quick.Stride());
}

// The bitmap must measure size x size, as BuildFromBitmap reads its pixels without checking the
// dimensions.
void BuildSignature(TDImage& image, int variant, const TBitmap& bitmap, int size)
{
    auto& slot = *image.SignatureSlot(variant);
    slot = std::make_unique<TSignature>(size);
    slot->BuildFromBitmap(bitmap.Data(), bitmap.Stride());
    image.QuickHash[static_cast<size_t>(variant)] = QuickHashOf(bitmap);
}

// The narrowest side of a border all round the picture, in percent of the picture's side it lies along; 0
// when the border leaves a side of the picture open (a dark corner, a sky, which one decode may see further
// in than another).
uint8_t FrameShareOf(const TImageRect& inside, int width, int height)
{
    if (width <= 0 || height <= 0 || inside.Right <= inside.Left || inside.Bottom <= inside.Top)
        return 0;
    const int64_t margins[] = {int64_t(inside.Left) * 100 / width, int64_t(width - inside.Right) * 100 / width,
                               int64_t(inside.Top) * 100 / height, int64_t(height - inside.Bottom) * 100 / height};
    return static_cast<uint8_t>(std::clamp<int64_t>(*std::min_element(std::begin(margins), std::end(margins)), 0, 100));
}

} // namespace

void BuildAutoCropSignature(TDImage& image, const TBitmap& loaded, int size)
{
    TBitmap work = loaded;
    const uint8_t* corner = work.Pixel(0, 0);
    const TImageRect inside = DetectBorder(work, TRgb{corner[0], corner[1], corner[2]}, BorderTolerance);
    Crop(work, inside);
    image.FrameShare = FrameShareOf(inside, loaded.Width(), loaded.Height());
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
