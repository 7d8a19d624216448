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

#include <QDir>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

QString DoneVerb(TFileAction action)
{
    switch (action) {
    case TFileAction::Trash: return u"moved to the trash"_s;
    case TFileAction::Delete: return u"deleted"_s;
    case TFileAction::Move: return u"moved"_s;
    case TFileAction::Copy: return u"copied"_s;
    }
    return QString();
}

} // namespace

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
    return CanStart(action, images) && AskPerformQuestion(action, images) && AskUnmatchedWarning(action) &&
           Run(action, images, finderChanged);
}

// Files checked by hand are the user's choice, but one that no kept file matches is said once, with the count.
bool TFileActionCommand::AskUnmatchedWarning(TFileAction action)
{
    if (action == TFileAction::Copy)
        return true;
    const int count = TAutoCheck::CheckedWithoutMatch(finder);
    if (count == 0)
        return true;
    const QString text =
        count == 1 ? u"1 checked file matches no file of its group that stays unchecked: its picture may be lost."_s
                   : u"%1 checked files match no file of their group that stays unchecked: their pictures may be "
                     u"lost."_s.arg(QLocale().toString(count));
    return Confirm(text + u"\r\n\r\nDo you want to continue?"_s, window);
}

bool TFileActionCommand::CanStart(TFileAction action, const std::vector<TDImage*>& images) const
{
    if (images.empty()) {
        ShowWarning(u"There are no checked files."_s, window);
        return false;
    }
    const bool toFolder = action == TFileAction::Move || action == TFileAction::Copy;
    if (toFolder && (settings.MoveToFolder.trimmed().isEmpty() ||
                     !QDir::isAbsolutePath(QDir::cleanPath(settings.MoveToFolder.trimmed())))) {
        ShowError(u"Please choose the destination folder to move or copy the checked files."_s, window);
        return false;
    }
    return true;
}

// As with the other warnings, the tick counts only with Yes.
bool TFileActionCommand::AskPerformQuestion(TFileAction action, const std::vector<TDImage*>& images)
{
    const TPerformQuestion question(action, images);
    if (!question.Asks(settings))
        return true;
    TMessageDlg dialog;
    dialog.SetShowCheckBox(question.OffersHideSwitch());
    dialog.SetDefaultButton(question.DefaultButton());
    if (dialog.Execute(window, question.Text(), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return false;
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
    bool wholeGroupConfirmed = false;
    if (action != TFileAction::Copy && TFileActions::TouchesWholeGroup(finder, images)) {
        if (!settings.HideDelWholeGroupWarningMsg && !AskWholeGroupWarning())
            return false;
        wholeGroupConfirmed = true;
    }

    TUserDatabase database;
    TActionJournal journal(database);
    TFileActionOptions options = Options(action, destination, wholeGroupConfirmed);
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
    actions.Finish();
    QString summary = u"%1 of %2 files %3"_s.arg(actions.DoneCount()).arg(actions.Results().size()).arg(DoneVerb(action));
    if (actions.ProblemCount() > 0)
        summary += u", %1 skipped or failed"_s.arg(actions.ProblemCount());
    if (actions.Stopped())
        summary += u", stopped by the user"_s;
    finderChanged(summary + u'.');
    form.exec();
    return true;
}

// A "don't show again" tick counts only with Yes: No must not turn the question off for good.
bool TFileActionCommand::AskMoveWarning(const QString& destination)
{
    TMessageDlg dialog;
    dialog.SetShowCheckBox(true);
    const int answer = dialog.Execute(window,
                                      u"The checked files will be moved to the folder\r\n"_s +
                                          QDir::toNativeSeparators(destination) +
                                          u"\r\n\r\nDo you want to continue?"_s,
                                      QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    settings.HideMoveWarningMsg = dialog.Checked();
    return true;
}

bool TFileActionCommand::AskWholeGroupWarning()
{
    TMessageDlg dialog;
    dialog.SetShowCheckBox(true);
    const int answer = dialog.Execute(window,
                                      u"All files of at least one group are marked.\r\nIf you continue, no file "
                                      "of such a group will be left in its folder.\r\n\r\nDo you want to continue?"_s,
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
    if (action == TFileAction::Move || action == TFileAction::Copy)
        options.Destination = destination;
    options.KeepFolderStructure = settings.KeepFolderStructure;
    options.DeleteEmptyFolders = settings.DeleteEmptyFolders;
    if (settings.EnableSidecars)
        options.SidecarExts = settings.SidecarExts().split(u'|', Qt::SkipEmptyParts);
    options.WholeGroupConfirmed = wholeGroupConfirmed;
    return options;
}
