#pragma once

#include "engine/comparefacts.h"

#include <QAbstractTableModel>

// The facts table of the compare view: one row per fact, the fact's name and the two files' values. The
// better value is bold on green, a differing one on amber; a screen reader hears "better" or "differs"
// after the value.
class TCompareFactsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<TCompareFacts::TRow> rows);
    const std::vector<TCompareFacts::TRow>& Rows() const { return rows; }
    // The mark a value cell carries.
    static QString MarkText(TCompareFacts::TMark mark, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr int NameColumn = 0;
    static constexpr int LeftColumn = 1;
    static constexpr int RightColumn = 2;

private:
    std::vector<TCompareFacts::TRow> rows;
};
