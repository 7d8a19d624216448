/*
 * Tests the texts and bar settings worked out for the progress of a scan, and the window caption
 * of a project. TProgressDisplay::Compute turns phase, total and position into a view whose
 * optional texts are missing where the display is to keep what it has.
 */
#include "ui/main/progressdisplay.h"

#include "ui/main/windowcaption.h"

#include <gtest/gtest.h>

namespace {

const QString Base = QStringLiteral("Pelorix 1.0 (64-bit)");

struct TCase
{
    int phase;
    int total;
    int position;
    const char* status; // nullptr: left as it is
    bool marquee;
    int maximum;
    const char* caption; // nullptr: left as it is
    const char* trayHint;
};

} // namespace

TEST(ProgressDisplayTest, EachPhase)
{
    // In phases 1 and 2 the bar maximum is twice the total and the percentage is position over
    // maximum: 5 / 20 is 25%, and 201 / 400 is shown as 50%. With a total of 0 there is no
    // percentage to give, so the texts are missing. Phase 4 has a maximum of 100 although the
    // total is 5.
    const TCase cases[] = {
        {0, 12, 0, "Building files list... (12 files)", true, 0, nullptr, nullptr},
        {1, 10, 5, "Preprocessing files...(25%)", false, 20, "(25% done) - Pelorix 1.0 (64-bit) - Press ESC to abort",
         "25% done"},
        {1, 0, 0, nullptr, false, 0, nullptr, nullptr},
        {2, 200, 201, "Comparing files... (50%)", false, 400, "(50% done) - Pelorix 1.0 (64-bit) - Press ESC to abort",
         "50% done"},
        // Halves go to the even neighbour.
        {2, 4, 1, "Comparing files... (12%)", false, 8, "(12% done) - Pelorix 1.0 (64-bit) - Press ESC to abort",
         "12% done"},
        {3, 5, 5, "Preparing results... Please wait...", true, 0, "(100% done) - Pelorix 1.0 (64-bit)", ""},
        {4, 5, 5, nullptr, false, 100, "(100% done) - Pelorix 1.0 (64-bit)", "100% done"},
        {-1, 0, 0, nullptr, false, 0, nullptr, nullptr},
    };
    for (const TCase& c : cases) {
        const auto view = TProgressDisplay::Compute(c.phase, c.total, c.position, false, Base);
        // Ends the test here on failure, since the checks below read through the optional.
        ASSERT_TRUE(view.has_value());
        // Adds the phase to the failure messages below, which would not tell the table rows apart.
        SCOPED_TRACE(c.phase);
        EXPECT_EQ(view->Status.has_value(), c.status != nullptr);
        if (c.status) {
            EXPECT_EQ(*view->Status, QString::fromUtf8(c.status));
        }
        EXPECT_EQ(view->Marquee, c.marquee);
        EXPECT_EQ(view->Maximum, c.maximum);
        EXPECT_EQ(view->Caption.has_value(), c.caption != nullptr);
        if (c.caption) {
            EXPECT_EQ(*view->Caption, QString::fromUtf8(c.caption));
        }
        EXPECT_EQ(view->TrayHint.has_value(), c.trayHint != nullptr);
        if (c.trayHint) {
            EXPECT_EQ(*view->TrayHint, QString::fromUtf8(c.trayHint));
        }
    }
}

TEST(ProgressDisplayTest, NothingChangesWhileStopping)
{
    // Without the stop flag the same numbers would give 5 / 20, or 25%. With it there is no view
    // at all, unlike phase -1, which yields a view without texts.
    EXPECT_FALSE(TProgressDisplay::Compute(2, 10, 5, true, Base).has_value());
}

TEST(WindowCaptionTest, ProjectMark)
{
    // The flag adds the closing asterisk, and the name goes between the brackets as given.
    EXPECT_EQ(TWindowCaption::Project(Base, "/home/a/x.pelrx", true), "Pelorix 1.0 (64-bit) - [/home/a/x.pelrx] *");
    EXPECT_EQ(TWindowCaption::Project(Base, "untitled.pelrx", false), "Pelorix 1.0 (64-bit) - [untitled.pelrx]");
}
