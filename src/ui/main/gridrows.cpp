/*
 * Turns the grid's row numbers into images and back for callers that know nothing of its model. A
 * row number counts as the grid shows it, after any sorting or filtering, and ImageOf leads it
 * back through the proxies to the results model. The searches by image and by group run rebuild on
 * that step, so a number holds only until the grid's order changes.
 */
#include "ui/main/gridrows.h"

#include "model/dimage.h"
#include "ui/main/resultsmodel.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QTableView>

TGridRows::TGridRows(QTableView& grid, TResultsModel& model) : grid(grid), model(model)
{
}

int TGridRows::RowCount() const
{
    return grid.model()->rowCount();
}

int TGridRows::SelectedRow() const
{
    const QItemSelectionModel* selection = grid.selectionModel();
    if (!selection->hasSelection())
        return -1;
    // The current cell can lie outside the selection, as after a Ctrl+click that takes its row
    // out; the first selected row then stands in.
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row()))
        return current.row();
    return selection->selectedRows().value(0).row();
}

int TGridRows::SelectedCount() const
{
    return int(grid.selectionModel()->selectedRows().size());
}

void TGridRows::SelectRow(int row)
{
    const QModelIndex index = grid.model()->index(row, 0);
    if (!index.isValid())
        return;
    grid.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid.scrollTo(index);
}

TDImage* TGridRows::ImageOf(const QModelIndex& index) const
{
    // A sorting or filtering model between the grid and the results leads back to the results' row.
    QModelIndex source = index;
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(source.model()))
        source = proxy->mapToSource(source);
    return source.model() == &model ? model.ImageAt(source.row()) : nullptr;
}

TDImage* TGridRows::ImageAt(int row) const
{
    return ImageOf(grid.model()->index(row, 0));
}

int TGridRows::RowOf(const TDImage* image) const
{
    for (int row = 0; row < RowCount(); ++row) {
        if (ImageAt(row) == image)
            return row;
    }
    return -1;
}

// With groups 5, 7, 7, 7 from the top, row 3 climbs to row 1 and stops below group 5. A row
// without an image comes back unchanged.
int TGridRows::FirstRowOfGroupRun(int row) const
{
    const TDImage* image = ImageAt(row);
    if (image == nullptr)
        return row;
    const TDGroup* group = image->Group.load();
    for (; row > 0; --row) {
        const TDImage* above = ImageAt(row - 1);
        if (above == nullptr || above->Group.load() != group)
            break;
    }
    return row;
}

void TGridRows::CheckChanged(int)
{
    model.RefreshChecks();
    if (OnCheckChanged)
        OnCheckChanged();
}

void TGridRows::RemoveSelectedRows(bool deleteFromDisk)
{
    if (OnRemoveSelectedRows)
        OnRemoveSelectedRows(deleteFromDisk);
}
