/*
 * Checks how a TDImage record is filled in, either from a folder plus a directory entry or from
 * one full name. The tests build a record and compare its path parts, raw flag, size, time and the
 * size of its signature. Where the disk matters, they work in a temporary folder that is removed
 * when the test ends.
 */
#include "base/direntry.h"
#include "model/dimage.h"
#include "model/signature.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DImage, NamesFromAFolderAndAnEntry)
{
    TDirEntry entry;
    entry.Name = QStringLiteral("Holiday.NEF");
    entry.Size = 1234;
    entry.WriteTime = 5;
    // The folder comes without a closing slash and the record adds one. PathLength is therefore
    // 13, for "/photos/2024/", while NameLength counts the 11 characters of the name alone.
    const TDImage image(QStringLiteral("/photos/2024"), entry, 64);
    EXPECT_EQ(image.Path, QStringLiteral("/photos/2024/"));
    EXPECT_EQ(image.FullName(), QStringLiteral("/photos/2024/Holiday.NEF"));
    EXPECT_EQ(image.Ext, QStringLiteral(".nef"));
    EXPECT_TRUE(image.IsRaw);
    EXPECT_EQ(image.NameLength, 11);
    EXPECT_EQ(image.PathLength, 13);
    EXPECT_EQ(image.FileSize, 1234);
    EXPECT_EQ(image.FolderIndex, -1);
    ASSERT_TRUE(image.Signature);
    // The grid side is a quarter of the resample size: 64 / 4 = 16, and 16 * 16 = 256.
    EXPECT_EQ(image.Signature->Count(), 256);
    EXPECT_EQ(image.Signature90, nullptr);
}

TEST(DImage, ExtensionsAndRawSet)
{
    const struct {
        const char* path;
        const char* ext;
        bool raw;
    } cases[] = {{"/a/noext", "", false},       {"/a/x.nef", ".nef", true}, {"/a/x.CR3", ".cr3", true},
                 {"/a/x.jpg", ".jpg", false},   {"/a/x.tar.DNG", ".dng", true}, {"/a/.hidden", ".hidden", false}};
    // The last dot decides, so "x.tar.DNG" gives ".dng", and a name whose only dot comes first is
    // all extension.
    for (const auto& c : cases) {
        const TDImage image(QString::fromLatin1(c.path), 64, 1, 1);
        EXPECT_EQ(image.Ext, QString::fromLatin1(c.ext)) << c.path;
        EXPECT_EQ(image.IsRaw, c.raw) << c.path;
    }
}

TEST(DImage, MissingFileHasSizeZeroAndTheCurrentTime)
{
    QTemporaryDir dir;
    const TDImage image(dir.filePath(QStringLiteral("gone.jpg")), 64);
    EXPECT_EQ(image.FileSize, 0);
    // FILETIME of now, within a minute.
    const int64_t now = (QDateTime::currentMSecsSinceEpoch() + 11644473600000LL) * 10000;
    // File times count in steps of 100 ns, so 600000000 steps are 60 seconds.
    EXPECT_LT(std::llabs(image.FileTime - now), 600000000LL);
}

TEST(DImage, ExistingFileGivesItsSize)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    // Closing flushes the five bytes, which the size lookup below relies on.
    file.close();
    const TDImage image(file.fileName(), 48);
    EXPECT_EQ(image.FileSize, 5);
    EXPECT_GT(image.FileTime, 0);
    EXPECT_EQ(image.Signature->Count(), 144);
}

TEST(DImage, SetFullNameKeepsRawFlag)
{
    TDImage image(QStringLiteral("/a/b.nef"), 64, 1, 1);
    // The path is split anew, but IsRaw keeps what the constructor found for ".nef".
    image.SetFullName(QStringLiteral("/c/d/e.jpg"));
    EXPECT_EQ(image.Path, QStringLiteral("/c/d/"));
    EXPECT_EQ(image.FileName, QStringLiteral("e.jpg"));
    EXPECT_EQ(image.Ext, QStringLiteral(".jpg"));
    EXPECT_TRUE(image.IsRaw);
}

// A batch list may name files relative to the working folder; the record names them in full.
TEST(DImage, RelativePathsAreTakenFromTheWorkingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    for (const char* name : {"a.png", "sub/b.png"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("123");
    }
    // The working folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Asked again rather than taken from dir, because the system may report the folder with
    // symbolic links resolved.
    const QString folder = QDir::currentPath() + QLatin1Char('/');
    const struct
    {
        const char* path;
        QString fullName;
    } cases[] = {{"a.png", folder + "a.png"},
                 {"sub/b.png", folder + "sub/b.png"},
                 {"./sub/../a.png", folder + "a.png"}};
    for (const auto& c : cases) {
        const TDImage image(QString::fromLatin1(c.path), 64);
        EXPECT_EQ(image.FullName(), c.fullName) << c.path;
        EXPECT_EQ(image.FileSize, 3) << c.path;
    }
    QDir::setCurrent(working);
}
