/*
 * Wraps Linux file calls: a write test that opens the file, a rename with fallbacks for less
 * capable file systems, and a folder flush that reports no result.
 */
#include "base/fileaccess.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int CheckFileWritable(const QString& path, QString& errorText)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int code = errno;
        errorText = QString::fromLocal8Bit(std::strerror(code));
        return code;
    }
    ::close(fd);
    return 0;
}

int RenameWithoutReplacing(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to)
{
    if (::renameat2(fromFolder, from.constData(), toFolder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL is what a file system without RENAME_NOREPLACE answers; other errors, EEXIST among
    // them, are final.
    if (errno != EINVAL)
        return errno;
    if (::linkat(fromFolder, from.constData(), toFolder, to.constData(), 0) == 0) {
        if (::unlinkat(fromFolder, from.constData(), 0) == 0)
            return 0;
        // Saved before the new name is removed again, which leaves the file under its old name and
        // may change errno.
        const int unlinkError = errno;
        ::unlinkat(toFolder, to.constData(), 0);
        return unlinkError;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return errno;
    struct stat status;
    if (::fstatat(toFolder, to.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(fromFolder, from.constData(), toFolder, to.constData()) == 0 ? 0 : errno;
}

void SyncFolder(int folder)
{
    // fsync rejects an O_PATH descriptor, so the folder is opened anew for reading.
    const int descriptor = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}
