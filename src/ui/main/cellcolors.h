#pragma once

#include <QColor>
#include <QPalette>


// The colours of the results grid's cells, derived from the grid's palette so that light and dark themes
// both read well. Every colour is the palette's base moved toward its text: on a white base with black
// text they are the classic light grey and lavender rows, the sorted column each channel x 240 / 256 and
// the grey of an inactive selection.
class TCellColors
{
public:
    // The classic colours: white base, black text.
    TCellColors();
    explicit TCellColors(const QPalette& palette);

    // The two colours that alternate over the groups: the base moved toward the text by 31/255, and by
    // 51/255 with the blue lifted by another 17/255 of the distance between them.
    QColor Group(int groupIndex) const;
    // The sorted column's shade: each channel (240 x colour + 16 x text) / 256.
    QColor Sorted(const QColor& colour) const;
    // The mark of a file checked by the user: each channel (25 x green + 230 x colour) / 256, green being
    // RGB (0, 128, 0) on a light base and (0, 255, 0) on a dark one, where the darker green would not show.
    QColor UserChecked(const QColor& colour) const;
    // A cell's background from its group colour: the highlight when selected in the focused grid, the
    // inactive selection (the base moved 63/255 toward the text) when selected otherwise; then shaded in the
    // sorted column and marked when checked by the user.
    QColor Background(const QColor& groupColour, bool selected, bool gridFocused, bool sortedColumn,
                      bool markUserChecked) const;
    // The text on such a background.
    QColor Text(bool selected, bool gridFocused) const;
    QColor InactiveSelection() const;
    bool DarkBase() const;

    // The palette to draw a check box in a cell with. Styles draw the box's outline a shade darker than the
    // window colour, which on a dark theme is nearly the base itself: there the window colour becomes the
    // text's, so the outline stands out. A light palette stays as it is.
    static QPalette CheckBoxPalette(const QPalette& palette);

    // The similarity bar: red under the low bound, green from 100 on, orange between.
    static QColor SimilarityBar(int value, int lowBound);

private:
    TCellColors(const QColor& base, const QColor& text, const QColor& highlight, const QColor& highlightedText);
    // The base moved toward the text, each channel by its own share (in 255ths) of the way.
    QColor TowardText(int red, int green, int blue) const;

    QColor base;
    QColor text;
    QColor highlight;
    QColor highlightedText;
};
