#pragma once

#include "imaging/exifparams.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// A picture the previews ask for: the file and the area it is shown in.
struct TPictureRequest
{
    QString Path;
    // Formats that decode at a reduced scale decode at least this size; empty: full size.
    QSize FitSize;
    // Turn the picture upright by its EXIF orientation.
    bool AdjustOrientation = true;
    // A JPEG with an EXIF thumbnail shows the thumbnail (quick, for small pictures).
    bool QuickLoad = false;
};

struct TDecodedPicture
{
    bool Ok = false;
    QImage Image; // empty when Ok is false
    TExifParams Params;
};

// Decodes a user's file for the preview panes, the thumbnails and the preview window. It is the only road
// by which they read pixels, so a bad file can be kept away from the window in this one place. Never
// throws; safe on any thread.
TDecodedPicture DecodePicture(const TPictureRequest& request);

using TPictureDecoder = std::function<TDecodedPicture(const TPictureRequest&)>;
