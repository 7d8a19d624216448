#pragma once

#include "ui/main/resultrows.h"

#include <QAbstractTableModel>

// The results grid's model: the rows of the finder's groups with their texts, check boxes, alignment and
// group colours. Read-only here; every row leads to its image record.
class TResultsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TResultsModel(QObject* parent = nullptr);

    // Rebuilds every row from the finder's groups; dropSingleFileGroups removes groups of one image too.
    void Rebuild(TDFinder& finder, int findMode, bool dropSingleFileGroups);
    void Clear();
    // Shows the check states the images hold now.
    void RefreshChecks();
    // The date column's caption follows the compare method.
    void SetFindMode(int findMode);

    const TResultRows& Rows() const { return rows; }
    TDImage* ImageAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TResultRows rows;
    int headerFindMode = 0;
};
