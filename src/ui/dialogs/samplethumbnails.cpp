#include "ui/dialogs/samplethumbnails.h"

#include "imaging/bitmap.h"
#include "imaging/workerdecode.h"

TSampleThumbnails::TSampleThumbnails(int side, QObject* parent) : QObject(parent), side(side)
{
    // A thumbnail is a small decode; two threads keep the window lively without starving anything else.
    pool.setMaxThreadCount(2);
}

TSampleThumbnails::~TSampleThumbnails()
{
    pool.clear();
    pool.waitForDone();
}

void TSampleThumbnails::Request(const QString& path)
{
    pool.start([this, path]() {
        const QImage thumbnail = Load(path, side);
        // Queued to this object: when it is destroyed first, the call is dropped with it.
        QMetaObject::invokeMethod(
            this, [this, path, thumbnail]() { Q_EMIT Loaded(path, thumbnail); }, Qt::QueuedConnection);
    });
}

QImage TSampleThumbnails::Load(const QString& path, int side)
{
    TLoadOptions options;
    options.RequestedWidth = side;
    options.RequestedHeight = side;
    options.UseExifThumbnail = true;
    options.AutoOrient = true;
    TBitmap bitmap;
    if (!DecodeImageFile(path, options, bitmap).Ok() || bitmap.IsEmpty())
        return {};
    const QImage image(bitmap.Data(), bitmap.Width(), bitmap.Height(), bitmap.Stride(),
                       QImage::Format_RGB888);
    // The copy owns its pixels; scaled() alone would share the bitmap's when the size already fits.
    return image.copy().scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
