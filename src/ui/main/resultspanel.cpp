/*
 * Builds the results list and runs the commands that act on it. Check commands write straight into
 * the image records behind the rows and then go through FinishCheckCommand, which redraws the
 * boxes, reports the change and updates the heading. Whatever changes the groups or their order
 * goes through DoAutoSelect2 instead, which rebuilds the model from the finder. Such a rebuild
 * loses the grid's selection, so the image is remembered before it and its row is looked up again
 * afterwards. Edits made in the grid or its popup menu arrive at ResultsChangedByUser.
 */
#include "ui/main/resultspanel.h"

#include "base/textutils.h"
#include "engine/autocheck.h"
#include "engine/dfinder.h"
#include "store/keeppresets.h"
#include "store/project.h"
#include "store/settings.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/quickcheckform.h"
#include "ui/main/checkcommands.h"
#include "ui/main/resultsdelegate.h"
#include "ui/main/resultsexport.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultsmodel.h"
#include "ui/main/resultspopup.h"
#include "ui/main/resultssorter.h"
#include "ui/main/statusarea.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The warning before a command that may undo the user's own checks, then its question.
QString ManualChecksQuestion(const QString& question)
{
    // A free function has no tr() of its own, so the class's translation context is named here.
    return QCoreApplication::translate("TResultsPanel", "You have checked some images manually.\r\n"
                                                        "This operation may uncheck some of them.\r\n\r\n%1")
        .arg(question);
}

} // namespace

TResultsPanel::TResultsPanel(TDFinder& finder, TSettings& settings, const TProject& project, TStatusArea& status,
                             QWidget& window)
    : QObject(&window), finder(finder), settings(settings), project(project), status(status), window(window)
{
    CreateResultsPanel();
}

// Defined here, where TResultsSorter is a complete type, because the unique_ptr member must be
// able to delete it.
TResultsPanel::~TResultsPanel() = default;

void TResultsPanel::AddReviewPanels(QWidget* panels)
{
    // Until now the layout holds just the heading. The stretch of 1 gives these panels the spare
    // height.
    layout->addWidget(panels, 1);
}

void TResultsPanel::SetDeleteFromDiskAction(QAction* action)
{
    // Set this before the popup menu is first opened, as the menu lists the action.
    actionDeleteFromDisk = action;
}

void TResultsPanel::Clear()
{
    resultsModel->Clear();
}

void TResultsPanel::ResetHeading()
{
    dupListPanel->setText(tr("Duplicates"));
}

int TResultsPanel::RowCount() const
{
    return resultsModel->rowCount();
}

void TResultsPanel::SelectFirstRow()
{
    dupGrid->selectRow(0);
}

QWidget* TResultsPanel::CreateResultsPanel()
{
    // The order of the steps below matters: the grid needs its model before its columns can be
    // sized, the default widths come before the stored layout that may replace them, and the check
    // actions need the grid they are added to.
    leftPanel = new QWidget(&window);
    leftPanel->setObjectName(QStringLiteral("LeftPanel"));
    layout = new QVBoxLayout(leftPanel);
    layout->setContentsMargins(4, 4, 0, 0);
    dupListPanel = new QLabel(tr("Duplicates"), leftPanel);
    dupListPanel->setObjectName(QStringLiteral("DupListPanel"));
    QFont bold = dupListPanel->font();
    bold.setBold(true);
    dupListPanel->setFont(bold);
    layout->addWidget(dupListPanel);

    resultsModel = new TResultsModel(&window);
    dupGrid = new TResultsGrid(resultsModel, finder, settings, leftPanel);
    dupGrid->setObjectName(QStringLiteral("DupGrid"));
    dupGrid->setAccessibleName(tr("Duplicates"));
    dupGrid->setModel(resultsModel);
    dupGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    dupGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dupGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dupGrid->verticalHeader()->hide();
    // Rows are 18 pixels high at 96 dpi and grow with the screen's density: at 144 dpi, 18 * 144 /
    // 96 = 27.
    dupGrid->verticalHeader()->setDefaultSectionSize(qRound(18 * window.logicalDpiY() / 96.0));
    dupGrid->horizontalHeader()->setHighlightSections(false);
    dupGrid->horizontalHeader()->setStretchLastSection(false);
    // The loop reads one width for each column, so this list must grow along with ColumnCount.
    const int widths[] = {40, 124, 124, 80, 80, 150, 60, 50};
    for (int column = 0; column < TResultRows::ColumnCount; ++column)
        dupGrid->setColumnWidth(column, widths[column]);
    dupGrid->horizontalHeader()->setSectionResizeMode(TResultRows::colFileName, QHeaderView::ResizeToContents);
    CreateCheckActions();
    dupGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dupGrid, &QWidget::customContextMenuRequested, this, &TResultsPanel::ShowResultsPopup);
    // The stored layout is loaded over the defaults above, and the column settings are applied
    // last, so they decide which columns are shown.
    dupGrid->LoadLayout();
    dupGrid->ApplyColumnSettings();
    ApplySimilarityLowBound();
    // The sorter must exist before a header click can reach SortResults, which uses it unchecked.
    resultsSorter = std::make_unique<TResultsSorter>(finder, *resultsModel, settings);
    connect(dupGrid, &TResultsGrid::SortRequested, this,
            [this](int column, bool descending) { SortResults(column, descending, true); });
    connect(resultsModel, &TResultsModel::UserCheckChanged, this, &TResultsPanel::ResultsChangedByUser);
    resultsPopup = new TResultsPopup(dupGrid, finder, &window);
    connect(resultsPopup, &TResultsPopup::ResultsChanged, this, &TResultsPanel::ResultsChangedByUser);
    actionUncheckGroup = new QAction(tr("Uncheck Group"), &window);
    actionUncheckGroup->setShortcuts({QKeySequence(Qt::Key_U), QKeySequence(Qt::SHIFT | Qt::Key_U)});
    // This action belongs to the window, so its keys work wherever the focus is in it, unlike the
    // check actions, which answer only within the grid.
    actionUncheckGroup->setShortcutContext(Qt::WindowShortcut);
    connect(actionUncheckGroup, &QAction::triggered, this, &TResultsPanel::UncheckSelectedGroup);
    window.addAction(actionUncheckGroup);
    return leftPanel;
}

std::vector<int> TResultsPanel::SelectedResultRows() const
{
    std::vector<int> selected;
    // selectedRows lists a row only when all its columns are selected, and in no promised order.
    // Sorting makes the first entry the topmost row, which CheckSelectedFolder relies on.
    for (const QModelIndex& index : dupGrid->selectionModel()->selectedRows())
        selected.push_back(index.row());
    std::sort(selected.begin(), selected.end());
    return selected;
}

bool TResultsPanel::ConfirmSelectionChange(const QString& question)
{
    // The question is put only when the selection holds a check made by the user; otherwise the
    // command goes ahead at once.
    return !TCheckCommands(resultsModel->Rows()).SelectionHasUserChecked(SelectedResultRows()) ||
           Confirm(ManualChecksQuestion(question), &window);
}

void TResultsPanel::FinishCheckCommand(bool changed, bool alwaysModified)
{
    // The commands change the image records without telling the model, so the grid must be told to
    // read the states again.
    resultsModel->RefreshChecks();
    if (changed || alwaysModified)
        Q_EMIT ResultsModified();
    UpdateCheckStatus();
}

void TResultsPanel::CreateCheckActions()
{
    // Makes an action of the grid from an untranslated text: QT_TR_NOOP marks the text for the
    // translators where it is written, and tr() looks it up here. The shortcut acts while the grid
    // or a child of it has the focus.
    const auto add = [this](const char* text, QKeySequence shortcut, auto command) {
        auto* action = new QAction(tr(text), &window);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, command);
        dupGrid->addAction(action);
        return action;
    };
    actionCheckAllExceptExcluded = add(QT_TR_NOOP("All Except Excluded"), QKeySequence(Qt::CTRL | Qt::Key_E), [this]() {
        if (SelectedResultRows().empty() ||
            !ConfirmSelectionChange(tr("Are you sure you want to check all except the excluded images?")))
            return;
        // Passing true reports the project as modified even when no state changed; the commands
        // that pass false report it only after a real change.
        FinishCheckCommand(TCheckCommands(resultsModel->Rows()).CheckAllExceptExcluded(settings, finder), true);
    });
    actionCheckSelected = add(QT_TR_NOOP("Selected"), QKeySequence(Qt::CTRL | Qt::Key_K), [this]() {
        // Checking cannot undo a check made by the user, so no question is asked.
        FinishCheckCommand(TCheckCommands(resultsModel->Rows()).CheckRows(SelectedResultRows()), false);
    });
    actionCheckFolder = add(QT_TR_NOOP("All in This Folder"), {}, [this]() { CheckSelectedFolder(false); });
    actionCheckFolderTree = add(QT_TR_NOOP("All in This Folder and Subfolders"), {}, [this]() { CheckSelectedFolder(true); });
    actionUncheckSelected = add(QT_TR_NOOP("Uncheck Selected"), QKeySequence(Qt::CTRL | Qt::Key_U), [this]() {
        if (!ConfirmSelectionChange(tr("Are you sure you want to uncheck the selected images?")))
            return;
        FinishCheckCommand(TCheckCommands(resultsModel->Rows()).UncheckRows(SelectedResultRows()), false);
    });
    actionInvertSelected = add(QT_TR_NOOP("Invert Selected"), QKeySequence(Qt::CTRL | Qt::Key_I), [this]() {
        const std::vector<int> selected = SelectedResultRows();
        if (selected.empty() ||
            !ConfirmSelectionChange(
                tr("Are you sure you want to invert the checked state of the selected images?")))
            return;
        FinishCheckCommand(TCheckCommands(resultsModel->Rows()).InvertRows(selected), true);
    });
}

void TResultsPanel::CheckSelectedFolder(bool wholeTree)
{
    const std::vector<int> selected = SelectedResultRows();
    if (selected.empty())
        return;
    // With several rows selected, the folder of the topmost one counts and the others are ignored.
    const QString folder = resultsModel->ImageAt(selected.front())->Path;
    FinishCheckCommand(TCheckCommands(resultsModel->Rows()).CheckFolderImages(folder, wholeTree), true);
}

void TResultsPanel::ShowResultsPopup(const QPoint& position)
{
    if (SelectedResultRows().empty())
        return;
    // The menu lives only for this call. It does not own the actions added to it, so they survive
    // it and keep their shortcuts.
    QMenu menu(&window);
    menu.addActions({resultsPopup->OpenAction(), resultsPopup->OpenWithAction(), resultsPopup->CompareAction(),
                     resultsPopup->RenameAction(), resultsPopup->RemoveAction(), resultsPopup->RemoveGroupAction(),
                     actionDeleteFromDisk});
    menu.addActions({resultsPopup->NotDuplicateAction(), resultsPopup->NotDuplicateGroupAction()});
    menu.setDefaultAction(resultsPopup->OpenAction());
    menu.addAction(resultsPopup->LocateAction());
    menu.addSeparator();
    QMenu* checkMenu = menu.addMenu(tr("Check"));
    checkMenu->addActions({actionCheckAllExceptExcluded, actionCheckSelected, actionCheckFolder, actionCheckFolderTree});
    menu.addAction(actionUncheckSelected);
    menu.addAction(actionInvertSelected);
    menu.addAction(resultsPopup->SelectCheckedAction());
    menu.addSeparator();
    menu.addAction(resultsPopup->PropertiesAction());
    // A scroll area reports the menu position relative to its viewport, not to its frame and
    // headers, so the viewport does the conversion.
    menu.exec(dupGrid->viewport()->mapToGlobal(position));
}

void TResultsPanel::UpdateCheckStatus()
{
    const TCheckedStats stats = finder.GetCheckedStats();
    // The count goes to tr() as a number so that the translation can pick the right plural form.
    // The three marks then take the checked bytes, the number of files and their total bytes, in
    // that order.
    dupListPanel->setText(tr("Check the files to be moved/deleted: %Ln files checked (%1) / Duplicated "
                             "files: %2 (%3)",
                             nullptr, int(stats.CheckedCount))
                              .arg(FormatByteSize(stats.CheckedBytes), QLocale().toString(qlonglong(stats.TotalFiles)),
                                   FormatByteSize(stats.TotalBytes)));

}

void TResultsPanel::ResortResults()
{
    // This catches both no sorted column (-1) and a column before the file name. The header is set
    // first because the call below reads the column and direction back from it.
    if (dupGrid->SortColumn() < TResultRows::colFileName)
        dupGrid->SetSort(TResultRows::colFileName, false);
    SortResults(dupGrid->SortColumn(), dupGrid->SortDescending(), false);
}

void TResultsPanel::SortResults(int column, bool descending, bool fromUser)
{
    // The row number will mean another image after the sort, so the image itself is remembered.
    const TDImage* selected = resultsModel->ImageAt(dupGrid->SelectedRow());
    status.SetText(tr("Preparing results..."));
    status.ApplyProgressView(0, 0, true);
    // When the sorter returns true the rows are rebuilt, without auto-check. DoAutoSelect2 brings
    // back the current row, and SelectOnly then settles on the row that was selected, which may be
    // a different one.
    if (resultsSorter->Sort(column, descending)) {
        DoAutoSelect2(TCheckSender::None);
        dupGrid->SelectOnly(resultsModel->Rows().IndexOf(selected));
    }
    // The status area is cleared whether or not the sort took place.
    status.Clear();
    status.ResetProgress();
    if (fromUser)
        resultsSorter->TellAboutGroupOrder(&window);
}

void TResultsPanel::UncheckSelectedGroup()
{
    const int row = dupGrid->SelectedRow();
    // UncheckGroupOf does not check its row, so -1 must be stopped here. It emits no signal for
    // the change, hence the direct call.
    if (row >= 0 && resultsModel->UncheckGroupOf(row))
        ResultsChangedByUser();
}

void TResultsPanel::ResultsChangedByUser()
{
    Q_EMIT ResultsModified();
    UpdateCheckStatus();
}

void TResultsPanel::ApplySimilarityLowBound()
{
    // The bound is one above the similarity setting: 94 gives 95. At 99 the sum reaches 100, and
    // the delegate keeps the bound it had.
    if (settings.Similarity + 1 < 100)
        dupGrid->Delegate()->SetLowBound(int(settings.Similarity + 1));
}

void TResultsPanel::DoAutoSelect2(TCheckSender sender)
{
    // Without a sender the marks stay as they are and the rows are just rebuilt. With one, a
    // refused question ends the call before anything is marked or rebuilt.
    if (sender != TCheckSender::None) {
        if (finder.HasUserChecked() && !Confirm(ManualChecksQuestion(tr("Do you want to use auto check?")), &window))
            return;
        // Only the button leads to this message; after a scan the call carries on without it.
        if (sender == TCheckSender::Button && TAutoCheck::AllFoldersExcluded(finder)) {
            ShowError(tr("There is nothing to select - you have disabled auto-check for all folders in "
                                     "the folders list."),
                      &window);
            return;
        }
        TKeepPresets presets;
        presets.Load();
        TAutoCheck(settings.AutoCheckType, settings, finder, presets.CurrentList()).MarkGroups();
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Taken before the rebuild, which voids the current index. With no current cell the row is -1
    // and the image is null.
    const TDImage* current = resultsModel->ImageAt(dupGrid->currentIndex().row());
    resultsModel->Rebuild(finder, settings.FindMode, settings.RemoveSingleFileGroups);
    SelectResultImage(current);
    Q_EMIT ResultsModified();
    UpdateCheckStatus();
    QApplication::restoreOverrideCursor();
}

void TResultsPanel::ClearButtonClick()
{
    if (finder.HasUserChecked() &&
        !Confirm(tr("You have checked some images manually.\r\nAre you sure you want to uncheck all "
                                "images?"),
                 &window))
        return;
    TCheckCommands(resultsModel->Rows()).UncheckAllRows();
    // Both flags are true, so the project counts as modified even if nothing was checked.
    FinishCheckCommand(true, true);
}

void TResultsPanel::SelectResultImage(const TDImage* image)
{
    const TResultRows& rows = resultsModel->Rows();
    for (int row = 0; row < rows.Count(); ++row) {
        // Images are compared by address and the given one is never read, so it may have left the
        // list. If no row matches, current cell and selection stay as they are.
        if (rows.Row(row).Image == image) {
            dupGrid->setCurrentIndex(resultsModel->index(row, TResultRows::colFileName));
            dupGrid->selectRow(row);
            return;
        }
    }
}

void TResultsPanel::QuickCheckToolButtonClick()
{
    TQuickCheckForm form(settings, &window);
    // The form is modal and lives on the stack; its requests are served while exec runs, so the
    // grid changes behind the open form. The numbers are check states: 2 is a check by the user, 0
    // is none.
    connect(&form, &TQuickCheckForm::CheckRequested, this, [this]() { SetQuickCheckStates(2); });
    connect(&form, &TQuickCheckForm::UncheckRequested, this, [this]() { SetQuickCheckStates(0); });
    connect(&form, &TQuickCheckForm::SelectRequested, this, &TResultsPanel::SelectQuickCheckRows);
    connect(&form, &TQuickCheckForm::CheckAllRequested, this,
            [this]() { FinishCheckCommand(TCheckCommands(resultsModel->Rows()).CheckAllRows(), false); });
    connect(&form, &TQuickCheckForm::UncheckAllRequested, this, &TResultsPanel::ClearButtonClick);
    connect(&form, &TQuickCheckForm::CheckAllExceptFirstRequested, this, [this]() {
        // This command works on the finder's groups rather than on the rows, so the rows are
        // rebuilt from them instead of just being redrawn.
        TCheckCommands::CheckAllExceptFirstInGroup(finder);
        DoAutoSelect2(TCheckSender::None);
    });
    form.exec();
}

void TResultsPanel::SetQuickCheckStates(int state)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool changed = TCheckCommands(resultsModel->Rows()).SetQuickCheckStates(settings, state);
    QApplication::restoreOverrideCursor();
    FinishCheckCommand(changed, true);
}

void TResultsPanel::SelectQuickCheckRows()
{
    // The rows are gathered first and applied in one step, so the views hear of one change. Each
    // range spans all columns, as SelectedResultRows counts only wholly selected rows. If nothing
    // fits, the old selection is still cleared.
    QItemSelection selection;
    for (int row : TCheckCommands(resultsModel->Rows()).QuickCheckRows(settings))
        selection.select(resultsModel->index(row, 0), resultsModel->index(row, resultsModel->columnCount() - 1));
    dupGrid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TResultsPanel::ExportResults()
{
    QFileDialog dialog(&window, tr("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setNameFilter(tr("CSV Files (*.csv);;All Files (*)"));
    // Only the last suffix of the project's name is replaced: "trip.2.abc" suggests "trip.2.csv".
    dialog.selectFile(QFileInfo(project.FileName).completeBaseName() + QStringLiteral(".csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The group number leads every line, so the group column is not repeated.
    std::vector<int> columns;
    for (int column = TResultRows::colFileName; column < TResultRows::colGroup; ++column) {
        // Hidden columns are left out of the export. The rest go by column number, even if the
        // user has moved them in the header.
        if (!dupGrid->isColumnHidden(column))
            columns.push_back(column);
    }
    QString error;
    if (!TResultsExport::Write(dialog.selectedFiles().first(), resultsModel->Rows(), columns, error))
        ShowError(error, &window);
}
