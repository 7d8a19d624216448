/*
 * Builds one file with several names in a temporary folder and compares the identities
 * RegularFileId gives them. The result is an optional, empty when the path does not end at a
 * regular file.
 */
#include "base/fileid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

// Every name of one file gives one identity; names of no regular file give none.
TEST(FileId, OneFileOneIdentityWhateverTheName)
{
    QTemporaryDir sandbox;
    const QString file = sandbox.filePath(QStringLiteral("a.jpg"));
    QFile created(file);
    ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    created.write("x");
    created.close();
    QFile copy(file);
    ASSERT_TRUE(copy.copy(sandbox.filePath(QStringLiteral("copy.jpg"))));
    ASSERT_TRUE(QDir().mkpath(sandbox.filePath(QStringLiteral("folder"))));
    ASSERT_TRUE(QFile::link(file, sandbox.filePath(QStringLiteral("link.jpg"))));
    // A link to the sandbox itself, so "alias/a.jpg" reaches the file through a linked folder.
    ASSERT_TRUE(QFile::link(sandbox.path(), sandbox.filePath(QStringLiteral("alias"))));
    // A symbolic link may name a target that does not exist, so this succeeds.
    ASSERT_TRUE(QFile::link(sandbox.filePath(QStringLiteral("gone.jpg")),
                            sandbox.filePath(QStringLiteral("dangling"))));
    // A hard link is a second directory entry for the same file, not a pointer to the first name.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                     QFile::encodeName(sandbox.filePath(QStringLiteral("hard.jpg"))).constData()),
              0);

    const std::optional<TFileId> id = RegularFileId(file);
    ASSERT_TRUE(id);
    for (const char* name : {"link.jpg", "alias/a.jpg", "hard.jpg", "folder/../a.jpg"})
        EXPECT_EQ(RegularFileId(sandbox.filePath(QString::fromLatin1(name))), id) << name;
    // The copy holds the same byte but is a file of its own, so identity must not come from
    // content.
    EXPECT_NE(RegularFileId(sandbox.filePath(QStringLiteral("copy.jpg"))), id);
    for (const char* name : {"folder", "alias", "dangling", "missing.jpg"})
        EXPECT_FALSE(RegularFileId(sandbox.filePath(QString::fromLatin1(name)))) << name;
}
