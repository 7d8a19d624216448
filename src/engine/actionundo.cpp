/*
 * Puts the files of a journaled trash or move back at their old paths and records what became of
 * each. Run walks the journal's rows backwards and hands each to Restore, which checks the placed
 * file, makes its old folder again if needed and renames it without replacing anything. When the
 * two folders lie on different file systems, the rename is refused and the file actions carry out
 * a move in the other direction instead. The results stay in the object, so the counts and
 * ReturnToFinder have something to work on only after Run.
 */
#include "engine/actionundo.h"

#include "base/fileaccess.h"
#include "base/filetime.h"
#include "base/folderhandle.h"
#include "base/trash.h"
#include "engine/dfinder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The grid of the stand-in record for a file moved back across file systems: it is never compared.
constexpr int RecordGrid = 48;

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString FolderOf(const QString& path)
{
    return QFileInfo(path).path();
}

// The folder, made again below its nearest existing parent when it is gone (no link followed in what is
// made).
TFolderHandle OpenOrMakeFolder(const QString& folder)
{
    TFolderHandle handle = TFolderHandle::Open(folder);
    QString existing = folder;
    // Climbs only while the folder is missing; another error, such as denied access, ends the
    // search and goes back to the caller in the handle. For /a/b/c with only /a there, existing
    // ends as /a and SubFolder is given "b/c"; the root has no name before its slash, hence the 1
    // below.
    while (!handle.IsOpen() && handle.Error() == ENOENT && existing != QLatin1String("/")) {
        existing = FolderOf(existing);
        handle = TFolderHandle::Open(existing);
    }
    if (!handle.IsOpen() || existing == folder)
        return handle;
    return handle.SubFolder(folder.mid(existing == QLatin1String("/") ? 1 : existing.size() + 1), true);
}

// Whether the folder still holds, under name, the file the action put there.
bool IsWhatWasPlaced(int folder, const QString& name, const TJournalFile& file, QString& why)
{
    struct stat status;
    // The link itself is examined, not what it points to, so a symbolic link now standing under
    // the name fails the regular file test below.
    if (::fstatat(folder, Encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        why = errno == ENOENT ? QStringLiteral("it is no longer at %1").arg(file.Target)
                              : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const int64_t modified = int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    // Device and inode tell whether it is the same file, size and time whether it was written to
    // since. The time must match to the nanosecond: 5 s and 7 ns compare as 5000000007.
    if (!S_ISREG(status.st_mode) || int64_t(status.st_dev) != file.Device || int64_t(status.st_ino) != file.Inode ||
        int64_t(status.st_size) != file.Size || modified != file.ModifiedNs) {
        why = QStringLiteral("%1 is no longer the file put there").arg(file.Target);
        return false;
    }
    return true;
}

QString RenameProblem(int error)
{
    if (error == EEXIST)
        return QStringLiteral("another file has taken its place");
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file moved to another file system goes back as the move came: copied, checked and synced, and only then
// removed from the destination, by the file actions themselves. They never overwrite either; a name taken in
// the meantime is refused.
void MoveBackAcross(const TJournalFile& file, TActionUndo::TResult& result)
{
    // A finder of its own, holding just this one image and no groups, lets the ordinary move run
    // without touching the finder the user is working with.
    TDFinder placed;
    auto image = std::make_shared<TDImage>(file.Target, RecordGrid, file.Size, 0);
    struct timespec modified = {time_t(file.ModifiedNs / 1000000000), long(file.ModifiedNs % 1000000000)};
    image->WriteTime = FileTimeFromTimespec(modified);
    image->FileId = {uint64_t(file.Device), uint64_t(file.Inode)};
    placed.Images.push_back(image);
    TFileActionOptions options;
    options.Action = TFileAction::Move;
    options.Destination = FolderOf(file.Path);
    options.KeepFolderStructure = false;
    options.WholeGroupConfirmed = true;
    TFileActions move(placed, options);
    move.Act({image.get()});
    const TFileActionResult& moved = move.Results().front();
    // Done alone is not enough: the move may have chosen another name in the folder, and only the
    // exact old path counts as restored.
    if (moved.Outcome == TFileActionResult::Done && moved.Target == file.Path) {
        result.Restored = true;
        return;
    }
    if (moved.Outcome == TFileActionResult::Done) {
        // Someone took the name after it was seen free: the file went back beside it.
        result.Message = QStringLiteral("another file has taken its place; it is at %1").arg(moved.Target);
        return;
    }
    result.Message = moved.Message;
}

} // namespace

QString TActionUndo::TResult::Text() const
{
    return Restored ? QStringLiteral("restored: %1 -> %2").arg(File.Target, File.Path)
                    : QStringLiteral("not restored: %1: %2").arg(File.Path, Message);
}

TActionUndo::TActionUndo(TActionJournal& journal) : journal(journal)
{
}

bool TActionUndo::Run(const TJournalAction& action)
{
    if (!Undoes(action.Action))
        return false;
    std::vector<TJournalFile> files = journal.Files(action.Id);
    std::reverse(files.begin(), files.end());
    for (const TJournalFile& file : files) {
        results.push_back(Restore(file, action.Action));
        const TResult& result = results.back();
        // Written after each file, so an undo that ends midway leaves the outcomes of the files it
        // had already handled.
        journal.SetUndoOutcome(file.Id, result.Restored ? QStringLiteral("restored") : result.Message);
    }
    // Refused files do not keep the action open: once marked, it is no longer what LastUndoable
    // returns, and the next undo reaches the action before it.
    journal.MarkUndone(action.Id);
    return true;
}

TActionUndo::TResult TActionUndo::Restore(const TJournalFile& file, TFileAction action) const
{
    TResult result;
    result.File = file;
    if (!file.Done) {
        result.Message = QStringLiteral("the program ended while acting on it; it is at its place or in the %1")
                             .arg(action == TFileAction::Trash ? QStringLiteral("trash") : QStringLiteral("destination"));
        return result;
    }
    // The check and the rename both go through this open handle, so they act in the same folder
    // even if its path is renamed or replaced between them.
    const TFolderHandle from = TFolderHandle::Open(FolderOf(file.Target));
    const QString name = QFileInfo(file.Target).fileName();
    if (!from.IsOpen()) {
        result.Message = QStringLiteral("it is no longer at %1").arg(file.Target);
        return result;
    }
    if (!IsWhatWasPlaced(from.Fd(), name, file, result.Message))
        return result;
    // Opened only once the file has passed its check, so a file refused above leaves no newly made
    // folders behind.
    const TFolderHandle to = OpenOrMakeFolder(FolderOf(file.Path));
    if (!to.IsOpen()) {
        result.Message = QStringLiteral("its folder cannot be made again: %1").arg(QString::fromLocal8Bit(std::strerror(to.Error())));
        return result;
    }
    const int renamed = RenameWithoutReplacing(from.Fd(), Encoded(name), to.Fd(), Encoded(QFileInfo(file.Path).fileName()));
    if (renamed == EXDEV) {
        // The move across file systems may settle for a name beside a taken one, so a taken name
        // is refused here first; MoveBackAcross still handles one taken after this look.
        struct stat status;
        if (::fstatat(to.Fd(), Encoded(QFileInfo(file.Path).fileName()).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            result.Message = RenameProblem(EEXIST);
        else
            MoveBackAcross(file, result);
        return result;
    }
    if (renamed != 0) {
        result.Message = RenameProblem(renamed);
        return result;
    }
    SyncFolder(to.Fd());
    // The info file of the very file put back, whatever else the row may name.
    const QString info = action == TFileAction::Trash ? TTrash::InfoFileOf(file.Target) : QString();
    // Empty for a move, which has no info file. The result of unlink is not looked at: the picture
    // is already back, so the row counts as restored either way.
    if (!info.isEmpty())
        ::unlink(Encoded(info).constData());
    result.Restored = true;
    return result;
}

int TActionUndo::RestoredCount() const
{
    return int(std::count_if(results.begin(), results.end(), [](const TResult& result) { return result.Restored; }));
}

int TActionUndo::RefusedCount() const
{
    // Everything not restored counts as refused, rows left pending by an ended run included.
    return int(results.size()) - RestoredCount();
}

void TActionUndo::ReturnToFinder(TDFinder& finder, int resampleSize) const
{
    // The journal walks backwards; the rows come back in the order they had.
    for (auto result = results.rbegin(); result != results.rend(); ++result) {
        const TJournalFile& file = result->File;
        if (!result->Restored || file.Sidecar)
            continue;
        auto group = std::find_if(finder.Groups.begin(), finder.Groups.end(),
                                  [&file](const auto& g) { return g->GroupNumber == file.GroupNumber; });
        if (group == finder.Groups.end()) {
            finder.Groups.push_back(std::make_unique<TDGroup>());
            finder.Groups.back()->GroupNumber = file.GroupNumber;
            // Adding to the vector can move its storage, which makes the old iterator invalid, so
            // it is taken anew.
            group = finder.Groups.end() - 1;
        }
        auto image = std::make_shared<TDImage>(file.Path, resampleSize, file.Size, file.FileTime);
        image->FileSize = file.Size;
        image->FileTime = file.FileTime;
        image->WriteTime = file.WriteTime;
        image->CreationTime = file.CreationTime;
        image->AccessTime = file.AccessTime;
        image->Width = file.Width;
        image->Height = file.Height;
        image->Similarity = file.Similarity;
        image->FileId = {uint64_t(file.Device), uint64_t(file.Inode)};
        image->CheckState = 0;
        image->Group.store(group->get());
        (*group)->Append(image.get());
        // The group holds a plain pointer while this list shares ownership and keeps the image
        // alive. The move comes last because it empties the local pointer that the lines above
        // read.
        finder.Images.push_back(std::move(image));
        finder.Total.fetch_add(1);
    }
}
