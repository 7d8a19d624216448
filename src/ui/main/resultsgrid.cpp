/*
 * Shows the result rows as a table and looks after column widths, column order, the sort mark and
 * the keyboard. A header click updates the mark and emits SortRequested; the rows are not
 * reordered here. widths holds the width kept for each column, which for the Folder column can be
 * less than the width on screen, since FitFolderColumn stretches it over free space. Resizes from
 * any source come back through SectionResized, so fittingFolder and draggingHeader tell the grid's
 * own changes from the user's. LoadLayout and SaveLayout carry widths, order and sort mark between
 * sessions.
 */
#include "ui/main/resultsgrid.h"

#include "base/registry.h"
#include "model/dimage.h"
#include "store/gridlayout.h"
#include "store/settings.h"
#include "ui/main/cellcolors.h"
#include "ui/main/resultsdelegate.h"
#include "ui/main/resultsmodel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace {

const QString LayoutKey = QStringLiteral("Grid");
// Indexed by logical column, so the limits stay with their columns when the user moves them.
constexpr int MinimumWidths[TResultRows::ColumnCount] = {30, 50, 50, 40, 40, 50, 30, 20};
constexpr int FirstSettingColumn = TResultRows::colFileName;
constexpr int LastSettingColumn = TResultRows::colGroup;

// Bit n of the settings' masks stands for column n: a mask of 6 selects columns 1 and 2.
bool BitSet(int mask, int bit)
{
    return (mask & (1 << bit)) != 0;
}

} // namespace

TResultsGrid::TResultsGrid(TResultsModel* model, const TDFinder& finder, const TSettings& settings, QWidget* parent)
    : QTableView(parent), results(model), settings(settings),
      delegate(new TResultsDelegate(finder, settings, this))
{
    setModel(model);
    setItemDelegate(delegate);
    setShowGrid(true);
    setWordWrap(false);
    // Tab leaves the grid for the window's next part instead of walking its cells.
    setTabKeyNavigation(false);
    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // Filled before sectionResized is connected, because SectionResized writes into this list by
    // column index.
    for (int column = 0; column < TResultRows::ColumnCount; ++column)
        widths.push_back(std::max(MinimumWidths[column], header->sectionSize(column)));
    connect(header, &QHeaderView::sectionClicked, this, &TResultsGrid::HeaderClicked);
    // Mouse events of a header arrive at its viewport, so that is what must be watched to notice a
    // drag.
    header->viewport()->installEventFilter(this);
    model->SetColours(TCellColors(palette()));
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int newSize) {
        SectionResized(section, newSize);
    });
}

int TResultsGrid::TitleWidth(int column) const
{
    const QHeaderView* header = horizontalHeader();
    const QString title = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // Title text, a margin on both sides and room for the sort arrow, so a title stays readable
    // when its column is sorted.
    return header->fontMetrics().horizontalAdvance(title) +
           2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
           header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
}

void TResultsGrid::ApplyColumnSettings()
{
    // Starts at the file name, so the check box column is never hidden by the settings.
    for (int column = FirstSettingColumn; column <= LastSettingColumn; ++column)
        setColumnHidden(column, !BitSet(settings.Columns, column));
    SetColumnAutoSize(true);
}

void TResultsGrid::SetColumnAutoSize(bool on)
{
    QHeaderView* header = horizontalHeader();
    for (int column = LastSettingColumn; column >= FirstSettingColumn; --column) {
        const bool autoSize = on && BitSet(settings.ColumnsAutoSize, column);
        header->setSectionResizeMode(column, autoSize ? QHeaderView::ResizeToContents : QHeaderView::Interactive);
        // Switching to Interactive does not bring back the earlier width, so the kept one is set
        // again. Hidden columns are left alone.
        if (!autoSize && !header->isSectionHidden(column))
            header->resizeSection(column, widths[size_t(column)]);
    }
    FitFolderColumn();
}

void TResultsGrid::FitFolderColumn()
{
    QHeaderView* header = horizontalHeader();
    constexpr int folder = TResultRows::colFolder;
    // The first test stops re-entry: the resize below can lead back here. An automatically sized
    // Folder column is left to the header.
    if (fittingFolder || header->isSectionHidden(folder) || header->sectionResizeMode(folder) != QHeaderView::Interactive)
        return;
    int others = 0;
    for (int column = 0; column < TResultRows::ColumnCount; ++column) {
        if (column != folder && !header->isSectionHidden(column))
            others += header->sectionSize(column);
    }
    // With a kept width of 250, a viewport of 1000 and 600 used by others, Folder gets 400. If the
    // others use 850, it stays at 250 and the grid is wider than its viewport.
    const int wanted = std::max(widths[size_t(folder)], viewport()->width() - others);
    if (wanted == header->sectionSize(folder))
        return;
    // The width the user gave stays the one kept in the layout.
    fittingFolder = true;
    header->resizeSection(folder, wanted);
    fittingFolder = false;
}

bool TResultsGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            draggingHeader = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            draggingHeader = false;
    }
    // The event is passed on, so the header still handles its clicks and drags.
    return QTableView::eventFilter(watched, event);
}

void TResultsGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    FitFolderColumn();
}

void TResultsGrid::LoadLayout()
{
    const TRegistry registry;
    const std::optional<TGridLayout> layout = TGridLayout::Load(registry, LayoutKey, TResultRows::ColumnCount);
    if (!layout)
        return;
    QHeaderView* header = horizontalHeader();
    // Positions gives the place of each column, so the search finds the column belonging at this
    // place. Going from left to right keeps finished places intact, as each move takes a section
    // from further right. Each position has to occur once in Positions.
    for (int position = 0; position < TResultRows::ColumnCount; ++position) {
        const auto column = int(std::find(layout->Positions.begin(), layout->Positions.end(), position) -
                                layout->Positions.begin());
        header->moveSection(header->visualIndex(column), position);
    }
    for (int column = 0; column < TResultRows::ColumnCount; ++column) {
        // A layout saved in another language may be narrower than this one's titles.
        widths[size_t(column)] = std::max({MinimumWidths[column], layout->Widths[size_t(column)], TitleWidth(column)});
        header->resizeSection(column, widths[size_t(column)]);
    }
    FitFolderColumn();
    // A saved sort column of 0 means no sorting, because the check box column cannot be sorted.
    // SetSort emits no signal, so only the mark is restored here.
    SetSort(layout->SortColumn == TResultRows::colCheck ? -1 : layout->SortColumn, layout->SortDescending);
}

void TResultsGrid::SaveLayout() const
{
    TGridLayout layout;
    for (int column = 0; column < TResultRows::ColumnCount; ++column)
        layout.Positions.push_back(horizontalHeader()->visualIndex(column));
    // Saves the kept widths, not those on screen, so a stretched Folder column does not come back
    // as the user's choice.
    layout.Widths = widths;
    layout.SortColumn = SortColumn();
    layout.SortDescending = SortDescending();
    TRegistry registry;
    layout.Save(registry, LayoutKey);
    registry.Save();
}

int TResultsGrid::SortColumn() const
{
    // The grid's own record is used because the header can change its indicator on a click before
    // HeaderClicked runs.
    return shownSortColumn;
}

bool TResultsGrid::SortDescending() const
{
    return shownSortOrder == Qt::DescendingOrder;
}

void TResultsGrid::SetSort(int column, bool descending)
{
    shownSortColumn = column;
    shownSortOrder = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    horizontalHeader()->setSortIndicator(column, shownSortOrder);
    // The delegate shades the sorted column by the header's indicator, so the cells must be
    // repainted along with it.
    viewport()->update();
}

void TResultsGrid::HeaderClicked(int section)
{
    // The header may have moved its indicator already; the check box column is not sortable.
    if (section == TResultRows::colCheck) {
        SetSort(shownSortColumn, SortDescending());
        return;
    }
    // A new column starts ascending; a click on the current one flips its direction. The
    // comparison is made before SetSort overwrites the old column.
    SetSort(section, section == shownSortColumn && !SortDescending());
    Q_EMIT SortRequested(section, SortDescending());
}

void TResultsGrid::SectionResized(int section, int newSize)
{
    // Hiding a section reports size 0, which must not replace the width to be used when it is
    // shown again.
    if (newSize <= 0 || horizontalHeader()->isSectionHidden(section))
        return;
    // The header resizes sections of its own accord too (after a change of resize mode): the Folder column
    // keeps the width the user drags it to, and takes the free width beyond that.
    if (section == TResultRows::colFolder && (fittingFolder || !draggingHeader))
        return;
    if (newSize < MinimumWidths[section]) {
        // This resize comes back through the same signal with the minimum as its size, and that
        // call stores it.
        horizontalHeader()->resizeSection(section, MinimumWidths[section]);
        return;
    }
    widths[size_t(section)] = newSize;
    // Not done after a drag of Folder itself, as fitting would pull the column back out to the
    // free width while the user narrows it.
    if (section != TResultRows::colFolder)
        FitFolderColumn();
}

int TResultsGrid::SelectedRow() const
{
    const QModelIndex current = currentIndex();
    // The current row wins if it is selected; otherwise the topmost selected row is taken, as
    // selectedRows promises no order.
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {}))
        return current.row();
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    return std::min_element(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) {
               return a.row() < b.row();
           })->row();
}

void TResultsGrid::SelectOnly(int row)
{
    // Also absorbs the -1 that searches and navigation return when there is no row.
    if (row < 0 || row >= model()->rowCount())
        return;
    // Keeping the current column avoids a sideways scroll when moving between rows.
    const int column = currentIndex().isValid() ? currentIndex().column() : TResultRows::colFileName;
    selectionModel()->setCurrentIndex(model()->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(model()->index(row, column));
}

void TResultsGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // The model keeps colours derived from the palette, so it needs new ones when the theme
    // changes.
    if (event->type() == QEvent::PaletteChange)
        results->SetColours(TCellColors(palette()));
}

void TResultsGrid::keyPressEvent(QKeyEvent* event)
{
    // Keypad arrows carry KeypadModifier, which must not make them count as modified keys.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int row = SelectedRow();
    if (plain && row >= 0) {
        switch (event->key()) {
        case Qt::Key_Space:
            // Any non-zero check state is cleared; only a state of 0 becomes checked.
            results->SetUserCheck(row, results->ImageAt(row)->CheckState == 0);
            return;
        case Qt::Key_Left:
        case Qt::Key_B:
            // Left and Right move between groups here instead of between cells, starting from the
            // row SelectedRow picks.
            SelectOnly(results->Rows().PreviousGroupRow(row));
            return;
        case Qt::Key_Right:
        case Qt::Key_F:
            SelectOnly(results->Rows().NextGroupRow(row));
            return;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}
