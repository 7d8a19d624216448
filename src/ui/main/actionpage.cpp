/*
 * Builds the page with the auto-check box and the file action box, and runs the file commands
 * started there, from the grid or by undo. Choices go straight into the shared settings, which the
 * handlers read again when they need them. The commands that act on files gather their images,
 * pass through RunFileAction and end in ShowChangedRows, which rebuilds the rows. Undo takes the
 * same last step, after asking the witness that RunFileAction keeps informed. LoadFromSettings has
 * to be called once after construction: it selects the stored rule and connects the combo's
 * handler.
 */
#include "ui/main/actionpage.h"

#include "engine/autocheck.h"
#include "engine/dfinder.h"
#include "engine/fileactions.h"
#include "store/settings.h"
#include "ui/dialogs/dialogcontrols.h"
#include "ui/dialogs/excludeform.h"
#include "ui/dialogs/keepbestform.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/main/comparemethods.h"
#include "ui/main/fileactionbox.h"
#include "ui/main/fileactioncommand.h"
#include "ui/main/halveslayout.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultsmodel.h"
#include "ui/main/resultspanel.h"
#include "ui/main/statusarea.h"
#include "ui/main/undocommand.h"

#include <QCoreApplication>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_set>

// The window is the parent and so deletes this object; the finder, settings, results and status
// area are held by reference and must outlive it. The page is made in the body because building it
// already uses the results and the window.
TActionPage::TActionPage(TDFinder& finder, TSettings& settings, TResultsPanel& results, TStatusArea& status,
                         std::function<bool()> isScanning, QWidget& window)
    : QObject(&window), finder(finder), settings(settings), results(results), status(status),
      isScanning(std::move(isScanning)), window(window)
{
    page = CreateAutoCheckPanel();
}

void TActionPage::LoadFromSettings()
{
    // A stored value outside the list is pulled to its nearest end: with ten rules, 40 selects
    // entry 9 and -1 selects entry 0. The setting itself keeps its value until the user picks a
    // rule.
    autoCheckCombo->setCurrentIndex(std::clamp(settings.AutoCheckType, 0, autoCheckCombo->count() - 1));
    autoCheckCombo->setToolTip(autoCheckCombo->currentText());
    // Connected after the stored rule is selected, so that restoring it cannot run the handler and
    // its error box. A second call would connect the handler twice.
    connect(autoCheckCombo, &QComboBox::currentIndexChanged, this, &TActionPage::AutoCheckComboChange);
    ShowExclusionState();
}

// The rule list and the exclusion button stay usable, so the choices can still be changed while
// these two are off.
void TActionPage::SetCheckButtonsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{autoCheckButton, clearButton})
        control->setEnabled(enabled);
}

void TActionPage::FitRuleToMethod(int index)
{
    // Other methods leave the rule as it is.
    if (index == IdenticalFilesMethod) {
        // AutoCheckComboChange puts the same question to TAutoCheck::AllowedForIdenticalFiles, so
        // a change to the allowed rules has to reach both places. A current rule of 7 is in the
        // list and stays; one outside it becomes acOlderDates.
        static const int identicalRules[] = {0, 6, 7, 8, 9, acKeepBest};
        if (std::find(std::begin(identicalRules), std::end(identicalRules), settings.AutoCheckType) ==
            std::end(identicalRules)) {
            settings.AutoCheckType = acOlderDates;
            // With the signal blocked AutoCheckComboChange does not run, so the setting and the
            // tooltip are written here by hand.
            const QSignalBlocker blocker(autoCheckCombo);
            autoCheckCombo->setCurrentIndex(acOlderDates);
            autoCheckCombo->setToolTip(autoCheckCombo->currentText());
        }
    }
}

void TActionPage::FitActionsToMethod(int index)
{
    fileActionBox->SetFindMode(index);
}

// Fills the combo and button members and, through CreateFileActionBox, the file action box too, so
// the other methods may use them once the constructor is done.
QWidget* TActionPage::CreateAutoCheckPanel()
{
    auto* page = new QWidget(&window);
    page->setObjectName(QStringLiteral("AutoCheckTabSheet"));
    auto* pageLayout = new QVBoxLayout(page);
    auto* box = new QGroupBox(tr(" Autocheck (Keeps unchecked one item per group) "), page);
    box->setObjectName(QStringLiteral("AutoCheckGroupBox"));
    auto* layout = new QVBoxLayout(box);
    auto* label = new QLabel(tr("Autocheck images with:"), box);
    autoCheckCombo = new QComboBox(box);
    autoCheckCombo->setObjectName(QStringLiteral("AutoCheckCombo"));
    autoCheckCombo->setAccessibleName(tr("Autocheck images with"));
    // The rule texts stay English in the engine, where scripts name the rules by them.
    for (const QString& rule : TAutoCheck::RuleTexts())
        autoCheckCombo->addItem(QCoreApplication::translate("TAutoCheck", rule.toUtf8().constData()));
    // As wide as its longest rule: the box goes below the file actions rather than cut the rule short.
    autoCheckCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(autoCheckCombo);
    QPushButton* keepBestButton = NewButton(QStringLiteral("KeepBestButton"), tr("Criteria..."));
    keepBestButton->setToolTip(tr("What \"Keep the best copy\" keeps, in order"));
    connect(keepBestButton, &QPushButton::clicked, this, [this]() { TKeepBestForm::EditSaved(&window); });
    auto* ruleRow = new QHBoxLayout;
    ruleRow->addWidget(autoCheckCombo);
    ruleRow->addWidget(keepBestButton);
    ruleRow->addStretch(1);
    autoCheckButton = new QPushButton(tr("Autocheck"), box);
    autoCheckButton->setObjectName(QStringLiteral("AutoCheckButton"));
    connect(autoCheckButton, &QPushButton::clicked, this,
            [this]() { results.DoAutoSelect2(TResultsPanel::TCheckSender::Button); });
    clearButton = new QPushButton(tr("Uncheck All"), box);
    clearButton->setObjectName(QStringLiteral("ClearButton"));
    connect(clearButton, &QPushButton::clicked, &results, &TResultsPanel::ClearButtonClick);
    autoAdvanced = new QPushButton(tr("Exclude is OFF"), box);
    autoAdvanced->setObjectName(QStringLiteral("AutoAdvanced"));
    autoAdvanced->setCheckable(true);
    connect(autoAdvanced, &QPushButton::clicked, this, [this]() {
        TExcludeForm form(settings, &window);
        form.exec();
        // The click has already flipped the checkable button, so its state is set again from the
        // settings however the dialog was closed.
        ShowExclusionState();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(autoCheckButton);
    buttons->addWidget(clearButton);
    buttons->addStretch(1);
    buttons->addWidget(autoAdvanced);
    layout->addWidget(label);
    layout->addLayout(ruleRow);
    layout->addLayout(buttons);
    layout->addStretch(1);
    pageLayout->addLayout(new THalvesLayout(box, CreateFileActionBox()));
    pageLayout->addStretch(1);
    return page;
}

void TActionPage::AutoCheckComboChange(int index)
{
    if (settings.FindMode == IdenticalFilesMethod && !TAutoCheck::AllowedForIdenticalFiles(index)) {
        {
            // Without the blocker, putting the old rule back would enter this method again. The
            // setting still holds the last accepted rule, as it is written only after this check.
            // The inner scope ends before the message opens, so the combo already shows the kept
            // rule behind it.
            const QSignalBlocker blocker(autoCheckCombo);
            autoCheckCombo->setCurrentIndex(settings.AutoCheckType);
        }
        ShowError(tr("The selected auto-check action is not applicable in equal files scan mode."), &window);
        return;
    }
    settings.AutoCheckType = index;
    autoCheckCombo->setToolTip(autoCheckCombo->currentText());
}

void TActionPage::ShowExclusionState()
{
    const bool active = TAutoCheck::ExclusionActive(settings);
    // setChecked does not emit clicked, so the exclusion dialog is not opened again from here.
    autoAdvanced->setChecked(active);
    autoAdvanced->setText(active ? tr("Exclude is ON") : tr("Exclude is OFF"));
}

QWidget* TActionPage::CreateFileActionBox()
{
    fileActionBox = new TFileActionBox(settings, &window);
    connect(fileActionBox, &TFileActionBox::PerformRequested, this, &TActionPage::PerformActionButtonClick);
    // Only model resets are followed; when a scan starts or ends, UpdatePerformButton has to be
    // called from outside.
    connect(results.Model(), &QAbstractItemModel::modelReset, this, &TActionPage::UpdatePerformButton);
    actionDeleteFromDisk = new QAction(tr("Delete from Disk..."), &window);
    actionDeleteFromDisk->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    // The key works while the focus is in a widget the action was added to, such as the grid
    // below, and not across the whole window.
    actionDeleteFromDisk->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(actionDeleteFromDisk, &QAction::triggered, this, &TActionPage::DeleteFromDiskClick);
    results.Grid()->addAction(actionDeleteFromDisk);
    results.SetDeleteFromDiskAction(actionDeleteFromDisk);
    return fileActionBox;
}

void TActionPage::UpdatePerformButton()
{
    fileActionBox->SetPerformEnabled(!isScanning() && results.RowCount() > 0);
}

void TActionPage::PerformActionButtonClick()
{
    // The clamp keeps the cast inside the enumeration, with Link as its last accepted value. The
    // images are the checked ones of the finder, whatever rows are selected.
    RunFileAction(TFileAction(std::clamp(settings.PerformAction, 0, int(TFileAction::Link))),
                  TFileActions::CheckedImages(finder), true);
}

// Deletes for good, as Shift+Del does in file managers; the question says so.
void TActionPage::DeleteFromDiskClick()
{
    // The empty selection is tested first, so no question appears when there is nothing to delete.
    if (results.SelectedResultRows().empty() ||
        !Confirm(tr("Do you want to delete the selected files from disk?\r\nThey will not go to the "
                                "trash and cannot be restored."),
                 &window))
        return;
    DeleteSelectedFiles();
}

// No question is put here: DeleteFromDiskClick has asked before it calls, and another caller must
// see to that itself.
void TActionPage::DeleteSelectedFiles()
{
    // A set beside the list: Select All over a million rows must not compare every pair.
    std::vector<TDImage*> images;
    std::unordered_set<TDImage*> listed;
    // An image can stand in several rows. insert().second is false for a repeat, so rows showing
    // A, B, A give the list A, B in the order first met.
    for (const int row : results.SelectedResultRows()) {
        TDImage* image = results.Model()->ImageAt(row);
        if (listed.insert(image).second)
            images.push_back(image);
    }
    if (!images.empty())
        RunFileAction(TFileAction::Delete, images, false);
}

// The rows are rebuilt the moment the done files' records are gone, so nothing shows a freed record.
void TActionPage::RunFileAction(TFileAction action, const std::vector<TDImage*>& images, bool fromPerform)
{
    // Read before the command runs, because the rows are different afterwards. With no selection
    // the first row is taken.
    const std::vector<int> selected = results.SelectedResultRows();
    const int reselect = selected.empty() ? 0 : selected.front();
    TFileActionCommand command(settings, finder, &window);
    const auto finderChanged = [this, reselect](const QString& summary) { ShowChangedRows(summary, reselect); };
    if (fromPerform)
        command.Perform(action, images, finderChanged);
    else
        command.Execute(action, images, finderChanged);
    // Zero counts as nothing journalled. The note comes after the command, so the witness gets the
    // finder as the action left it.
    if (command.JournalAction() != 0)
        witness.Note(command.JournalAction(), finder);
}

// The rows are rebuilt first, since the row count below must be the new one. With reselect 4 and
// three rows left, min(4, 2) selects row 2, the last; with no rows left the selection is not
// touched.
void TActionPage::ShowChangedRows(const QString& summary, int reselect)
{
    results.DoAutoSelect2(TResultsPanel::TCheckSender::None);
    status.SetText(summary);
    // Not selectRow: it would read the Shift still held from Shift+Del as extending a selection.
    if (results.RowCount() > 0)
        results.Grid()->selectionModel()->setCurrentIndex(
            results.Model()->index(std::min(reselect, results.RowCount() - 1), 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TActionPage::UndoLastAction()
{
    // Undo changes the finder, so it is refused while a scan is using it.
    if (isScanning())
        return;
    TUndoCommand command(settings, finder, &window);
    // The first callback lets the command ask whether the witness covers the journalled action for
    // this finder; the second runs once the finder has changed.
    command.Execute([this](int64_t action) { return witness.Covers(action, finder); },
                    [this](const QString& summary) {
                        ShowChangedRows(summary, 0);
                        UpdatePerformButton();
                    });
}
