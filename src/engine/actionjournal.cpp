/*
 * Records file actions in two tables of the user database, so that an undo can later tell which
 * file went where. StartAction adds a row for the action and StartFile one for each file; FileDone
 * then completes a file's row or FileLeft deletes it, and EndAction stamps the end time. An undo
 * picks its action with LastUndoable, reads the rows with Files, notes each result with
 * SetUndoOutcome and closes with MarkUndone. An id of 0 means that nothing was recorded, and
 * StartFile and FileDone accept it, so a journal that did not open does not hold up the file work.
 */
#include "engine/actionjournal.h"

#include "base/trash.h"
#include "model/dgroup.h"
#include "model/dimage.h"
#include "store/sqlstatement.h"
#include "store/userdatabase.h"

#include <QFile>
#include <QFileInfo>

#include <bit>
#include <sys/stat.h>

namespace {

// The journal's layout; a later one migrates the tables of this one, and this one leaves alone a journal of
// a later one.
constexpr int64_t SchemaVersion = 1;

// Run at each opening, so every statement must be harmless on tables that already exist: the
// version row, for one, is inserted only while its table is empty. A file row starts with done = 0
// and empty target facts, which FileDone fills in; ended and undone stay NULL until their time is
// stamped.
const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS journal_version (version INTEGER NOT NULL);
INSERT INTO journal_version (version) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM journal_version);
CREATE TABLE IF NOT EXISTS journal_actions (
    id INTEGER PRIMARY KEY,
    started TEXT NOT NULL,
    ended TEXT,
    action TEXT NOT NULL,
    source TEXT NOT NULL,
    destination TEXT NOT NULL,
    undone TEXT
);
CREATE TABLE IF NOT EXISTS journal_files (
    id INTEGER PRIMARY KEY,
    action_id INTEGER NOT NULL REFERENCES journal_actions(id) ON DELETE CASCADE,
    done INTEGER NOT NULL DEFAULT 0,
    sidecar INTEGER NOT NULL,
    path TEXT NOT NULL,
    target TEXT NOT NULL DEFAULT '',
    trash_info TEXT NOT NULL DEFAULT '',
    size INTEGER NOT NULL DEFAULT 0,
    modified_ns INTEGER NOT NULL DEFAULT 0,
    device INTEGER NOT NULL DEFAULT 0,
    inode INTEGER NOT NULL DEFAULT 0,
    group_number INTEGER NOT NULL,
    width INTEGER NOT NULL,
    height INTEGER NOT NULL,
    similarity_bits INTEGER NOT NULL,
    file_time INTEGER NOT NULL,
    write_time INTEGER NOT NULL,
    creation_time INTEGER NOT NULL,
    access_time INTEGER NOT NULL,
    undo_outcome TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS journal_files_by_action ON journal_files(action_id);
)sql";

// ReadAction takes these columns by position, so both must change together. The count covers
// finished files only: three files started and two done give 2. The trailing space lets callers
// append their WHERE or ORDER BY.
const char* const ActionColumns = "SELECT a.id, a.started, a.action, a.source, a.destination, a.undone, a.ended, "
                                  "(SELECT COUNT(*) FROM journal_files f WHERE f.action_id = a.id AND f.done = 1) "
                                  "FROM journal_actions a ";

QString Now()
{
    // UTC keeps the stored times independent of the time zone, and TimeFrom parses this same
    // format.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QDateTime TimeFrom(const QString& text)
{
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The reverse of ActionName, found by trying each action. An unknown name becomes Delete, which
// LastUndoable does not offer for undo.
TFileAction ActionFrom(const QString& name)
{
    for (const TFileAction action :
         {TFileAction::Trash, TFileAction::Delete, TFileAction::Move, TFileAction::Copy, TFileAction::Link}) {
        if (TActionJournal::ActionName(action) == name)
            return action;
    }
    return TFileAction::Delete;
}

TJournalAction ReadAction(const TSqlStatement& row)
{
    TJournalAction action;
    action.Id = row.Int64(0);
    action.Started = TimeFrom(row.Text(1));
    action.Action = ActionFrom(row.Text(2));
    // Any text other than the command line's name counts as the window.
    action.Source = row.Text(3) == TActionJournal::SourceName(TJournalSource::Cli) ? TJournalSource::Cli
                                                                                    : TJournalSource::Window;
    action.Destination = row.Text(4);
    action.Undone = TimeFrom(row.Text(5));
    action.Ended = TimeFrom(row.Text(6));
    action.FileCount = int(row.Int64(7));
    return action;
}

} // namespace

TActionJournal::TActionJournal(TUserDatabase& database) : database(database)
{
    if (!database.IsOpen() || !database.Execute(Schema)) {
        error = database.Error();
        return;
    }
    // Read after the schema has run, so a new database already holds version 1 here. A higher
    // number, say 2, leaves open false, and StartAction then returns 0 without writing.
    TSqlStatement version(database.Handle(), "SELECT MAX(version) FROM journal_version");
    open = version.Next() && version.Int64(0) == SchemaVersion;
    if (!open)
        error = QStringLiteral("the action journal was written by a later version of Pelorix");
}

QString TActionJournal::Error() const
{
    return error;
}

QString TActionJournal::ActionName(TFileAction action)
{
    // Indexed by the enum's value, so the order must follow TFileAction. The names are stored in
    // the database and LastUndoable's SQL spells out two of them; changing one would cut off the
    // rows already written.
    static const char* const names[] = {"trash", "delete", "move", "copy", "link"};
    return QLatin1String(names[int(action)]);
}

QString TActionJournal::SourceName(TJournalSource source)
{
    return source == TJournalSource::Cli ? QStringLiteral("cli") : QStringLiteral("window");
}

int64_t TActionJournal::StartAction(TFileAction action, TJournalSource source, const QString& destination)
{
    if (!open)
        return 0;
    TSqlStatement insert(database.Handle(), "INSERT INTO journal_actions (started, action, source, destination) "
                                            "VALUES (?, ?, ?, ?) RETURNING id");
    insert.Bind(1, Now()).Bind(2, ActionName(action)).Bind(3, SourceName(source)).Bind(4, destination);
    return Inserted(insert);
}

// RETURNING hands back the new id as a result row, so the one Next both inserts and fetches it.
// SQLite numbers such rows from 1, which leaves 0 free to mean failure, with the reason kept in
// error.
int64_t TActionJournal::Inserted(TSqlStatement& insert)
{
    if (insert.Next())
        return insert.Int64(0);
    error = insert.Error();
    return 0;
}

void TActionJournal::EndAction(int64_t action)
{
    TSqlStatement(database.Handle(), "UPDATE journal_actions SET ended = ? WHERE id = ?").Bind(1, Now()).Bind(2, action).Run();
}

int64_t TActionJournal::StartFile(int64_t action, const TDImage& image, const QString& path, bool sidecar)
{
    if (action == 0)
        return 0;
    TSqlStatement insert(database.Handle(),
                         "INSERT INTO journal_files (action_id, sidecar, path, group_number, width, height, "
                         "similarity_bits, file_time, write_time, creation_time, access_time) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id");
    // Loaded once, so that the null test and the use below see the same pointer.
    const TDGroup* group = image.Group.load();
    // The similarity is stored as its bit pattern, which Files turns back into exactly the same
    // float: 1.0 is kept as 1065353216. An image without a group gets group number 0.
    insert.Bind(1, action)
        .Bind(2, int64_t(sidecar))
        .Bind(3, path)
        .Bind(4, int64_t(group ? group->GroupNumber : 0))
        .Bind(5, int64_t(image.Width))
        .Bind(6, int64_t(image.Height))
        .Bind(7, int64_t(std::bit_cast<uint32_t>(image.Similarity)))
        .Bind(8, image.FileTime)
        .Bind(9, image.WriteTime)
        .Bind(10, image.CreationTime)
        .Bind(11, image.AccessTime);
    return Inserted(insert);
}

bool TActionJournal::FileDone(int64_t file, TFileAction action, const QString& target)
{
    if (file == 0)
        return true;
    // Zeroed first, so an action with no target stores 0 for size, time, device and inode.
    struct stat status = {};
    if (!target.isEmpty())
        ::lstat(QFile::encodeName(target).constData(), &status);
    TSqlStatement update(database.Handle(), "UPDATE journal_files SET done = 1, target = ?, trash_info = ?, size = ?, "
                                            "modified_ns = ?, device = ?, inode = ? WHERE id = ?");
    // The time is widened to 64 bits before it is multiplied into nanoseconds: 2 s and 5 ns become
    // 2000000005. Only a trashed file has an info file to remember.
    update.Bind(1, target)
        .Bind(2, action == TFileAction::Trash ? TTrash::InfoFileOf(target) : QString())
        .Bind(3, int64_t(status.st_size))
        .Bind(4, int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec)
        .Bind(5, int64_t(status.st_dev))
        .Bind(6, int64_t(status.st_ino))
        .Bind(7, file);
    if (update.Run())
        return true;
    error = update.Error();
    return false;
}

// Removes the row of a file the action did not change. An action left with no rows at all is no
// longer found by LastUndoable.
void TActionJournal::FileLeft(int64_t file)
{
    TSqlStatement(database.Handle(), "DELETE FROM journal_files WHERE id = ?").Bind(1, file).Run();
}

std::vector<TJournalAction> TActionJournal::Actions() const
{
    std::vector<TJournalAction> actions;
    TSqlStatement select(database.Handle(), (QByteArray(ActionColumns) + "ORDER BY a.id DESC").constData());
    while (select.Next())
        actions.push_back(ReadAction(select));
    return actions;
}

std::optional<TJournalAction> TActionJournal::LastUndoable(TJournalSource source) const
{
    // EXISTS does not ask for done = 1, so an action cut short after StartFile is still found,
    // even when its FileCount is 0. Matching the source keeps the window's actions and the command
    // line's apart.
    TSqlStatement select(database.Handle(), (QByteArray(ActionColumns) +
                                             "WHERE a.source = ? AND a.action IN ('trash', 'move') AND a.undone IS NULL "
                                             "AND EXISTS (SELECT 1 FROM journal_files f WHERE f.action_id = a.id) "
                                             "ORDER BY a.id DESC LIMIT 1")
                                                .constData());
    select.Bind(1, SourceName(source));
    if (!select.Next())
        return std::nullopt;
    return ReadAction(select);
}

// Rows come in the order StartFile added them, unfinished ones included, so a caller must look at
// Done. The indexes below follow the SELECT's column order.
std::vector<TJournalFile> TActionJournal::Files(int64_t action) const
{
    std::vector<TJournalFile> files;
    TSqlStatement select(database.Handle(),
                         "SELECT id, done, sidecar, path, target, trash_info, size, modified_ns, device, inode, "
                         "group_number, width, height, similarity_bits, file_time, write_time, creation_time, "
                         "access_time, undo_outcome FROM journal_files WHERE action_id = ? ORDER BY id");
    select.Bind(1, action);
    while (select.Next()) {
        TJournalFile file;
        file.Id = select.Int64(0);
        file.Done = select.Int64(1) != 0;
        file.Sidecar = select.Int64(2) != 0;
        file.Path = select.Text(3);
        file.Target = select.Text(4);
        file.TrashInfo = select.Text(5);
        file.Size = select.Int64(6);
        file.ModifiedNs = select.Int64(7);
        file.Device = select.Int64(8);
        file.Inode = select.Int64(9);
        file.GroupNumber = int32_t(select.Int64(10));
        file.Width = int32_t(select.Int64(11));
        file.Height = int32_t(select.Int64(12));
        // Undoes the bit_cast of StartFile; a numeric conversion would give a wrong value.
        file.Similarity = std::bit_cast<float>(uint32_t(select.Int64(13)));
        file.FileTime = select.Int64(14);
        file.WriteTime = select.Int64(15);
        file.CreationTime = select.Int64(16);
        file.AccessTime = select.Int64(17);
        file.UndoOutcome = select.Text(18);
        files.push_back(file);
    }
    return files;
}

void TActionJournal::SetUndoOutcome(int64_t file, const QString& outcome)
{
    TSqlStatement(database.Handle(), "UPDATE journal_files SET undo_outcome = ? WHERE id = ?").Bind(1, outcome).Bind(2, file).Run();
}

// Once the time is set, LastUndoable passes this action over and finds the next older one of the
// same source.
void TActionJournal::MarkUndone(int64_t action)
{
    TSqlStatement(database.Handle(), "UPDATE journal_actions SET undone = ? WHERE id = ?").Bind(1, Now()).Bind(2, action).Run();
}
