#pragma once

#include "engine/fileactions.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class TDImage;
class TSqlStatement;
class TUserDatabase;

// Who started an action: undo takes back the last action of its own front end.
enum class TJournalSource : int { Window = 0, Cli = 1 };

// One file of a journaled action: where it was, where it went, and what the program knew of it, enough to
// check that the file found there later is still the one put there and to show it in the results again.
struct TJournalFile
{
    int64_t Id = 0;
    // Written just before the file is acted on; Done once it is: a run that ended between the two leaves
    // the row pending.
    bool Done = false;
    bool Sidecar = false;
    QString Path;
    QString Target;    // where it went: the trash's file, the moved file or the copy; empty for a deletion
    QString TrashInfo; // the trash's info file for a trashed file
    // The placed file as found right after it was placed.
    int64_t Size = 0;
    int64_t ModifiedNs = 0;
    int64_t Device = 0;
    int64_t Inode = 0;
    // The image record it was (not for a sidecar).
    int32_t GroupNumber = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    float Similarity = 0;
    int64_t FileTime = 0;
    int64_t WriteTime = 0;
    int64_t CreationTime = 0;
    int64_t AccessTime = 0;
    // What undo did with it; empty until then.
    QString UndoOutcome;
};

struct TJournalAction
{
    int64_t Id = 0;
    QDateTime Started; // UTC
    QDateTime Ended;   // invalid when the run ended before it was through
    TFileAction Action = TFileAction::Trash;
    TJournalSource Source = TJournalSource::Window;
    QString Destination;
    QDateTime Undone; // invalid until undone
    int FileCount = 0; // files done
};

// The journal of file actions, in the user's database: one row per action and one per file, each written
// in its own transaction as the work goes (the action before its first file, a file's row before the file is
// touched and completed right after), so a run that ends at any moment leaves a journal that says what
// happened to every file it touched.
class TActionJournal
{
public:
    explicit TActionJournal(TUserDatabase& database);

    bool IsOpen() const { return open; }
    // Why the journal cannot be used, when it is not open, or why the last row could not be written.
    QString Error() const;

    // The new action's id, 0 when it could not be written.
    int64_t StartAction(TFileAction action, TJournalSource source, const QString& destination);
    void EndAction(int64_t action);
    // A file about to be acted on (image, or a sidecar of it at path): the row's id, 0 on failure.
    int64_t StartFile(int64_t action, const TDImage& image, const QString& path, bool sidecar);
    // The file was acted on and is now at target (empty for a deletion); false when the row stays pending.
    bool FileDone(int64_t file, TFileAction action, const QString& target);
    // The file was left where it was: its row goes.
    void FileLeft(int64_t file);

    // Newest first.
    std::vector<TJournalAction> Actions() const;
    // The source's newest trash or move that touched a file and is not undone yet.
    std::optional<TJournalAction> LastUndoable(TJournalSource source) const;
    // In the order they were acted on.
    std::vector<TJournalFile> Files(int64_t action) const;
    void SetUndoOutcome(int64_t file, const QString& outcome);
    void MarkUndone(int64_t action);

    static QString ActionName(TFileAction action);
    static QString SourceName(TJournalSource source);

private:
    // The new row's id from an INSERT ... RETURNING id, or 0 with the error kept.
    int64_t Inserted(TSqlStatement& insert);

    TUserDatabase& database;
    bool open = false;
    QString error;
};
