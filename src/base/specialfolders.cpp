/*
 * Maps folder ids to the desktop's standard locations through QStandardPaths, each with a trailing
 * "/"; an unknown id gives an empty string.
 */
#include "base/specialfolders.h"

#include "base/pathutils.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString WritableFolder(QStandardPaths::StandardLocation location)
{
    return WithTrailingDelimiter(QStandardPaths::writableLocation(location));
}

} // namespace

QString SpecialFolder(int id)
{
    switch (id) {
    case SpecialFolderDocuments:
        return WritableFolder(QStandardPaths::DocumentsLocation);
    case SpecialFolderLocalAppData:
        // This is the user's shared cache folder, without an application name appended.
        return WritableFolder(QStandardPaths::GenericCacheLocation);
    case SpecialFolderPictures:
        return WritableFolder(QStandardPaths::PicturesLocation);
    default:
        return QString();
    }
}

QString DownloadsFolder()
{
    const QString folder = WritableFolder(QStandardPaths::DownloadLocation);
    // An empty location stays empty through WithTrailingDelimiter, so this test still detects it.
    if (!folder.isEmpty())
        return folder;
    return WithTrailingDelimiter(QDir::homePath()) + QStringLiteral("Downloads/");
}
