/*
 * Checks, with exact channel values, how TCellColors picks a cell background from selection,
 * focus, sorting and check state, and a bar colour from a similarity percentage and a threshold.
 */
#include "ui/main/cellcolors.h"

#include <gtest/gtest.h>

TEST(CellColorsTest, BackgroundsOfTheCells)
{
    const QColor group(224, 224, 224);
    const QColor highlight(48, 140, 198);
    // With both flags set the sorted dimming comes first: 224 becomes 210, then 230 x 210 / 256
    // gives 188, and for green (25 x 128 + 230 x 210) / 256 gives 201. The other order would give
    // 199 for green.
    const struct
    {
        bool selected;
        bool focused;
        bool sorted;
        bool userChecked;
        QColor expected;
    } cases[] = {
        {false, true, false, false, group},
        {true, true, false, false, highlight},
        {true, false, false, false, TCellColors::InactiveSelection},
        // Each channel x 240 / 256, rounded down.
        {false, false, true, false, QColor(210, 210, 210)},
        // (25 x green + 230 x colour) / 256 with green = (0, 128, 0).
        {false, false, false, true, QColor(201, 213, 201)},
        {false, false, true, true, QColor(188, 201, 188)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TCellColors::Background(group, c.selected, c.focused, highlight, c.sorted, c.userChecked),
                  c.expected)
            << c.selected << c.focused << c.sorted << c.userChecked;
    }
}

TEST(CellColorsTest, SimilarityBarBounds)
{
    const QColor red(255, 0, 0);
    const QColor orange(255, 128, 64);
    const QColor green(0, 128, 0);
    // The second argument is the lowest percentage that gets orange, so 95 against 96 is still
    // red.
    EXPECT_EQ(TCellColors::SimilarityBar(95, 96), red);
    EXPECT_EQ(TCellColors::SimilarityBar(96, 96), orange);
    EXPECT_EQ(TCellColors::SimilarityBar(99, 96), orange);
    EXPECT_EQ(TCellColors::SimilarityBar(100, 96), green);
    EXPECT_EQ(TCellColors::SimilarityBar(90, 91), red);
}
