/*
 * Runs the TCacheList helpers on real files, with a QTemporaryDir made afresh in each test that
 * needs a folder, so no state passes between tests. A cache at one level is a pair of files, such
 * as Mine_1.idx and Mine_1.dat, and empty files will do because the checks rest on names and
 * existence. The names found in a folder become the list of entries, and SelectionFor then picks
 * an index in such a list.
 */
#include "ui/main/cachelist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates an empty file in a folder that must already exist, since QFile makes none. ASSERT_TRUE
// needs a void function, and its failure leaves this function but not the test that called it.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(CacheListTest, ListsEachCacheWithBothFilesOnce)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/caches/";
    ASSERT_TRUE(QDir().mkpath(folder));
    // Default has pairs at levels 0 and 1 but is to be listed once. Orphan_1 has no .dat file, so
    // it is left out.
    for (const char* name : {"Default_0.idx", "Default_0.dat", "Default_1.idx", "Default_1.dat", "Photos_1.idx",
                             "Photos_1.dat", "Orphan_1.idx"})
        Touch(folder + name);

    const QStringList found = TCacheList::FoundNames(folder);
    EXPECT_EQ(found, QStringList({"Default", "Photos"}));
    EXPECT_EQ(TCacheList::Entries(found), QStringList({"< No Cache >", "< New Cache >", "Default", "Photos"}));
    // Default is offered even when it was not among the given names: here it is added at the end,
    // while above it is not added a second time.
    EXPECT_EQ(TCacheList::Entries({"Photos"}), QStringList({"< No Cache >", "< New Cache >", "Photos", "Default"}));
}

TEST(CacheListTest, FoundNamesCreatesTheFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/a/b/";
    EXPECT_TRUE(TCacheList::FoundNames(folder).isEmpty());
    EXPECT_TRUE(QDir(folder).exists());
}

TEST(CacheListTest, SelectionForTheRememberedName)
{
    const QStringList entries{"< No Cache >", "< New Cache >", "Photos", "Default"};
    // A name that is not in the list falls back to Default at index 3, and so does the fixed New
    // Cache entry, although it is in the list at index 1. The project name is changed along with
    // the index.
    const struct
    {
        const char* cacheName;
        int index;
        const char* projectName;
    } cases[] = {{"", 0, "before"},
                 {"Photos", 2, "Photos"},
                 {"Gone", 3, "Default"},
                 {"< New Cache >", 3, "Default"}};
    for (const auto& c : cases) {
        QString project = "before";
        EXPECT_EQ(TCacheList::SelectionFor(entries, c.cacheName, project), c.index) << c.cacheName;
        EXPECT_EQ(project, c.projectName) << c.cacheName;
    }
}

TEST(CacheListTest, NewNamesRefused)
{
    const QString characters =
        "Cache name cannot contain any of the following characters: \n\r / \\ : * ? \" < > | ";
    // Three spaces count as empty, yet the spaces around Holiday 2024 raise no error.
    const struct
    {
        const char* name;
        QString error;
    } cases[] = {{"", "Cache name cannot be empty string."},
                 {"   ", "Cache name cannot be empty string."},
                 {"a:b", characters},
                 {"x|y", characters},
                 {"q?", characters},
                 {"back\\slash", characters},
                 {"quote\"", characters},
                 {" Holiday 2024 ", QString()},
                 {"Ünïcode", QString()}};
    for (const auto& c : cases)
        EXPECT_EQ(TCacheList::NameError(QString::fromUtf8(c.name)), c.error) << c.name;
}

TEST(CacheListTest, FilesOfOneLevel)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    Touch(folder + "Mine_1.idx");
    EXPECT_TRUE(TCacheList::AnyFileExists(folder, "Mine", 1));
    EXPECT_FALSE(TCacheList::BothFilesExist(folder, "Mine", 1));
    Touch(folder + "Mine_1.dat");
    // Level 2 is there to show that deleting level 1 leaves another level of the same name alone.
    Touch(folder + "Mine_2.idx");
    Touch(folder + "Mine_2.dat");
    EXPECT_TRUE(TCacheList::BothFilesExist(folder, "Mine", 1));
    EXPECT_FALSE(TCacheList::AnyFileExists(folder, "Mine", 0));
    TCacheList::DeleteFiles(folder, "Mine", 1);
    EXPECT_FALSE(TCacheList::AnyFileExists(folder, "Mine", 1));
    EXPECT_TRUE(TCacheList::BothFilesExist(folder, "Mine", 2));
}

TEST(CacheListTest, EnsureCacheFolder)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_TRUE(TCacheList::EnsureCacheFolder(dir.path() + "/new/deep/", error));
    EXPECT_TRUE(QDir(dir.path() + "/new/deep").exists());

    Touch(dir.path() + "/file");
    // A folder cannot be made below a regular file, so this fails whatever the access rights are.
    const QString blocked = dir.path() + "/file/sub/";
    EXPECT_FALSE(TCacheList::EnsureCacheFolder(blocked, error));
    EXPECT_TRUE(error.startsWith("Cannot create cache folder: " + blocked + "\r\nPlease go to Options")) << error.toStdString();
    EXPECT_TRUE(error.contains("\r\n\r\nError : 0x14 - ")) << error.toStdString(); // ENOTDIR

    EXPECT_FALSE(TCacheList::EnsureCacheFolder(QString(), error));
    EXPECT_TRUE(error.startsWith("Cannot create cache folder: \r\n"));
}
