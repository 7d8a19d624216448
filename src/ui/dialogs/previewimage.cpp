/*
 * Requests the decoding of a picture file, keeps the resulting image and paints it scaled and
 * centred in the pane. Load hands a request to the loader, whose Loaded signal brings the result
 * to Show; Show stores it and asks for a repaint, and paintEvent works out the scale afresh each
 * time. Clicks and Enter are only passed on as Clicked, so their meaning is left to the receiver.
 */
#include "ui/dialogs/previewimage.h"

#include "ui/dialogs/zoomsteps.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Applied to each side separately: a pane of 300 x 900 asks for 640 x 900.
const QSize MinimumDecodeSize(640, 480);

} // namespace

TPreviewImage::TPreviewImage(QWidget* parent, TPictureDecoder decoder)
    : QWidget(parent), loader(TLoadImageThread::TQueueRule::NewestOnly, std::move(decoder))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // Queued, so that Show runs from this widget's event loop and not inside the loader's emit.
    connect(&loader, &TLoadImageThread::Loaded, this, &TPreviewImage::Show, Qt::QueuedConnection);
}

TPreviewImage::~TPreviewImage()
{
    loader.StopLoading();
}

void TPreviewImage::Load(const QString& path)
{
    if (path.isEmpty())
        return;
    TPictureRequest request;
    request.Path = path;
    // A pane on a page not shown yet has no size of its own: decode for a modest window then.
    request.FitSize = size().expandedTo(MinimumDecodeSize);
    request.AdjustOrientation = adjustOrientation;
    loader.Request(request);
}

void TPreviewImage::Clear(bool blank)
{
    Tag = nullptr;
    if (blank) {
        picture = {};
        shownPath.clear();
        update();
    }
    loader.DropPending();
}

void TPreviewImage::SetFitting(bool shrink, bool stretch)
{
    autoShrink = shrink;
    autoStretch = stretch;
    update();
}

void TPreviewImage::SetSmoothResize(bool smooth)
{
    smoothResize = smooth;
    update();
}

double TPreviewImage::Zoom() const
{
    return TZoomSteps::FitZoom(picture.size(), size(), autoShrink, autoStretch);
}

void TPreviewImage::Show(const TPictureRequest& request, const TDecodedPicture& decoded)
{
    picture = decoded.Image;
    shownPath = request.Path;
    update();
    Q_EMIT ImageShown(shownPath, decoded.Params);
}

void TPreviewImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture.isNull()) {
        // An empty pane and a file that could not be shown look the same: a plain area.
        painter.fillRect(rect(), palette().button());
        return;
    }
    const double scale = Zoom() / 100;
    const QSizeF shown(picture.width() * scale, picture.height() * scale);
    // A 400 x 300 picture at 75 percent is 300 x 225; in a 300 x 300 pane it starts at (0, 37.5),
    // hence the floating-point rectangle.
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothResize);
    painter.drawImage(target, picture);
}

void TPreviewImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the button outside the pane cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Clicked();
}

void TPreviewImage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT Clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}
