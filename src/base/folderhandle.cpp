/*
 * Walks a path one component at a time, holding each folder's descriptor while the next is opened
 * relative to it. OpenWithoutLinks opens "/" and hands the rest to SubFolder, which has Walk call
 * OpenStep for each component. A failure comes back as a closed handle carrying the errno, and
 * SubFolder on such a handle passes that errno on.
 */
#include "base/folderhandle.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The next folder below from, no link followed: -1 with errno set (ELOOP for a link).
int OpenStep(int from, const QByteArray& name, bool create)
{
    int next = ::openat(from, name.constData(), FolderFlags | O_NOFOLLOW);
    // EEXIST counts as success because another process may have made the folder since the first
    // openat; the second openat still refuses a link or a file.
    if (next < 0 && errno == ENOENT && create && (::mkdirat(from, name.constData(), 0777) == 0 || errno == EEXIST))
        next = ::openat(from, name.constData(), FolderFlags | O_NOFOLLOW);
    if (next < 0 && errno == ENOTDIR) {
        // O_NOFOLLOW with O_DIRECTORY reports a link as "not a folder"; say what it is.
        struct stat status;
        if (::fstatat(from, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
            errno = ELOOP;
        else
            errno = ENOTDIR;
    }
    return next;
}

} // namespace

TFolderHandle::~TFolderHandle()
{
    if (fd >= 0)
        ::close(fd);
}

TFolderHandle::TFolderHandle(TFolderHandle&& other) noexcept
    : fd(std::exchange(other.fd, -1)), error(other.error)
{
}

TFolderHandle& TFolderHandle::operator=(TFolderHandle&& other) noexcept
{
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        // The source is left at -1, so only one destructor closes the descriptor.
        fd = std::exchange(other.fd, -1);
        error = other.error;
    }
    return *this;
}

TFolderHandle TFolderHandle::Open(const QString& folder)
{
    const int opened = ::open(QFile::encodeName(folder).constData(), FolderFlags);
    return opened >= 0 ? TFolderHandle(opened, 0) : TFolderHandle(-1, errno);
}

TFolderHandle TFolderHandle::OpenWithoutLinks(const QString& folder)
{
    if (!folder.startsWith(QLatin1Char('/')))
        return TFolderHandle(-1, EINVAL);
    const int root = ::open("/", FolderFlags);
    if (root < 0)
        return TFolderHandle(-1, errno);
    // start closes root on return; the result holds its own descriptor.
    TFolderHandle start(root, 0);
    return start.SubFolder(folder.mid(1), false);
}

TFolderHandle TFolderHandle::SubFolder(const QString& relative, bool create) const
{
    if (fd < 0)
        return TFolderHandle(-1, error);
    return Walk(fd, relative, create);
}

TFolderHandle TFolderHandle::Walk(int start, const QString& relative, bool create)
{
    // The loop closes current at each step, so it works on a duplicate and start stays open for
    // its owner. An empty path returns that duplicate.
    int current = ::fcntl(start, F_DUPFD_CLOEXEC, 0);
    if (current < 0)
        return TFolderHandle(-1, errno);
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        int next = -1;
        int stepError = EXDEV;
        if (part != QLatin1String("..")) {
            next = OpenStep(current, QFile::encodeName(part), create);
            // Saved before the close below, which may overwrite errno.
            stepError = errno;
        }
        ::close(current);
        if (next < 0)
            return TFolderHandle(-1, stepError);
        current = next;
    }
    return TFolderHandle(current, 0);
}
