/*
 * Handles paths as text and, where needed, asks the file system about them. The folder functions
 * return their results through WithTrailingDelimiter, and comparisons share one case rule. The
 * last two functions deal with names that are not valid UTF-8: one detects them by a round trip
 * through QString, the other spells them out for display.
 */
#include "base/pathutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// The length of the UTF-8 sequence a lead byte announces; 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // Continuation bytes (0x80 to 0xBF) and 0xF8 upwards end here.
    return 0;
}

} // namespace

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
    // For "/a/b/" the joined text "/a/b//.." is cleaned to "/a", which is returned as "/a/".
    QString parent = QDir::cleanPath(QDir::current().absoluteFilePath(path + QStringLiteral("/..")));
    // cleanPath keeps ".." that climb above the root; there is nothing above it.
    while (parent == QStringLiteral("/..") || parent.startsWith(QStringLiteral("/../")))
        parent.remove(0, 3);
    // Removing "/.." from a path that was nothing else leaves it empty, which means the root.
    if (parent.isEmpty())
        parent = PathDelimiter;
    return WithTrailingDelimiter(parent);
}

QString ResolveLink(const QString& path)
{
    QString name = path;
    // With a trailing "/" lstat would follow the link and report the folder behind it. The size
    // test keeps "/" itself intact.
    if (name.size() > 1 && name.endsWith(PathDelimiter))
        name.chop(1);
    const QByteArray encoded = QFile::encodeName(name);
    if (encoded.size() >= PATH_MAX)
        return QString();
    struct stat status;
    // Unlike stat, lstat describes the link itself, so a dangling link passes here and fails at
    // realpath.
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

bool IsTextName(const QByteArray& name)
{
    // Bytes that cannot be decoded become replacement characters, which encode back to different
    // bytes.
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

QString EscapedName(const QByteArray& name)
{
    QString escaped;
    qsizetype i = 0;
    while (i < name.size()) {
        const int length = SequenceLength(static_cast<unsigned char>(name[i]));
        const QByteArray sequence = name.mid(i, length);
        // Qt's decoder decides what valid UTF-8 is (no overlong forms, no surrogates, nothing past U+10FFFF).
        const QString decoded = QString::fromUtf8(sequence);
        // The size test catches a sequence cut off by the end of the name, and the round trip
        // catches malformed ones. In "caf" followed by byte E9, the lead announces three bytes but
        // one is left, so it is written as \xE9.
        if (length > 0 && sequence.size() == length && decoded.toUtf8() == sequence) {
            escaped += decoded == QStringLiteral("\\") ? QStringLiteral("\\\\") : decoded;
            i += length;
        } else {
            const auto byte = static_cast<unsigned char>(name[i]);
            escaped += QStringLiteral("\\x") +
                       QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            // Advances by one byte, not by the announced length, so valid characters after a bad
            // lead byte are still shown as text.
            ++i;
        }
    }
    return escaped;
}
