#pragma once

#include <QGraphicsView>
#include <QImage>

class QGraphicsPixmapItem;

// The preview window's picture view: fitted to the window or shown at a zoom step, zoomed by clicks
// (left in, right out) and the wheel, and dragged to scroll once panning is on.
class TZoomView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit TZoomView(QWidget* parent = nullptr);

    // Shows a picture (a null one empties the view) at the fitting zoom.
    void SetPicture(const QImage& picture);
    void Clear() { SetPicture({}); }
    // The next picture of a walk through the results: one of the same size as the picture shown keeps the
    // zoom and the scroll position, so the same detail of the next shot is in view; any other fits anew.
    void ShowNext(const QImage& picture);
    bool HasPicture() const;
    QSize PictureSize() const { return pictureSize; }
    // Pictures larger than the window shrink to fit, smaller ones stretch; with both off they show at 100%.
    void SetFitting(bool autoShrink, bool autoStretch);
    void SetSmoothResize(bool smooth);
    void SetPanning(bool on);

    double Zoom() const { return zoom; }
    void SetZoom(double percent);
    void ZoomIn();
    void ZoomOut();
    // Fits the picture into the window, enlarging a small one.
    void FitToWindow();

Q_SIGNALS:
    void ZoomChanged(double percent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void ApplyFitting();
    void ApplyZoom(double percent);

    QGraphicsPixmapItem* item = nullptr;
    QSize pictureSize;
    double zoom = 100;
    bool autoShrink = false;
    bool autoStretch = false;
    // A zoom chosen by the user stays when the window is resized.
    bool userZoom = false;
    QPoint pressPosition;
};
