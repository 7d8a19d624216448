#pragma once

#include <QStyledItemDelegate>

// Draws a grid's cells as usual, with check boxes that stay visible on a dark theme.
class TCheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
