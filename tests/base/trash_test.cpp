#include "base/trash.h"
#include "base/trashjournal.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime DeletionTime(QDate(2026, 1, 2), QTime(3, 4, 5));

// A sandbox whose XDG_DATA_HOME holds the home trash; the variable is restored afterwards.
class TrashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        // Symbolic links in the temporary path are resolved first, because the tests compare paths
        // built from root as plain text.
        root = QFileInfo(sandbox.path()).canonicalFilePath();
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
        homeTrash = root + QStringLiteral("/data/Trash");
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", savedDataHome); }

    QTemporaryDir sandbox;
    QString root;
    QString homeTrash;
    QByteArray savedDataHome;
};

} // namespace

TEST_F(TrashTest, HomeTrashKeepsTheFileAndAnEscapedInfoFile)
{
    const QString original = root + QStringLiteral("/pics/a b%\u00e9.jpg");
    WriteFile(original, "image");
    QString error;
    QString trashed;
    ASSERT_TRUE(TTrash::MoveToTrash(original, error, &trashed, DeletionTime)) << qPrintable(error);

    EXPECT_EQ(trashed, homeTrash + QStringLiteral("/files/a b%\u00e9.jpg"));
    EXPECT_FALSE(QFile::exists(original));
    EXPECT_EQ(ReadFile(trashed), "image");
    // Only the Path line is percent-encoded, one UTF-8 byte at a time: the space becomes %20, the
    // percent sign %25 and the accented letter %C3%A9. Slashes stay, and the info file's own name
    // is not encoded.
    EXPECT_EQ(ReadFile(homeTrash + QStringLiteral("/info/a b%\u00e9.jpg.trashinfo")),
              "[Trash Info]\nPath=" + QFile::encodeName(root) +
                  "/pics/a%20b%25%C3%A9.jpg\nDeletionDate=2026-01-02T03:04:05\n");
}

// Names taken in the trash (by an info file or by a file left without one) are never reused.
TEST_F(TrashTest, NameClashesGetNumberedNames)
{
    // This file has no info file, yet it blocks its name. The third move finds a.jpg and a (1).jpg
    // taken by the earlier rounds and a (2).jpg by this file, so it ends at a (3).jpg.
    WriteFile(homeTrash + QStringLiteral("/files/a (2).jpg"), "orphan");
    const char* expected[] = {"a.jpg", "a (1).jpg", "a (3).jpg"};
    for (int i = 0; i < 3; ++i) {
        const QString original = root + QStringLiteral("/folder%1/a.jpg").arg(i);
        WriteFile(original, QByteArray::number(i));
        QString error;
        QString trashed;
        ASSERT_TRUE(TTrash::MoveToTrash(original, error, &trashed, DeletionTime)) << qPrintable(error);
        EXPECT_EQ(trashed, homeTrash + QStringLiteral("/files/") + QLatin1String(expected[i]));
        EXPECT_EQ(ReadFile(trashed), QByteArray::number(i));
        EXPECT_TRUE(ReadFile(homeTrash + QStringLiteral("/info/") + QLatin1String(expected[i]) +
                             QStringLiteral(".trashinfo"))
                        .contains("/folder" + QByteArray::number(i) + "/a.jpg\n"));
    }
    EXPECT_EQ(ReadFile(homeTrash + QStringLiteral("/files/a (2).jpg")), "orphan");
    // A name that was tried and refused must leave no info file behind, or the trash would
    // describe the orphan with another file's origin.
    EXPECT_FALSE(QFile::exists(homeTrash + QStringLiteral("/info/a (2).jpg.trashinfo")));
}

TEST_F(TrashTest, AFileThatCannotGoToTheTrashStays)
{
    // A plain file at this path makes it impossible to create the files and info folders below it.
    WriteFile(homeTrash, "a file where the trash folder should be");
    const QString original = root + QStringLiteral("/pics/a.jpg");
    WriteFile(original, "image");
    QString error;
    EXPECT_FALSE(TTrash::MoveToTrash(original, error, nullptr, DeletionTime));
    EXPECT_TRUE(error.contains(original)) << qPrintable(error);
    EXPECT_EQ(ReadFile(original), "image");

    // Emptied so that the check below cannot pass on the text of the first failure.
    error.clear();
    EXPECT_FALSE(TTrash::MoveToTrash(root + QStringLiteral("/pics/missing.jpg"), error));
    EXPECT_FALSE(error.isEmpty());
}

// A file on another file system goes to the trash at the top of that file system, never to the home trash.
TEST_F(TrashTest, OtherFileSystemUsesItsTopFolderTrash)
{
    const QString mountPoint = root + QStringLiteral("/mnt");
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    // Mounting needs privileges an ordinary user lacks, so the test is skipped rather than failed
    // without them.
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    // Unmounts on every way out, including the early return of a failed ASSERT. As a local it is
    // destroyed before the fixture's sandbox, whose removal would otherwise meet a live mount;
    // MNT_DETACH works even while the mount is busy.
    struct Unmount {
        QString path;
        ~Unmount() { ::umount2(QFile::encodeName(path).constData(), MNT_DETACH); }
    } unmount{mountPoint};
    const QString uid = QString::number(::getuid());
    QString error;
    QString trashed;

    WriteFile(mountPoint + QStringLiteral("/sub/x.jpg"), "x");
    ASSERT_TRUE(TTrash::MoveToTrash(mountPoint + QStringLiteral("/sub/x.jpg"), error, &trashed, DeletionTime))
        << qPrintable(error);
    const QString ownTrash = mountPoint + QStringLiteral("/.Trash-") + uid;
    EXPECT_EQ(trashed, ownTrash + QStringLiteral("/files/x.jpg"));
    // In a trash at the top of a file system, Path is relative to that top folder: sub/x.jpg,
    // without the mount point.
    EXPECT_EQ(ReadFile(ownTrash + QStringLiteral("/info/x.jpg.trashinfo")),
              "[Trash Info]\nPath=sub/x.jpg\nDeletionDate=2026-01-02T03:04:05\n");
    EXPECT_FALSE(QFile::exists(homeTrash));

    // A symbolic link named .Trash is never trusted, even to a sticky folder.
    ASSERT_EQ(::mkdir(QFile::encodeName(mountPoint + QStringLiteral("/shared")).constData(), 01777), 0);
    // The umask cuts the mode given to mkdir, for instance 01777 to 01755 under 022, so the full
    // mode is set again.
    ASSERT_EQ(::chmod(QFile::encodeName(mountPoint + QStringLiteral("/shared")).constData(), 01777), 0);
    ASSERT_TRUE(QFile::link(mountPoint + QStringLiteral("/shared"), mountPoint + QStringLiteral("/.Trash")));
    WriteFile(mountPoint + QStringLiteral("/y.jpg"), "y");
    ASSERT_TRUE(TTrash::MoveToTrash(mountPoint + QStringLiteral("/y.jpg"), error, &trashed, DeletionTime));
    EXPECT_EQ(trashed, ownTrash + QStringLiteral("/files/y.jpg"));

    // A sticky .Trash folder holds one folder per user.
    ASSERT_TRUE(QFile::remove(mountPoint + QStringLiteral("/.Trash")));
    // The rename keeps the 01777 mode, so .Trash is now a real sticky folder. The link had to go
    // first, as QFile::rename does not replace an existing name.
    ASSERT_TRUE(QFile::rename(mountPoint + QStringLiteral("/shared"), mountPoint + QStringLiteral("/.Trash")));
    WriteFile(mountPoint + QStringLiteral("/z.jpg"), "z");
    ASSERT_TRUE(TTrash::MoveToTrash(mountPoint + QStringLiteral("/z.jpg"), error, &trashed, DeletionTime));
    // The shared .Trash wins although the user's own .Trash- folder still exists from the earlier
    // moves.
    EXPECT_EQ(trashed, mountPoint + QStringLiteral("/.Trash/") + uid + QStringLiteral("/files/z.jpg"));
    EXPECT_EQ(ReadFile(mountPoint + QStringLiteral("/.Trash/") + uid + QStringLiteral("/info/z.jpg.trashinfo")),
              "[Trash Info]\nPath=z.jpg\nDeletionDate=2026-01-02T03:04:05\n");

    // With no trash possible on its file system the file stays: it is never copied to the home trash.
    WriteFile(mountPoint + QStringLiteral("/w.jpg"), "w");
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                      "size=4m"),
              0);
    EXPECT_FALSE(TTrash::MoveToTrash(mountPoint + QStringLiteral("/w.jpg"), error));
    EXPECT_EQ(ReadFile(mountPoint + QStringLiteral("/w.jpg")), "w");
    EXPECT_FALSE(QFile::exists(homeTrash));
}

// A run killed between creating an info file and moving its file leaves an orphan info file; the next run
// removes the orphans that run noted and nothing else: not an info file whose file arrived, not another
// program's, not those of a run still going.
TEST_F(TrashTest, TheNextRunRemovesTheOrphansAnEndedRunLeft)
{
    const QString info = homeTrash + QStringLiteral("/info/");
    const auto infoOf = [&info](const char* name) { return info + QLatin1String(name) + QStringLiteral(".trashinfo"); };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TTrashJournal journal;
        for (const char* name : {"lost.jpg", "arrived.jpg"}) {
            WriteFile(infoOf(name), "[Trash Info]\n");
            journal.Claimed(infoOf(name));
        }
        WriteFile(homeTrash + QStringLiteral("/files/arrived.jpg"), "arrived");
        ::_exit(0); // as if killed: the journal stays behind
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    WriteFile(infoOf("foreign.jpg"), "[Trash Info]\n");
    ASSERT_EQ(QDir(TTrashJournal::Folder()).entryList(QDir::Files).size(), 1);

    {
        TTrashJournal running;
        EXPECT_FALSE(QFile::exists(infoOf("lost.jpg")));
        EXPECT_TRUE(QFile::exists(infoOf("arrived.jpg")));
        EXPECT_TRUE(QFile::exists(infoOf("foreign.jpg")));
        WriteFile(infoOf("pending.jpg"), "[Trash Info]\n");
        running.Claimed(infoOf("pending.jpg"));
        const TTrashJournal another;
        EXPECT_TRUE(QFile::exists(infoOf("pending.jpg")));
    }
    EXPECT_EQ(QDir(TTrashJournal::Folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}
