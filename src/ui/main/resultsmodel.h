#pragma once

#include "ui/main/cellcolors.h"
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
    // The group colours follow the grid's palette.
    void SetColours(const TCellColors& cellColours);

    // Orders the rows by a column regardless of their groups (column -1: group order at the next rebuild);
    // later rebuilds keep that order. Selections follow their rows.
    void SortRows(int column, bool descending);
    // A check box set by the user: the image becomes checked by the user (2) or unchecked (0).
    void SetUserCheck(int row, bool checked);
    // Unchecks every image of the row's group; true when a state changed.
    bool UncheckGroupOf(int row);
    // The row's image takes a new full path after its file was renamed.
    void RenameRow(int row, const QString& newFullName);
    // Remove rows with their images (and groups left empty), or the whole groups of the rows.
    void RemoveImages(const std::vector<int>& indexes, TDFinder& finder);
    void RemoveGroups(const std::vector<int>& indexes, TDFinder& finder);

    const TResultRows& Rows() const { return rows; }
    TDImage* ImageAt(int row) const;
    // The tooltip of an image's row: empty unless it is one shot of a series or auto-check left it unchecked
    // for matching no file that stays.
    static QString RowHint(const TDImage& image);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

Q_SIGNALS:
    // The user changed a check box in the grid.
    void UserCheckChanged(int row);

private:
    void RowChanged(int row);

    TResultRows rows;
    int rowSortColumn = -1;
    bool rowSortDescending = false;
    int headerFindMode = 0;
    TCellColors colours;
};
