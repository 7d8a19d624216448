#include "engine/syncedzoom.h"

#include <gtest/gtest.h>

namespace {

// The relative point of a pane's picture under a point of the pane.
QPointF RelativeUnder(const TSyncedZoom& zoom, int pane, QPointF viewPoint, QSizeF picture)
{
    const QPointF pixel = zoom.ToPicture(pane, viewPoint);
    return {pixel.x() / picture.width(), pixel.y() / picture.height()};
}

void ExpectNear(QPointF a, QPointF b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
}

} // namespace

// A 6000x4000 photo against its 1500x1000 copy in panes of the same size: the same relative point of both
// lies under the cursor after zooming at it and after dragging, however far they zoom.
TEST(SyncedZoomTest, KeepsTheSameDetailUnderTheCursorInPanesOfDifferentPictureSizes)
{
    const QSizeF big(6000, 4000), small(1500, 1000), view(800, 600);
    TSyncedZoom zoom;
    zoom.SetPane(0, big, view);
    zoom.SetPane(1, small, view);
    EXPECT_NEAR(zoom.Scale(0), 800.0 / 6000, 1e-12);
    EXPECT_NEAR(zoom.Scale(1), 800.0 / 1500, 1e-12);
    ExpectNear(zoom.PictureRect(0).topLeft(), zoom.PictureRect(1).topLeft());

    const QPointF cursor(200, 150);
    const QPointF before = RelativeUnder(zoom, 0, cursor, big);
    zoom.ZoomAt(0, cursor, 50);
    EXPECT_EQ(zoom.Mode(), TSyncedZoom::TMode::Zoom);
    EXPECT_NEAR(zoom.Zoom(), 50, 1e-9);
    EXPECT_NEAR(zoom.Scale(1), 2.0, 1e-9);
    ExpectNear(RelativeUnder(zoom, 0, cursor, big), before);
    ExpectNear(RelativeUnder(zoom, 1, cursor, small), before);

    zoom.PanBy(1, QPointF(-120, -40));
    const QPointF moved = RelativeUnder(zoom, 1, cursor, small);
    ExpectNear(RelativeUnder(zoom, 0, cursor, big), moved);
    // A drag moves the picture with the mouse: what was under the cursor is where the mouse went.
    ExpectNear(RelativeUnder(zoom, 1, cursor + QPointF(-120, -40), small), before);
    EXPECT_GT(moved.x(), before.x());

    // Zooming at the cursor of the other pane keeps the point of both there too.
    const QPointF second(650, 420);
    const QPointF under = RelativeUnder(zoom, 1, second, small);
    zoom.ZoomAt(1, second, 200);
    ExpectNear(RelativeUnder(zoom, 1, second, small), under);
    ExpectNear(RelativeUnder(zoom, 0, second, big), under);
}

// Each at full size: both draw pixel for pixel and stay centred on the same relative point; the pictures
// scroll no further than their edges and a picture smaller than its pane stays centred.
TEST(SyncedZoomTest, ShowsEachAtFullSizeAndKeepsThePicturesInView)
{
    const QSizeF big(3000, 2000), small(1000, 500), view(800, 600);
    TSyncedZoom zoom;
    zoom.SetPane(0, big, view);
    zoom.SetPane(1, small, view);
    zoom.CentreOn({0.25, 0.75});
    EXPECT_EQ(zoom.Centre(), QPointF(0.5, 0.5)); // fitted: nothing to scroll
    zoom.EachFullSize();
    EXPECT_EQ(zoom.Scale(0), 1);
    EXPECT_EQ(zoom.Scale(1), 1);
    zoom.CentreOn({0.25, 0.75});
    ExpectNear(zoom.Centre(), {0.25, 0.75});
    ExpectNear(zoom.ToView(0, {750, 1500}), {400, 300});
    ExpectNear(zoom.ToView(1, {250, 375}), {400, 300});

    zoom.PanBy(0, {100000, -100000});
    // The most magnified picture sets the limit: the big one's left edge reaches the pane's left edge.
    EXPECT_NEAR(zoom.PictureRect(0).left(), 0, 1e-9);
    EXPECT_NEAR(zoom.PictureRect(0).bottom(), 600, 1e-9);

    zoom.SetZoom(10);
    EXPECT_EQ(zoom.Centre(), QPointF(0.5, 0.5));
    zoom.SetZoom(1e6);
    EXPECT_EQ(zoom.Zoom(), TSyncedZoom::LargestZoom);
    zoom.Fit();
    EXPECT_EQ(zoom.Mode(), TSyncedZoom::TMode::Fit);
}
