/*
 * Builds the entries of the cache box, picks the one to select and handles the files behind a
 * name. Entries puts the fixed texts first, which is what makes the index constants valid, and
 * SelectionFor relies on a list built that way. The file methods get their paths from
 * TStorage::NamedCacheFiles, so they see a cache at one precision level only.
 */
#include "ui/main/cachelist.h"

#include "store/storage.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

QStringList TCacheList::FoundNames(const QString& cacheFolder)
{
    QDir().mkpath(cacheFolder);
    return TStorage::CacheNames(cacheFolder);
}

QStringList TCacheList::Entries(const QStringList& foundNames)
{
    QStringList entries{NoCacheText(), NewCacheText()};
    for (const QString& name : foundNames) {
        // A found name equal to a fixed text is dropped. A found "Default" keeps its place and is
        // not added again below.
        if (!entries.contains(name))
            entries << name;
    }
    if (!entries.contains(DefaultName()))
        entries << DefaultName();
    return entries;
}

int TCacheList::SelectionFor(const QStringList& entries, const QString& cacheName, QString& projectCacheName)
{
    if (cacheName.isEmpty())
        return NoCacheIndex;
    const int index = int(entries.indexOf(cacheName));
    // This catches -1 for an unlisted name as well as 0 and 1 for the fixed texts. Entries
    // contains "Default", so the second lookup succeeds on such a list.
    if (index < FirstNameIndex) {
        projectCacheName = DefaultName();
        return int(entries.indexOf(DefaultName()));
    }
    projectCacheName = cacheName;
    return index;
}

QString TCacheList::NameError(const QString& name)
{
    if (name.trimmed().isEmpty())
        return tr("Cache name cannot be empty string.");
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return tr("Cache name cannot contain any of the following characters: \n\r / \\ : * ? \" < > | ");
    }
    return QString();
}

bool TCacheList::AnyFileExists(const QString& cacheFolder, const QString& name, int precisionLevel)
{
    const TStorage::TFileNames files = TStorage::NamedCacheFiles(cacheFolder, name, precisionLevel);
    return QFile::exists(files.Index) || QFile::exists(files.Data);
}

bool TCacheList::BothFilesExist(const QString& cacheFolder, const QString& name, int precisionLevel)
{
    const TStorage::TFileNames files = TStorage::NamedCacheFiles(cacheFolder, name, precisionLevel);
    return QFile::exists(files.Index) && QFile::exists(files.Data);
}

void TCacheList::DeleteFiles(const QString& cacheFolder, const QString& name, int precisionLevel)
{
    const TStorage::TFileNames files = TStorage::NamedCacheFiles(cacheFolder, name, precisionLevel);
    QFile::remove(files.Index);
    QFile::remove(files.Data);
    // The colour file takes its name from the index file and goes with the pair.
    QFile::remove(TColourFile::NameOf(files.Index));
}

bool TCacheList::EnsureCacheFolder(const QString& folder, QString& errorText)
{
    std::error_code error;
    if (!folder.isEmpty()) {
        const std::filesystem::path path(folder.toStdString());
        if (std::filesystem::is_directory(path, error))
            return true;
        std::filesystem::create_directories(path, error);
        // The folder is checked again, so success is reported only when a directory is really
        // there.
        if (!error && std::filesystem::is_directory(path, error))
            return true;
    }
    // An empty folder name, or a failure that set no code, still needs an error for the message.
    if (!error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    errorText = TStorage::WriteErrorMessage(tr("Cannot create cache folder: %1").arg(folder), error.value(),

                                            QString::fromStdString(error.message()));
    return false;
}
