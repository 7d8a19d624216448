#include "engine/fileactions.h"

#include "base/fileaccess.h"
#include "base/filetime.h"
#include "base/folderhandle.h"
#include "base/pathutils.h"
#include "base/trash.h"
#include "base/trashjournal.h"
#include "base/uniquename.h"
#include "engine/actionjournal.h"
#include "engine/dfinder.h"
#include "engine/getfileparams.h"
#include "engine/protectedfolders.h"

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

bool Exists(int folder, const QString& name)
{
    struct stat status;
    return ::fstatat(folder, Encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool Unchanged(const struct stat& a, const struct stat& b)
{
    return SameFile(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

QString WhyNotThere(int error)
{
    if (error == ENOENT)
        return QStringLiteral("it is no longer there");
    if (error == ELOOP)
        return QStringLiteral("a folder on its path is a symbolic link now");
    return SystemError(error);
}

// The folder of an image's file. A file whose identity the scan knows is looked for along the path as the
// scan walked it (links the walk followed included): its identity is checked then. Any other is reached only
// through real folders, no link followed on the way.
TFolderHandle FolderOf(const TDImage& image)
{
    return image.FileId.Inode != 0 ? TFolderHandle::Open(image.Path) : TFolderHandle::OpenWithoutLinks(image.Path);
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

// Whether the folder still holds the file the scan saw under the image's name: a regular file of the same
// size and modification time and, when the scan knew it, the same device and inode. A symbolic link is not
// taken for the file it points to. status receives the file's state.
bool IsFileTheScanSaw(const TDImage& image, int folder, struct stat& status, QString& why)
{
    if (::fstatat(folder, Encoded(image.FileName).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        why = WhyNotThere(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        why = QStringLiteral("it is no longer a regular file");
        return false;
    }
    if (image.FileId.Inode != 0 &&
        (uint64_t(status.st_dev) != image.FileId.Device || uint64_t(status.st_ino) != image.FileId.Inode)) {
        why = QStringLiteral("another file has taken its place");
        return false;
    }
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

// A hidden name beside name for a file that is not finished yet; n tells the attempts apart.
QByteArray TemporaryName(const QString& name, int n, const char* kind)
{
    return Encoded(QStringLiteral(".%1.%2-%3.%4").arg(name).arg(::getpid()).arg(n).arg(QLatin1String(kind)));
}

// Reads up to size bytes, fewer only at the end of the file: the count, or -1.
ssize_t ReadFully(int descriptor, char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(descriptor, data + done, size - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        done += size_t(count);
    }
    return ssize_t(done);
}

// Whether two open files, read from their start, hold the same bytes.
bool SameContents(int a, int b)
{
    std::vector<char> first(CopyBufferSize);
    std::vector<char> second(CopyBufferSize);
    for (;;) {
        const ssize_t countA = ReadFully(a, first.data(), first.size());
        const ssize_t countB = ReadFully(b, second.data(), second.size());
        if (countA < 0 || countA != countB || std::memcmp(first.data(), second.data(), size_t(countA)) != 0)
            return false;
        if (countA == 0)
            return true;
    }
}

// Opens a file and the kept file (each by its name in its folder, no link followed) and compares their bytes,
// each checked to be the file of the given state before and after: 0 when they are equal, with keptFile left
// open on the kept file; EBADE when they differ or changed; else the errno.
int OpenEqualFiles(int folder, const QString& name, const struct stat& status, int keptFolder, const QString& keptName,
                   const struct stat& keptStatus, int& keptFile)
{
    const int file = ::openat(folder, Encoded(name).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    keptFile = ::openat(keptFolder, Encoded(keptName).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    int result = file < 0 || keptFile < 0 ? errno : 0;
    struct stat fileBefore, keptBefore, fileAfter, keptAfter;
    if (result == 0 && (::fstat(file, &fileBefore) != 0 || ::fstat(keptFile, &keptBefore) != 0))
        result = errno;
    const bool same = result == 0 && Unchanged(fileBefore, status) && Unchanged(keptBefore, keptStatus) &&
                      SameContents(file, keptFile) && ::fstat(file, &fileAfter) == 0 &&
                      ::fstat(keptFile, &keptAfter) == 0 && Unchanged(fileAfter, fileBefore) &&
                      Unchanged(keptAfter, keptBefore);
    if (result == 0 && !same)
        result = EBADE;
    if (file >= 0)
        ::close(file);
    if (result != 0 && keptFile >= 0) {
        ::close(keptFile);
        keptFile = -1;
    }
    return result;
}

// Makes a link to the open file kept (at keptPath, whose state is keptStatus) in folder under a free temporary
// name: a hard link to that very file, or a symbolic link to its path that is checked to lead to it. 0 or the
// errno; temporaryName receives the name.
int LinkUnderTemporaryName(int kept, const QString& keptPath, const struct stat& keptStatus, bool symbolic,
                           int folder, const QString& name, QByteArray& temporaryName)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(kept);
    for (int n = 0; n < MaxNameAttempts; ++n) {
        temporaryName = TemporaryName(name, n, "link");
        const int made = symbolic ? ::symlinkat(Encoded(keptPath).constData(), folder, temporaryName.constData())
                                  : ::linkat(AT_FDCWD, self.constData(), folder, temporaryName.constData(),
                                             AT_SYMLINK_FOLLOW);
        if (made != 0 && errno == EEXIST)
            continue;
        if (made != 0)
            return errno;
        struct stat linked;
        if (::fstatat(folder, temporaryName.constData(), &linked, 0) != 0 || !SameFile(linked, keptStatus)) {
            ::unlinkat(folder, temporaryName.constData(), 0);
            return ESTALE;
        }
        return 0;
    }
    return EEXIST;
}

// Puts the link (temporaryName) in the place of name, provided name is still the file whose state is expected:
// the two names are exchanged atomically and the file now under the temporary name is checked before it goes.
// Where the file system cannot exchange, the file is checked just before a plain rename. 0 or the errno.
int ReplaceByLink(int folder, const QByteArray& temporaryName, const QByteArray& name, const struct stat& expected)
{
    struct stat status;
    if (::renameat2(folder, temporaryName.constData(), folder, name.constData(), RENAME_EXCHANGE) == 0) {
        if (::fstatat(folder, temporaryName.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !Unchanged(status, expected)) {
            // The file under the temporary name goes only once it is the link again; if the name was taken
            // away meanwhile, the file gets its name back, never lost under a hidden one.
            if (::renameat2(folder, temporaryName.constData(), folder, name.constData(), RENAME_EXCHANGE) == 0)
                ::unlinkat(folder, temporaryName.constData(), 0);
            else if (const int error = RenameWithoutReplacing(folder, temporaryName, folder, name))
                return error;
            return ESTALE;
        }
        return ::unlinkat(folder, temporaryName.constData(), 0) == 0 ? 0 : errno;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        const int error = errno;
        ::unlinkat(folder, temporaryName.constData(), 0);
        return error;
    }
    int error = 0;
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        error = errno;
    else if (!Unchanged(status, expected))
        error = ESTALE;
    else if (::renameat(folder, temporaryName.constData(), folder, name.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlinkat(folder, temporaryName.constData(), 0);
    return error;
}

// A new file for the copy in folder, with no name yet where the file system allows it, so that a copy
// killed midway leaves nothing behind; else under a hidden temporary name. -1 with errno on failure.
int CreateUnnamed(int folder, const QString& name, mode_t mode, QByteArray& temporaryName)
{
    temporaryName.clear();
    const int unnamed = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return unnamed;
    for (int n = 0; n < MaxNameAttempts; ++n) {
        temporaryName = TemporaryName(name, n, "part");
        const int named = ::openat(folder, temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (named >= 0 || errno != EEXIST)
            return named;
    }
    return -1;
}

// Gives the finished copy (descriptor to) the first free name from name in folder, never replacing a file:
// 0, or the errno.
int NameTheCopy(int to, const QByteArray& temporaryName, int folder, const QString& name, QString& chosen)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(to);
    for (int n = 0; n < MaxNameAttempts; ++n) {
        chosen = NumberedFileName(name, n);
        const QByteArray candidate = Encoded(chosen);
        const int result = temporaryName.isEmpty()
                               ? (::linkat(AT_FDCWD, self.constData(), folder, candidate.constData(),
                                           AT_SYMLINK_FOLLOW) == 0 ? 0 : errno)
                               : RenameWithoutReplacing(folder, temporaryName, folder, candidate);
        if (result != EEXIST)
            return result;
    }
    return EEXIST;
}

// Copies the open file from (whose state is status) into folder under the first free name from name, never
// replacing one: the copy is written in full under no name or a temporary one, keeps the permissions and
// times, has its size checked and is synced to disk before it takes its name.
bool CopyIntoFolder(int from, const struct stat& status, int folder, const QString& name, QString& chosen,
                    QString& error)
{
    QByteArray temporaryName;
    const int to = CreateUnnamed(folder, name, status.st_mode & 07777, temporaryName);
    if (to < 0) {
        error = SystemError(errno);
        return false;
    }
    struct stat copied;
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    bool ok = CopyContents(from, to) && ::fstat(to, &copied) == 0;
    if (ok && copied.st_size != status.st_size) {
        errno = EIO;
        ok = false;
    }
    ok = ok && ::futimens(to, times) == 0 && ::fsync(to) == 0;
    int copyError = errno;
    if (ok) {
        copyError = NameTheCopy(to, temporaryName, folder, name, chosen);
        ok = copyError == 0;
    }
    ::close(to);
    if (!ok) {
        if (!temporaryName.isEmpty())
            ::unlinkat(folder, temporaryName.constData(), 0);
        error = SystemError(copyError);
        return false;
    }
    SyncFolder(folder);
    return true;
}

// Creates folder and its missing parents: 0, or the errno of the step that failed.
int MakeFolders(const QString& folder)
{
    QString path;
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        if (::mkdir(Encoded(path).constData(), 0777) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

} // namespace

QString TFileActionResult::Verb(TFileAction action, bool dryRun)
{
    static const char* const done[] = {"trashed", "deleted", "moved", "copied", "linked"};
    static const char* const planned[] = {"would trash", "would delete", "would move", "would copy", "would link"};
    return QString::fromLatin1((dryRun ? planned : done)[int(action)]);
}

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

TFileActions::TFileActions(TDFinder& finder, TFileActionOptions options)
    : finder(finder), options(std::move(options)), protectedFolders(std::make_unique<TProtectedFolders>(finder))
{
    if (!this->options.Destination.isEmpty())
        this->options.Destination = WithTrailingDelimiter(QDir::cleanPath(this->options.Destination));
    for (const auto& group : finder.Groups) {
        for (TDImage* image : group->Members)
            groupsOf[image].push_back(group.get());
    }
    for (const auto& image : finder.Images)
        imageFiles.insert(image->FullName());
}

TFileActions::~TFileActions() = default;
TFileActions::TFileActions(TFileActions&&) noexcept = default;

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
    if (options.Journal && !options.DryRun && !images.empty() && journalAction == 0)
        journalAction = options.Journal->StartAction(options.Action, options.Source, options.Destination);
    for (TDImage* image : images) {
        if (stop && stop->load()) {
            stopped = true;
            break;
        }
        results.push_back(ActOn(*image));
        if (onResult)
            onResult(results.back());
    }
    if (journalAction != 0)
        options.Journal->EndAction(journalAction);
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
    const bool removes = RemovesFile(options.Action);
    const TFolderHandle folder = FolderOf(image);
    struct stat status;
    if (!folder.IsOpen() || !IsFileTheScanSaw(image, folder.Fd(), status, result.Message)) {
        if (!folder.IsOpen())
            result.Message = WhyNotThere(folder.Error());
        result.Outcome = TFileActionResult::Skipped;
        return result;
    }
    if (removes && (finder.IsProtected(image.Path) || protectedFolders->Holds(folder.Fd()))) {
        result.Outcome = TFileActionResult::Skipped;
        result.Message = QStringLiteral("it is in a protected folder");
        return result;
    }
    // A link keeps the picture in place: there is no last copy to lose.
    if (removes && options.Action != TFileAction::Link && !options.WholeGroupConfirmed && IsLastCopy(image, status)) {
        result.Outcome = TFileActionResult::Skipped;
        result.Message = QStringLiteral("it is the last remaining file of its group");
        return result;
    }
    int64_t journalFile = 0;
    if (!JournalStart(image, result.Path, false, journalFile)) {
        result.Outcome = TFileActionResult::Skipped;
        result.Message = JournalProblem();
        return result;
    }
    QString error;
    QString subfolder;
    bool ok = true;
    switch (options.Action) {
    case TFileAction::Trash:
        ok = options.DryRun || TTrash::MoveToTrash(folder.Fd(), result.Path, error, &result.Target, Journal());
        break;
    case TFileAction::Delete:
        ok = options.DryRun || ::unlinkat(folder.Fd(), Encoded(image.FileName).constData(), 0) == 0;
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
        if (!TargetSubfolder(image, subfolder)) {
            ok = false;
            error = QStringLiteral("its folder path leads out of the destination folder");
            break;
        }
        if (options.Action == TFileAction::Move && PathsEqual(options.Destination + subfolder, image.Path)) {
            JournalEnd(journalFile, false, QString());
            result.Outcome = TFileActionResult::Skipped;
            result.Message = QStringLiteral("it is in the destination folder already");
            return result;
        }
        ok = PlaceFile({folder.Fd(), image.FileName, status}, subfolder, image.FileName, removes, result.Target,
                       error);
        break;
    case TFileAction::Link:
        if (!LinkToKept(image, folder.Fd(), status, result)) {
            JournalEnd(journalFile, false, QString());
            return result;
        }
        break;
    }
    const bool recorded = JournalEnd(journalFile, ok, result.Target);
    if (!ok) {
        result.Outcome = TFileActionResult::Failed;
        result.Message = error;
        return result;
    }
    const bool linked = options.Action == TFileAction::Link;
    if (!options.SidecarExts.isEmpty() && !linked)
        HandleSidecars(image, folder.Fd(), subfolder, result);
    if (!recorded) {
        const QString unrecorded = QStringLiteral("the action journal could not record it (%1); undo will not put it back")
                                       .arg(options.Journal->Error());
        result.Message = result.Message.isEmpty() ? unrecorded : result.Message + QStringLiteral("; ") + unrecorded;
    }
    if (removes) {
        acted.insert(&image);
        actedInOrder.push_back(&image);
        if (!linked)
            emptiedFolders.push_back(image.Path);
    }
    return result;
}

// The member of the image's groups that stays unchecked and is still the file the scan saw, another file than
// the image's own (self); for hard links one on the image's file system where there is one. Null when none.
const TDImage* TFileActions::KeptCopyOf(const TDImage& image, const struct stat& self, TFolderHandle& folder,
                                        struct stat& status) const
{
    const TDImage* found = nullptr;
    const auto groups = groupsOf.find(&image);
    if (groups == groupsOf.end())
        return nullptr;
    for (const TDGroup* group : groups->second) {
        for (const TDImage* member : group->Members) {
            if (member == &image || member->CheckState != 0 || acted.count(member) > 0)
                continue;
            TFolderHandle memberFolder = FolderOf(*member);
            struct stat memberStatus;
            QString why;
            if (!memberFolder.IsOpen() || !IsFileTheScanSaw(*member, memberFolder.Fd(), memberStatus, why))
                continue;
            const bool fits = options.SymbolicLinks || memberStatus.st_dev == self.st_dev;
            if (found && !fits)
                continue;
            found = member;
            folder = std::move(memberFolder);
            status = memberStatus;
            if (fits)
                return found;
        }
    }
    return found;
}

// Replaces the image's file (in folder, with the state status) by a link to the file of its group that stays:
// only when both are on one file system (hard links) and hold the same bytes at this moment. Sets the result's
// target, and its outcome and message when it does not link.
bool TFileActions::LinkToKept(const TDImage& image, int folder, const struct stat& status, TFileActionResult& result)
{
    const auto refuse = [&result](TFileActionResult::TOutcome outcome, const QString& why) {
        result.Outcome = outcome;
        result.Message = why;
        return false;
    };
    TFolderHandle keptFolder;
    struct stat keptStatus;
    const TDImage* kept = KeptCopyOf(image, status, keptFolder, keptStatus);
    if (!kept)
        return refuse(TFileActionResult::Skipped, QStringLiteral("no file of its group that stays unchecked is still as the scan saw it"));
    result.Target = kept->FullName();
    if (SameFile(keptStatus, status))
        return refuse(TFileActionResult::Skipped, QStringLiteral("it is that file already"));
    if (!options.SymbolicLinks && keptStatus.st_dev != status.st_dev)
        return refuse(TFileActionResult::Skipped, QStringLiteral("it is on another file system than %1").arg(result.Target));
    int keptFile = -1;
    const int compared = OpenEqualFiles(folder, image.FileName, status, keptFolder.Fd(), kept->FileName, keptStatus,
                                        keptFile);
    int error = compared;
    if (compared == 0 && !options.DryRun) {
        QByteArray temporaryName;
        error = LinkUnderTemporaryName(keptFile, result.Target, keptStatus, options.SymbolicLinks, folder,
                                       image.FileName, temporaryName);
        if (error == 0)
            error = ReplaceByLink(folder, temporaryName, Encoded(image.FileName), status);
        if (error == 0)
            SyncFolder(folder);
    }
    if (keptFile >= 0)
        ::close(keptFile);
    if (compared == EBADE)
        return refuse(TFileActionResult::Skipped, QStringLiteral("its bytes are no longer those of %1").arg(result.Target));
    if (error == ESTALE)
        return refuse(TFileActionResult::Skipped, QStringLiteral("it or %1 changed while being linked").arg(result.Target));
    if (error != 0)
        return refuse(TFileActionResult::Failed, SystemError(error));
    return true;
}

// The journal's row for a file is written before the file is touched, so that a run ended midway leaves it.
// False when the run keeps a journal that cannot take the row: the file is then left alone, as one acted on
// without a row could not be put back and the journal would say less than was done.
bool TFileActions::JournalStart(const TDImage& image, const QString& path, bool sidecar, int64_t& file)
{
    file = 0;
    if (!options.Journal || options.DryRun)
        return true;
    if (journalAction != 0)
        file = options.Journal->StartFile(journalAction, image, path, sidecar);
    return file != 0;
}

QString TFileActions::JournalProblem() const
{
    return QStringLiteral("the action journal cannot record it (%1), so it was left as it is").arg(options.Journal->Error());
}

// False when the journal could not record that the file was done: its row stays pending.
bool TFileActions::JournalEnd(int64_t file, bool done, const QString& target)
{
    if (file == 0)
        return true;
    if (done)
        return options.Journal->FileDone(file, options.Action, target);
    options.Journal->FileLeft(file);
    return true;
}

TTrashJournal* TFileActions::Journal()
{
    if (!journal)
        journal = std::make_unique<TTrashJournal>();
    return journal.get();
}

// True when no other member of the image's groups still holds a copy: every other member was acted on in this
// run, is gone or no longer the file the scan saw, or is only another name (link) of this very file (self).
bool TFileActions::IsLastCopy(const TDImage& image, const struct stat& self) const
{
    const auto groups = groupsOf.find(&image);
    if (groups == groupsOf.end())
        return true;
    for (const TDGroup* group : groups->second) {
        const bool hasOtherCopy = std::any_of(group->Members.begin(), group->Members.end(), [&](const TDImage* member) {
            if (member == &image || acted.count(member) > 0)
                return false;
            const TFolderHandle folder = FolderOf(*member);
            struct stat status;
            QString why;
            return folder.IsOpen() && IsFileTheScanSaw(*member, folder.Fd(), status, why) && !SameFile(status, self);
        });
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

// The folder below the destination that the image goes to (empty, or ending in "/"); false when its names
// would lead out of the destination ("..").
bool TFileActions::TargetSubfolder(const TDImage& image, QString& subfolder) const
{
    subfolder.clear();
    if (!options.KeepFolderStructure)
        return true;
    const QString* scanFolder = ScanFolderOf(image.Path);
    for (const QString& part : image.Path.mid(scanFolder ? scanFolder->size() : 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
        if (part != QLatin1String("."))
            subfolder += part + QLatin1Char('/');
    }
    return true;
}

// The destination's subfolder, created when missing: the destination the ordinary way (the user chose it,
// links and all), the folders below it without following a link. Closed, with error set, when that fails.
TFolderHandle TFileActions::OpenTargetFolder(const QString& subfolder, QString& error)
{
    if (!destination.IsOpen()) {
        destination = TFolderHandle::Open(options.Destination);
        if (!destination.IsOpen() && destination.Error() == ENOENT) {
            if (const int made = MakeFolders(options.Destination)) {
                error = QStringLiteral("cannot create the folder %1: %2").arg(options.Destination, SystemError(made));
                return {};
            }
            destination = TFolderHandle::Open(options.Destination);
        }
        if (!destination.IsOpen()) {
            error = QStringLiteral("cannot create the folder %1: %2")
                        .arg(options.Destination, SystemError(destination.Error()));
            return {};
        }
    }
    TFolderHandle folder = destination.SubFolder(subfolder, true);
    if (!folder.IsOpen())
        error = QStringLiteral("cannot create the folder %1: %2")
                    .arg(options.Destination + subfolder, SystemError(folder.Error()));
    return folder;
}

// Moves (renaming where it can, else copying and then removing the original) or copies the source file into
// the destination's subfolder under the first free name from name.
bool TFileActions::PlaceFile(const TSourceFile& source, const QString& subfolder, const QString& name, bool move,
                             QString& target, QString& error)
{
    const QString folderPath = options.Destination + subfolder;
    if (options.DryRun) {
        for (int n = 0; n < MaxNameAttempts; ++n) {
            target = folderPath + NumberedFileName(name, n);
            if (!Exists(target))
                break;
        }
        return true;
    }
    const TFolderHandle folder = OpenTargetFolder(subfolder, error);
    if (!folder.IsOpen())
        return false;
    const QByteArray sourceName = Encoded(source.Name);
    if (move) {
        for (int n = 0; n < MaxNameAttempts; ++n) {
            const QString chosen = NumberedFileName(name, n);
            target = folderPath + chosen;
            if (::renameat2(source.Folder, sourceName.constData(), folder.Fd(), Encoded(chosen).constData(),
                            RENAME_NOREPLACE) == 0)
                return true;
            if (errno == EEXIST)
                continue;
            if (errno != EXDEV && errno != EINVAL) {
                error = SystemError(errno);
                return false;
            }
            break;
        }
    }
    const int from = ::openat(source.Folder, sourceName.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat copied;
    if (from < 0 || ::fstat(from, &copied) != 0 || !Unchanged(copied, source.Status)) {
        error = from < 0 ? SystemError(errno) : QStringLiteral("it changed before it could be copied");
        if (from >= 0)
            ::close(from);
        return false;
    }
    QString chosen;
    const bool copiedOk = CopyIntoFolder(from, copied, folder.Fd(), name, chosen, error);
    ::close(from);
    if (!copiedOk)
        return false;
    target = folderPath + chosen;
    if (!move)
        return true;
    // The original goes only when it is still what was copied.
    struct stat original;
    const bool unchanged = ::fstatat(source.Folder, sourceName.constData(), &original, AT_SYMLINK_NOFOLLOW) == 0 &&
                           Unchanged(original, copied);
    const bool removed = unchanged && ::unlinkat(source.Folder, sourceName.constData(), 0) == 0;
    if (!removed) {
        const QString why = unchanged ? SystemError(errno) : QStringLiteral("it changed while being copied");
        ::unlinkat(folder.Fd(), Encoded(chosen).constData(), 0);
        error = QStringLiteral("the original could not be removed after copying (%1); the copy was removed").arg(why);
        return false;
    }
    return true;
}

// Sidecars take the image's new name with their own extension; they follow only an image that was acted on,
// and are found and handled through the image's folder. An extension is looked for as typed, in lower case
// and in upper case.
void TFileActions::HandleSidecars(const TDImage& image, int folder, const QString& subfolder,
                                  TFileActionResult& result)
{
    const QString stem = QFileInfo(image.FileName).completeBaseName();
    QStringList candidates;
    for (const QString& ext : options.SidecarExts) {
        for (const QString& form : {ext, ext.toLower(), ext.toUpper()}) {
            const QString name = stem + QLatin1Char('.') + form;
            if (name != image.FileName && !candidates.contains(name) && !imageFiles.contains(image.Path + name) &&
                Exists(folder, name))
                candidates << name;
        }
    }
    const QString targetStem = QFileInfo(result.Target).completeBaseName();
    QStringList notes;
    for (const QString& name : candidates) {
        const QString ext = name.mid(stem.size() + 1);
        const QString path = image.Path + name;
        const QString placedName = targetStem + QLatin1Char('.') + ext;
        QString error;
        QString placed;
        int64_t journalFile = 0;
        bool ok = JournalStart(image, path, true, journalFile);
        if (!ok) {
            error = JournalProblem();
        } else if (options.DryRun) {
            placed = result.Target.isEmpty() ? QString() : QFileInfo(result.Target).path() + QLatin1Char('/') + placedName;
        } else if (options.Action == TFileAction::Trash) {
            ok = TTrash::MoveToTrash(folder, path, error, &placed, Journal());
        } else if (options.Action == TFileAction::Delete) {
            ok = ::unlinkat(folder, Encoded(name).constData(), 0) == 0;
            if (!ok)
                error = SystemError(errno);
        } else {
            struct stat status;
            ok = ::fstatat(folder, Encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
            if (!ok)
                error = SystemError(errno);
            ok = ok && PlaceFile({folder, name, status}, subfolder, placedName, options.Action == TFileAction::Move,
                                 placed, error);
        }
        JournalEnd(journalFile, ok, placed);
        notes << (ok ? QStringLiteral("sidecar %1%2").arg(name, placed.isEmpty() ? QString() : QStringLiteral(" -> ") + placed)
                     : QStringLiteral("sidecar %1 failed: %2").arg(name, error));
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
