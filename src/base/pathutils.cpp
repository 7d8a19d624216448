#include "base/pathutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

QString WithTrailingDelimiter(const QString& path)
{
    if (path.isEmpty() || path.endsWith(PathDelimiter))
        return path;
    return path + PathDelimiter;
}

Qt::CaseSensitivity PathCaseSensitivity()
{
    return Qt::CaseSensitive;
}

bool PathsEqual(const QString& a, const QString& b)
{
    return a.compare(b, PathCaseSensitivity()) == 0;
}

bool PathStartsWith(const QString& path, const QString& prefix)
{
    return !prefix.isEmpty() && path.startsWith(prefix, PathCaseSensitivity());
}

QString ParentFolder(const QString& path)
{
    QString parent = QDir::cleanPath(QDir::current().absoluteFilePath(path + QStringLiteral("/..")));
    // cleanPath keeps ".." that climb above the root; there is nothing above it.
    while (parent == QStringLiteral("/..") || parent.startsWith(QStringLiteral("/../")))
        parent.remove(0, 3);
    if (parent.isEmpty())
        parent = PathDelimiter;
    return WithTrailingDelimiter(parent);
}

QString ResolveLink(const QString& path)
{
    QString name = path;
    if (name.size() > 1 && name.endsWith(PathDelimiter))
        name.chop(1);
    const QByteArray encoded = QFile::encodeName(name);
    if (encoded.size() >= PATH_MAX)
        return QString();
    struct stat status;
    if (::lstat(encoded.constData(), &status) != 0)
        return QString();
    if (!S_ISLNK(status.st_mode))
        return path;
    char target[PATH_MAX];
    if (::realpath(encoded.constData(), target) == nullptr)
        return QString();
    return WithTrailingDelimiter(QFile::decodeName(target));
}

std::int64_t FileSize64(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

bool IsValidFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}
