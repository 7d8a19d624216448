#pragma once

#include "ui/main/iconcache.h"

#include <QStyledItemDelegate>

class TDFinder;
class TSettings;

// Draws the cells of the results grid: group colours, the marks of files checked by the user, the sorted
// column darker, the file names with their row numbers and file-type icons, the similarity bars and the
// centred check boxes.
class TResultsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TResultsDelegate(const TDFinder& finder, const TSettings& settings, QObject* parent = nullptr);

    // Similarities under this value get a red bar.
    void SetLowBound(int bound) { lowBound = bound; }
    int LowBound() const { return lowBound; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The width of the row numbers in the file-name column: as many "0" as the number of images held has
    // digits, + 2.
    static int RowNumberWidth(const QFontMetrics& metrics, int64_t imageCount);

private:
    QColor CellBackground(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    bool UserChecked(const QModelIndex& index) const;
    void PaintFileName(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintSimilarity(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QColor TextColour(const QStyleOptionViewItem& option) const;
    QRect CheckBoxRect(const QStyleOptionViewItem& option) const;
    int TextOffset(const QStyleOptionViewItem& option) const;

    const TDFinder& finder;
    const TSettings& settings;
    mutable TIconCache icons;
    int lowBound = 96;
};
