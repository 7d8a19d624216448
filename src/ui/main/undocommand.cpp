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

QString Question(const TJournalAction& action)
{
    const QString when = QLocale().toString(action.Started.toLocalTime(), QLocale::ShortFormat);
    const QString files = action.FileCount == 1 ? u"the file"_s : u"the %1 files"_s.arg(action.FileCount);
    const QString what = action.Action == TFileAction::Trash
                             ? u"%1 moved to the trash on %2"_s.arg(files, when)
                             : u"%1 moved to %2 on %3"_s.arg(files, QDir::toNativeSeparators(action.Destination), when);
    return u"Put back %1?\r\nEach file goes back to where it was; a file that has taken its place is never "
           u"overwritten."_s.arg(what);
}

QString RefusedText(const TActionUndo& undo)
{
    QString text = u"These files could not be put back:"_s;
    int shown = 0;
    for (const TActionUndo::TResult& result : undo.Results()) {
        if (result.Restored)
            continue;
        if (++shown > RefusedShown) {
            text += u"\r\n... and %1 more"_s.arg(undo.RefusedCount() - RefusedShown);
            break;
        }
        text += u"\r\n"_s + QDir::toNativeSeparators(result.File.Path) + u": "_s + result.Message;
    }
    return text;
}

} // namespace

TUndoCommand::TUndoCommand(const TSettings& settings, TDFinder& finder, QWidget* window)
    : settings(settings), finder(finder), window(window)
{
}

bool TUndoCommand::Execute(const std::function<bool(int64_t action)>& onTheseResults,
                           const std::function<void(const QString& summary)>& finderChanged)
{
    TUserDatabase database;
    TActionJournal journal(database);
    if (!journal.IsOpen()) {
        ShowError(u"The action journal cannot be opened:\r\n"_s + journal.Error(), window);
        return false;
    }
    const std::optional<TJournalAction> action = journal.LastUndoable(TJournalSource::Window);
    if (!action) {
        ShowWarning(u"There is no trash or move to undo. A deletion for good cannot be undone, and copies are "
                    u"left as they are."_s,
                    window);
        return false;
    }
    if (!Confirm(Question(*action), window))
        return false;
    TActionUndo undo(journal);
    undo.Run(*action);
    const bool rowsBack = onTheseResults(action->Id);
    if (rowsBack)
        undo.ReturnToFinder(finder, settings.ResampleSize());
    QString summary = u"%1 of %2 files put back"_s.arg(undo.RestoredCount()).arg(undo.Results().size());
    if (undo.RefusedCount() > 0)
        summary += u", %1 could not be"_s.arg(undo.RefusedCount());
    if (!rowsBack && undo.RestoredCount() > 0)
        summary += u" (not in the results shown)"_s;
    finderChanged(summary + u'.');
    if (undo.RefusedCount() > 0)
        ShowWarning(RefusedText(undo), window);
    return true;
}
