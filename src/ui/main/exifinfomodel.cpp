/*
 * Holds name and value rows for one file and serves them as a two-column table. Fill replaces the
 * rows inside a model reset and then sorts them in the order last chosen, which nameOrder keeps
 * from one file to the next.
 */
#include "ui/main/exifinfomodel.h"

#include "engine/exiftags.h"
#include "imaging/exifparams.h"
#include "ui/main/filefacts.h"

#include <algorithm>

namespace {

// The colon counts toward this width.
constexpr int NameWidth = 35;

} // namespace

TExifInfoModel::TExifInfoModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void TExifInfoModel::Fill(const QString& path, const TExifParams& params)
{
    beginResetModel();
    rows.clear();
    if (params.HasExif) {
        for (int tag = 0; tag < ExifTagCount; ++tag) {
            const QString value = FormatExifTag(params, tag);
            if (!value.isEmpty())
                rows.push_back({ExifTagName(tag), value});
        }
    }
    // The file's own facts are also used when EXIF is present but no tag gives any text.
    if (rows.empty()) {
        for (auto& [name, value] : TFileFacts::Rows(path, params))
            rows.push_back({name, value});
    }
    endResetModel();
    sort(0, nameOrder);
}

void TExifInfoModel::Clear()
{
    beginResetModel();
    rows.clear();
    endResetModel();
}

QString TExifInfoModel::CopyText(const std::vector<int>& selected) const
{
    QStringList lines;
    for (const int row : selected) {
        // Indexes out of range are skipped. "Model:" gets 29 spaces, while a longer name is not
        // cut and its value follows directly.
        if (row >= 0 && row < int(rows.size()))
            lines << (rows[size_t(row)].Name + QLatin1Char(':')).leftJustified(NameWidth) + rows[size_t(row)].Value;
    }
    return lines.join(QLatin1Char('\n'));
}

int TExifInfoModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(rows.size());
}

int TExifInfoModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TExifInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows.size()) ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const TRow& row = rows[size_t(index.row())];
    return index.column() == 0 ? row.Name : row.Value;
}

QVariant TExifInfoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? tr("Tag Name") : tr("Value");
}

void TExifInfoModel::sort(int column, Qt::SortOrder order)
{
    if (column != 0)
        return;
    nameOrder = order;
    Q_EMIT layoutAboutToBeChanged();
    // Both directions use a strict comparison, as std::stable_sort requires. Rows with equal names
    // keep their order either way.
    std::stable_sort(rows.begin(), rows.end(), [order](const TRow& a, const TRow& b) {
        const int compared = a.Name.localeAwareCompare(b.Name);
        return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    });
    Q_EMIT layoutChanged();
}
