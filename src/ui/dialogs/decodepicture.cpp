/*
 * Decodes one picture file into an image that owns its pixels, plus its EXIF values, and returns
 * Ok false when a step fails.
 */
#include "ui/dialogs/decodepicture.h"

#include "imaging/workerdecode.h"

#include <QFileInfo>

TDecodedPicture DecodePicture(const TPictureRequest& request)
{
    TDecodedPicture picture;
    if (!QFileInfo(request.Path).isFile())
        return picture;
    TLoadOptions options;
    // A default QSize is -1 by -1, which is raised to 0 here.
    options.RequestedWidth = std::max(0, request.FitSize.width());
    options.RequestedHeight = std::max(0, request.FitSize.height());
    options.AutoOrient = request.AdjustOrientation;
    options.UseExifThumbnail = request.QuickLoad;
    TBitmap bitmap;
    TLoadResult result;
    // A camera-raw file shows its embedded preview, which is quick; one without develops its raw data.
    for (const TRawRoad road : {TRawRoad::EmbeddedPreview, TRawRoad::FullDecode}) {
        options.RawRoad = road;
        result = DecodeImageFile(request.Path, options, bitmap);
        // Only a raw file that failed gets the second try; success or another format ends the
        // loop.
        if (result.Ok() || result.Format != TImageFormat::Raw)
            break;
    }
    if (!result.Ok() || bitmap.IsEmpty())
        return picture;
    // QImage only wraps the bitmap's buffer, which ends with this function, so copy() is needed.
    picture.Image =
        QImage(bitmap.Data(), bitmap.Width(), bitmap.Height(), bitmap.Stride(), QImage::Format_RGB888).copy();
    picture.Params = DecodeExifParams(request.Path);
    picture.Ok = !picture.Image.isNull();
    return picture;
}
