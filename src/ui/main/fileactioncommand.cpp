/*
 * Carries out one file action from the first check to the closing of the progress dialog. Execute
 * and Perform both begin with CanStart and end in Run; Perform puts two more questions between
 * them. Run asks the warnings that depend on the action, opens the journal, lets the dialog drive
 * TFileActions, and hands a summary to the caller. A refusal at any step before the dialog returns
 * false with no file touched. The settings supply the destination and the options, and also take
 * the "don't show again" ticks.
 */
#include "ui/main/fileactioncommand.h"

#include "base/log.h"
#include "engine/actionjournal.h"
#include "engine/autocheck.h"
#include "engine/dfinder.h"
#include "store/settings.h"
#include "store/userdatabase.h"
#include "ui/dialogs/deletefilesform.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/messagedlg.h"
#include "ui/main/performquestion.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// "3 of 5 files moved": whole sentences, as each language words them in its own order.
QString DoneSummary(TFileAction action, int done, int total)
{
    // The total goes in as the plural number, so it picks the translated form and replaces %n; arg
    // then fills %1 with the count of files done.
    switch (action) {
    case TFileAction::Trash:
        return QCoreApplication::translate("TFileActionCommand", "%1 of %n files moved to the trash", nullptr, total).arg(done);
    case TFileAction::Delete:
        return QCoreApplication::translate("TFileActionCommand", "%1 of %n files deleted", nullptr, total).arg(done);
    case TFileAction::Move:
        return QCoreApplication::translate("TFileActionCommand", "%1 of %n files moved", nullptr, total).arg(done);
    case TFileAction::Copy:
        return QCoreApplication::translate("TFileActionCommand", "%1 of %n files copied", nullptr, total).arg(done);
    case TFileAction::Link:
        return QCoreApplication::translate("TFileActionCommand", "%1 of %n files replaced with links", nullptr, total)
            .arg(done);
    }
    return QString();
}

} // namespace

// Settings and finder are kept as references and the window as a plain pointer, so all three must
// outlive the command.
TFileActionCommand::TFileActionCommand(TSettings& settings, TDFinder& finder, QWidget* window)
    : settings(settings), finder(finder), window(window)
{
}

bool TFileActionCommand::Execute(TFileAction action, const std::vector<TDImage*>& images,
                                 const std::function<void(const QString& summary)>& finderChanged)
{
    return CanStart(action, images) && Run(action, images, finderChanged);
}

bool TFileActionCommand::Perform(TFileAction action, const std::vector<TDImage*>& images,
                                 const std::function<void(const QString& summary)>& finderChanged)
{
    // The && chain fixes the order and stops at the first refusal. A tick accepted in
    // AskPerformQuestion is already stored by then, and stays so even if a later question gets No.
    return CanStart(action, images) && AskPerformQuestion(action, images) && AskUnmatchedWarning(action) &&
           Run(action, images, finderChanged);
}

// Files checked by hand are the user's choice, but one that no kept file matches is said once, with the count.
bool TFileActionCommand::AskUnmatchedWarning(TFileAction action)
{
    // A copy leaves the checked files where they are, so no picture can be lost.
    if (action == TFileAction::Copy)
        return true;
    // The count is taken over the finder, not over the images handed to Perform.
    const int count = TAutoCheck::CheckedWithoutMatch(finder);
    if (count == 0)
        return true;
    // The singular has a text of its own: the English source of a plural message speaks of several files.
    const QString text =
        count == 1 ? tr("1 checked file matches no file of its group that stays unchecked: its picture may be lost.")
                   : tr("%Ln checked files match no file of their group that stays unchecked: their pictures may be "
                        "lost.",
                        nullptr, count);
    return Confirm(tr("%1\r\n\r\nDo you want to continue?").arg(text), window);
}

bool TFileActionCommand::CanStart(TFileAction action, const std::vector<TDImage*>& images) const
{
    if (images.empty()) {
        ShowWarning(tr("There are no checked files."), window);
        return false;
    }
    // Only these two actions use the destination, so an empty or bad one does not stop the others.
    const bool toFolder = action == TFileAction::Move || action == TFileAction::Copy;
    // A relative path is refused, as it would depend on the current directory of the process: "
    // pics/out " is trimmed to "pics/out" and fails. Run trims and cleans the setting in the same
    // way, so the path tested here is the one used there.
    if (toFolder && (settings.MoveToFolder.trimmed().isEmpty() ||
                     !QDir::isAbsolutePath(QDir::cleanPath(settings.MoveToFolder.trimmed())))) {
        ShowError(tr("Please choose the destination folder to move or copy the checked files."), window);
        return false;
    }
    return true;
}

// As with the other warnings, the tick counts only with Yes.
bool TFileActionCommand::AskPerformQuestion(TFileAction action, const std::vector<TDImage*>& images)
{
    const TPerformQuestion question(action, images);
    // The question itself decides from the settings whether it needs to be shown; one that is not
    // shown counts as Yes.
    if (!question.Asks(settings))
        return true;
    TMessageDlg dialog;
    dialog.SetShowCheckBox(question.OffersHideSwitch());
    dialog.SetDefaultButton(question.DefaultButton());
    if (dialog.Execute(window, question.Text(), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return false;
    // Without the switch on show, Checked() would say nothing about the user's wish, so the stored
    // setting is left alone.
    if (question.OffersHideSwitch())
        settings.HideTrashWarningMsg = dialog.Checked();
    return true;
}

bool TFileActionCommand::Run(TFileAction action, const std::vector<TDImage*>& images,
                             const std::function<void(const QString& summary)>& finderChanged)
{
    const QString destination = QDir::cleanPath(settings.MoveToFolder.trimmed());
    if (action == TFileAction::Move && !settings.HideMoveWarningMsg && !AskMoveWarning(destination))
        return false;
    // Tells the engine that emptying a whole group is accepted. It becomes true after a Yes, or at
    // once when the user has hidden the warning, and stays false when no whole group is touched.
    bool wholeGroupConfirmed = false;
    // The warning is about groups with no file left in its folder. Copy keeps the originals and
    // Link puts a link in their place, so neither asks.
    if (action != TFileAction::Copy && action != TFileAction::Link && TFileActions::TouchesWholeGroup(finder, images)) {
        if (!settings.HideDelWholeGroupWarningMsg && !AskWholeGroupWarning())
            return false;
        wholeGroupConfirmed = true;
    }

    // A folder once protected stays so when it leaves the folder list, its files still in the results: the
    // settings remember it, and the CLI honours it too.
    finder.ProtectedFolders = settings.ProtectedFolders;
    // The order of these locals matters: the journal works on the database, and the options point
    // to the journal. Locals are destroyed in reverse, so both are still there while the actions
    // and the dialog exist.
    TUserDatabase database;
    TActionJournal journal(database);
    TFileActionOptions options = Options(action, destination, wholeGroupConfirmed);
    // A journal that cannot be opened does not stop the action. It runs without one, and both the
    // log and the summary say that it cannot be undone.
    if (journal.IsOpen()) {
        options.Journal = &journal;
        options.Source = TJournalSource::Window;
    } else {
        LogLine(u"The action journal cannot be written, so this action cannot be undone: "_s + journal.Error());
    }
    TFileActions actions(finder, options);
    TDeleteFilesForm form(window);
    form.Run(actions, images, action);
    journalAction = actions.JournalAction();
    // Finish takes the done images out of the finder and frees their records, so the pointers in
    // images must not be used below this line.
    actions.Finish();
    // With 5 results, 3 done and 2 problems, a move gives "3 of 5 files moved", then "3 of 5 files
    // moved, 2 skipped or failed". A stop by the user adds its own part, and the full stop comes
    // last.
    QString summary = DoneSummary(action, actions.DoneCount(), int(actions.Results().size()));
    if (actions.ProblemCount() > 0)
        summary = tr("%1, %2 skipped or failed").arg(summary).arg(actions.ProblemCount());
    if (actions.Stopped())
        summary = tr("%1, stopped by the user").arg(summary);
    // With no results there is nothing to undo, so the note is left out.
    if (!journal.IsOpen() && !actions.Results().empty())
        summary = tr("%1; it cannot be undone, as the action journal cannot be written").arg(summary);
    // Has to run before exec: the dialog's event loop may repaint the window, which must have
    // dropped the freed records by then.
    finderChanged(tr("%1.", "the end of the summary sentence").arg(summary));
    form.exec();
    // True means that the action was started, even if files failed or the user stopped it.
    return true;
}

// A "don't show again" tick counts only with Yes: No must not turn the question off for good.
bool TFileActionCommand::AskMoveWarning(const QString& destination)
{
    TMessageDlg dialog;
    dialog.SetShowCheckBox(true);
    const int answer = dialog.Execute(window,
                                      tr("The checked files will be moved to the folder\r\n%1\r\n\r\n"
                                         "Do you want to continue?")
                                          .arg(QDir::toNativeSeparators(destination)),

                                      QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    settings.HideMoveWarningMsg = dialog.Checked();
    return true;
}

// Run calls this only while the warning is not hidden. Any answer but Yes, closing the dialog
// included, ends the action and leaves the setting as it was.
bool TFileActionCommand::AskWholeGroupWarning()
{
    TMessageDlg dialog;
    dialog.SetShowCheckBox(true);
    const int answer = dialog.Execute(window,
                                      tr("All files of at least one group are marked.\r\nIf you continue, no file "
                                      "of such a group will be left in its folder.\r\n\r\nDo you want to continue?"),
                                      QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    settings.HideDelWholeGroupWarningMsg = dialog.Checked();
    return true;
}

TFileActionOptions TFileActionCommand::Options(TFileAction action, const QString& destination,
                                               bool wholeGroupConfirmed) const
{
    TFileActionOptions options;
    options.Action = action;
    // For the other actions the destination keeps its default, even when the settings hold a
    // folder.
    if (action == TFileAction::Move || action == TFileAction::Copy)
        options.Destination = destination;
    options.KeepFolderStructure = settings.KeepFolderStructure;
    options.DeleteEmptyFolders = settings.DeleteEmptyFolders;
    // The extensions come as one string parted by "|". Empty parts are dropped, so "xmp||thm|"
    // gives just "xmp" and "thm".
    if (settings.EnableSidecars)
        options.SidecarExts = settings.SidecarExts().split(u'|', Qt::SkipEmptyParts);
    options.WholeGroupConfirmed = wholeGroupConfirmed;
    options.SymbolicLinks = settings.SymbolicLinks;
    return options;
}
