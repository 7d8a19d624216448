/*
 * Checks the scan report's lines for the four combinations of empty and filled corrupt and denied
 * lists, with 2 groups and 5 files each time.
 */
#include "ui/main/scanreport.h"

#include <gtest/gtest.h>

TEST(ScanReportTest, Sections)
{
    const QStringList head{"Scan finished.", "", "2 duplicate groups found.", "5 duplicate files found.", ""};
    const QStringList corrupt{"/p/bad.jpg"};
    const QStringList denied{"/p/locked.png", "/p/x.gif"};
    const struct
    {
        QStringList corrupt;
        QStringList denied;
        QStringList middle;
    } cases[] = {
        {{}, {}, {}},
        {corrupt, {}, {"", "*** ERROR: Corrupt image files:", "/p/bad.jpg", ""}},
        {{}, denied, {"", "*** ERROR: Cannot read file (Access denied):", "/p/locked.png", "/p/x.gif", ""}},
        {corrupt,
         denied,
         {"", "*** ERROR: Corrupt image files:", "/p/bad.jpg", "", "*** ERROR: Cannot read file (Access denied):",
          "/p/locked.png", "/p/x.gif", ""}},
    };
    for (const auto& c : cases) {
        // Head and tail are the same in each case. The error part opens with one empty line and
        // each section ends with one, so two sections are parted by a single empty line.
        const QStringList expected = head + c.middle + QStringList{"", ""};
        EXPECT_EQ(TScanReport::Lines(2, 5, c.corrupt, c.denied), expected);
    }
}
