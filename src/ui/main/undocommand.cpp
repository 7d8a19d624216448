/*
 * Runs an undo from the question to the report. Execute opens the journal, looks up the action,
 * asks with the text from Question, and lets TActionUndo move the files. It then returns the rows
 * to the finder if the caller says they belong there, passes on the line from Summary, and lists
 * refusals with RefusedText. A journal that does not open, no action to undo or a declined
 * question ends it before a file is touched.
 */
#include "ui/main/undocommand.h"

#include "engine/actionundo.h"
#include "engine/dfinder.h"
#include "store/settings.h"
#include "store/userdatabase.h"
#include "ui/dialogs/messageboxes.h"

#include <QDir>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// At most this many refused files are named in the message; the journal keeps them all.
constexpr int RefusedShown = 10;

} // namespace

TUndoCommand::TUndoCommand(const TSettings& settings, TDFinder& finder, QWidget* window)
    : settings(settings), finder(finder), window(window)
{
}

QString TUndoCommand::Question(const TJournalAction& action)
{
    const QString when = QLocale().toString(action.Started.toLocalTime(), QLocale::ShortFormat);
    const int count = action.FileCount;
    // One file has its own text because without a translation %n inserts only the number, which
    // would give "1 files". Folder and date go into one arg() call, so a folder name that contains
    // "%2" is not taken for a place marker.
    const QString what =
        action.Action == TFileAction::Trash
            ? (count == 1 ? tr("Put back the file moved to the trash on %1?").arg(when)
                          : tr("Put back the %n files moved to the trash on %1?", nullptr, count).arg(when))
            : (count == 1 ? tr("Put back the file moved to %1 on %2?")
                          : tr("Put back the %n files moved to %1 on %2?", nullptr, count))
                  .arg(QDir::toNativeSeparators(action.Destination), when);
    return what + u"\r\n"_s + tr("Each file goes back to where it was; a file that has taken its place is never overwritten.");
}

QString TUndoCommand::RefusedText(const TActionUndo& undo)
{
    QString text = tr("These files could not be put back:");
    int shown = 0;
    for (const TActionUndo::TResult& result : undo.Results()) {
        if (result.Restored)
            continue;
        // With 12 refused files, ten are named and the eleventh ends the list with "... and 2
        // more".
        if (++shown > RefusedShown) {
            text += u"\r\n"_s + tr("... and %n more", nullptr, undo.RefusedCount() - RefusedShown);
            break;
        }
        text += u"\r\n"_s + QDir::toNativeSeparators(result.File.Path) + u": "_s + result.Message;
    }
    return text;
}

QString TUndoCommand::Summary(const TActionUndo& undo, bool rowsBack)
{
    // tr() fills in %n, the number of all results, and arg() then fills in %1. With 3 of 5
    // restored and 2 refused this gives "3 of 5 files put back. 2 could not be put back."
    QString summary = tr("%1 of %n files put back.", nullptr, int(undo.Results().size())).arg(undo.RestoredCount());
    if (undo.RefusedCount() > 0)
        summary += u' ' + tr("%n could not be put back.", nullptr, undo.RefusedCount());
    if (!rowsBack && undo.RestoredCount() > 0)
        summary += u' ' + tr("They were not in the results shown now.");
    return summary;
}

bool TUndoCommand::Execute(const std::function<bool(int64_t action)>& onTheseResults,
                           const std::function<void(const QString& summary)>& finderChanged)
{
    // The journal is built on the database, so the database is declared first and destroyed last.
    TUserDatabase database;
    TActionJournal journal(database);
    if (!journal.IsOpen()) {
        ShowError(tr("The action journal cannot be opened:") + u"\r\n"_s + journal.Error(), window);
        return false;
    }
    const std::optional<TJournalAction> action = journal.LastUndoable(TJournalSource::Window);
    if (!action) {
        ShowWarning(tr("There is no trash or move to undo. A deletion for good cannot be undone, and copies are "
                       "left as they are."),
                    window);
        return false;
    }
    if (!Confirm(Question(*action), window))
        return false;
    TActionUndo undo(journal);
    undo.Run(*action);
    const bool rowsBack = onTheseResults(action->Id);
    // The rows go back before finderChanged runs, so the caller finds them in the finder when it
    // updates.
    if (rowsBack)
        undo.ReturnToFinder(finder, settings.ResampleSize());
    finderChanged(Summary(undo, rowsBack));
    if (undo.RefusedCount() > 0)
        ShowWarning(RefusedText(undo), window);
    return true;
}
