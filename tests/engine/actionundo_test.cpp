#include "engine/actionundo.h"
#include "testfiles.h"

#include "engine/dfinder.h"
#include "store/sqlstatement.h"
#include "store/userdatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

constexpr int ResampleSize = 48;

// A finder over a sandbox (scan folder <root>/scan/, destination <root>/dest/, home trash and the user's
// database under <root>/data) whose actions are journaled.
class ActionUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        root = QFileInfo(sandbox.path()).canonicalFilePath();
        scan = root + QStringLiteral("/scan/");
        dest = root + QStringLiteral("/dest/");
        finder.Folders.push_back({scan, 0});
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
        database = std::make_unique<TUserDatabase>();
        journal = std::make_unique<TActionJournal>(*database);
        ASSERT_TRUE(journal->IsOpen()) << journal->Error().toStdString();
        ASSERT_TRUE(database->Path().startsWith(root));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", savedDataHome); }

    // A group of files (name and bytes), the names in upper case checked.
    TDGroup* AddGroup(const std::vector<std::pair<QString, QByteArray>>& files)
    {
        TDGroup* group = finder.NewGroup();
        for (const auto& [name, bytes] : files) {
            WriteFile(scan + name, bytes);
            auto image = std::make_shared<TDImage>(scan + name, ResampleSize);
            struct stat status;
            ::lstat(QFile::encodeName(scan + name).constData(), &status);
            image->FileId = {uint64_t(status.st_dev), uint64_t(status.st_ino)};
            image->Width = 64;
            image->Height = 48;
            image->CheckState = QFileInfo(name).fileName()[0].isUpper() ? 2 : 0;
            image->Group = group;
            group->Append(image.get());
            finder.Images.push_back(image);
        }
        return group;
    }

    TFileActions Act(TFileAction action, TJournalSource source = TJournalSource::Window)
    {
        TFileActionOptions options;
        options.Action = action;
        options.Destination = dest;
        options.DeleteEmptyFolders = true;
        options.SidecarExts = {QStringLiteral("xmp")};
        options.Journal = journal.get();
        options.Source = source;
        TFileActions actions(finder, options);
        actions.Run(TFileActions::CheckedImages(finder));
        return actions;
    }

    QStringList Rows() const
    {
        QStringList rows;
        for (const auto& group : finder.Groups)
            for (const TDImage* image : group->Members)
                rows << QStringLiteral("%1:%2%3").arg(group->GroupNumber).arg(image->FullName().mid(scan.size()),
                                                                              image->CheckState ? "[x]" : "");
        return rows;
    }

    QTemporaryDir sandbox;
    QString root;
    QString scan;
    QString dest;
    TDFinder finder;
    QByteArray savedDataHome;
    std::unique_ptr<TUserDatabase> database;
    std::unique_ptr<TActionJournal> journal;
};

} // namespace

// Trashed and moved files, their sidecars with them, go back to their places with their contents (a folder
// the action emptied and removed is made again), the trash keeps no info file of them, and their rows come
// back unchecked into their groups; the action is undone once.
TEST_F(ActionUndoTest, PutsBackTrashedAndMovedFiles)
{
    for (const TFileAction action : {TFileAction::Trash, TFileAction::Move}) {
        SCOPED_TRACE(TActionJournal::ActionName(action).toStdString());
        finder.Clear();
        finder.Folders.push_back({scan, 0});
        AddGroup({{"keep.jpg", "one"}, {"B.jpg", "one"}, {"sub/C.jpg", "one"}});
        AddGroup({{"d.jpg", "two"}, {"E.jpg", "two"}});
        WriteFile(scan + "B.xmp", "sidecar");
        const TFileActions actions = Act(action);
        ASSERT_EQ(actions.DoneCount(), 3);
        ASSERT_FALSE(QFileInfo::exists(scan + "sub"));
        ASSERT_EQ(Rows(), QStringList({"1:keep.jpg", "2:d.jpg"}));

        const std::optional<TJournalAction> last = journal->LastUndoable(TJournalSource::Window);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->Id, actions.JournalAction());
        EXPECT_EQ(last->FileCount, 4); // the sidecar too
        const std::vector<TJournalFile> files = journal->Files(last->Id);
        ASSERT_EQ(files.size(), 4u);
        for (const TJournalFile& file : files) {
            EXPECT_TRUE(file.Done);
            EXPECT_TRUE(QFileInfo::exists(file.Target)) << file.Target.toStdString();
            EXPECT_EQ(QFileInfo::exists(file.TrashInfo), action == TFileAction::Trash);
        }

        TActionUndo undo(*journal);
        ASSERT_TRUE(undo.Run(*last));
        EXPECT_EQ(undo.RestoredCount(), 4);
        undo.ReturnToFinder(finder, ResampleSize);
        EXPECT_EQ(ReadFile(scan + "B.jpg"), "one");
        EXPECT_EQ(ReadFile(scan + "B.xmp"), "sidecar");
        EXPECT_EQ(ReadFile(scan + "sub/C.jpg"), "one");
        EXPECT_EQ(ReadFile(scan + "E.jpg"), "two");
        for (const TJournalFile& file : files) {
            EXPECT_FALSE(QFileInfo::exists(file.Target));
            EXPECT_FALSE(!file.TrashInfo.isEmpty() && QFileInfo::exists(file.TrashInfo));
        }
        EXPECT_EQ(Rows(), QStringList({"1:keep.jpg", "1:B.jpg", "1:sub/C.jpg", "2:d.jpg", "2:E.jpg"}));
        const std::optional<TJournalAction> next = journal->LastUndoable(TJournalSource::Window);
        EXPECT_TRUE(!next || next->Id != last->Id);

        // The rows that came back are the files again: a second action acts on them.
        for (const auto& image : finder.Images)
            image->CheckState = image->FileName == QLatin1String("E.jpg") ? 2 : 0;
        EXPECT_EQ(Act(action).DoneCount(), 1);
    }
}

// Undo never overwrites a file that took the old place, and leaves alone a file in the trash or destination
// that is no longer the one put there; both are said, and stay where they are.
TEST_F(ActionUndoTest, RefusesWhatIsNoLongerAsLeft)
{
    for (const TFileAction action : {TFileAction::Trash, TFileAction::Move}) {
        SCOPED_TRACE(TActionJournal::ActionName(action).toStdString());
        finder.Clear();
        finder.Folders.push_back({scan, 0});
        QDir(scan).removeRecursively();
        AddGroup({{"keep.jpg", "one"}, {"Taken.jpg", "one"}, {"Swapped.jpg", "one"}});
        ASSERT_EQ(Act(action).DoneCount(), 2);
        const TJournalAction last = *journal->LastUndoable(TJournalSource::Window);
        const std::vector<TJournalFile> files = journal->Files(last.Id);
        WriteFile(scan + "Taken.jpg", "a new file");
        const QString swapped = files[1].Target;
        ASSERT_TRUE(QFile::remove(swapped));
        WriteFile(swapped, "one");

        TActionUndo undo(*journal);
        undo.Run(last);
        ASSERT_EQ(undo.Results().size(), 2u);
        EXPECT_EQ(undo.RestoredCount(), 0);
        EXPECT_EQ(undo.Results()[0].Text(), "not restored: " + scan + "Swapped.jpg: " + swapped +
                                                 " is no longer the file put there");
        EXPECT_EQ(undo.Results()[1].Text(), "not restored: " + scan + "Taken.jpg: another file has taken its place");
        EXPECT_EQ(ReadFile(scan + "Taken.jpg"), "a new file");
        EXPECT_EQ(ReadFile(files[0].Target), "one");
        EXPECT_FALSE(QFileInfo::exists(scan + "Swapped.jpg"));
        EXPECT_EQ(journal->Files(last.Id)[0].UndoOutcome, "another file has taken its place");
        QDir(dest).removeRecursively();
    }
}

// The journal says what each front end did, newest first; a file whose run ended before it was done stays
// pending, and undo says so. Deletions and copies are never what undo takes back.
TEST_F(ActionUndoTest, JournalKeepsEveryActionAndItsSource)
{
    AddGroup({{"keep.jpg", "one"}, {"Gone.jpg", "one"}});
    AddGroup({{"keep2.jpg", "two"}, {"Copied.jpg", "two"}});
    EXPECT_EQ(Act(TFileAction::Copy).DoneCount(), 2);
    EXPECT_EQ(Act(TFileAction::Delete).DoneCount(), 2);
    finder.Images.front()->CheckState = 2; // keep.jpg, the last of its group now: skipped
    EXPECT_EQ(Act(TFileAction::Trash).DoneCount(), 0);
    EXPECT_FALSE(journal->LastUndoable(TJournalSource::Window));

    const int64_t cut = journal->StartAction(TFileAction::Trash, TJournalSource::Cli, QString());
    journal->StartFile(cut, *finder.Images.front(), scan + "keep.jpg", false);
    EXPECT_FALSE(journal->LastUndoable(TJournalSource::Window));
    const std::optional<TJournalAction> cli = journal->LastUndoable(TJournalSource::Cli);
    ASSERT_TRUE(cli);
    EXPECT_EQ(cli->Id, cut);
    TActionUndo undo(*journal);
    undo.Run(*cli);
    ASSERT_EQ(undo.Results().size(), 1u);
    EXPECT_FALSE(undo.Results()[0].Restored);
    EXPECT_EQ(undo.Results()[0].Message, "the program ended while acting on it; it is at its place or in the trash");
    EXPECT_TRUE(QFileInfo::exists(scan + "keep.jpg"));

    const std::vector<TJournalAction> actions = journal->Actions();
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0].Source, TJournalSource::Cli);
    EXPECT_TRUE(actions[0].Undone.isValid());
    EXPECT_FALSE(actions[0].Ended.isValid());
    EXPECT_EQ(actions[1].Action, TFileAction::Trash);
    EXPECT_EQ(actions[1].FileCount, 0);
    EXPECT_TRUE(actions[1].Ended.isValid());
    EXPECT_EQ(actions[2].Action, TFileAction::Delete);
    EXPECT_EQ(actions[2].FileCount, 2);
    EXPECT_EQ(actions[3].Action, TFileAction::Copy);
    EXPECT_EQ(actions[3].Destination, dest);
    const std::vector<TJournalFile> deleted = journal->Files(actions[2].Id);
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0].Path, scan + "Gone.jpg");
    EXPECT_TRUE(deleted[0].Target.isEmpty());
}

// A journal a later version wrote is left alone: nothing is written to it, and the action says why.
TEST_F(ActionUndoTest, LeavesAloneAJournalOfALaterVersion)
{
    ASSERT_TRUE(database->Execute("UPDATE journal_version SET version = 2"));
    TActionJournal later(*database);
    EXPECT_FALSE(later.IsOpen());
    EXPECT_EQ(later.Error(), "the action journal was written by a later version of Pelorix");
    EXPECT_EQ(later.StartAction(TFileAction::Trash, TJournalSource::Window, QString()), 0);
    EXPECT_TRUE(journal->Actions().empty());
}

// A journal that cannot take a file's row (the database gone read-only, or refusing the row) leaves that
// file as it is: a file acted on with no row could never be put back, and the journal would say less than
// was done.
TEST_F(ActionUndoTest, AFileTheJournalCannotRecordIsLeftAsItIs)
{
    const char* const breakages[] = {
        "PRAGMA query_only = ON",
        "CREATE TRIGGER refuse_rows BEFORE INSERT ON journal_files BEGIN SELECT RAISE(ABORT, 'disk full'); END"};
    for (const char* breakage : breakages) {
        SCOPED_TRACE(breakage);
        finder.Clear();
        finder.Folders.push_back({scan, 0});
        AddGroup({{"keep.jpg", "one"}, {"B.jpg", "one"}});
        ASSERT_TRUE(database->Execute(breakage));
        const TFileActions actions = Act(TFileAction::Trash);
        ASSERT_TRUE(database->Execute("PRAGMA query_only = OFF; DROP TRIGGER IF EXISTS refuse_rows"));
        ASSERT_EQ(actions.Results().size(), 1u);
        EXPECT_EQ(actions.DoneCount(), 0);
        EXPECT_TRUE(actions.Results()[0].Text(TFileAction::Trash, false)
                        .startsWith("skipped: " + scan + "B.jpg: the action journal cannot record it"))
            << actions.Results()[0].Text(TFileAction::Trash, false).toStdString();
        EXPECT_EQ(ReadFile(scan + "B.jpg"), "one");
        EXPECT_EQ(Rows(), QStringList({"1:keep.jpg", "1:B.jpg[x]"}));
    }
}

// Undo removes the info file of the trashed file it put back and no other file, whatever the journal's row
// names as the info file.
TEST_F(ActionUndoTest, UndoRemovesOnlyTheTrashedFilesOwnInfo)
{
    AddGroup({{"keep.jpg", "one"}, {"B.jpg", "one"}});
    ASSERT_EQ(Act(TFileAction::Trash).DoneCount(), 1);
    const TJournalAction last = *journal->LastUndoable(TJournalSource::Window);
    const TJournalFile trashed = journal->Files(last.Id).at(0);
    const QString bystander = root + "/bystander.jpg";
    WriteFile(bystander, "precious");
    TSqlStatement update(database->Handle(), "UPDATE journal_files SET trash_info = ? WHERE id = ?");
    ASSERT_TRUE(update.Bind(1, bystander).Bind(2, trashed.Id).Run());

    TActionUndo undo(*journal);
    undo.Run(last);
    EXPECT_EQ(undo.RestoredCount(), 1);
    EXPECT_EQ(ReadFile(scan + "B.jpg"), "one");
    EXPECT_EQ(ReadFile(bystander), "precious");
    EXPECT_FALSE(QFileInfo::exists(trashed.TrashInfo));
}

// A move to another file system goes back as it came, copied and checked before the moved file goes, and with
// its modification time; a taken place is refused there too.
TEST_F(ActionUndoTest, PutsBackAMoveAcrossFileSystems)
{
    ASSERT_TRUE(QDir().mkpath(dest));
    if (::mount("tmpfs", QFile::encodeName(dest).constData(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        QString path;
        ~Unmount() { ::umount2(QFile::encodeName(path).constData(), MNT_DETACH); }
    } unmount{dest};
    AddGroup({{"keep.jpg", "one"}, {"Back.jpg", QByteArray(300000, 'b')}, {"Taken.jpg", "one"}});
    const int64_t writeTime = finder.Images[1]->WriteTime;
    ASSERT_EQ(Act(TFileAction::Move).DoneCount(), 2);
    WriteFile(scan + "Taken.jpg", "a new file");

    TActionUndo undo(*journal);
    undo.Run(*journal->LastUndoable(TJournalSource::Window));
    ASSERT_EQ(undo.Results().size(), 2u);
    EXPECT_EQ(undo.Results()[0].Text(), "not restored: " + scan + "Taken.jpg: another file has taken its place");
    EXPECT_TRUE(undo.Results()[1].Restored) << undo.Results()[1].Text().toStdString();
    EXPECT_EQ(ReadFile(scan + "Back.jpg"), QByteArray(300000, 'b'));
    EXPECT_EQ(TDImage(scan + "Back.jpg", ResampleSize).WriteTime, writeTime);
    EXPECT_FALSE(QFileInfo::exists(dest + "Back.jpg"));
    EXPECT_EQ(ReadFile(dest + "Taken.jpg"), "one");
}

// A file acted on whose row cannot be completed afterwards is said to be unrecorded where it went, so that the
// user knows where to find it; undo leaves it there, as the row stays pending.
TEST_F(ActionUndoTest, AFileDoneButNotRecordedSaysWhereItWent)
{
    AddGroup({{"keep.jpg", "one"}, {"B.jpg", "one"}});
    ASSERT_TRUE(database->Execute("CREATE TRIGGER refuse_done BEFORE UPDATE ON journal_files "
                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const TFileActions actions = Act(TFileAction::Trash);
    ASSERT_TRUE(database->Execute("DROP TRIGGER refuse_done"));
    ASSERT_EQ(actions.DoneCount(), 1);
    const TFileActionResult& trashed = actions.Results()[0];
    EXPECT_EQ(trashed.Text(TFileAction::Trash, false),
              "trashed: " + scan + "B.jpg -> " + trashed.Target +
                  " (the action journal could not record it (disk full); undo will not put it back)");
    TActionUndo undo(*journal);
    undo.Run(*journal->LastUndoable(TJournalSource::Window));
    EXPECT_EQ(undo.RestoredCount(), 0);
    EXPECT_EQ(ReadFile(trashed.Target), "one");
}
