#include "ui/main/cellcolors.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace {

QPalette Palette(const QColor& base, const QColor& text, const QColor& highlight)
{
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

int Distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

// A white base with black text gives the classic colours exactly.
TEST(CellColorsTest, LightPaletteKeepsTheClassicColours)
{
    const QColor highlight(48, 140, 198);
    const TCellColors colours(Palette(Qt::white, Qt::black, highlight));
    const QColor group(224, 224, 224);
    EXPECT_EQ(colours.Group(0), group);
    EXPECT_EQ(colours.Group(1), QColor(204, 204, 221));
    EXPECT_EQ(colours.Group(2), group);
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
        {true, false, false, false, QColor(192, 192, 192)},
        // Each channel x 240 / 256, rounded down.
        {false, false, true, false, QColor(210, 210, 210)},
        // (25 x green + 230 x colour) / 256 with green = (0, 128, 0).
        {false, false, false, true, QColor(201, 213, 201)},
        {false, false, true, true, QColor(188, 201, 188)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colours.Background(group, c.selected, c.focused, c.sorted, c.userChecked), c.expected)
            << c.selected << c.focused << c.sorted << c.userChecked;
    }
    EXPECT_EQ(colours.Text(false, true), QColor(Qt::black));
    EXPECT_EQ(colours.Text(true, true), QColor(Qt::white));
}

// On a dark base the rows stay dark, apart from each other and from the base, with light text; the sorted
// column, the user's mark and an inactive selection still show.
TEST(CellColorsTest, DarkPaletteGivesDarkRowsThatStillDiffer)
{
    const QColor base(42, 42, 42);
    const QColor text(230, 230, 230);
    const TCellColors colours(Palette(base, text, QColor(42, 130, 218)));
    EXPECT_TRUE(colours.DarkBase());
    for (int group = 0; group < 2; ++group) {
        const QColor row = colours.Group(group);
        EXPECT_LT(row.lightness(), 110) << group;
        EXPECT_GT(text.lightness() - row.lightness(), 100) << group;
        EXPECT_GE(Distance(row, base), 40) << group;
        EXPECT_GE(Distance(colours.Sorted(row), row), 24) << group;
        const QColor marked = colours.UserChecked(row);
        EXPECT_GE(marked.green() - marked.red(), 20) << group;
    }
    EXPECT_GE(Distance(colours.Group(0), colours.Group(1)), 30);
    // The second group is the bluer one, as on a light base.
    EXPECT_GT(colours.Group(1).blue() - colours.Group(1).red(), 5);
    const QColor inactive = colours.Background(colours.Group(0), true, false, false, false);
    EXPECT_GT(text.lightness() - inactive.lightness(), 90);
    EXPECT_GE(Distance(inactive, colours.Group(0)), 40);
    EXPECT_EQ(colours.Text(false, false), text);
}

// The check box outline, a shade darker than the window colour, stands out from a dark base.
TEST(CellColorsTest, CheckBoxesShowOnADarkBase)
{
    const QPalette dark = Palette(QColor(42, 42, 42), QColor(230, 230, 230), QColor(42, 130, 218));
    const QColor outline = TCellColors::CheckBoxPalette(dark).color(QPalette::Window).darker(140);
    EXPECT_GE(outline.lightness() - 42, 80);
    const QPalette light = Palette(Qt::white, Qt::black, QColor(48, 140, 198));
    EXPECT_EQ(TCellColors::CheckBoxPalette(light), light);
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
