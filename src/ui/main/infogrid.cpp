/*
 * Shows the tags of one image in a read-only table and copies the selected rows as text. The
 * constructor ties the view to its own model, the sort order and the copy command; after that Fill
 * and Clear only pass through to the model. One action serves both the shortcut and the popup
 * menu.
 */
#include "ui/main/infogrid.h"

#include "ui/main/exifinfomodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>

TInfoGrid::TInfoGrid(QWidget* parent) : QTableView(parent), infoModel(new TExifInfoModel(this))
{
    setObjectName(QStringLiteral("InfoGrid"));
    setAccessibleName(tr("Image Information"));
    setModel(infoModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(0, 150);
    // Only "Tag Name" sorts: a click on "Value" keeps the order and its arrow.
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder) {
        // Setting the arrow back sends this signal again, now with column 0, so the test also ends
        // the recursion.
        if (column != 0)
            horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    });

    copyAction = new QAction(tr("Copy"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the grid itself has the focus, which leaves Ctrl+C to the
    // other widgets.
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction, &QAction::triggered, this, &TInfoGrid::CopySelected);
    addAction(copyAction);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TInfoGrid::ShowPopup);
}

void TInfoGrid::Fill(const QString& path, const TExifParams& params)
{
    infoModel->Fill(path, params);
}

void TInfoGrid::Clear()
{
    infoModel->Clear();
}

void TInfoGrid::CopySelected()
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection lists rows in no promised order; sorting copies them from top to bottom.
    std::sort(rows.begin(), rows.end());
    if (!rows.empty())
        QApplication::clipboard()->setText(infoModel->CopyText(rows));
}

void TInfoGrid::ShowPopup(const QPoint& position)
{
    copyAction->setEnabled(infoModel->rowCount() > 0);
    QMenu menu(this);
    menu.addAction(copyAction);
    menu.exec(viewport()->mapToGlobal(position));
    // The shortcut shares this action, so it must not stay disabled after a popup over an empty
    // grid.
    copyAction->setEnabled(true);
}
