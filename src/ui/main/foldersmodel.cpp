/*
 * Presents the finder's folder list as a table and edits that list in place, without a copy of its
 * own. A flag column's number is also its bit number, so cells, header clicks and the flag methods
 * share one value. Flag changes go through ApplyFlag, which also keeps the remembered list of
 * protected folders in step, while its callers tell the views. That remembered list is read back
 * when a folder is added or the whole list is reloaded.
 */
#include "ui/main/foldersmodel.h"

#include "base/pathutils.h"

#include <algorithm>

// Only a reference is kept, so the vector must outlive the model. Code that replaces its contents
// from outside has to call Reload.
TFoldersModel::TFoldersModel(std::vector<TScanFolder>& folders, QObject* parent)
    : QAbstractTableModel(parent), folders(folders)
{
}

void TFoldersModel::SetHeaderIcons(const QIcon& excluded, const QIcon& noSelfScan, const QIcon& protection)
{
    excludedIcon = excluded;
    noSelfScanIcon = noSelfScan;
    protectedIcon = protection;
    Q_EMIT headerDataChanged(Qt::Horizontal, colExcluded, colProtected);
}

void TFoldersModel::RememberProtectionIn(QStringList* protectedFolders)
{
    rememberedProtected = protectedFolders;
}

// A folder matches when a remembered path is the start of its own, so "/pics/2020/" is protected
// by "/pics/". Without a remembered list nothing matches.
bool TFoldersModel::RememberedAsProtected(const QString& folder) const
{
    return rememberedProtected &&
           std::any_of(rememberedProtected->begin(), rememberedProtected->end(),
                       [&folder](const QString& remembered) { return PathStartsWith(folder, remembered); });
}

bool TFoldersModel::AddFolder(const QString& path)
{
    // The delimiter is added before the search, so "/pics" and "/pics/" count as the same folder.
    // The comparison is exact, letter case included.
    const QString folder = WithTrailingDelimiter(path);
    const bool listed = std::any_of(folders.begin(), folders.end(),
                                    [&folder](const TScanFolder& item) { return item.Path == folder; });
    if (listed)
        return false;
    const int row = int(folders.size());
    beginInsertRows({}, row, row);
    folders.push_back({folder, RememberedAsProtected(folder) ? 1U << ffProtected : 0U});
    endInsertRows();
    return true;
}

int TFoldersModel::RemoveFolders(std::vector<int> rows)
{
    // Sorted and without duplicates, the rows can be removed from the highest down, so each
    // removal leaves the numbers still to come valid. A row given twice would otherwise take a
    // second folder with it.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return -1;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it < 0 || *it >= int(folders.size()))
            continue;
        beginRemoveRows({}, *it, *it);
        // The remembered protection is left alone, so a protected folder that is added again
        // starts protected.
        folders.erase(folders.begin() + *it);
        endRemoveRows();
    }
    // The selection goes to the folder that moved up into the first removed row, or else to the
    // last one. Removing rows 1 and 3 of 5 leaves 3 folders and returns 1; removing row 1 of 2
    // returns 0; an emptied list gives -1.
    const int top = std::max(0, rows.front());
    if (top < int(folders.size()))
        return top;
    return int(folders.size()) - 1;
}

// Changes the data only, so each caller must emit dataChanged itself. Bit 2 has the mask 4:
// clearing it turns flags of 5 into 1.
void TFoldersModel::ApplyFlag(TScanFolder& folder, int bit, bool on)
{
    if (on)
        folder.Flags |= 1U << bit;
    else
        folder.Flags &= ~(1U << bit);
    if (bit != ffProtected || !rememberedProtected)
        return;
    // Removing first keeps the path from being listed twice when an already protected folder is
    // protected again.
    rememberedProtected->removeAll(folder.Path);
    if (on)
        rememberedProtected->append(folder.Path);
}

void TFoldersModel::FlagChanged(int row, int bit)
{
    const QModelIndex cell = index(row, bit);
    Q_EMIT dataChanged(cell, cell, {Qt::CheckStateRole});
}

void TFoldersModel::SetFlag(const std::vector<int>& rows, int bit, bool on)
{
    for (const int row : rows) {
        if (row < 0 || row >= int(folders.size()))
            continue;
        ApplyFlag(folders[size_t(row)], bit, on);
        FlagChanged(row, bit);
    }
}

void TFoldersModel::ToggleFlagOnAll(int bit)
{
    // An empty list has no last row to report, and all_of would call it fully set.
    if (folders.empty())
        return;
    // Taken before the loop, as the loop changes the flags it looks at. If one of three folders
    // has the bit, the first call sets it on all three and the next clears it on all.
    const bool allSet = std::all_of(folders.begin(), folders.end(),
                                    [bit](const TScanFolder& folder) { return HasFlag(folder, bit); });
    for (TScanFolder& folder : folders)
        ApplyFlag(folder, bit, !allSet);
    Q_EMIT dataChanged(index(0, bit), index(int(folders.size()) - 1, bit), {Qt::CheckStateRole});
}

void TFoldersModel::Reload()
{
    beginResetModel();
    for (TScanFolder& folder : folders) {
        // Protection is only added here: a folder that arrives with the flag keeps it, even when
        // the remembered list does not know it.
        if (RememberedAsProtected(folder.Path))
            folder.Flags |= 1U << ffProtected;
    }
    endResetModel();
}

int TFoldersModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(folders.size());
}

int TFoldersModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TFoldersModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(folders.size()))
        return {};
    const TScanFolder& folder = folders[size_t(index.row())];
    if (index.column() == colPath) {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return folder.Path;
        return {};
    }
    if (role == Qt::CheckStateRole)
        return HasFlag(folder, index.column()) ? Qt::Checked : Qt::Unchecked;
    // A check cell has no text of its own, so a screen reader gets the column's name.
    if (role == Qt::AccessibleTextRole)
        return headerData(index.column(), Qt::Horizontal, Qt::AccessibleTextRole);
    return {};
}

bool TFoldersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() == colPath ||
        index.row() >= int(folders.size()))
        return false;
    // Only a full check counts as on; a partial one clears the flag.
    const bool on = value.toInt() == Qt::Checked;
    ApplyFlag(folders[size_t(index.row())], index.column(), on);
    FlagChanged(index.row(), index.column());
    return true;
}

Qt::ItemFlags TFoldersModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != colPath)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant TFoldersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        // The flag columns are too narrow for a title; they show their icon, and the tool tip
        // explains it.
        return section == colPath ? tr(" Folder (Drag&Drop Folders Here)") : QVariant();
    case Qt::DecorationRole:
        if (section == colExcluded)
            return excludedIcon;
        if (section == colNoSelfScan)
            return noSelfScanIcon;
        if (section == colProtected)
            return protectedIcon;
        return {};
    case Qt::ToolTipRole:
        if (section == colExcluded)
            return tr("Exclude from \"Auto-check\"\nItems in this folder will not be marked\nwhen "
                                  "\"Auto-check\" feature is used.");
        if (section == colNoSelfScan)
            return tr("Disable \"Self-scan\"\nDo not compare the items inside this folder with each "
                                  "other.\nCompare them only with those in other folders.");
        if (section == colProtected)
            return tr("Protected\nFiles in this folder are never trashed, deleted, moved\nor replaced by links. "
                      "Copies may still be made.");
        return tr("List of folders to be scanned.");
    case Qt::AccessibleTextRole:
        if (section == colExcluded)
            return tr("Exclude from Auto-check");
        if (section == colNoSelfScan)
            return tr("Disable Self-scan");
        if (section == colProtected)
            return tr("Protected");
        return tr("Folder");
    default:
        return {};
    }
}
