/*
 * Lets the base class fill the option first, then swaps the palette of cells with a check
 * indicator.
 */
#include "ui/main/checkboxdelegate.h"

#include "ui/main/cellcolors.h"

void TCheckBoxDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->features.testFlag(QStyleOptionViewItem::HasCheckIndicator))
        option->palette = TCellColors::CheckBoxPalette(option->palette);
}
