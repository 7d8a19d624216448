/*
 * Claims a name for one program instance by holding an flock on a file for the object's lifetime.
 * The constructor tries once without waiting, and closing the descriptor gives the lock up.
 */
#include "base/instancelock.h"

#include <QDir>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TInstanceLock::TInstanceLock(const QString& name)
{
    // Without a session runtime folder (a bare terminal, CI) the temporary folder serves.
    const QString folder = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                               ? QDir::tempPath()
                               : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    path = folder + QLatin1Char('/') + name + QStringLiteral(".lock");
    fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The kernel also drops the lock when the process dies, so a leftover file does not block the
    // next start.
    if (fd >= 0)
        owned = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

TInstanceLock::~TInstanceLock()
{
    if (fd >= 0)
        ::close(fd);
}
