/*
 * Maps between picture pixels and screen pixels for two panes that share one relative centre.
 * ToView, ToPicture and PictureRect work from that centre and from Scale(), which depends on the
 * mode. The zoom is kept as a width on screen instead of a factor, which lets pictures of
 * different sizes cover the same part. Changes of size, mode or centre end in KeepInside(), except
 * Fit(), which sets the middle itself.
 */
#include "engine/syncedzoom.h"

#include <algorithm>

void TSyncedZoom::SetPane(int pane, QSizeF pictureSize, QSizeF viewSize)
{
    // The index is not checked and must be 0 or 1. In Zoom mode shownWidth stays as it was, so a
    // new first picture of another width changes the percentage that Zoom() reports.
    panes[size_t(pane)] = {pictureSize, viewSize};
    KeepInside();
}

double TSyncedZoom::FitScale(int pane) const
{
    const TPane& p = panes[size_t(pane)];
    if (p.Picture.isEmpty() || p.View.isEmpty())
        return 1;
    // The smaller ratio lets both sides fit. Small pictures are enlarged too: 100 x 100 in a pane
    // of 800 x 600 gives 6.
    return std::min(p.View.width() / p.Picture.width(), p.View.height() / p.Picture.height());
}

double TSyncedZoom::Scale(int pane) const
{
    switch (mode) {
    case TMode::Fit:
        return FitScale(pane);
    case TMode::EachFullSize:
        return 1;
    case TMode::Zoom:
        break;
    }
    const double width = panes[size_t(pane)].Picture.width();
    // With a first picture 4000 wide at 50 percent, shownWidth is 2000, and a second one 1000 wide
    // is drawn at scale 2.
    return width > 0 ? shownWidth / width : 1;
}

QPointF TSyncedZoom::ToView(int pane, QPointF picturePoint) const
{
    const TPane& p = panes[size_t(pane)];
    const QPointF centrePixel(centre.x() * p.Picture.width(), centre.y() * p.Picture.height());
    return QPointF(p.View.width() / 2, p.View.height() / 2) + (picturePoint - centrePixel) * Scale(pane);
}

QPointF TSyncedZoom::ToPicture(int pane, QPointF viewPoint) const
{
    const TPane& p = panes[size_t(pane)];
    const QPointF centrePixel(centre.x() * p.Picture.width(), centre.y() * p.Picture.height());
    return centrePixel + (viewPoint - QPointF(p.View.width() / 2, p.View.height() / 2)) / Scale(pane);
}

QRectF TSyncedZoom::PictureRect(int pane) const
{
    const TPane& p = panes[size_t(pane)];
    return QRectF(ToView(pane, {0, 0}), ToView(pane, {p.Picture.width(), p.Picture.height()}));
}

void TSyncedZoom::Fit()
{
    mode = TMode::Fit;
    // No KeepInside() is needed: a fitted picture is no larger than its pane, which pins the
    // centre to the middle anyway.
    centre = {0.5, 0.5};
}

void TSyncedZoom::EachFullSize()
{
    mode = TMode::EachFullSize;
    KeepInside();
}

void TSyncedZoom::SetZoom(double percent)
{
    const double scale = std::clamp(percent, SmallestZoom, LargestZoom) / 100;
    shownWidth = scale * panes[0].Picture.width();
    mode = TMode::Zoom;
    KeepInside();
}

void TSyncedZoom::ZoomAt(int pane, QPointF viewPoint, double percent)
{
    const TPane& p = panes[size_t(pane)];
    if (p.Picture.isEmpty())
        return SetZoom(percent);
    // Must be read before SetZoom, which changes both the scale and possibly the centre that
    // ToPicture uses.
    const QPointF pixel = ToPicture(pane, viewPoint);
    const QPointF relative(pixel.x() / p.Picture.width(), pixel.y() / p.Picture.height());
    SetZoom(percent);
    // Move the centre so that the relative point is back under viewPoint.
    const QPointF offset = (viewPoint - QPointF(p.View.width() / 2, p.View.height() / 2)) / Scale(pane);
    // Example across: pane 800, picture 1000, relative point 0.5 under x = 600, new scale 2. The
    // offset is 200 / 2 = 100 pixels or 0.1, so the centre becomes 0.4.
    centre = relative - QPointF(offset.x() / p.Picture.width(), offset.y() / p.Picture.height());
    // Near an edge this limit wins, and the point may then leave the cursor.
    KeepInside();
}

void TSyncedZoom::PanBy(int pane, QPointF viewDelta)
{
    const TPane& p = panes[size_t(pane)];
    if (p.Picture.isEmpty())
        return;
    const QPointF pixels = viewDelta / Scale(pane);
    // Subtracted because the picture follows the drag: pulling it right brings its left part to
    // the centre.
    centre -= QPointF(pixels.x() / p.Picture.width(), pixels.y() / p.Picture.height());
    KeepInside();
}

void TSyncedZoom::CentreOn(QPointF relative)
{
    centre = relative;
    KeepInside();
}

// A picture smaller than its pane stays centred; a larger one scrolls no further than its edges. With two
// panes at different scales the more magnified one sets how far they scroll.
void TSyncedZoom::KeepInside()
{
    double margins[2] = {0.5, 0.5};
    for (int pane = 0; pane < Panes; ++pane) {
        const TPane& p = panes[size_t(pane)];
        if (p.Picture.isEmpty() || p.View.isEmpty())
            continue;
        const double scale = Scale(pane);
        // Half the pane as a share of the drawn picture: a pane of 500 over a picture drawn 2000
        // wide gives 0.125, so the centre stays within 0.125 to 0.875. The margin never exceeds
        // 0.5, which keeps the clamp's bounds in order.
        margins[0] = std::min(margins[0], p.View.width() / (2 * p.Picture.width() * scale));
        margins[1] = std::min(margins[1], p.View.height() / (2 * p.Picture.height() * scale));
    }
    centre.setX(std::clamp(centre.x(), margins[0], 1 - margins[0]));
    centre.setY(std::clamp(centre.y(), margins[1], 1 - margins[1]));
}
