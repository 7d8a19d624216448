/*
 * Joins the file system model to TFolderChecks: the check boxes are read from and written to it by
 * path, so no check state is kept per row and folders not yet loaded are covered as well. Data for
 * other roles and columns comes from the base model.
 */
#include "ui/dialogs/foldertreemodel.h"

#include <QDir>

namespace {

// Used by the model and by Subfolders alike; a difference would let unchecking leave checked
// folders that the tree does not show.
constexpr QDir::Filters FolderFilter = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden;

} // namespace

TFolderTreeModel::TFolderTreeModel(QObject* parent)
    : QFileSystemModel(parent), checks(&TFolderTreeModel::Subfolders)
{
    setFilter(FolderFilter);
    setReadOnly(true);
    setRootPath(QDir::rootPath());
}

QStringList TFolderTreeModel::Subfolders(const QString& folder)
{
    QStringList paths;
    const QFileInfoList entries = QDir(folder).entryInfoList(FolderFilter);
    for (const QFileInfo& entry : entries)
        paths << entry.absoluteFilePath();
    return paths;
}

QVariant TFolderTreeModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::CheckStateRole && index.column() == 0)
        return checks.State(filePath(index));
    return QFileSystemModel::data(index, role);
}

bool TFolderTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != 0)
        return QFileSystemModel::setData(index, value, role);
    // Anything but Checked unchecks, a partial state included.
    checks.SetChecked(filePath(index), value.toInt() == Qt::Checked);
    // A change shows on the folder's ancestors, its subfolders and, after unchecking below a checked
    // folder, on the siblings along the way: refresh every loaded row.
    EmitCheckStatesChanged(QModelIndex());
    Q_EMIT ChecksChanged();
    return true;
}

Qt::ItemFlags TFolderTreeModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QFileSystemModel::flags(index);
    if (index.column() == 0)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

// rowCount gives only the rows loaded so far, so the recursion ends at folders not yet loaded
// instead of walking the whole disk.
void TFolderTreeModel::EmitCheckStatesChanged(const QModelIndex& parent)
{
    const int rows = rowCount(parent);
    if (rows == 0)
        return;
    Q_EMIT dataChanged(index(0, 0, parent), index(rows - 1, 0, parent), {Qt::CheckStateRole});
    for (int row = 0; row < rows; ++row)
        EmitCheckStatesChanged(index(row, 0, parent));
}
