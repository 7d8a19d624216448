/*
 * Computes cell colours with integer arithmetic; Background picks a base colour and then applies
 * Darkened and UserChecked to it.
 */
#include "ui/main/cellcolors.h"

QColor TCellColors::Darkened(const QColor& colour)
{
    // Division rounds down: 255 becomes 239.
    return QColor(colour.red() * 240 / 256, colour.green() * 240 / 256, colour.blue() * 240 / 256);
}

QColor TCellColors::UserChecked(const QColor& colour)
{
    const QColor green(0, 128, 0);
    // The weights add up to 255, so a channel can't exceed 255. White turns into (229, 241, 229).
    const auto blend = [](int mark, int own) { return (25 * mark + 230 * own) / 256; };
    return QColor(blend(green.red(), colour.red()), blend(green.green(), colour.green()),
                  blend(green.blue(), colour.blue()));
}

QColor TCellColors::Background(const QColor& groupColour, bool selected, bool gridFocused, const QColor& highlight,
                               bool sortedColumn, bool markUserChecked)
{
    QColor colour = !selected ? groupColour : (gridFocused ? highlight : InactiveSelection);
    if (sortedColumn)
        colour = Darkened(colour);
    if (markUserChecked)
        colour = UserChecked(colour);
    return colour;
}

QColor TCellColors::SimilarityBar(int value, int lowBound)
{
    // Tested first, so the low bound wins over 100. With a bound of 80, 79 is red, 80 orange and
    // 100 green.
    if (value < lowBound)
        return QColor(255, 0, 0);
    if (value >= 100)
        return QColor(0, 128, 0);
    return QColor(255, 128, 64);
}
