#pragma once

#include <QImage>
#include <QWidget>

class TSyncedZoom;

// One pane of the compare view: draws its picture where the shared zoom puts it, and passes the wheel and
// drags on as zoom and scroll requests for both panes. As the wipe pane it draws a second picture over the
// first right of the wipe line; as the difference pane it draws the heat map with its scale.
class TComparePane : public QWidget
{
    Q_OBJECT
public:
    TComparePane(TSyncedZoom& zoom, int pane, QWidget* parent = nullptr);

    int Pane() const { return pane; }
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture; }
    // A null second picture ends the wipe; position is the wipe line's place across the pane, 0 to 1.
    void SetWipe(const QImage& second, double position);
    // The top of the difference scale drawn beside the heat map; -1 draws none.
    void SetLegend(int scaleTop);

Q_SIGNALS:
    void ZoomRequested(int pane, QPointF viewPoint, bool zoomIn);
    void PanRequested(int pane, QPointF viewDelta);
    void Resized(int pane);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawPicture(QPainter& painter, const QImage& image) const;
    void DrawLegend(QPainter& painter) const;

    TSyncedZoom& zoom;
    const int pane;
    QImage picture;
    QImage wipePicture;
    double wipePosition = 0.5;
    int legendTop = -1;
    QPointF dragFrom;
    bool dragging = false;
};
