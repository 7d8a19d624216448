/*
 * Prints the action journal and undoes the command line's latest action, each as plain text or as
 * JSON. Listing reads every action and then that action's files; undoing asks the journal for one
 * action, hands it to the undo engine and reports the outcome per file. Both share the helpers
 * that word an action, so an action has the same JSON fields in either output. Nothing is written
 * to the console here: the bytes go back to the caller.
 */
#include "engine/journalcommand.h"

#include "engine/actionundo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Text output shows local time for a reader; the JSON uses ISO dates straight from the stored
// value.
QString Shown(const QDateTime& time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString FileLine(const TJournalFile& file, TFileAction action)
{
    // A file that was not done says so in place of the verb, and the optional parts follow in a
    // fixed order: "unfinished: /a/x.jpg -> /b/x.jpg (sidecar)".
    QString line = (file.Done ? TFileActionResult::Verb(action, false) : QStringLiteral("unfinished")) + QStringLiteral(": ") + file.Path;
    if (!file.Target.isEmpty())
        line += QStringLiteral(" -> ") + file.Target;
    if (file.Sidecar)
        line += QStringLiteral(" (sidecar)");
    if (!file.UndoOutcome.isEmpty())
        line += QStringLiteral(" [undo: %1]").arg(file.UndoOutcome);
    return line;
}

QJsonObject FileJson(const TJournalFile& file)
{
    QJsonObject entry{{QStringLiteral("path"), file.Path},  {QStringLiteral("done"), file.Done},
                      {QStringLiteral("size"), qint64(file.Size)}, {QStringLiteral("sidecar"), file.Sidecar}};
    // Optional keys are left out when they have no value, so a reader of the JSON has to test for
    // their presence and not for an empty string.
    if (!file.Target.isEmpty())
        entry.insert(QStringLiteral("to"), file.Target);
    if (!file.TrashInfo.isEmpty())
        entry.insert(QStringLiteral("trashInfo"), file.TrashInfo);
    if (!file.UndoOutcome.isEmpty())
        entry.insert(QStringLiteral("undo"), file.UndoOutcome);
    return entry;
}

QJsonObject ActionJson(const TJournalAction& action)
{
    QJsonObject entry{{QStringLiteral("id"), qint64(action.Id)},
                      {QStringLiteral("started"), action.Started.toString(Qt::ISODate)},
                      {QStringLiteral("action"), TActionJournal::ActionName(action.Action)},
                      {QStringLiteral("source"), TActionJournal::SourceName(action.Source)},
                      {QStringLiteral("files"), action.FileCount}};
    if (!action.Destination.isEmpty())
        entry.insert(QStringLiteral("destination"), action.Destination);
    // An action without an "ended" key was cut off before it finished; the text listing says the
    // same in words.
    if (action.Ended.isValid())
        entry.insert(QStringLiteral("ended"), action.Ended.toString(Qt::ISODate));
    if (action.Undone.isValid())
        entry.insert(QStringLiteral("undone"), action.Undone.toString(Qt::ISODate));
    return entry;
}

QByteArray Lines(const QStringList& lines)
{
    // Each line ends in a newline, the last one too, while an empty list gives no bytes at all and
    // not a lone newline.
    return lines.isEmpty() ? QByteArray() : (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace

QByteArray TJournalCommand::List(bool json) const
{
    QJsonArray actions;
    QStringList lines;
    for (const TJournalAction& action : journal.Actions()) {
        const std::vector<TJournalFile> files = journal.Files(action.Id);
        if (json) {
            QJsonObject entry = ActionJson(action);
            QJsonArray list;
            for (const TJournalFile& file : files)
                list.append(FileJson(file));
            entry.insert(QStringLiteral("fileList"), list);
            actions.append(entry);
            continue;
        }
        // Each arg call fills the lowest placeholders still open: the id takes %1, the three texts
        // together %2 to %4, and the count %5. Changing the order of the calls would change the
        // places.
        QString head = QStringLiteral("#%1 %2 %3 %4, %5 file(s)")
                           .arg(action.Id)
                           .arg(Shown(action.Started), TActionJournal::SourceName(action.Source),
                                TActionJournal::ActionName(action.Action))
                           .arg(action.FileCount);
        if (!action.Destination.isEmpty())
            head += QStringLiteral(" to ") + action.Destination;
        if (!action.Ended.isValid())
            head += QStringLiteral(", ended before it was through");
        if (action.Undone.isValid())
            head += QStringLiteral(", undone ") + Shown(action.Undone);
        lines << head;
        for (const TJournalFile& file : files)
            lines << QStringLiteral("    ") + FileLine(file, action.Action);
    }
    // With an empty journal the JSON is still an object with an empty "actions" array, whereas the
    // text is empty.
    if (json)
        return QJsonDocument(QJsonObject{{QStringLiteral("actions"), actions}}).toJson(QJsonDocument::Indented);
    return Lines(lines);
}

bool TJournalCommand::Undo(bool json, QByteArray& output, QString& message, bool& problems) const
{
    // Restricting the search to the Cli source keeps this command from undoing what was done
    // elsewhere. When nothing is found, output and problems are left untouched and only message is
    // set.
    const std::optional<TJournalAction> action = journal.LastUndoable(TJournalSource::Cli);
    if (!action) {
        message = QStringLiteral("pelorix-cli has no trash or move to undo");
        return false;
    }
    TActionUndo undo(journal);
    undo.Run(*action);
    // A refused file does not make the call fail: the return value tells whether there was an
    // action to undo, and problems tells whether all of it went back.
    problems = undo.RefusedCount() > 0;
    if (!json) {
        QStringList lines;
        for (const TActionUndo::TResult& result : undo.Results())
            lines << result.Text();
        output = Lines(lines);
        return true;
    }
    QJsonArray files;
    for (const TActionUndo::TResult& result : undo.Results()) {
        // "path" is where the file lay before the action and "from" is where the action had put
        // it, so the pair reads in the direction of the undo.
        QJsonObject entry{{QStringLiteral("path"), result.File.Path},
                          {QStringLiteral("from"), result.File.Target},
                          {QStringLiteral("restored"), result.Restored}};
        // Only a file that stayed where it was carries a reason.
        if (!result.Restored)
            entry.insert(QStringLiteral("reason"), result.Message);
        files.append(entry);
    }
    output = QJsonDocument(QJsonObject{{QStringLiteral("undone"), ActionJson(*action)}, {QStringLiteral("files"), files}})
                 .toJson(QJsonDocument::Indented);
    return true;
}
