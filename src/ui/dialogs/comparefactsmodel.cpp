/*
 * Serves the compared facts to a table view, one row per TRow, as text, tooltip and colour.
 * SetRows replaces the whole table; MarkText turns a row's mark into the word for one cell, and
 * data and its colour roles follow the same mark, so wording and colouring agree.
 */
#include "ui/dialogs/comparefactsmodel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

using TMark = TCompareFacts::TMark;

bool IsBetter(TMark mark, int column)
{
    return (mark == TMark::LeftBetter && column == TCompareFactsModel::LeftColumn) ||
           (mark == TMark::RightBetter && column == TCompareFactsModel::RightColumn);
}

} // namespace

void TCompareFactsModel::SetRows(std::vector<TCompareFacts::TRow> newRows)
{
    // The reset pair makes attached views drop their indexes and read the new row count; replacing
    // rows outside it would leave them with stale rows.
    beginResetModel();
    rows = std::move(newRows);
    endResetModel();
}

QString TCompareFactsModel::MarkText(TMark mark, int column)
{
    // The mark belongs to the pair, the word to a cell: with LeftBetter the left cell gets
    // "better" and the right one nothing, while Differ marks both value cells.
    if (column == NameColumn || mark == TMark::Same)
        return {};
    if (mark == TMark::Differ)
        return tr("differs", "a fact of the two files that is not the same");
    return IsBetter(mark, column) ? tr("better", "a fact of the file that is the better one") : QString();
}

int TCompareFactsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(rows.size());
}

int TCompareFactsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TCompareFactsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TCompareFacts::TRow& row = rows[size_t(index.row())];
    const int column = index.column();
    const QString& value = column == NameColumn ? row.Name : column == LeftColumn ? row.Left : row.Right;
    const QString mark = MarkText(row.Mark, column);
    switch (role) {
    case Qt::DisplayRole:
        return value;
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        // An empty value still needs something before its mark: an empty left value that differs
        // reads "none (differs)", while an unmarked cell gives its value alone.
        return mark.isEmpty() ? value : QStringLiteral("%1 (%2)").arg(value.isEmpty() ? tr("none", "no value") : value, mark);

    case Qt::FontRole:
        if (IsBetter(row.Mark, column)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        if (IsBetter(row.Mark, column))
            return QBrush(QColor(190, 235, 190));
        if (row.Mark == TMark::Differ && column != NameColumn)
            return QBrush(QColor(250, 225, 160));
        return {};
    case Qt::ForegroundRole:
        // Black text goes only with the pale backgrounds above, so it stays readable under a dark
        // palette; unmarked cells keep the view's own colours.
        if (!mark.isEmpty())
            return QBrush(Qt::black);
        return {};
    default:
        return {};
    }
}

QVariant TCompareFactsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The names are only marked for translation here and translated at each call, since the static
    // array is set up once.
    static const char* const names[] = {QT_TR_NOOP("Fact"), QT_TR_NOOP("Left"), QT_TR_NOOP("Right")};
    return section >= 0 && section < 3 ? tr(names[section]) : QVariant();
}
