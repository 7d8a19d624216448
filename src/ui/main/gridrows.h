#pragma once

#include "ui/dialogs/previewrows.h"

#include <functional>

class QModelIndex;
class QTableView;
class TResultsModel;

// The results grid as the previews see it: rows by number, each leading to its image, whatever model the
// grid shows the results through.
class TGridRows : public TPreviewRows
{
public:
    TGridRows(QTableView& grid, TResultsModel& model);

    int RowCount() const override;
    int SelectedRow() const override;
    int SelectedCount() const override;
    void SelectRow(int row) override;
    TDImage* ImageAt(int row) const override;
    void CheckChanged(int row) override;
    void RemoveSelectedRows(bool deleteFromDisk) override;

    // The grid row of an image, -1 when it shows none.
    int RowOf(const TDImage* image) const;
    // The top row of the run of rows of the same group that holds a row.
    int FirstRowOfGroupRun(int row) const;

    QTableView& Grid() const { return grid; }
    TResultsModel& Model() const { return model; }

    // Called after a check state changed outside the grid.
    std::function<void()> OnCheckChanged;
    // The window's routine that takes the selected rows out of the list.
    std::function<void(bool deleteFromDisk)> OnRemoveSelectedRows;

private:
    TDImage* ImageOf(const QModelIndex& index) const;

    QTableView& grid;
    TResultsModel& model;
};
