/*
 * Tests write access by really opening the file, so a file that was missing remains, empty, after
 * success.
 */
#include "base/fileaccess.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int CheckFileWritable(const QString& path, QString& errorText)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Saved first, because the calls below may change errno.
        const int code = errno;
        errorText = QString::fromLocal8Bit(std::strerror(code));
        return code;
    }
    ::close(fd);
    return 0;
}
