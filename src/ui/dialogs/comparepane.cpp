/*
 * Paints one pane from pictures handed to it and turns wheel and left-drag input into signals.
 * Where a picture lands is asked of the shared zoom on every paint and not stored here, so an
 * input handler changes nothing on screen by itself: whoever receives the signal has to move the
 * zoom and repaint. The setters only store a value and schedule a repaint. Painting goes from back
 * to front: background, picture, wiped picture with its line, then the legend.
 */
#include "ui/dialogs/comparepane.h"

#include "engine/imagedifference.h"
#include "engine/syncedzoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

// The zoom is held by reference, so it must outlive the pane.
TComparePane::TComparePane(TSyncedZoom& zoom, int pane, QWidget* parent) : QWidget(parent), zoom(zoom), pane(pane)
{
    setMinimumSize(120, 90);
    // Qt no longer clears the widget before a paint, so paintEvent has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
}

void TComparePane::SetPicture(const QImage& image)
{
    picture = image;
    update();
}

void TComparePane::SetWipe(const QImage& second, double position)
{
    wipePicture = second;
    wipePosition = position;
    update();
}

void TComparePane::SetLegend(int scaleTop)
{
    legendTop = scaleTop;
    update();
}

// Draws only the part of the picture inside the pane, so that a large picture at a high zoom costs what
// the pane shows.
void TComparePane::DrawPicture(QPainter& painter, const QImage& image) const
{
    const QRectF target = zoom.PictureRect(pane);
    const QRectF visible = target.intersected(QRectF(rect()));
    // An empty target gives an empty intersection, so this test also keeps the divisions below
    // from dividing by zero.
    if (image.isNull() || visible.isEmpty())
        return;
    // Image pixels per pane pixel. A 400 wide image in a target 800 wide starting at x = -100
    // gives sx = 0.5; a pane 300 wide then shows 0 to 300, which is source x 50, width 150.
    const double sx = image.width() / target.width(), sy = image.height() / target.height();
    const QRectF source((visible.left() - target.left()) * sx, (visible.top() - target.top()) * sy,
                        visible.width() * sx, visible.height() * sy);
    // Magnified beyond the decoded pixels, each pixel shows as a square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, sx > 0.5);
    painter.drawImage(visible, image, source);
}

void TComparePane::DrawLegend(QPainter& painter) const
{
    const QRect bar(width() - 36, 24, 14, std::max(40, height() / 3));
    for (int y = 0; y < bar.height(); ++y) {
        uint8_t rgb[3];
        // The top row gets legendTop and the bottom row 0. With a top of 40 and a bar 41 high, row
        // 10 stands for 40 * 30 / 40 = 30.
        TImageDifference::Colour(legendTop * (bar.height() - 1 - y) / std::max(1, bar.height() - 1), legendTop, rgb);
        painter.setPen(QColor(rgb[0], rgb[1], rgb[2]));
        painter.drawLine(bar.left(), bar.top() + y, bar.right(), bar.top() + y);
    }
    painter.setPen(Qt::white);
    painter.drawRect(bar);
    // Reaches 18 pixels above and below the bar, so the top-aligned number stands over it and the
    // bottom-aligned 0 under it.
    const QRect labels(bar.left() - 60, bar.top() - 18, 56 + bar.width(), bar.height() + 36);
    painter.drawText(labels, Qt::AlignRight | Qt::AlignTop, QString::number(legendTop));
    painter.drawText(labels, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("0"));
}

void TComparePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(48, 48, 48));
    DrawPicture(painter, picture);
    if (!wipePicture.isNull()) {
        // At position 0.25 a pane 400 wide has its line at x = 100. Both pictures are drawn into
        // the same target rectangle and the clip merely hides the second one left of the line, so
        // they stay in register while the line moves.
        const int line = int(wipePosition * width());
        painter.save();
        painter.setClipRect(QRect(line, 0, width() - line, height()));
        DrawPicture(painter, wipePicture);
        painter.restore();
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(line, 0, line, height());
    }
    if (legendTop >= 0)
        DrawLegend(painter);
}

void TComparePane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Q_EMIT Resized(pane);
}

void TComparePane::wheelEvent(QWheelEvent* event)
{
    // A purely horizontal wheel step has y = 0 and asks for no zoom, but is still accepted.
    if (event->angleDelta().y() != 0)
        Q_EMIT ZoomRequested(pane, event->position(), event->angleDelta().y() > 0);
    event->accept();
}

void TComparePane::mousePressEvent(QMouseEvent* event)
{
    dragging = event->button() == Qt::LeftButton;
    dragFrom = event->position();
    if (dragging)
        setCursor(Qt::ClosedHandCursor);
}

void TComparePane::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging)
        return;
    // The delta runs from the previous move, not from the press: a drag from x = 10 to 15 to 18
    // sends 5 and then 3, so the receiver adds them up.
    const QPointF delta = event->position() - dragFrom;
    dragFrom = event->position();
    Q_EMIT PanRequested(pane, delta);
}

void TComparePane::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
    setCursor(Qt::OpenHandCursor);
}
