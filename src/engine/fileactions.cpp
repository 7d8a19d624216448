/*
 * Trashes, deletes, moves or copies images of a scan and then brings the finder's groups and image
 * list into line. Run calls Act, which sends each image through ActOn and stores one result per
 * image, and then Finish. ActOn checks the file against the scan, refuses to remove the last copy
 * of a group, acts, and lets the sidecars follow. It records removed images and their folders,
 * which IsLastCopy consults during the run and Finish uses afterwards. Groups must not change
 * between construction and Finish, since raw pointers to them are kept. A dry run takes the same
 * path but leaves disk and finder alone.
 */
#include "engine/fileactions.h"

#include "base/fileid.h"
#include "base/filetime.h"
#include "base/pathutils.h"
#include "base/trash.h"
#include "base/uniquename.h"
#include "engine/dfinder.h"
#include "engine/getfileparams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Beyond this many taken names something else is wrong; give up rather than loop.
constexpr int MaxNameAttempts = 100000;
// One mebibyte for each read.
constexpr size_t CopyBufferSize = 1 << 20;

// The result owns the bytes. Callers use constData() inside the same expression, because the
// pointer dies with the temporary.
QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Takes the error number as an argument, so a caller can save errno before clean-up calls
// overwrite it.
QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool Exists(const QString& path)
{
    struct stat status;
    // Looks at the name itself and not at what a link leads to, so a dangling symbolic link still
    // counts as a taken name.
    return ::lstat(Encoded(path).constData(), &status) == 0;
}

// A project keeps one time per image: for an EXIF-date scan the EXIF date, not the write time. Such a record
// still knows its file by the size and that date.
bool HoldsTheExifDate(const TDImage& image)
{
    // The two plain comparisons come first, so the EXIF date is looked up only for a record that
    // can hold one.
    return image.WriteTime == image.FileTime && image.WriteTime != 0 &&
           TGetFileParams::ExifDateFileTime(image.FullName()) == image.WriteTime;
}

// Whether the name still leads to the regular file the scan saw: same size and modification time. A symbolic
// link is not taken for the file it points to.
bool IsFileTheScanSaw(const TDImage& image, QString& why)
{
    struct stat status;
    // The reason is filled in only when the answer is false; ActOn passes it on as the message of
    // the skipped result.
    if (::lstat(Encoded(image.FullName()).constData(), &status) != 0) {
        why = errno == ENOENT ? QStringLiteral("it is no longer there") : SystemError(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        why = QStringLiteral("it is no longer a regular file");
        return false;
    }
    // The size must match in every case. The EXIF date is asked for only when the modification
    // time differs, so a file that grew from 5000 to 5001 bytes is refused whatever its date says.
    if (int64_t(status.st_size) != image.FileSize ||
        (FileTimeFromTimespec(status.st_mtim) != image.WriteTime && !HoldsTheExifDate(image))) {
        why = QStringLiteral("it was changed after the scan");
        return false;
    }
    return true;
}

bool WriteAll(int descriptor, const char* data, size_t size)
{
    // A write may take less than it was given: of 1000 bytes it may take 600, and the next round
    // offers the remaining 400. An interrupted call is simply repeated.
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, since a write that makes no progress would keep the loop
        // running for ever.
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

bool CopyContents(int from, int to)
{
    // Held on the heap, as a buffer of this size is too large to put on a thread's stack lightly.
    std::vector<char> buffer(CopyBufferSize);
    for (;;) {
        const ssize_t count = ::read(from, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        // Reading nothing means the end of the file; an empty source therefore copies
        // successfully.
        if (count == 0)
            return true;
        if (!WriteAll(to, buffer.data(), size_t(count)))
            return false;
    }
}

// Syncing a file does not by itself make its new name durable, so the folder is synced as well.
// This is best effort: a failure is ignored and does not undo the copy.
void SyncFolder(const QString& folder)
{
    const int descriptor = ::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Copies source to a new file in folder under the first free name from name, never replacing one: the copy
// keeps the permissions and times, its size is checked and it is synced to disk before this returns true.
// status receives the source's state as it was copied.
bool CopyToFreeName(const QString& source, const QString& folder, const QString& name, QString& target,
                    struct stat& status, QString& error)
{
    // O_NOFOLLOW makes the open fail if a symbolic link has taken the source's place. The status
    // is read from the descriptor, so it describes the very file being copied even if the name
    // changes hands meanwhile.
    const int from = ::open(Encoded(source).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (from < 0 || ::fstat(from, &status) != 0) {
        error = SystemError(errno);
        if (from >= 0)
            ::close(from);
        return false;
    }
    int to = -1;
    for (int n = 0; n < MaxNameAttempts && to < 0; ++n) {
        target = folder + NumberedFileName(name, n);
        // O_EXCL tests for the name and creates the file in one step, so a file that another
        // program creates at the same moment is not overwritten. A taken name leads to the next
        // number; any other error ends the search.
        to = ::open(Encoded(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777);
        if (to < 0 && errno != EEXIST)
            break;
    }
    if (to < 0) {
        error = SystemError(errno);
        ::close(from);
        return false;
    }
    struct stat copied;
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    bool ok = CopyContents(from, to) && ::fstat(to, &copied) == 0;
    // The size was taken when the source was opened, so a source that grew or shrank during the
    // copy is caught here. No system call failed in that case, so errno is set by hand to give the
    // message a reason.
    if (ok && copied.st_size != status.st_size) {
        errno = EIO;
        ok = false;
    }
    // The times are set after the contents, because writing changes the modification time, and the
    // sync comes last so that it covers both.
    ok = ok && ::futimens(to, times) == 0 && ::fsync(to) == 0;
    // Saved at once, since close and unlink may change errno.
    const int copyError = errno;
    ::close(to);
    ::close(from);
    if (!ok) {
        ::unlink(Encoded(target).constData());
        error = SystemError(copyError);
        return false;
    }
    SyncFolder(folder);
    return true;
}

QString Verb(TFileAction action, bool dryRun)
{
    static const char* const done[] = {"trashed", "deleted", "moved", "copied"};
    static const char* const planned[] = {"would trash", "would delete", "would move", "would copy"};
    // The words stand in the numeric order of TFileAction. A new action needs a word at its place
    // in both arrays, or the index runs past the end.
    return QString::fromLatin1((dryRun ? planned : done)[int(action)]);
}

} // namespace

QString TFileActionResult::Text(TFileAction action, bool dryRun) const
{
    // A finished action reads like "moved: /a/x.jpg -> /b/x.jpg (sidecar x.xmp -> /b/x.xmp)"; the
    // target and the bracketed part appear only when they are set.
    switch (Outcome) {
    case Skipped: return QStringLiteral("skipped: %1: %2").arg(Path, Message);
    case Failed: return QStringLiteral("failed: %1: %2").arg(Path, Message);
    case Done: break;
    }
    QString line = Verb(action, dryRun) + QStringLiteral(": ") + Path;
    if (!Target.isEmpty())
        line += QStringLiteral(" -> ") + Target;
    if (!Message.isEmpty())
        line += QStringLiteral(" (") + Message + QLatin1Char(')');
    return line;
}

TFileActions::TFileActions(TDFinder& finder, TFileActionOptions options) : finder(finder), options(std::move(options))
{
    // The parameter hides the member of the same name and has been moved from, so the member is
    // reached through this. The trailing delimiter lets later code append names directly; an empty
    // destination stays empty because ActOn tests for that.
    if (!this->options.Destination.isEmpty())
        this->options.Destination = WithTrailingDelimiter(QDir::cleanPath(this->options.Destination));
    // An image can be a member of several groups, so each one maps to a list.
    for (const auto& group : finder.Groups) {
        for (TDImage* image : group->Members)
            groupsOf[image].push_back(group.get());
    }
    // Lets HandleSidecars leave alone a file that is itself a scanned image.
    for (const auto& image : finder.Images)
        imageFiles.insert(image->FullName());
}

std::vector<TDImage*> TFileActions::CheckedImages(const TDFinder& finder)
{
    std::vector<TDImage*> images;
    std::unordered_set<const TDImage*> seen;
    for (const auto& group : finder.Groups) {
        for (TDImage* image : group->Members) {
            // The set keeps an image that sits in several groups from being listed twice; the
            // order is that of its first appearance.
            if (image->CheckState != 0 && seen.insert(image).second)
                images.push_back(image);
        }
    }
    return images;
}

bool TFileActions::TouchesWholeGroup(const TDFinder& finder, const std::vector<TDImage*>& images)
{
    const std::unordered_set<const TDImage*> chosen(images.begin(), images.end());
    // An empty group is left out explicitly, because all_of is true for an empty range and would
    // report it as wholly chosen.
    return std::any_of(finder.Groups.begin(), finder.Groups.end(), [&chosen](const auto& group) {
        return !group->Members.empty() && std::all_of(group->Members.begin(), group->Members.end(),
                                                      [&chosen](TDImage* image) { return chosen.count(image) > 0; });
    });
}

void TFileActions::Run(const std::vector<TDImage*>& images, const std::atomic<bool>* stop,
                       const std::function<void(const TFileActionResult&)>& onResult)
{
    Act(images, stop, onResult);
    Finish();
}

void TFileActions::Act(const std::vector<TDImage*>& images, const std::atomic<bool>* stop,
                       const std::function<void(const TFileActionResult&)>& onResult)
{
    for (TDImage* image : images) {
        // The flag is read between images, so an action under way is finished first. A flag raised
        // after the last image does not mark the run as stopped.
        if (stop && stop->load()) {
            stopped = true;
            break;
        }
        results.push_back(ActOn(*image));
        if (onResult)
            onResult(results.back());
    }
}

void TFileActions::Finish()
{
    // A dry run must leave the groups and images as they are, since nothing has happened to the
    // files.
    if (options.DryRun)
        return;
    if (options.DeleteEmptyFolders)
        RemoveEmptyFolders();
    RemoveActedImages();
}

int TFileActions::DoneCount() const
{
    return int(std::count_if(results.begin(), results.end(),
                             [](const TFileActionResult& result) { return result.Outcome == TFileActionResult::Done; }));
}

int TFileActions::ProblemCount() const
{
    // Skipped and failed results are counted together.
    return int(results.size()) - DoneCount();
}

TFileActionResult TFileActions::ActOn(TDImage& image)
{
    TFileActionResult result;
    result.Path = image.FullName();
    const bool removes = options.Action != TFileAction::Copy;
    // Checked for each image just before its turn, as the files may have changed since the scan or
    // during this run.
    if (!IsFileTheScanSaw(image, result.Message)) {
        result.Outcome = TFileActionResult::Skipped;
        return result;
    }
    // Copying leaves the original in place, so only the removing actions need this check.
    if (removes && !options.WholeGroupConfirmed && IsLastCopy(image)) {
        result.Outcome = TFileActionResult::Skipped;
        result.Message = QStringLiteral("it is the last remaining file of its group");
        return result;
    }
    QString error;
    bool ok = true;
    switch (options.Action) {
    case TFileAction::Trash:
        ok = options.DryRun || TTrash::MoveToTrash(result.Path, error, &result.Target);
        break;
    case TFileAction::Delete:
        ok = options.DryRun || ::unlink(Encoded(result.Path).constData()) == 0;
        if (!ok)
            error = SystemError(errno);
        break;
    case TFileAction::Move:
    case TFileAction::Copy:
        if (options.Destination.isEmpty() || !QDir::isAbsolutePath(options.Destination)) {
            ok = false;
            error = QStringLiteral("no destination folder");
            break;
        }
        // The file itself holds its name in that folder, so a move would only give it another one.
        // A copy into the same folder is allowed and takes the next free name.
        if (options.Action == TFileAction::Move && PathsEqual(TargetFolder(image), image.Path)) {
            result.Outcome = TFileActionResult::Skipped;
            result.Message = QStringLiteral("it is in the destination folder already");
            return result;
        }
        ok = PlaceFile(result.Path, TargetFolder(image), image.FileName, removes, result.Target, error);
        break;
    }
    if (!ok) {
        result.Outcome = TFileActionResult::Failed;
        result.Message = error;
        return result;
    }
    // A sidecar that fails turns the result into a failure, but the image itself has been dealt
    // with and is still recorded below.
    if (!options.SidecarExts.isEmpty())
        HandleSidecars(image, result.Target, result);
    // Recorded in a dry run too, so the preview protects the last copy as the real run does: of a
    // group of two chosen files, the first is taken and the second skipped.
    if (removes) {
        acted.insert(&image);
        actedInOrder.push_back(&image);
        emptiedFolders.push_back(image.Path);
    }
    return result;
}

// True when no other member of the image's groups still holds a copy: every other member was acted on in this
// run, is gone or changed, or is only another name (link) of this very file.
bool TFileActions::IsLastCopy(const TDImage& image) const
{
    const auto groups = groupsOf.find(&image);
    // An image in no group has no known duplicate, so it counts as a last copy.
    if (groups == groupsOf.end())
        return true;
    const std::optional<TFileId> self = RegularFileId(image.FullName());
    for (const TDGroup* group : groups->second) {
        bool hasOtherCopy = false;
        for (const TDImage* member : group->Members) {
            if (member == &image || acted.count(member) > 0)
                continue;
            const std::optional<TFileId> id = RegularFileId(member->FullName());
            // Hard links share one file id, so another name of this file does not count as a copy.
            // The size test leaves out members whose length has changed since the scan.
            if (id && id != self && FileSize64(member->FullName()) == member->FileSize) {
                hasOtherCopy = true;
                break;
            }
        }
        // One group without another copy is enough, even if the image has duplicates in its other
        // groups.
        if (!hasOtherCopy)
            return true;
    }
    return false;
}

// The innermost scan folder that holds the folder: with nested scan folders, the inner one is a scan folder
// too and must never be removed as emptied.
const QString* TFileActions::ScanFolderOf(const QString& folder) const
{
    const QString* innermost = nullptr;
    for (const TScanFolder& scanFolder : finder.Folders) {
        for (const QString* path : {&scanFolder.Path, &scanFolder.WalkedPath}) {
            // Of all the matches the longest path wins: with /p/ and /p/sub/ both scanned,
            // /p/sub/x/ belongs to /p/sub/. The result points into finder.Folders and is null when
            // no scan folder matches.
            if (!path->isEmpty() && PathStartsWith(folder, *path) && (!innermost || path->size() > innermost->size()))
                innermost = path;
        }
    }
    return innermost;
}

QString TFileActions::TargetFolder(const TDImage& image) const
{
    if (!options.KeepFolderStructure)
        return options.Destination;
    const QString* scanFolder = ScanFolderOf(image.Path);
    // The part below the scan folder is kept: /photos/2009/may/ scanned from /photos/ goes to
    // /out/2009/may/. Without a scan folder only the leading slash is cut, which gives
    // /out/photos/2009/may/.
    return options.Destination + image.Path.mid(scanFolder ? scanFolder->size() : 1);
}

// Moves (renaming where it can, else copying and then removing the original) or copies source into folder
// under the first free name from name.
bool TFileActions::PlaceFile(const QString& source, const QString& folder, const QString& name, bool move,
                             QString& target, QString& error)
{
    // The preview only works out a target name; it creates neither folder nor file.
    if (options.DryRun) {
        for (int n = 0; n < MaxNameAttempts; ++n) {
            target = folder + NumberedFileName(name, n);
            if (!Exists(target))
                break;
        }
        return true;
    }
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    if (move) {
        for (int n = 0; n < MaxNameAttempts; ++n) {
            target = folder + NumberedFileName(name, n);
            // RENAME_NOREPLACE refuses a taken name within the rename itself, so no separate test
            // can be overtaken by another program.
            if (::renameat2(AT_FDCWD, Encoded(source).constData(), AT_FDCWD, Encoded(target).constData(),
                            RENAME_NOREPLACE) == 0)
                return true;
            if (errno == EEXIST)
                continue;
            // EXDEV means the target is on another file system, and EINVAL can mean that the file
            // system does not support the flag. Both fall through to copying; other errors end the
            // move.
            if (errno != EXDEV && errno != EINVAL) {
                error = SystemError(errno);
                return false;
            }
            break;
        }
    }
    struct stat copied;
    if (!CopyToFreeName(source, folder, name, target, copied, error))
        return false;
    if (!move)
        return true;
    // The original goes only when it is still what was copied.
    struct stat original;
    // Device and inode show that the name still leads to the file that was copied; size and
    // modification time, down to the nanosecond, show that it was not rewritten since.
    const bool unchanged = ::lstat(Encoded(source).constData(), &original) == 0 && original.st_ino == copied.st_ino &&
                           original.st_dev == copied.st_dev && original.st_size == copied.st_size &&
                           original.st_mtim.tv_sec == copied.st_mtim.tv_sec &&
                           original.st_mtim.tv_nsec == copied.st_mtim.tv_nsec;
    const bool removed = unchanged && ::unlink(Encoded(source).constData()) == 0;
    if (!removed) {
        // The reason is read before the copy is unlinked, which could change errno. The copy is
        // taken away so that a failed move does not leave a duplicate behind.
        const QString why = unchanged ? SystemError(errno) : QStringLiteral("it changed while being copied");
        ::unlink(Encoded(target).constData());
        error = QStringLiteral("the original could not be removed after copying (%1); the copy was removed").arg(why);
        return false;
    }
    return true;
}

// Sidecars take the image's new name with their own extension; they follow only an image that was acted on.
// An extension is looked for as typed, in lower case and in upper case.
void TFileActions::HandleSidecars(const TDImage& image, const QString& target, TFileActionResult& result)
{
    // Only the last extension is cut, so "a.b.jpg" has the stem "a.b" and its sidecar is
    // "a.b.xmp".
    const QString stem = QFileInfo(image.FileName).completeBaseName();
    QStringList candidates;
    for (const QString& ext : options.SidecarExts) {
        for (const QString& form : {ext, ext.toLower(), ext.toUpper()}) {
            const QString name = stem + QLatin1Char('.') + form;
            // The three forms often coincide, hence the test for names already listed. The image
            // itself and other scanned images are not sidecars, and the disk is asked last.
            if (name != image.FileName && !candidates.contains(name) && !imageFiles.contains(image.Path + name) &&
                Exists(image.Path + name))
                candidates << name;
        }
    }
    QStringList notes;
    for (const QString& name : candidates) {
        // Taken from the name that was found, so the sidecar keeps the case of its extension.
        const QString ext = name.mid(stem.size() + 1);
        const QString path = image.Path + name;
        QString error;
        QString placed;
        bool ok = true;
        if (options.DryRun) {
            // The target is empty when trashing or deleting in a dry run, so only the sidecar's
            // name is reported then.
            placed = target.isEmpty() ? QString() : QFileInfo(target).path() + QLatin1Char('/') +
                                                         QFileInfo(target).completeBaseName() + QLatin1Char('.') + ext;
        } else if (options.Action == TFileAction::Trash) {
            ok = TTrash::MoveToTrash(path, error, &placed);
        } else if (options.Action == TFileAction::Delete) {
            ok = ::unlink(Encoded(path).constData()) == 0;
            if (!ok)
                error = SystemError(errno);
        } else {
            const QFileInfo targetInfo(target);
            // Uses the base name the image ended up with, so the pair still matches when the image
            // was given a numbered name.
            ok = PlaceFile(path, WithTrailingDelimiter(targetInfo.path()),
                           targetInfo.completeBaseName() + QLatin1Char('.') + ext,
                           options.Action == TFileAction::Move, placed, error);
        }
        notes << (ok ? QStringLiteral("sidecar %1%2").arg(name, placed.isEmpty() ? QString() : QStringLiteral(" -> ") + placed)
                     : QStringLiteral("sidecar %1 failed: %2").arg(name, error));
        // The loop goes on, so one failing sidecar does not hold back the others.
        if (!ok)
            result.Outcome = TFileActionResult::Failed;
    }
    if (!notes.isEmpty())
        result.Message = notes.join(QStringLiteral("; "));
}

// Removes each folder left empty by this run, climbing towards its scan folder but never removing one; a
// folder with anything left in it (hidden files too) stays, as rmdir refuses it.
void TFileActions::RemoveEmptyFolders()
{
    // Sorted first because unique drops only neighbouring duplicates, and each acted image added
    // its folder.
    std::sort(emptiedFolders.begin(), emptiedFolders.end());
    emptiedFolders.erase(std::unique(emptiedFolders.begin(), emptiedFolders.end()), emptiedFolders.end());
    // Deepest first, so a parent is tried after its emptied children.
    std::sort(emptiedFolders.begin(), emptiedFolders.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString folder : emptiedFolders) {
        const QString* scanFolder = ScanFolderOf(folder);
        // Climbs from /p/a/b/ to /p/a/ and stops at the scan folder /p/. A folder outside all scan
        // folders is not touched. One already removed by an earlier climb just makes rmdir fail,
        // which ends its turn.
        while (scanFolder && folder.size() > scanFolder->size() && PathStartsWith(folder, *scanFolder)) {
            if (::rmdir(Encoded(folder).constData()) != 0)
                break;
            folder = ParentFolder(folder);
        }
    }
}

void TFileActions::RemoveActedImages()
{
    for (TDImage* image : actedInOrder) {
        for (TDGroup* group : groupsOf[image])
            group->Remove(image);
        image->Group = nullptr;
    }
    // Done after the loop because groupsOf holds plain pointers to these groups, and the loop
    // follows them. Groups with a single member left are kept.
    finder.Groups.erase(std::remove_if(finder.Groups.begin(), finder.Groups.end(),
                                       [](const auto& group) { return group->Members.empty(); }),
                        finder.Groups.end());
    // The images leave the finder last, since the loop above still writes to them. The records are
    // then cleared so that their pointers are not used again.
    finder.RemoveImages(actedInOrder);
    actedInOrder.clear();
    acted.clear();
}
