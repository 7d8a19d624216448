#pragma once

#include <QColor>

// The background colours of the results grid's cells.
class TCellColors
{
public:
    // The colour of the sorted column: each channel x 240 / 256.
    static QColor Darkened(const QColor& colour);
    // The mark of a file checked by the user: each channel (25 x green + 230 x colour) / 256, green being
    // RGB (0, 128, 0).
    static QColor UserChecked(const QColor& colour);
    // A cell's background from its group colour: the highlight when selected in the focused grid, grey when
    // selected otherwise; then darkened in the sorted column and marked when checked by the user.
    static QColor Background(const QColor& groupColour, bool selected, bool gridFocused, const QColor& highlight,
                             bool sortedColumn, bool markUserChecked);

    // The similarity bar: red under the low bound, green from 100 on, orange between.
    static QColor SimilarityBar(int value, int lowBound);

    static inline const QColor InactiveSelection{192, 192, 192};
};
