/*
 * Identifies a regular file by the device and inode stat reports; folders and dangling links give
 * nothing.
 */
#include "base/fileid.h"

#include <QFile>

#include <sys/stat.h>

std::optional<TFileId> RegularFileId(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return TFileId{uint64_t(status.st_dev), uint64_t(status.st_ino)};
}
