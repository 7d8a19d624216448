#include "ui/main/windowminimum.h"

#include <gtest/gtest.h>

TEST(WindowMinimumTest, DesignedSizeWhereItFitsElseTheFreeArea)
{
    const QMargins noFrame;
    // Qt's own decorations on Wayland.
    const QMargins decorated(3, 30, 3, 3);
    const struct
    {
        QSize area;
        bool areaKnown;
        QMargins frame;
        QSize maximized;
        QSize expected;
    } cases[] = {
        {{1920, 1080}, true, noFrame, {}, {1085, 750}},
        {{1920, 1040}, false, decorated, {}, {1085, 750}},
        // X11 with a panel: the work area is known.
        {{1366, 740}, true, noFrame, {}, {1085, 740}},
        {{1280, 770}, true, {0, 22, 0, 0}, {}, {1085, 748}},
        {{1024, 600}, true, noFrame, {}, {1024, 600}},
        // Wayland reports the whole screen; a 32-pixel top bar left 1280 x 768 for the frame and contents.
        {{1280, 800}, false, decorated, {}, {1085, 719}},
        {{1366, 768}, false, decorated, {}, {1085, 687}},
        // Once maximized, the contents' size bounds it too.
        {{1366, 768}, false, decorated, {1366, 650}, {1085, 650}},
        {{1920, 1080}, true, noFrame, {1000, 700}, {1000, 700}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TWindowMinimum::Fit(c.area, c.areaKnown, c.frame, c.maximized), c.expected)
            << c.area.width() << "x" << c.area.height() << (c.areaKnown ? " known" : " unknown");
    }
    // The configured maximized contents on those two Wayland screens.
    EXPECT_LE(TWindowMinimum::Fit({1280, 800}, false, decorated, {}).height(), 768 - 33);
    EXPECT_LE(TWindowMinimum::Fit({1366, 768}, false, decorated, {}).height(), 768 - 32 - 33);
}
