/*
 * Checks that known folder numbers give absolute paths ending in a slash and that unknown ones
 * give an empty text.
 */
#include "base/specialfolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SpecialFolders, LocalAppDataIsTheCacheHome)
{
    QTemporaryDir cacheHome;
    ASSERT_TRUE(cacheHome.isValid());
    // The variable is shared by the whole process, so it is put back below; EXPECT carries on
    // after a failure, so that line is still reached.
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cacheHome.path().toUtf8());
    EXPECT_EQ(SpecialFolder(SpecialFolderLocalAppData), cacheHome.path() + QLatin1Char('/'));
    qputenv("XDG_CACHE_HOME", saved);
}

TEST(SpecialFolders, KnownFoldersEndWithDelimiterUnknownAreEmpty)
{
    for (int id : {SpecialFolderDocuments, SpecialFolderLocalAppData, SpecialFolderPictures}) {
        const QString folder = SpecialFolder(id);
        EXPECT_TRUE(folder.startsWith(QLatin1Char('/')) && folder.endsWith(QLatin1Char('/'))) << id;
    }
    EXPECT_TRUE(SpecialFolder(0).isEmpty());
    EXPECT_TRUE(SpecialFolder(26).isEmpty());
    EXPECT_TRUE(DownloadsFolder().endsWith(QLatin1Char('/')));
}
