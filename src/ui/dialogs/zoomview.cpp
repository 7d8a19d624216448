/*
 * Displays one picture in a scrollable view that zooms by click, wheel or call. Every zoom change
 * ends in ApplyZoom, which sets the scale and announces it. The userZoom flag separates two modes:
 * while it is false the zoom is fitted again on each resize, and once SetZoom has run the chosen
 * value stays. A new picture through SetPicture, or changed fitting switches, return to fitting.
 */
#include "ui/dialogs/zoomview.h"

#include "ui/dialogs/zoomsteps.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// A magnifier with a plus or a minus sign.
QCursor MagnifierCursor(bool zoomIn)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The wide white pass goes first and the narrower black one over it, leaving a 1 pixel white
    // rim that keeps the cursor visible on dark pictures.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, std::pair{QColor(Qt::black), 2.0}}) {
        painter.setPen(QPen(colour, width));
        painter.drawEllipse(QRectF(2, 2, 18, 18));
        painter.drawLine(QPointF(18, 18), QPointF(29, 29));
        painter.drawLine(QPointF(7, 11), QPointF(15, 11));
        if (zoomIn)
            painter.drawLine(QPointF(11, 7), QPointF(11, 15));
    }
    // The hot spot is the centre of the lens: the circle starts at 2 and is 18 wide, so 2 + 9 =
    // 11.
    return QCursor(pixmap, 11, 11);
}

} // namespace

TZoomView::TZoomView(QWidget* parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    // This one item stays for the life of the view, owned by the scene; showing a picture only
    // swaps its pixmap.
    item = scene()->addPixmap({});
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setBackgroundBrush(palette().window());
    viewport()->setCursor(MagnifierCursor(true));
}

void TZoomView::SetPicture(const QImage& picture)
{
    item->setPixmap(QPixmap::fromImage(picture));
    pictureSize = picture.size();
    // A scene rectangle set explicitly does not follow the item, so it is renewed for each size;
    // otherwise the scroll range would still be that of the previous picture.
    scene()->setSceneRect(item->boundingRect());
    userZoom = false;
    ApplyFitting();
}

// Keeps zoom and scroll position when the next picture has the same size, so that the same detail
// can be compared. A null picture or another size starts afresh.
void TZoomView::ShowNext(const QImage& picture)
{
    if (picture.isNull() || picture.size() != pictureSize) {
        SetPicture(picture);
        return;
    }
    const int x = horizontalScrollBar()->value(), y = verticalScrollBar()->value();
    item->setPixmap(QPixmap::fromImage(picture));
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

bool TZoomView::HasPicture() const
{
    return !pictureSize.isEmpty();
}

void TZoomView::SetFitting(bool shrink, bool stretch)
{
    // The same switches again keep the zoom the user chose.
    if (shrink == autoShrink && stretch == autoStretch)
        return;
    autoShrink = shrink;
    autoStretch = stretch;
    userZoom = false;
    ApplyFitting();
}

void TZoomView::SetSmoothResize(bool smooth)
{
    item->setTransformationMode(smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

void TZoomView::SetPanning(bool on)
{
    setDragMode(on ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    // The hand-drag mode puts its own hand cursor on the viewport, so the magnifier is set again
    // after the switch.
    viewport()->setCursor(MagnifierCursor(true));
}

void TZoomView::SetZoom(double percent)
{
    userZoom = true;
    ApplyZoom(percent);
}

void TZoomView::ZoomIn()
{
    SetZoom(TZoomSteps::ZoomIn(zoom));
}

void TZoomView::ZoomOut()
{
    SetZoom(TZoomSteps::ZoomOut(zoom));
}

// Fits in both directions whatever the automatic switches say. It goes through SetZoom, so the
// result counts as the user's choice and a later resize leaves it alone.
void TZoomView::FitToWindow()
{
    SetZoom(TZoomSteps::FitZoom(pictureSize, viewport()->size(), true, true));
}

void TZoomView::ApplyFitting()
{
    ApplyZoom(TZoomSteps::FitZoom(pictureSize, viewport()->size(), autoShrink, autoStretch));
}

void TZoomView::ApplyZoom(double percent)
{
    zoom = percent;
    // Replaces the whole transform instead of multiplying it, so steps do not accumulate: 150
    // percent is always a scale of 1.5.
    setTransform(QTransform::fromScale(zoom / 100, zoom / 100));
    Q_EMIT ZoomChanged(zoom);
}

void TZoomView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (!userZoom)
        ApplyFitting();
}

void TZoomView::mousePressEvent(QMouseEvent* event)
{
    // Remembered so that the release can tell a click from a drag.
    pressPosition = event->position().toPoint();
    if (event->button() == Qt::RightButton)
        viewport()->setCursor(MagnifierCursor(false));
    QGraphicsView::mousePressEvent(event);
}

void TZoomView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    // Set after the base class has handled the release, as ending a hand drag changes the cursor
    // too.
    viewport()->setCursor(MagnifierCursor(true));
    // A drag scrolls; only a click zooms.
    if ((event->position().toPoint() - pressPosition).manhattanLength() >= QApplication::startDragDistance())
        return;
    if (event->button() == Qt::LeftButton)
        ZoomIn();
    else if (event->button() == Qt::RightButton)
        ZoomOut();
}

// Each wheel event is one zoom step, however large its delta. The event is not passed on to the
// base class, so the wheel never scrolls.
void TZoomView::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        ZoomIn();
    else if (event->angleDelta().y() < 0)
        ZoomOut();
}

// Takes the keyboard focus as soon as the pointer enters, without a click, which would zoom.
void TZoomView::enterEvent(QEnterEvent* event)
{
    QGraphicsView::enterEvent(event);
    setFocus();
}
