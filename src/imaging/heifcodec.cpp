/*
 * Decodes the primary image of a HEIF file held in memory, reduced by a whole factor towards the
 * requested size. Images that are not 8 bits deep are passed to libvips instead. For the others,
 * an embedded thumbnail replaces the primary image as source when it is large enough, and the
 * decoded pixels are then shrunk into the bitmap. The dimensions reported are the primary image's
 * in either case. The libheif objects sit in owning pointers, so each early return releases them.
 */
#include "imaging/heifcodec.h"

#include "imaging/boxshrink.h"
#include "imaging/imagelimits.h"
#include "imaging/vipscodec.h"

#include <libheif/heif.h>

#include <memory>

namespace {

using TContext = std::unique_ptr<heif_context, decltype(&heif_context_free)>;
using THandle = std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)>;
using TImage = std::unique_ptr<heif_image, decltype(&heif_image_release)>;

TDecodeOutcome Failure(const heif_error& error)
{
    return TDecodeOutcome::Failure(QStringLiteral("HEIF: ") + QString::fromUtf8(error.message));
}

// Luma must be exactly 8 bits, while chroma may have fewer.
bool EightBit(const heif_image_handle* handle)
{
    return heif_image_handle_get_luma_bits_per_pixel(handle) == 8 &&
           heif_image_handle_get_chroma_bits_per_pixel(handle) <= 8;
}

// The first embedded thumbnail, when the request allows it and it still covers the requested size.
THandle CoveringThumbnail(const heif_image_handle* primary, const TDecodeRequest& request, int factor)
{
    THandle thumbnail(nullptr, heif_image_handle_release);
    heif_item_id id = 0;
    // A factor below 2 means the primary needs no reduction, so a thumbnail would gain nothing. It
    // is also 1 when no size is requested, which keeps the comparison with the requested size
    // below meaningful.
    if (!request.UseThumbnail || factor < 2 ||
        heif_image_handle_get_list_of_thumbnail_IDs(primary, &id, 1) < 1)
        return thumbnail;
    heif_image_handle* raw = nullptr;
    // A thumbnail that cannot be opened is no error: the empty result makes the caller decode the
    // primary image.
    if (heif_image_handle_get_thumbnail(primary, id, &raw).code != heif_error_Ok)
        return thumbnail;
    thumbnail.reset(raw);
    // For a request of 500 x 400, a thumbnail of 1200 x 900 stays, but one of 480 x 480 is dropped
    // because it would have to be enlarged in width.
    if (heif_image_handle_get_width(raw) < request.RequestedWidth ||
        heif_image_handle_get_height(raw) < request.RequestedHeight || !EightBit(raw))
        thumbnail.reset();
    return thumbnail;
}

} // namespace

TDecodeOutcome DecodeHeif(const TDecodeRequest& request, TBitmap& bitmap, bool& fromThumbnail)
{
    TContext context(heif_context_alloc(), heif_context_free);
    // The context refers to the request's bytes without copying them, so they must stay alive and
    // unchanged until decoding is over.
    heif_error error = heif_context_read_from_memory_without_copy(
        context.get(), request.Data.constData(), static_cast<size_t>(request.Data.size()), nullptr);
    if (error.code != heif_error_Ok)
        return Failure(error);
    heif_image_handle* raw = nullptr;
    if (error = heif_context_get_primary_image_handle(context.get(), &raw); error.code != heif_error_Ok)
        return Failure(error);
    const THandle primary(raw, heif_image_handle_release);
    TDecodeOutcome outcome;
    outcome.FullWidth = heif_image_handle_get_width(primary.get());
    outcome.FullHeight = heif_image_handle_get_height(primary.get());
    // Checked on the header's dimensions, before decoding allocates any pixels.
    if (!PixelCountAllowed(outcome.FullWidth, outcome.FullHeight))
        return TDecodeOutcome::Failure(QStringLiteral("%1 x %2 pixels is more than one image may have")
                                           .arg(outcome.FullWidth)
                                           .arg(outcome.FullHeight));
    // libvips starts again from the request, and its outcome replaces the one begun here;
    // fromThumbnail keeps the caller's value.
    if (!EightBit(primary.get()))
        return DecodeWithVips(request, bitmap);
    const int factor = ReductionFactor(outcome.FullWidth, outcome.FullHeight, request.RequestedWidth,
                                       request.RequestedHeight);
    const THandle thumbnail = CoveringThumbnail(primary.get(), request, factor);
    const heif_image_handle* source = thumbnail ? thumbnail.get() : primary.get();
    // Asked of the chosen source, since a thumbnail and its primary may differ. The same flag must
    // select both the decoded chroma and the layout given to ShrinkPixels, or pixels would be read
    // at the wrong width.
    const bool alpha = heif_image_handle_has_alpha_channel(source);
    heif_image* decoded = nullptr;
    error = heif_decode_image(source, &decoded, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
    if (error.code != heif_error_Ok)
        return Failure(error);
    const TImage image(decoded, heif_image_release);
    // Rows may be padded, so the stride has to be passed on instead of being derived from the
    // width.
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0)
        return TDecodeOutcome::Failure(QStringLiteral("HEIF: decoded to nothing"));
    // The factor is worked out again from the decoded size: a 4000 x 3000 primary asked for 500 x
    // 400 has factor 7, but its 1200 x 900 thumbnail needs just 2.
    ShrinkPixels(pixels, width, height, stride, alpha ? TPixelLayout::Rgba() : TPixelLayout::Rgb(),
                 ReductionFactor(width, height, request.RequestedWidth, request.RequestedHeight), bitmap);
    fromThumbnail = thumbnail != nullptr;
    outcome.Ok = !bitmap.IsEmpty();
    if (!outcome.Ok)
        outcome.Message = QStringLiteral("decoded to nothing");
    return outcome;
}
