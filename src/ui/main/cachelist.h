#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The entries of the cache box and the rules for naming, finding and deleting the named caches of a cache
// folder. The box lists "< No Cache >", "< New Cache >", the caches found, then "Default" when it was not
// found.
class TCacheList
{
    Q_DECLARE_TR_FUNCTIONS(TCacheList)

public:
    static constexpr int NoCacheIndex = 0;
    static constexpr int NewCacheIndex = 1;
    static constexpr int FirstNameIndex = 2;

    static QString NoCacheText() { return tr("< No Cache >"); }
    static QString NewCacheText() { return tr("< New Cache >"); }
    static QString DefaultName() { return QStringLiteral("Default"); }

    // The names of the caches in the folder (created when missing) whose index file has its data twin,
    // each once, in name order.
    static QStringList FoundNames(const QString& cacheFolder);
    // The box's entries for those names.
    static QStringList Entries(const QStringList& foundNames);
    // The entry to select for the remembered cache name: "< No Cache >" for an empty name, "Default" for a
    // name that is not listed (or names one of the first two entries). projectCacheName receives the
    // name the project uses from now on; it is left alone for an empty name.
    static int SelectionFor(const QStringList& entries, const QString& cacheName, QString& projectCacheName);

    // The message refusing a name for a new cache, or empty when the name can be used.
    static QString NameError(const QString& name);
    // Whether the index file or the data file of the cache exists at this precision level.
    static bool AnyFileExists(const QString& cacheFolder, const QString& name, int precisionLevel);
    static bool BothFilesExist(const QString& cacheFolder, const QString& name, int precisionLevel);
    // Deletes both files of the cache at this precision level.
    static void DeleteFiles(const QString& cacheFolder, const QString& name, int precisionLevel);

    // Whether the folder exists or could be created with its missing parents; otherwise errorText says why
    // for the user.
    static bool EnsureCacheFolder(const QString& folder, QString& errorText);
};
