/*
 * Builds the actions on the selected result rows and carries them out. Rows come from the grid's
 * selection model and are turned into images and groups through the results model, which also
 * makes the changes to the list. Opening an image in the program's own view and comparing two are
 * handed on by signal. Commands that take rows out share one path: note the current row, change
 * the model, select a row again, emit ResultsChanged. The two "not a duplicate" commands write
 * their decision first and take rows out after it was kept.
 */
#include "ui/main/resultspopup.h"

#include "base/filemanager.h"
#include "engine/dfinder.h"
#include "store/decisionstore.h"
#include "model/dgroup.h"
#include "model/dimage.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/renamefileform.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultsmodel.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QItemSelection>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

TResultsPopup::TResultsPopup(TResultsGrid* grid, TDFinder& finder, QWidget* window)
    : QObject(window), grid(grid), finder(finder), window(window)
{
    open = AddAction(tr("Open"), QKeySequence(Qt::Key_Return), &TResultsPopup::Open);
    // Qt tells Return from the keypad's Enter, so both are listed; setShortcuts replaces the
    // single key given to AddAction.
    open->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    openWith = AddAction(tr("Open with Associated Program"), {}, &TResultsPopup::OpenWithAssociatedProgram);
    compare = AddAction(tr("Compare..."), QKeySequence(Qt::Key_C), &TResultsPopup::Compare);
    rename = AddAction(tr("Rename..."), QKeySequence(Qt::Key_F2), &TResultsPopup::Rename);
    remove = AddAction(tr("Remove from List..."), QKeySequence(Qt::Key_Delete), &TResultsPopup::RemoveFromList);
    removeGroup = AddAction(tr("Remove Group from List..."), {}, &TResultsPopup::RemoveGroupFromList);
    notDuplicate = AddAction(tr("Not a Duplicate"), {}, &TResultsPopup::NotDuplicateSelected);
    notDuplicateGroup = AddAction(tr("Whole Group Not a Duplicate"), {}, &TResultsPopup::NotDuplicateGroups);
    locate = AddAction(tr("Locate in File Manager"), {}, &TResultsPopup::Locate);
    selectChecked = AddAction(tr("Select Checked"), {}, &TResultsPopup::SelectChecked);
    properties = AddAction(tr("Properties"), QKeySequence(Qt::ALT | Qt::Key_Return), &TResultsPopup::ShowProperties);
    properties->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
    // Going through the action instead of calling Open() makes a double-click obey the enabled
    // state: a disabled action does not trigger.
    connect(grid, &QAbstractItemView::doubleClicked, this, [this]() { open->trigger(); });
    // These connections belong to the selection model and the model the grid has at this moment,
    // so the grid must have been given its model before the popup is constructed.
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TResultsPopup::UpdateEnabled);
    // A reset empties the selection model without selectionChanged, so the commands would stay
    // enabled without this second connection.
    connect(grid->model(), &QAbstractItemModel::modelReset, this, &TResultsPopup::UpdateEnabled);
    UpdateEnabled();
}

QAction* TResultsPopup::AddAction(const QString& text, const QKeySequence& shortcut, void (TResultsPopup::*command)())
{
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    // The keys act while the grid or a child of it has the focus. Plain keys such as C and Delete
    // would otherwise be taken from other controls in the window. The context works through
    // addAction below, which ties the action to the grid.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, command);
    grid->addAction(action);
    return action;
}

void TResultsPopup::UpdateEnabled()
{
    const bool selected = grid->selectionModel()->hasSelection();
    for (QAction* action : {open, openWith, compare, rename, remove, removeGroup, notDuplicate, notDuplicateGroup,
                            locate, selectChecked, properties})
        action->setEnabled(selected);
}

// The image of the one row the grid reports as selected, even when several are; callers treat null
// as nothing to act on.
TDImage* TResultsPopup::SelectedImage() const
{
    return grid->ResultsModel()->ImageAt(grid->SelectedRow());
}

// The selection model gives no promise about row order, so the rows are sorted: selecting row 7
// and then row 3 gives {3, 7}. Compare relies on this to put the upper row on the left.
std::vector<int> TResultsPopup::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : grid->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TResultsPopup::Open()
{
    if (TDImage* image = SelectedImage())
        Q_EMIT OpenRequested(image);
}

void TResultsPopup::Compare()
{
    const std::vector<int> rows = SelectedRows();
    const TResultsModel& model = *grid->ResultsModel();
    if (rows.size() == 2) {
        TDImage* left = model.ImageAt(rows[0]);
        TDImage* right = model.ImageAt(rows[1]);
        if (left && right)
            Q_EMIT CompareRequested(left, right);
        // Two selected rows end here even if one has no image; the comparison within the group is
        // for any other number of rows.
        return;
    }
    TDImage* image = SelectedImage();
    const TDGroup* group = image ? image->Group.load() : nullptr;
    // A group of one has no partner to show, and Members[1] below would be out of range.
    if (group == nullptr || group->Count() < 2)
        return;
    TDImage* first = group->First();
    // With members A, B, C and A first: on C this compares A with C, on A it compares A with B, so
    // an image is not set against itself.
    Q_EMIT CompareRequested(first, first == image ? group->Members[1] : image);
}

void TResultsPopup::OpenWithAssociatedProgram()
{
    const TDImage* image = SelectedImage();
    if (image != nullptr && !QDesktopServices::openUrl(QUrl::fromLocalFile(image->FullName())))
        ShowError(tr("No program could open %1").arg(image->FullName()), window);
}

void TResultsPopup::Rename()
{
    if (SelectedRows().size() != 1)
        return;
    // The row is read once, before the dialog runs, so the file shown in the form and the row
    // renamed afterwards are the same.
    const int row = grid->SelectedRow();
    const TDImage* image = grid->ResultsModel()->ImageAt(row);
    // A new name takes the file away from its old one, as a move would.
    if (finder.IsProtected(image->Path)) {
        ShowError(tr("%1 is in a protected folder and cannot be renamed.").arg(image->FullName()), window);
        return;
    }
    TRenameFileForm form(window);
    form.SetFile(image->FullName());
    if (form.exec() != QDialog::Accepted)
        return;
    grid->ResultsModel()->RenameRow(row, form.NewFullName());
    Q_EMIT ResultsChanged();
}

// Only asks; the work is in RemoveSelectedRows, which is public and puts no question, for callers
// that have asked their own.
void TResultsPopup::RemoveFromList()
{
    if (SelectedRows().empty() ||
        !Confirm(tr("Do you want to remove the selected items from the list (no files will be deleted)?"),
                 window))
        return;
    RemoveSelectedRows();
}

void TResultsPopup::RemoveSelectedRows()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    // Read before the removal, which changes the rows and with them the selection.
    const int current = grid->SelectedRow();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    grid->ResultsModel()->RemoveImages(rows, finder);
    QApplication::restoreOverrideCursor();
    SelectAfterRemoval(current);
    Q_EMIT ResultsChanged();
}

void TResultsPopup::RemoveGroupFromList()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() ||
        !Confirm(tr("Do you want to remove the selected item's group from the list (no files will be "
                                "deleted)?"),
                 window))
        return;
    const int current = grid->SelectedRow();
    // The window takes no input while whole groups leave the model; both this and the cursor are
    // undone before a row is selected again.
    window->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    grid->ResultsModel()->RemoveGroups(rows, finder);
    QApplication::restoreOverrideCursor();
    window->setEnabled(true);
    SelectAfterRemoval(current);
    Q_EMIT ResultsChanged();
}

// True only when the decision was stored. Without a decisions file it returns false silently; when
// storing fails the user sees the error first, after the busy cursor is gone.
bool TResultsPopup::Record(const std::vector<TDImage*>& pictures)
{
    if (finder.DecisionsFile.isEmpty())
        return false;
    TDecisionStore store(finder.DecisionsFile);
    QString error;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool kept = TDecidedPairs::Record(store, pictures, error);
    QApplication::restoreOverrideCursor();
    if (!kept)
        ShowError(error, window);
    return kept;
}

bool TResultsPopup::RecordNotDuplicates(TDImage* left, TDImage* right)
{
    return left && right && Record({left, right});
}

// Works in two passes before anything leaves the model: the first stores the decisions and counts
// the leaving rows of each group, the second finds first files left without a partner. The group
// pointers and counts used as keys and totals are therefore still those from before the removal.
void TResultsPopup::NotDuplicateSelected()
{
    const TResultsModel& model = *grid->ResultsModel();
    std::vector<int> leaving;
    std::unordered_map<const TDGroup*, int> leavingOf;
    for (const int row : SelectedRows()) {
        TDImage* image = model.ImageAt(row);
        const TDGroup* group = image ? image->Group.load() : nullptr;
        // The first file is what the others are compared with, so it has no pair of its own. A row
        // whose decision could not be stored stays in the list.
        if (!group || group->First() == image || !Record({group->First(), image}))
            continue;
        leaving.push_back(row);
        ++leavingOf[group];
    }
    if (leaving.empty())
        return;
    // A first file whose every partner was declared no duplicate stays alone: its group goes.
    for (int row = 0; row < model.rowCount(); ++row) {
        const TDImage* image = model.ImageAt(row);
        const TDGroup* group = image->Group.load();
        const auto found = leavingOf.find(group);
        // In a group of three with both partners leaving, 3 - 2 = 1, so the first file's row goes
        // too. With one leaving, 3 - 1 = 2 and it stays.
        if (found != leavingOf.end() && group->First() == image && group->Count() - found->second <= 1)
            leaving.push_back(row);
    }
    const int current = grid->SelectedRow();
    grid->ResultsModel()->RemoveImages(leaving, finder);
    SelectAfterRemoval(current);
    Q_EMIT ResultsChanged();
}

void TResultsPopup::NotDuplicateGroups()
{
    const TResultsModel& model = *grid->ResultsModel();
    std::unordered_set<const TDGroup*> decided;
    std::vector<int> rows;
    for (const int row : SelectedRows()) {
        const TDGroup* group = model.ImageAt(row)->Group.load();
        if (!group)
            continue;
        // A group is stored once however many of its rows are selected: three rows of one group
        // make one Record call, and all three go into rows.
        if (decided.count(group) == 0) {
            if (!Record(group->Members))
                continue;
            decided.insert(group);
        }
        rows.push_back(row);
    }
    if (rows.empty())
        return;
    const int current = grid->SelectedRow();
    grid->ResultsModel()->RemoveGroups(rows, finder);
    SelectAfterRemoval(current);
    Q_EMIT ResultsChanged();
}

void TResultsPopup::SelectAfterRemoval(int index)
{
    const int count = grid->model()->rowCount();
    if (count == 0)
        return;
    // The old index now holds the row that moved up into the gap. If 10 rows shrink to 6, index 4
    // is still good but index 8 is past the end.
    if (index < 0 || index >= count) {
        // rowAt gives -1 when the rows end above the bottom edge of the view; the last row, count
        // - 1, is taken then.
        const int lastShown = grid->rowAt(grid->viewport()->height() - 1);
        index = lastShown >= 0 ? lastShown : count - 1;
    }
    grid->SelectOnly(index);
}

void TResultsPopup::Locate()
{
    const TDImage* image = SelectedImage();
    if (image == nullptr)
        return;
    // Copied into the callback, which may run when the image is no longer in the list.
    const QString folder = image->Path;
    // Without a file manager on the bus, the folder opens in whatever program shows folders.
    TFileManager::ShowItems({image->FullName()}, this, [folder](bool answered) {
        if (!answered)
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
}

void TResultsPopup::SelectChecked()
{
    const TResultsModel* model = grid->ResultsModel();
    // Collected first and applied in one call, so the selection changes once and not for each row.
    // With no row checked, ClearAndSelect leaves nothing selected.
    QItemSelection selection;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The range spans all columns because selectedRows() reports a row only when every column
        // of it is selected.
        if (model->ImageAt(row)->CheckState != 0)
            selection.select(model->index(row, 0), model->index(row, TResultRows::ColumnCount - 1));
    }
    grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TResultsPopup::ShowProperties()
{
    const TDImage* image = SelectedImage();
    if (image == nullptr)
        return;
    const QString path = image->FullName();
    // Becomes null if the window is destroyed before the answer comes; the message is then
    // dropped.
    QPointer<QWidget> owner = window;
    TFileManager::ShowItemProperties({path}, this, [path, owner](bool answered) {
        if (!answered && owner)
            ShowError(tr("No file manager answered to show the properties of %1").arg(path), owner);

    });
}
