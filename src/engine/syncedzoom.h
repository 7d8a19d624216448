#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

// The zoom and scroll position that the two panes of the compare view share though their pictures differ in
// size. Both show the same part of their pictures in relative coordinates (0 to 1 across each picture), so
// the detail under a point of one pane lies under the same point of the other. Fitted, each picture fits
// its pane; at a zoom, the first picture is drawn at it and the second at the scale that covers the same
// part of it; "each at full size" draws every picture pixel for pixel.
class TSyncedZoom
{
public:
    static constexpr int Panes = 2;
    enum class TMode { Fit, Zoom, EachFullSize };

    // The picture's full size and the pane's size in screen pixels.
    void SetPane(int pane, QSizeF pictureSize, QSizeF viewSize);

    TMode Mode() const { return mode; }
    // Screen pixels per picture pixel.
    double Scale(int pane) const;
    // The first pane's zoom in percent.
    double Zoom() const { return Scale(0) * 100; }
    // The relative point of the pictures at the panes' centres.
    QPointF Centre() const { return centre; }

    QPointF ToView(int pane, QPointF picturePoint) const;
    QPointF ToPicture(int pane, QPointF viewPoint) const;
    // The whole picture's place in the pane.
    QRectF PictureRect(int pane) const;

    void Fit();
    void EachFullSize();
    // The first picture at percent, the second covering the same part of it; the centre stays.
    void SetZoom(double percent);
    // The same, keeping the picture point under viewPoint of a pane where it is (the wheel at the cursor).
    void ZoomAt(int pane, QPointF viewPoint, double percent);
    // Scrolls both panes by a drag of viewDelta screen pixels in a pane.
    void PanBy(int pane, QPointF viewDelta);
    // Centres both panes on a relative point.
    void CentreOn(QPointF relative);

    static constexpr double SmallestZoom = 1;
    static constexpr double LargestZoom = 2000;

private:
    struct TPane
    {
        QSizeF Picture;
        QSizeF View;
    };

    double FitScale(int pane) const;
    void KeepInside();

    std::array<TPane, Panes> panes{};
    TMode mode = TMode::Fit;
    // With TMode::Zoom: screen pixels across the width of each picture.
    double shownWidth = 0;
    QPointF centre{0.5, 0.5};
};
