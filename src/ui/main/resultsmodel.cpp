#include "ui/main/resultsmodel.h"

#include "engine/dimage.h"

TResultsModel::TResultsModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void TResultsModel::Rebuild(TDFinder& finder, int findMode, bool dropSingleFileGroups)
{
    beginResetModel();
    rows.Build(finder, findMode);
    if (dropSingleFileGroups)
        rows.DropSingleFileGroups(finder);
    endResetModel();
    SetFindMode(findMode);
}

void TResultsModel::RefreshChecks()
{
    if (rows.Count() > 0)
        Q_EMIT dataChanged(index(0, TResultRows::colCheck), index(rows.Count() - 1, TResultRows::colCheck));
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

TDImage* TResultsModel::ImageAt(int row) const
{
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

QVariant TResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows.Count())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (column == TResultRows::colCheck) {
            if (role == Qt::DisplayRole)
                return {};
            return rows.Row(index.row()).Image->CheckState != 0 ? QStringLiteral("Checked")
                                                                : QStringLiteral("Not checked");
        }
        return rows.Text(index.row(), column);
    case Qt::CheckStateRole:
        if (column != TResultRows::colCheck)
            return {};
        return rows.Row(index.row()).Image->CheckState != 0 ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        return rows.Background(index.row());
    case Qt::ForegroundRole:
        return QColor(Qt::black);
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
        return QStringLiteral("Checked");
    return {};
}
