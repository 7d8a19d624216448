#include "engine/fileactions.h"
#include "testfiles.h"

#include "base/trashjournal.h"

#include "engine/dfinder.h"
#include "engine/getfileparams.h"
#include "store/project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int ResampleSize = 48;

bool Exists(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

struct stat StatusOf(const QString& path)
{
    struct stat status{};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Gives path the modification time of model.
void CopyTime(const QString& model, const QString& path)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, StatusOf(model).st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

void Link(const QString& target, const QString& link)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

// A finder over a sandbox: scan folder <root>/scan/, destination <root>/dest/, home trash under <root>/data.
class FileActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        root = QFileInfo(sandbox.path()).canonicalFilePath();
        scan = root + QStringLiteral("/scan/");
        dest = root + QStringLiteral("/dest/");
        ASSERT_TRUE(QDir().mkpath(scan));
        finder.Folders.push_back({scan, 0});
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", savedDataHome); }

    // A file with its image record, checked or not, appended to group (a new one when null). The record
    // knows the file's device and inode, as a scan's listing does.
    TDImage* AddFile(const QString& path, TDGroup*& group, uint8_t checkState, const QByteArray& bytes = "image")
    {
        if (!Exists(path))
            WriteFile(path, bytes);
        auto image = std::make_shared<TDImage>(path, ResampleSize);
        const struct stat status = StatusOf(path);
        image->FileId = {uint64_t(status.st_dev), uint64_t(status.st_ino)};
        image->CheckState = checkState;
        if (!group)
            group = finder.NewGroup();
        group->Append(image.get());
        image->Group = group;
        finder.Images.push_back(image);
        return image.get();
    }

    TFileActions Run(TFileAction action, TFileActionOptions options = {})
    {
        options.Action = action;
        if (options.Destination.isEmpty())
            options.Destination = dest;
        TFileActions actions(finder, options);
        actions.Run(TFileActions::CheckedImages(finder));
        return actions;
    }

    // Starts over with an empty sandbox and finder.
    void Reset()
    {
        finder.Clear();
        finder.Folders.push_back({scan, 0});
        QDir(root).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(scan));
    }

    bool InFinder(const QString& path) const
    {
        for (const auto& group : finder.Groups)
            for (const TDImage* image : group->Members)
                if (image->FullName() == path)
                    return true;
        return false;
    }

    QTemporaryDir sandbox;
    QString root;
    QString scan;
    QString dest;
    TDFinder finder;
    QByteArray savedDataHome;
};

} // namespace

// Each action on one checked file of a pair: where the file ends and whether its image leaves the results.
TEST_F(FileActionsTest, EachActionOnACheckedFile)
{
    struct Case {
        TFileAction Action;
        const char* Target; // relative to root; empty when the file is gone
        bool SourceStays;
        const char* Line;
    };
    const Case cases[] = {
        {TFileAction::Trash, "data/Trash/files/b.jpg", false, "trashed: %1scan/sub/b.jpg -> %1data/Trash/files/b.jpg"},
        {TFileAction::Delete, "", false, "deleted: %1scan/sub/b.jpg"},
        {TFileAction::Move, "dest/sub/b.jpg", false, "moved: %1scan/sub/b.jpg -> %1dest/sub/b.jpg"},
        {TFileAction::Copy, "dest/sub/b.jpg", true, "copied: %1scan/sub/b.jpg -> %1dest/sub/b.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Action));
        finder.Clear();
        finder.Folders.push_back({scan, 0});
        QDir(root).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(scan));
        TDGroup* group = nullptr;
        AddFile(scan + QStringLiteral("a.jpg"), group, 0);
        const QString b = scan + QStringLiteral("sub/b.jpg");
        AddFile(b, group, 2, "bee");

        const TFileActions actions = Run(c.Action);
        ASSERT_EQ(actions.Results().size(), 1u);
        EXPECT_EQ(actions.Results()[0].Text(c.Action, false), QString::fromLatin1(c.Line).arg(root + '/'));
        EXPECT_EQ(actions.ProblemCount(), 0);
        if (*c.Target) {
            EXPECT_EQ(ReadFile(root + '/' + QLatin1String(c.Target)), "bee");
        }
        EXPECT_EQ(Exists(b), c.SourceStays);
        EXPECT_EQ(InFinder(b), c.SourceStays);
        EXPECT_TRUE(InFinder(scan + QStringLiteral("a.jpg")));
        EXPECT_EQ(finder.Images.size(), c.SourceStays ? 2u : 1u);
    }
}

// A file that is no longer what the scan saw is skipped, left alone and stays checked in its group.
TEST_F(FileActionsTest, ChangedOrVanishedFilesAreSkipped)
{
    TDGroup* group = nullptr;
    AddFile(scan + QStringLiteral("keep.jpg"), group, 0);
    TDImage* grown = AddFile(scan + QStringLiteral("grown.jpg"), group, 1);
    TDImage* touched = AddFile(scan + QStringLiteral("touched.jpg"), group, 1);
    TDImage* gone = AddFile(scan + QStringLiteral("gone.jpg"), group, 1);
    TDImage* linked = AddFile(scan + QStringLiteral("linked.jpg"), group, 1);
    WriteFile(grown->FullName(), "image and more");
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(touched->FullName()).constData(), times, 0), 0);
    ASSERT_TRUE(QFile::remove(gone->FullName()));
    ASSERT_TRUE(QFile::rename(linked->FullName(), scan + QStringLiteral("target.jpg")));
    ASSERT_TRUE(QFile::link(scan + QStringLiteral("target.jpg"), linked->FullName()));

    const TFileActions actions = Run(TFileAction::Delete);
    ASSERT_EQ(actions.Results().size(), 4u);
    for (const TFileActionResult& result : actions.Results())
        EXPECT_EQ(result.Outcome, TFileActionResult::Skipped) << qPrintable(result.Text(TFileAction::Delete, false));
    EXPECT_EQ(actions.ProblemCount(), 4);
    EXPECT_EQ(ReadFile(grown->FullName()), "image and more");
    EXPECT_TRUE(Exists(touched->FullName()));
    EXPECT_TRUE(Exists(linked->FullName()));
    EXPECT_EQ(group->Count(), 5);
    EXPECT_EQ(grown->CheckState, 1);
}

// The last remaining copy of a group is kept unless the caller confirmed; another name of the same file
// (a hard link) is no copy.
TEST_F(FileActionsTest, TheLastCopyOfAGroupIsKeptUnlessConfirmed)
{
    TDGroup* pair = nullptr;
    AddFile(scan + QStringLiteral("a.jpg"), pair, 1);
    AddFile(scan + QStringLiteral("b.jpg"), pair, 2);
    TDGroup* links = nullptr;
    AddFile(scan + QStringLiteral("c.jpg"), links, 0);
    ASSERT_EQ(::link(QFile::encodeName(scan + QStringLiteral("c.jpg")).constData(),
                     QFile::encodeName(scan + QStringLiteral("c-link.jpg")).constData()),
              0);
    AddFile(scan + QStringLiteral("c-link.jpg"), links, 1);
    EXPECT_TRUE(TFileActions::TouchesWholeGroup(finder, TFileActions::CheckedImages(finder)));

    for (const TFileAction action : {TFileAction::Trash, TFileAction::Delete, TFileAction::Move}) {
        TFileActionOptions options;
        options.DryRun = true;
        options.Action = action;
        options.Destination = dest;
        TFileActions dryRun(finder, options);
        dryRun.Run(TFileActions::CheckedImages(finder));
        ASSERT_EQ(dryRun.Results().size(), 3u);
        EXPECT_EQ(dryRun.Results()[0].Outcome, TFileActionResult::Done);
        EXPECT_EQ(dryRun.Results()[1].Text(action, true),
                  QStringLiteral("skipped: %1b.jpg: it is the last remaining file of its group").arg(scan));
        EXPECT_EQ(dryRun.Results()[2].Outcome, TFileActionResult::Skipped);
    }
    EXPECT_TRUE(Exists(scan + QStringLiteral("a.jpg")));

    TFileActions deleted = Run(TFileAction::Delete);
    EXPECT_EQ(deleted.DoneCount(), 1);
    EXPECT_FALSE(Exists(scan + QStringLiteral("a.jpg")));
    EXPECT_TRUE(Exists(scan + QStringLiteral("b.jpg")));
    EXPECT_TRUE(Exists(scan + QStringLiteral("c-link.jpg")));
    EXPECT_TRUE(InFinder(scan + QStringLiteral("b.jpg")));

    TFileActionOptions confirmed;
    confirmed.WholeGroupConfirmed = true;
    EXPECT_EQ(Run(TFileAction::Delete, confirmed).DoneCount(), 2);
    EXPECT_FALSE(Exists(scan + QStringLiteral("b.jpg")));
    EXPECT_FALSE(Exists(scan + QStringLiteral("c-link.jpg")));
    EXPECT_TRUE(Exists(scan + QStringLiteral("c.jpg")));
}

// Move and copy never replace a file: a taken name gets the next free "name (n).ext"; sidecars follow the
// image's new name.
TEST_F(FileActionsTest, MoveAndCopyNeverOverwrite)
{
    WriteFile(dest + QStringLiteral("b.jpg"), "old");
    WriteFile(dest + QStringLiteral("b (1).jpg"), "older");
    TDGroup* group = nullptr;
    AddFile(scan + QStringLiteral("keep.jpg"), group, 0);
    AddFile(scan + QStringLiteral("x/b.jpg"), group, 2, "new");
    AddFile(scan + QStringLiteral("y/b.jpg"), group, 2, "newer");
    WriteFile(scan + QStringLiteral("x/b.xmp"), "sidecar");
    TFileActionOptions options;
    options.KeepFolderStructure = false;
    options.SidecarExts = QStringList{QStringLiteral("xmp")};

    const TFileActions copied = Run(TFileAction::Copy, options);
    EXPECT_EQ(copied.ProblemCount(), 0);
    EXPECT_EQ(ReadFile(dest + QStringLiteral("b (2).jpg")), "new");
    EXPECT_EQ(ReadFile(dest + QStringLiteral("b (2).xmp")), "sidecar");
    EXPECT_EQ(ReadFile(dest + QStringLiteral("b (3).jpg")), "newer");
    EXPECT_EQ(ReadFile(scan + QStringLiteral("x/b.xmp")), "sidecar");

    const TFileActions moved = Run(TFileAction::Move, options);
    EXPECT_EQ(moved.ProblemCount(), 0);
    EXPECT_EQ(ReadFile(dest + QStringLiteral("b (4).jpg")), "new");
    EXPECT_EQ(ReadFile(dest + QStringLiteral("b (4).xmp")), "sidecar");
    EXPECT_EQ(ReadFile(dest + QStringLiteral("b (5).jpg")), "newer");
    EXPECT_FALSE(Exists(scan + QStringLiteral("x/b.xmp")));
    EXPECT_EQ(ReadFile(dest + QStringLiteral("b.jpg")), "old");
    EXPECT_EQ(ReadFile(dest + QStringLiteral("b (1).jpg")), "older");

    // A file already in the destination folder is not moved onto a new name beside itself.
    TDGroup* local = nullptr;
    AddFile(dest + QStringLiteral("keep.jpg"), local, 0);
    AddFile(dest + QStringLiteral("here.jpg"), local, 1);
    const TFileActions stayed = Run(TFileAction::Move, options);
    ASSERT_EQ(stayed.Results().size(), 1u);
    EXPECT_EQ(stayed.Results()[0].Text(TFileAction::Move, false),
              QStringLiteral("skipped: %1here.jpg: it is in the destination folder already").arg(dest));
    EXPECT_FALSE(Exists(dest + QStringLiteral("here (1).jpg")));
}

// A move to another file system copies, keeps the modification time and only then removes the original.
TEST_F(FileActionsTest, MoveAcrossFileSystems)
{
    ASSERT_TRUE(QDir().mkpath(dest));
    if (::mount("tmpfs", QFile::encodeName(dest).constData(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        QString path;
        ~Unmount() { ::umount2(QFile::encodeName(path).constData(), MNT_DETACH); }
    } unmount{dest};
    TDGroup* group = nullptr;
    AddFile(scan + QStringLiteral("keep.jpg"), group, 0);
    const TDImage* image = AddFile(scan + QStringLiteral("sub/m.jpg"), group, 1, QByteArray(300000, 'm'));
    const int64_t fileTime = image->FileTime;

    const TFileActions moved = Run(TFileAction::Move);
    ASSERT_EQ(moved.DoneCount(), 1) << qPrintable(moved.Results()[0].Text(TFileAction::Move, false));
    EXPECT_EQ(ReadFile(dest + QStringLiteral("sub/m.jpg")), QByteArray(300000, 'm'));
    EXPECT_FALSE(Exists(scan + QStringLiteral("sub/m.jpg")));
    const TDImage moveCheck(dest + QStringLiteral("sub/m.jpg"), ResampleSize);
    EXPECT_EQ(moveCheck.FileTime, fileTime);
}

// Only folders that this run left empty go, climbing up to but never including the scan folder.
TEST_F(FileActionsTest, DeleteEmptyFoldersRemovesOnlyFoldersThisRunEmptied)
{
    TDGroup* first = nullptr;
    AddFile(root + QStringLiteral("/keep/k1.jpg"), first, 0);
    AddFile(scan + QStringLiteral("x.jpg"), first, 1);
    TDGroup* second = nullptr;
    AddFile(root + QStringLiteral("/keep/k2.jpg"), second, 0);
    AddFile(scan + QStringLiteral("d/e/f.jpg"), second, 1);
    ASSERT_TRUE(QDir().mkpath(scan + QStringLiteral("empty")));
    ASSERT_TRUE(QDir().mkpath(scan + QStringLiteral("h")));
    AddFile(scan + QStringLiteral("h/g.jpg"), second, 1);
    WriteFile(scan + QStringLiteral("h/.hidden"), "");
    TFileActionOptions options;
    options.DeleteEmptyFolders = true;

    EXPECT_EQ(Run(TFileAction::Trash, options).DoneCount(), 3);
    EXPECT_TRUE(QFileInfo(scan).isDir());
    EXPECT_FALSE(Exists(scan + QStringLiteral("d")));
    EXPECT_TRUE(Exists(scan + QStringLiteral("empty")));
    EXPECT_TRUE(Exists(scan + QStringLiteral("h/.hidden")));
}

// A file that is itself an image of the results is never taken for a sidecar: deleting a checked raw file
// whose JPEG (a listed sidecar extension) is the group's kept copy leaves the JPEG in place. And a scan
// folder nested in another is a scan folder too: emptying it does not remove it.
TEST_F(FileActionsTest, ImagesAreNoSidecarsAndNestedScanFoldersStay)
{
    const QString inner = scan + QStringLiteral("inner/");
    finder.Folders.push_back({inner, 0});
    TDGroup* group = nullptr;
    AddFile(scan + QStringLiteral("IMG_1.dng"), group, 1);
    AddFile(scan + QStringLiteral("IMG_1.jpg"), group, 0);
    TDGroup* nested = nullptr;
    AddFile(root + QStringLiteral("/keep/n.jpg"), nested, 0);
    AddFile(inner + QStringLiteral("n.jpg"), nested, 1);
    TFileActionOptions options;
    options.SidecarExts = QStringList{QStringLiteral("xmp"), QStringLiteral("jpg")};
    options.DeleteEmptyFolders = true;

    EXPECT_EQ(Run(TFileAction::Delete, options).DoneCount(), 2);
    EXPECT_FALSE(Exists(scan + QStringLiteral("IMG_1.dng")));
    EXPECT_TRUE(Exists(scan + QStringLiteral("IMG_1.jpg")));
    EXPECT_TRUE(InFinder(scan + QStringLiteral("IMG_1.jpg")));
    EXPECT_FALSE(Exists(inner + QStringLiteral("n.jpg")));
    EXPECT_TRUE(QFileInfo(inner).isDir());
}

// After an EXIF-date scan the record's file time holds the EXIF date; the file is still the one the scan saw.
TEST_F(FileActionsTest, AnExifDateInTheRecordIsNoChange)
{
    TDGroup* group = nullptr;
    AddFile(scan + QStringLiteral("keep.jpg"), group, 0);
    TDImage* dated = AddFile(scan + QStringLiteral("dated.jpg"), group, 1);
    dated->FileTime -= 10'000'000LL * 3600 * 24 * 365;

    EXPECT_EQ(Run(TFileAction::Delete).DoneCount(), 1);
    EXPECT_FALSE(Exists(scan + QStringLiteral("dated.jpg")));
}

// A project keeps one time per file, which after an EXIF-date scan is the EXIF date. Reopened, its files are
// still known by their size and that date; a file whose date differs counts as changed.
TEST_F(FileActionsTest, AReopenedExifDateProjectKnowsItsFiles)
{
    TDGroup* group = nullptr;
    for (const char* name : {"keep.jpg", "dated.jpg", "redated.jpg"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELORIX_TEST_DATA "/imaging/quad_exif.jpg"), scan + QLatin1String(name)));
        TDImage* image = AddFile(scan + QLatin1String(name), group, name[0] == 'k' ? 0 : 1);
        image->FileTime = TGetFileParams::ExifDateFileTime(image->FullName());
        ASSERT_NE(image->FileTime, 0);
    }
    group->Members[2]->FileTime += 10'000'000;
    TProject project;
    QString error;
    ASSERT_TRUE(project.SaveAs(root + QStringLiteral("/exif.pelrx"), finder, error)) << error.toStdString();
    finder.Clear();
    ASSERT_TRUE(TProject().Load(root + QStringLiteral("/exif.pelrx"), finder, ResampleSize, error)) << error.toStdString();

    const TFileActions actions = Run(TFileAction::Delete);
    ASSERT_EQ(actions.Results().size(), 2u);
    EXPECT_EQ(actions.Results()[0].Outcome, TFileActionResult::Done);
    EXPECT_EQ(actions.Results()[1].Outcome, TFileActionResult::Skipped);
    EXPECT_FALSE(Exists(scan + QStringLiteral("dated.jpg")));
    EXPECT_TRUE(Exists(scan + QStringLiteral("redated.jpg")));
}

// Stop is heeded between files: the files not reached stay as they were, checked.
TEST_F(FileActionsTest, StopEndsTheRunBetweenFiles)
{
    TDGroup* group = nullptr;
    AddFile(scan + QStringLiteral("keep.jpg"), group, 0);
    for (int i = 0; i < 3; ++i)
        AddFile(scan + QStringLiteral("%1.jpg").arg(i), group, 1);
    std::atomic<bool> stop{false};
    TFileActionOptions options;
    options.Action = TFileAction::Delete;
    TFileActions actions(finder, options);
    actions.Run(TFileActions::CheckedImages(finder), &stop, [&stop](const TFileActionResult&) { stop = true; });
    EXPECT_TRUE(actions.Stopped());
    EXPECT_EQ(actions.Results().size(), 1u);
    EXPECT_FALSE(Exists(scan + QStringLiteral("0.jpg")));
    EXPECT_TRUE(Exists(scan + QStringLiteral("1.jpg")));
    EXPECT_EQ(group->Count(), 3);
    EXPECT_EQ(group->Members[1]->CheckState, 1);
}

// Another member counts as a remaining copy only while it is still the file the scan saw: rewritten with
// other bytes of the same size, swapped for a link to a same-size file, or replaced by another file of the
// same size and time, it is none, and the last real copy stays.
TEST_F(FileActionsTest, AKeptMemberThatChangedIsNoCopy)
{
    const std::pair<const char*, std::function<void(const QString&)>> cases[] = {
        {"rewritten",
         [](const QString& kept) {
             WriteFile(kept, "IMAGE");
             const struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(kept).constData(), times, 0), 0);
         }},
        {"linked",
         [this](const QString& kept) {
             WriteFile(root + QStringLiteral("/notes.txt"), "notes");
             ASSERT_TRUE(QFile::remove(kept));
             Link(root + QStringLiteral("/notes.txt"), kept);
         }},
        {"replaced",
         [this](const QString& kept) {
             const QString other = root + QStringLiteral("/other.jpg");
             WriteFile(other, "IMAGE");
             CopyTime(kept, other);
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(kept).constData()), 0);
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Reset();
        TDGroup* group = nullptr;
        const QString kept = scan + QStringLiteral("kept.jpg");
        AddFile(kept, group, 0);
        AddFile(scan + QStringLiteral("b.jpg"), group, 1);
        change(kept);

        const TFileActions actions = Run(TFileAction::Delete);
        ASSERT_EQ(actions.Results().size(), 1u);
        EXPECT_EQ(actions.Results()[0].Text(TFileAction::Delete, false),
                  QStringLiteral("skipped: %1b.jpg: it is the last remaining file of its group").arg(scan));
        EXPECT_TRUE(Exists(scan + QStringLiteral("b.jpg")));
    }
}

// A folder swapped for a link to another folder after the scan leads no action, nor its sidecars, to the
// same-named files there: neither when the scan knew the file's identity nor when it did not (a project).
TEST_F(FileActionsTest, AFolderSwappedForALinkLeadsNowhere)
{
    for (const TFileAction action : {TFileAction::Trash, TFileAction::Delete, TFileAction::Move, TFileAction::Copy}) {
        for (const bool identified : {true, false}) {
            SCOPED_TRACE(QStringLiteral("action %1, identity %2").arg(int(action)).arg(identified).toStdString());
            Reset();
            TDGroup* group = nullptr;
            AddFile(scan + QStringLiteral("a.jpg"), group, 0);
            TDImage* image = AddFile(scan + QStringLiteral("sub/b.jpg"), group, 2, "bee");
            if (!identified)
                image->FileId = {};
            WriteFile(scan + QStringLiteral("sub/b.xmp"), "sidecar");
            const QString elsewhere = root + QStringLiteral("/elsewhere/");
            WriteFile(elsewhere + QStringLiteral("b.jpg"), "BEE");
            WriteFile(elsewhere + QStringLiteral("b.xmp"), "other sidecar");
            CopyTime(image->FullName(), elsewhere + QStringLiteral("b.jpg"));
            ASSERT_TRUE(QDir(root).rename(QStringLiteral("scan/sub"), QStringLiteral("moved")));
            Link(elsewhere, scan + QStringLiteral("sub"));
            TFileActionOptions options;
            options.SidecarExts = QStringList{QStringLiteral("xmp")};

            const TFileActions actions = Run(action, options);
            ASSERT_EQ(actions.Results().size(), 1u);
            EXPECT_EQ(actions.Results()[0].Outcome, TFileActionResult::Skipped);
            EXPECT_EQ(ReadFile(elsewhere + QStringLiteral("b.jpg")), "BEE");
            EXPECT_EQ(ReadFile(elsewhere + QStringLiteral("b.xmp")), "other sidecar");
            EXPECT_FALSE(Exists(dest + QStringLiteral("sub/b.jpg")));
            EXPECT_FALSE(Exists(root + QStringLiteral("/data/Trash/files/b.jpg")));
        }
    }
}

// Whatever the names say, move and copy write only below the destination folder: a path with ".." that
// climbs out of it, or a link inside the destination to a folder outside, stops the file with a message.
TEST_F(FileActionsTest, MoveAndCopyNeverWriteOutsideTheDestination)
{
    for (const TFileAction action : {TFileAction::Move, TFileAction::Copy}) {
        for (const bool dots : {true, false}) {
            SCOPED_TRACE(QStringLiteral("action %1, dots %2").arg(int(action)).arg(dots).toStdString());
            Reset();
            TDGroup* group = nullptr;
            AddFile(scan + QStringLiteral("a.jpg"), group, 0);
            const QString outside = root + QStringLiteral("/outside/");
            ASSERT_TRUE(QDir().mkpath(outside));
            ASSERT_TRUE(QDir().mkpath(scan + QStringLiteral("pack/sub")));
            if (dots) {
                // The file is <root>/evil.jpg, named through the scan folder; kept structure would put it at
                // <dest>/pack/sub/../../../evil.jpg, beside the destination.
                WriteFile(root + QStringLiteral("/evil.jpg"), "evil");
                AddFile(scan + QStringLiteral("pack/sub/../../../evil.jpg"), group, 1);
            } else {
                ASSERT_TRUE(QDir().mkpath(dest));
                Link(outside, dest + QStringLiteral("pack"));
                AddFile(scan + QStringLiteral("pack/evil.jpg"), group, 1, "evil");
            }

            const TFileActions actions = Run(action);
            ASSERT_EQ(actions.Results().size(), 1u);
            EXPECT_EQ(actions.Results()[0].Outcome, TFileActionResult::Failed);
            const QStringList filesBesideTheDestination = dots ? QStringList{QStringLiteral("evil.jpg")} : QStringList();
            EXPECT_EQ(QDir(root).entryList(QDir::Files), filesBesideTheDestination);
            EXPECT_TRUE(QDir(outside).isEmpty());
            EXPECT_FALSE(Exists(dest + QStringLiteral("evil.jpg")));
        }
    }
}

// A folder that cannot be made says why.
TEST_F(FileActionsTest, AFolderThatCannotBeMadeSaysWhy)
{
    TDGroup* group = nullptr;
    AddFile(scan + QStringLiteral("a.jpg"), group, 0);
    AddFile(scan + QStringLiteral("sub/b.jpg"), group, 1);
    WriteFile(dest + QStringLiteral("sub"), "a file, not a folder");

    const TFileActions actions = Run(TFileAction::Copy);
    ASSERT_EQ(actions.Results().size(), 1u);
    EXPECT_EQ(actions.Results()[0].Text(TFileAction::Copy, false),
              QStringLiteral("failed: %1sub/b.jpg: cannot create the folder %2sub/: Not a directory").arg(scan, dest));
}

// A copy killed midway (here by the file size limit, which ends the process in the middle of a write)
// leaves no file under the final name, and the next run writes the whole copy under that name.
TEST_F(FileActionsTest, ACopyKilledMidwayLeavesNoFinalName)
{
    TDGroup* group = nullptr;
    AddFile(scan + QStringLiteral("a.jpg"), group, 0);
    AddFile(scan + QStringLiteral("b.jpg"), group, 1, QByteArray(3 << 20, 'b'));
    ASSERT_TRUE(QDir().mkpath(dest));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const struct rlimit noCore{0, 0};
        const struct rlimit limit{1 << 20, 1 << 20};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TFileActionOptions options;
        options.Action = TFileAction::Copy;
        options.Destination = dest;
        TFileActions(finder, options).Act(TFileActions::CheckedImages(finder));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(QDir(dest).entryList(QDir::Files | QDir::Hidden), QStringList());

    EXPECT_EQ(Run(TFileAction::Copy).DoneCount(), 1);
    EXPECT_EQ(QDir(dest).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("b.jpg")});
    EXPECT_EQ(ReadFile(dest + QStringLiteral("b.jpg")), QByteArray(3 << 20, 'b'));
}

// A trash run killed between writing an info file and moving its file leaves that info file behind; the
// next trash run removes it.
TEST_F(FileActionsTest, ATrashRunRemovesTheOrphansOfAKilledOne)
{
    const QString orphan = root + QStringLiteral("/data/Trash/info/b.jpg.trashinfo");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TTrashJournal journal;
        WriteFile(orphan, "[Trash Info]\n");
        journal.Claimed(orphan);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    TDGroup* group = nullptr;
    AddFile(scan + QStringLiteral("a.jpg"), group, 0);
    AddFile(scan + QStringLiteral("c.jpg"), group, 1);

    EXPECT_EQ(Run(TFileAction::Trash).DoneCount(), 1);
    EXPECT_FALSE(Exists(orphan));
    EXPECT_TRUE(Exists(root + QStringLiteral("/data/Trash/info/c.jpg.trashinfo")));
}

// A file in a protected folder (flagged in the folder list, or named for the run) is refused by every
// action that would take it away, checked by hand or not; a copy is still made.
TEST_F(FileActionsTest, ProtectedFilesAreRefusedWhateverTheirMarks)
{
    const TFileAction refusing[] = {TFileAction::Trash, TFileAction::Delete, TFileAction::Move, TFileAction::Link};
    for (const bool byFlag : {true, false}) {
        for (const TFileAction action : refusing) {
            SCOPED_TRACE(int(action));
            Reset();
            const QString reference = scan + QStringLiteral("reference/");
            if (byFlag)
                finder.Folders.push_back({reference, 1U << ffProtected});
            else
                finder.ProtectedFolders = {reference};
            TDGroup* group = nullptr;
            AddFile(scan + QStringLiteral("other.jpg"), group, 0);
            const QString kept = reference + QStringLiteral("sub/kept.jpg");
            AddFile(kept, group, 2);

            const TFileActions actions = Run(action);
            ASSERT_EQ(actions.Results().size(), 1u);
            EXPECT_EQ(actions.Results()[0].Text(action, false),
                      QStringLiteral("skipped: %1: it is in a protected folder").arg(kept));
            EXPECT_EQ(ReadFile(kept), "image");
            EXPECT_TRUE(InFinder(kept));
        }
    }
    const TFileActions copied = Run(TFileAction::Copy);
    EXPECT_EQ(copied.DoneCount(), 1);
}

// A checked file whose bytes equal those of the file its group keeps becomes a link to it: a hard link
// (the kept file's inode) or a symbolic one; a file whose bytes changed since the scan, its size and time
// put back, stays as it is. No temporary name is left behind.
TEST_F(FileActionsTest, LinksReplaceFilesWhoseBytesAreStillEqual)
{
    for (const bool symbolic : {false, true}) {
        SCOPED_TRACE(symbolic);
        Reset();
        TDGroup* group = nullptr;
        const QString kept = scan + QStringLiteral("kept.jpg");
        AddFile(kept, group, 0, "same bytes");
        const QString copy = scan + QStringLiteral("sub/copy.jpg");
        AddFile(copy, group, 2, "same bytes");
        const QString changed = scan + QStringLiteral("changed.jpg");
        AddFile(changed, group, 1, "same bytes");
        const struct stat before = StatusOf(changed);
        WriteFile(changed, "SAME BYTES");
        const struct timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(changed).constData(), times, 0), 0);

        TFileActionOptions options;
        options.SymbolicLinks = symbolic;
        options.DryRun = true;
        const TFileActions planned = Run(TFileAction::Link, options);
        EXPECT_EQ(planned.DoneCount(), 1);
        EXPECT_NE(StatusOf(copy).st_ino, StatusOf(kept).st_ino);

        options.DryRun = false;
        const TFileActions actions = Run(TFileAction::Link, options);
        ASSERT_EQ(actions.Results().size(), 2u);
        EXPECT_EQ(actions.Results()[0].Text(TFileAction::Link, false),
                  QStringLiteral("linked: %1 -> %2").arg(copy, kept));
        EXPECT_EQ(actions.Results()[1].Text(TFileAction::Link, false),
                  QStringLiteral("skipped: %1: its bytes are no longer those of %2").arg(changed, kept));
        EXPECT_EQ(ReadFile(copy), "same bytes");
        EXPECT_EQ(ReadFile(changed), "SAME BYTES");
        if (symbolic) {
            EXPECT_TRUE(S_ISLNK(StatusOf(copy).st_mode));
            EXPECT_EQ(QFileInfo(copy).symLinkTarget(), kept);
        } else {
            EXPECT_EQ(StatusOf(copy).st_ino, StatusOf(kept).st_ino);
            EXPECT_EQ(StatusOf(kept).st_nlink, 2u);
        }
        EXPECT_FALSE(InFinder(copy));
        EXPECT_TRUE(InFinder(changed));
        EXPECT_EQ(QDir(scan + QStringLiteral("sub")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("copy.jpg")});
    }
}

// Hard links cannot leave a file system: a file on another one than the kept file is refused, while a
// symbolic link may cross.
TEST_F(FileActionsTest, HardLinksStayOnOneFileSystem)
{
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/pelorix-XXXXXX"));
    if (!elsewhere.isValid() || StatusOf(elsewhere.path()).st_dev == StatusOf(scan).st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const QString other = elsewhere.path() + QStringLiteral("/");
    for (const bool symbolic : {false, true}) {
        SCOPED_TRACE(symbolic);
        Reset();
        finder.Folders.push_back({other, 0});
        TDGroup* group = nullptr;
        const QString kept = other + QStringLiteral("kept.jpg");
        QFile::remove(kept);
        AddFile(kept, group, 0, "bytes");
        const QString copy = scan + QStringLiteral("copy.jpg");
        AddFile(copy, group, 2, "bytes");

        TFileActionOptions options;
        options.SymbolicLinks = symbolic;
        const TFileActions actions = Run(TFileAction::Link, options);
        ASSERT_EQ(actions.Results().size(), 1u);
        if (symbolic) {
            EXPECT_EQ(actions.DoneCount(), 1) << qPrintable(actions.Results()[0].Text(TFileAction::Link, false));
            EXPECT_TRUE(S_ISLNK(StatusOf(copy).st_mode));
        } else {
            EXPECT_EQ(actions.Results()[0].Text(TFileAction::Link, false),
                      QStringLiteral("skipped: %1: it is on another file system than %2").arg(copy, kept));
            EXPECT_TRUE(S_ISREG(StatusOf(copy).st_mode));
        }
        EXPECT_EQ(ReadFile(copy), "bytes");
    }
}

// A link needs a file to keep: one that stays unchecked and is still the file the scan saw.
TEST_F(FileActionsTest, ALinkNeedsAnUnchangedKeptFile)
{
    TDGroup* group = nullptr;
    const QString kept = scan + QStringLiteral("kept.jpg");
    AddFile(kept, group, 0, "bytes");
    const QString copy = scan + QStringLiteral("copy.jpg");
    AddFile(copy, group, 2, "bytes");
    WriteFile(kept, "other bytes");

    const TFileActions actions = Run(TFileAction::Link);
    ASSERT_EQ(actions.Results().size(), 1u);
    EXPECT_EQ(actions.Results()[0].Text(TFileAction::Link, false),
              QStringLiteral("skipped: %1: no file of its group that stays unchecked is still as the scan saw it").arg(copy));
    EXPECT_EQ(ReadFile(copy), "bytes");
    EXPECT_EQ(ReadFile(kept), "other bytes");
}

// Protection follows the folder, not the spelling of its path: a protected folder named through a symbolic
// link, or a file reached through a link into a protected folder, is refused all the same.
TEST_F(FileActionsTest, ProtectionHoldsWhateverPathLeadsToTheFolder)
{
    struct TCase
    {
        const char* name;
        bool byFlag;         // a flagged scan folder, else a folder named for the run
        bool protectThrough; // the protected folder is named through a link to it
        bool fileThrough;    // the file's path goes through a link to the protected folder
    };
    const TCase cases[] = {{"named through a link", false, true, false},
                           {"flagged through a link", true, true, false},
                           {"file through a link, named", false, false, true},
                           {"file through a link, flagged", true, false, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const QString reference = root + QStringLiteral("/reference/");
        ASSERT_TRUE(QDir().mkpath(reference + QStringLiteral("sub")));
        Link(reference, root + QStringLiteral("/alias"));
        Link(reference, scan + QStringLiteral("into"));
        const QString protectedName = c.protectThrough ? root + QStringLiteral("/alias/") : reference;
        if (c.byFlag)
            finder.Folders.push_back({protectedName, 1U << ffProtected});
        else
            finder.ProtectedFolders = {protectedName};
        TDGroup* group = nullptr;
        AddFile(scan + QStringLiteral("other.jpg"), group, 0);
        const QString file = (c.fileThrough ? scan + QStringLiteral("into/") : reference) + QStringLiteral("sub/kept.jpg");
        AddFile(file, group, 2);

        const TFileActions actions = Run(TFileAction::Trash);
        ASSERT_EQ(actions.Results().size(), 1u);
        EXPECT_EQ(actions.Results()[0].Text(TFileAction::Trash, false),
                  QStringLiteral("skipped: %1: it is in a protected folder").arg(file));
        EXPECT_EQ(ReadFile(reference + QStringLiteral("sub/kept.jpg")), "image");
    }
}

// A link is made only to a file that stays: a checked file that is already another name of the kept file,
// or whose group keeps no unchecked file, stays as it is, bytes and all.
TEST_F(FileActionsTest, ALinkLeavesAloneWhatIsOneFileAlreadyOrKeepsNothing)
{
    for (const bool symbolic : {false, true}) {
        SCOPED_TRACE(symbolic);
        Reset();
        TDGroup* linked = nullptr;
        const QString kept = scan + QStringLiteral("kept.jpg");
        AddFile(kept, linked, 0, "bytes");
        const QString alias = scan + QStringLiteral("alias.jpg");
        ASSERT_EQ(::link(QFile::encodeName(kept).constData(), QFile::encodeName(alias).constData()), 0);
        AddFile(alias, linked, 2);
        TDGroup* allChecked = nullptr;
        const QString first = scan + QStringLiteral("first.jpg");
        const QString second = scan + QStringLiteral("second.jpg");
        AddFile(first, allChecked, 2, "other");
        AddFile(second, allChecked, 1, "other");

        TFileActionOptions options;
        options.SymbolicLinks = symbolic;
        const TFileActions actions = Run(TFileAction::Link, options);
        ASSERT_EQ(actions.Results().size(), 3u);
        EXPECT_EQ(actions.Results()[0].Text(TFileAction::Link, false),
                  QStringLiteral("skipped: %1: it is that file already").arg(alias));
        for (size_t i = 1; i < 3; ++i)
            EXPECT_TRUE(actions.Results()[i].Text(TFileAction::Link, false).endsWith(
                QStringLiteral(": no file of its group that stays unchecked is still as the scan saw it")));
        EXPECT_EQ(StatusOf(alias).st_ino, StatusOf(kept).st_ino);
        EXPECT_TRUE(S_ISREG(StatusOf(first).st_mode) && S_ISREG(StatusOf(second).st_mode));
        EXPECT_EQ(ReadFile(first), "other");
        EXPECT_EQ(ReadFile(second), "other");
    }
}
