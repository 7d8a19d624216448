/*
 * Computes the grid's cell colours from four palette colours. TowardText mixes base and text per
 * channel and yields the group and inactive selection colours; Background then picks one and lays
 * the sorted shade and the user's mark over it. Because everything starts from base and text, the
 * same shares darken a light theme and lighten a dark one.
 */
#include "ui/main/cellcolors.h"

#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// With from 255, to 0 and numerator 31 the result is 224; with the ends swapped it is 31.
int Toward(int from, int to, int numerator)
{
    return int(std::lround(from + (to - from) * numerator / 255.0));
}

} // namespace

TCellColors::TCellColors() : TCellColors(Qt::white, Qt::black, QColor(48, 140, 198), Qt::white)
{
}

// Only the Active group is read, so the colours do not depend on whether the window is active.
TCellColors::TCellColors(const QPalette& palette)
    : TCellColors(palette.color(QPalette::Active, QPalette::Base), palette.color(QPalette::Active, QPalette::Text),
                  palette.color(QPalette::Active, QPalette::Highlight),
                  palette.color(QPalette::Active, QPalette::HighlightedText))
{
}

TCellColors::TCellColors(const QColor& base, const QColor& text, const QColor& highlight,
                         const QColor& highlightedText)
    : base(base), text(text), highlight(highlight), highlightedText(highlightedText)
{
}

QColor TCellColors::TowardText(int red, int green, int blue) const
{
    return QColor(Toward(base.red(), text.red(), red), Toward(base.green(), text.green(), green),
                  Toward(base.blue(), text.blue(), blue));
}

bool TCellColors::DarkBase() const
{
    // Equal lightness counts as a light base.
    return base.lightness() < text.lightness();
}

QColor TCellColors::Group(int groupIndex) const
{
    if (groupIndex % 2 == 0)
        return TowardText(31, 31, 31);
    QColor colour = TowardText(51, 51, 51);
    // The distance is taken as an absolute value, so blue rises on dark themes too. White base and
    // black text give (204, 204, 221).
    const int lift = int(std::lround(std::abs(text.blue() - base.blue()) * 17 / 255.0));
    colour.setBlue(std::clamp(colour.blue() + lift, 0, 255));
    return colour;
}

QColor TCellColors::InactiveSelection() const
{
    return TowardText(63, 63, 63);
}

QColor TCellColors::Sorted(const QColor& colour) const
{
    const auto shade = [](int own, int toward) { return (240 * own + 16 * toward) / 256; };
    return QColor(shade(colour.red(), text.red()), shade(colour.green(), text.green()),
                  shade(colour.blue(), text.blue()));
}

QColor TCellColors::UserChecked(const QColor& colour) const
{
    // The weights add up to 255 of 256. On a light base, grey 224 becomes (201, 213, 201).
    const QColor green = DarkBase() ? QColor(0, 255, 0) : QColor(0, 128, 0);
    const auto blend = [](int mark, int own) { return (25 * mark + 230 * own) / 256; };
    return QColor(blend(green.red(), colour.red()), blend(green.green(), colour.green()),
                  blend(green.blue(), colour.blue()));
}

QColor TCellColors::Background(const QColor& groupColour, bool selected, bool gridFocused, bool sortedColumn,
                               bool markUserChecked) const
{
    // The order matters, as each step works on the last one's result: a white-based row of 224 is
    // 210 when sorted, then (188, 201, 188) when marked.
    QColor colour = !selected ? groupColour : (gridFocused ? highlight : InactiveSelection());
    if (sortedColumn)
        colour = Sorted(colour);
    if (markUserChecked)
        colour = UserChecked(colour);
    return colour;
}

QColor TCellColors::Text(bool selected, bool gridFocused) const
{
    // An unfocused selection has a background made from base and text, so it keeps the normal text
    // colour.
    return selected && gridFocused ? highlightedText : text;
}

QPalette TCellColors::CheckBoxPalette(const QPalette& palette)
{
    if (!TCellColors(palette).DarkBase())
        return palette;
    QPalette adjusted(palette);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        adjusted.setColor(group, QPalette::Window, palette.color(group, QPalette::Text));
    return adjusted;
}

QColor TCellColors::SimilarityBar(int value, int lowBound)
{
    // The low bound is tested first, so with a bound above 100 a value of 100 is still red.
    if (value < lowBound)
        return QColor(255, 0, 0);
    if (value >= 100)
        return QColor(0, 128, 0);
    return QColor(255, 128, 64);
}
