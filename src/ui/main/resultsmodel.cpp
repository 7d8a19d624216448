/*
 * Presents the finder's groups of images as a flat table. TResultRows holds the order, texts and
 * colours of the rows, while the check state lives in the image records, so code that changes
 * those records directly calls RefreshChecks to have the grid redrawn. Changes to the set of rows
 * are wrapped in a model reset, a sort is announced as a layout change so that selections survive
 * it, and a check is announced as changed data. The chosen row sort is remembered here and applied
 * again by each Rebuild.
 */
#include "ui/main/resultsmodel.h"

#include "engine/dfinder.h"
#include "model/dgroup.h"
#include "model/dimage.h"

TResultsModel::TResultsModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void TResultsModel::Rebuild(TDFinder& finder, int findMode, bool dropSingleFileGroups)
{
    // The rows are built, thinned out and sorted within one reset, so a view never sees a
    // half-made list. The reset voids the views' indexes and selection: a caller that wants to
    // keep its place must remember the image, not the row.
    beginResetModel();
    rows.Build(finder, findMode);
    if (dropSingleFileGroups)
        rows.DropSingleFileGroups(finder);
    if (rowSortColumn >= 0)
        rows.Sort(rowSortColumn, rowSortDescending);
    endResetModel();
    SetFindMode(findMode);
}

void TResultsModel::RefreshChecks()
{
    // With no rows the last index would be for row -1, which is not valid, so nothing is
    // announced.
    if (rows.Count() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows.Count() - 1, TResultRows::ColumnCount - 1));
}

void TResultsModel::SortRows(int column, bool descending)
{
    // The choice is stored before the early return: column -1 leaves the rows as they stand and
    // just stops later rebuilds from sorting them.
    rowSortColumn = column;
    rowSortDescending = descending;
    if (column < 0)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Selection models turn their selection into persistent indexes when they hear
    // layoutAboutToBeChanged, so the list must be read after that signal and before the rows move.
    const QModelIndexList before = persistentIndexList();
    const std::vector<int> moved = rows.Sort(column, descending);
    QModelIndexList after;
    after.reserve(before.size());
    // moved maps an old row to its new one: with moved[0] equal to 3, an index that pointed at row
    // 0 now points at row 3 in the same column.
    for (const QModelIndex& old : before)
        after << index(moved[size_t(old.row())], old.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TResultsModel::SetUserCheck(int row, bool checked)
{
    // The row must exist, as its range is not checked here.
    rows.Row(row).Image->CheckState = checked ? 2 : 0;
    RowChanged(row);
    Q_EMIT UserCheckChanged(row);
}

bool TResultsModel::UncheckGroupOf(int row)
{
    bool changed = false;
    for (TDImage* image : rows.Row(row).Group->Members) {
        // The old state is tested before it is cleared, and the result stays true once one member
        // was marked.
        changed = changed || image->CheckState != 0;
        image->CheckState = 0;
    }
    // Under a column sort the members can lie anywhere in the list, so the whole table is redrawn.
    // UserCheckChanged is not emitted here; the caller acts on the returned value.
    if (changed)
        Q_EMIT dataChanged(index(0, 0), index(rows.Count() - 1, TResultRows::ColumnCount - 1));
    return changed;
}

void TResultsModel::RenameRow(int row, const QString& newFullName)
{
    rows.Row(row).Image->SetFullName(newFullName);
    RowChanged(row);
}

void TResultsModel::RemoveImages(const std::vector<int>& indexes, TDFinder& finder)
{
    beginResetModel();
    rows.RemoveImages(indexes, finder);
    endResetModel();
}

void TResultsModel::RemoveGroups(const std::vector<int>& indexes, TDFinder& finder)
{
    beginResetModel();
    rows.RemoveGroups(indexes, finder);
    endResetModel();
}

void TResultsModel::RowChanged(int row)
{
    // The whole row: a user check changes its colour and weight too.
    Q_EMIT dataChanged(index(row, 0), index(row, TResultRows::ColumnCount - 1));
}

void TResultsModel::Clear()
{
    beginResetModel();
    rows.Clear();
    endResetModel();
}

void TResultsModel::SetFindMode(int findMode)
{
    if (headerFindMode == findMode)
        return;
    headerFindMode = findMode;
    Q_EMIT headerDataChanged(Qt::Horizontal, TResultRows::colDateTime, TResultRows::colDateTime);
}

void TResultsModel::SetColours(const TCellColors& cellColours)
{
    colours = cellColours;
    if (rows.Count() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows.Count() - 1, TResultRows::ColumnCount - 1),
                           {Qt::BackgroundRole, Qt::ForegroundRole});
}

TDImage* TResultsModel::ImageAt(int row) const
{
    // Callers may pass -1 for "no row" and get null.
    return row >= 0 && row < rows.Count() ? rows.Row(row).Image : nullptr;
}

int TResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows.Count();
}

int TResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TResultRows::ColumnCount;
}

// Why auto-check left a file alone, or that it is one shot of a series rather than a copy.
QString TResultsModel::RowHint(const TDImage& image)
{
    QStringList lines;
    if (image.InSeries)
        lines << tr("Shot in a series with another file of this group (taken seconds apart): "
                                "a picture of its own, not a copy");
    if (image.KeptUnmatched)
        lines << tr("Auto-check left this file unchecked: no file of its group that stays unchecked "
                                "shows the same picture");
    // The group pointer is read once, so the null tests and the uses below see the same value.
    const TDGroup* group = image.Group.load();
    if (group && group->Returned)
        lines << tr("Back in the list: a new file matches files of this group that you marked as not duplicates "
                    "of each other");
    if (group && !group->KeepReason.isEmpty())
        lines << group->KeepReason;
    return lines.join(QLatin1Char('\n'));
}

QVariant TResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows.Count())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (column == TResultRows::colCheck) {
            // The cell shows just its box; a screen reader gets the state in words instead.
            if (role == Qt::DisplayRole)
                return {};
            return rows.Row(index.row()).Image->CheckState != 0 ? tr("Checked")
                                                                : tr("Not checked");
        }
        return rows.Text(index.row(), column);
    case Qt::ToolTipRole: {
        // The Folder column may show only the end of its path: its tooltip holds all of it.
        QStringList lines;
        if (column == TResultRows::colFolder)
            lines << rows.Text(index.row(), column);
        const QString hint = RowHint(*rows.Row(index.row()).Image);
        if (!hint.isEmpty())
            lines << hint;
        return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
    }
    case Qt::CheckStateRole:
        if (column != TResultRows::colCheck)
            return {};
        return rows.Row(index.row()).Image->CheckState != 0 ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        return rows.Background(index.row(), colours);
    case Qt::ForegroundRole:
        return colours.Text(false, false);
    case Qt::TextAlignmentRole:
        switch (column) {
        case TResultRows::colFileName:
        case TResultRows::colFolder: return int(Qt::AlignLeft | Qt::AlignVCenter);
        case TResultRows::colFileSize:
        case TResultRows::colDateTime: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return int(Qt::AlignCenter);
        }
    default:
        return {};
    }
}

QVariant TResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return TResultRows::Header(section, headerFindMode);
    if (role == Qt::AccessibleTextRole && section == TResultRows::colCheck)
        return tr("Checked");
    return {};
}

Qt::ItemFlags TResultsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == TResultRows::colCheck)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

bool TResultsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != TResultRows::colCheck ||
        index.row() >= rows.Count())
        return false;
    // Qt::Checked is 2, so a value of 2 checks the image, while 0 or 1 (partially checked)
    // unchecks it.
    SetUserCheck(index.row(), value.toInt() == Qt::Checked);
    return true;
}
