/*
 * Moves a file into the trash folder of its own file system, in the freedesktop.org layout: the
 * file goes under "files" and a matching .trashinfo record under "info". MoveToTrash picks the
 * trash folder, claims a free name by creating the record, and only then renames the file into
 * place. After a claim, each path that does not end in success removes the record again, so that
 * no record is left without its file. The overload without a descriptor opens the file's folder
 * and passes it on.
 */
#include "base/trash.h"

#include "base/fileaccess.h"
#include "base/folderhandle.h"
#include "base/trashjournal.h"
#include "base/uniquename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Beyond this many taken names something is wrong with the trash; give up rather than loop.
constexpr int MaxNameAttempts = 100000;

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<dev_t> DeviceOf(const QString& path)
{
    // lstat reports on a symbolic link itself, not on its target, which may be on another device.
    struct stat status;
    if (::lstat(Encoded(path).constData(), &status) != 0)
        return std::nullopt;
    return status.st_dev;
}

// The device of path or, when it does not exist yet, of its nearest existing parent.
dev_t DeviceWhereCreated(QString path)
{
    for (;;) {
        // Any lstat failure moves the search one folder up, so a trash folder not yet created
        // takes the device of the folder it would be made in. The loop ends at a path that is its
        // own parent, with 0 for no device.
        if (const std::optional<dev_t> device = DeviceOf(path))
            return *device;
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return 0;
        path = parent;
    }
}

// The highest folder above and including folder that is still on device: the mount point.
QString TopFolder(QString folder, dev_t device)
{
    while (folder != QLatin1String("/")) {
        const QString parent = QFileInfo(folder).path();
        // With /mnt/usb on a device of its own, a start at /mnt/usb/photos stops at /mnt/usb,
        // because /mnt is on another one. A parent that cannot be examined also ends the climb.
        if (DeviceOf(parent) != device)
            break;
        folder = parent;
    }
    return folder;
}

// Creates folder (mode 0700) when missing; true when it is then a real folder (no symbolic link) of ours.
bool EnsureOwnFolder(const QString& folder)
{
    const QByteArray name = Encoded(folder);
    // An existing name is no error yet: the check below decides whether it is a folder, not a
    // link, and belongs to this user.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status;
    return ::lstat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
}

// $topdir/.Trash/$uid when $topdir/.Trash is a sticky folder and no symbolic link, else $topdir/.Trash-$uid.
QString TopFolderTrash(const QString& topFolder)
{
    // The root becomes an empty prefix, so that the paths below do not start with two slashes.
    const QString base = topFolder == QLatin1String("/") ? QString() : topFolder;
    const QString uid = QString::number(::getuid());
    const QString shared = base + QStringLiteral("/.Trash");
    struct stat status;
    // The sticky bit keeps users from removing or renaming each other's folders in the shared one.
    // For user 1000 the result is .Trash/1000; if that cannot be used, .Trash-1000 is tried, and
    // an empty string means neither works.
    if (::lstat(Encoded(shared).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
        (status.st_mode & S_ISVTX) != 0) {
        const QString own = shared + QLatin1Char('/') + uid;
        if (EnsureOwnFolder(own))
            return own;
    }
    const QString own = base + QStringLiteral("/.Trash-") + uid;
    return EnsureOwnFolder(own) ? own : QString();
}

bool WriteAll(int descriptor, const QByteArray& bytes)
{
    // write may take only part of the bytes, so each round continues after those already written;
    // a call interrupted by a signal is simply repeated.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;
        written += result;
    }
    return true;
}

} // namespace

QString TTrash::HomeTrashFolder()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is ignored in favour of the default below the home
    // folder.
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/Trash"));
}

QByteArray TTrash::TrashInfo(const QString& originalPath, const QDateTime& deletionTime)
{
    // The path's bytes are percent-encoded with "/" kept, so "a b.jpg" is stored as "a%20b.jpg"
    // and a line feed in a name cannot start a new line of the record.
    return QByteArrayLiteral("[Trash Info]\nPath=") + QUrl::toPercentEncoding(Encoded(originalPath), "/") +
           QByteArrayLiteral("\nDeletionDate=") +
           deletionTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + '\n';
}

bool TTrash::MoveToTrash(const QString& path, QString& error, QString* trashedPath, const QDateTime& deletionTime)
{
    const TFolderHandle folder = TFolderHandle::Open(QFileInfo(QFileInfo(path).absoluteFilePath()).path());
    if (!folder.IsOpen()) {
        error = QCoreApplication::translate("TTrash", "Cannot move %1 to the trash: %2").arg(path, SystemError(folder.Error()));
        return false;
    }
    return MoveToTrash(folder.Fd(), path, error, trashedPath, nullptr, deletionTime);
}

bool TTrash::MoveToTrash(int folderFd, const QString& path, QString& error, QString* trashedPath,
                         TTrashJournal* journal, const QDateTime& deletionTime)
{
    const QFileInfo file(path);
    // The file is addressed by its bare name relative to folderFd, which must be the folder of
    // path. Renaming that folder meanwhile does not redirect the move.
    const QByteArray source = Encoded(file.fileName());
    const auto failed = [&path](const QString& reason) {
        return QCoreApplication::translate("TTrash", "Cannot move %1 to the trash: %2").arg(path, reason);
    };
    struct stat sourceStatus;
    // A symbolic link is not followed: the link itself goes to the trash, and its own device
    // counts.
    if (::fstatat(folderFd, source.constData(), &sourceStatus, AT_SYMLINK_NOFOLLOW) != 0) {
        error = failed(SystemError(errno));
        return false;
    }
    const dev_t device = sourceStatus.st_dev;
    // The real folder, so that the top folder and the recorded path are those of the file system itself.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    // Only the folder is resolved; the last part stays as given, so that a link is recorded under
    // its own name rather than its target's.
    const QString original = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + file.fileName();

    const QString homeTrash = HomeTrashFolder();
    QString trash;
    QString recordedPath;
    // The home trash serves only files on its own device, because a rename cannot cross file
    // systems. Its records hold absolute paths.
    if (DeviceWhereCreated(homeTrash) == device) {
        if (QDir().mkpath(QFileInfo(homeTrash).path()) && EnsureOwnFolder(homeTrash))
            trash = homeTrash;
        recordedPath = original;
    } else {
        const QString top = TopFolder(folder, device);
        trash = TopFolderTrash(top);
        // Records here are relative to the top folder, so they hold wherever the device is
        // mounted. With top /mnt/usb (8 characters), /mnt/usb/a/b.jpg is cut at 9 and leaves
        // a/b.jpg.
        recordedPath = top == QLatin1String("/") ? original.mid(1) : original.mid(top.size() + 1);
    }
    // The device is compared again because the trash folder itself may be a mount point.
    if (trash.isEmpty() || DeviceOf(trash) != device || !EnsureOwnFolder(trash + QStringLiteral("/files")) ||
        !EnsureOwnFolder(trash + QStringLiteral("/info"))) {
        error = failed(QCoreApplication::translate("TTrash", "no usable trash folder on its file system"));
        return false;
    }

    const QByteArray info = TrashInfo(recordedPath, deletionTime);
    for (int n = 0; n < MaxNameAttempts; ++n) {
        const QString name = NumberedFileName(file.fileName(), n);
        const QString infoPath = trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo");
        const QString target = trash + QStringLiteral("/files/") + name;
        // Creating the info file exclusively claims the name against other programs trashing at once.
        const int descriptor = ::open(Encoded(infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // A taken name leads to the next number; any other error would repeat for each number, so
        // it ends the attempt.
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0) {
            error = failed(SystemError(errno));
            return false;
        }
        // The journal, when given, learns of the claim before the record is filled and before the
        // file moves.
        if (journal)
            journal->Claimed(infoPath);
        struct stat status;
        // A file can lie under "files" without a record. The claim on its name is then given back
        // and the next number tried.
        if (::lstat(Encoded(target).constData(), &status) == 0) {
            ::close(descriptor);
            ::unlink(Encoded(infoPath).constData());
            continue;
        }
        // The record is flushed to disk before the file moves, so that the original path is stored
        // by the time the file leaves its folder.
        const bool written = WriteAll(descriptor, info) && ::fsync(descriptor) == 0;
        // Saved at once, since close and unlink may change errno.
        const int writeError = errno;
        ::close(descriptor);
        if (!written) {
            ::unlink(Encoded(infoPath).constData());
            error = failed(SystemError(writeError));
            return false;
        }
        const int placed = RenameWithoutReplacing(folderFd, source, AT_FDCWD, Encoded(target));
        // Another program can create the target after the lstat above; the rename then reports
        // EEXIST instead of overwriting it, and the next name is tried.
        if (placed == EEXIST) {
            ::unlink(Encoded(infoPath).constData());
            continue;
        }
        if (placed != 0) {
            const int renameError = placed;
            ::unlink(Encoded(infoPath).constData());
            error = failed(SystemError(renameError));
            return false;
        }
        // Set on success only; after a failure the caller's string is unchanged.
        if (trashedPath)
            *trashedPath = target;
        return true;
    }
    error = failed(QCoreApplication::translate("TTrash", "no free name in the trash"));
    return false;
}

QString TTrash::InfoFileOf(const QString& trashedFile)
{
    const QFileInfo file(trashedFile);
    const QFileInfo filesFolder(file.path());
    // Works on the text alone, without looking at the disk: /t/files/a.jpg gives
    // /t/info/a.jpg.trashinfo. A path whose parent is not named "files", or that ends in a slash,
    // gives an empty string.
    if (filesFolder.fileName() != QLatin1String("files") || file.fileName().isEmpty())
        return QString();
    return filesFolder.path() + QStringLiteral("/info/") + file.fileName() + QStringLiteral(".trashinfo");
}
