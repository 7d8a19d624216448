/*
 * Checks the list of recently used project files: its order and length, the values it keeps in the
 * registry, what happens when an entry is chosen, and which project is opened at start. Setting
 * the registry path loads the stored entries, so limits and the handling of missing files are set
 * before it. Tests that look at the store first let the list go out of scope, then read the raw
 * file or load a second list.
 */
#include "store/mostrecentfiles.h"

#include "base/registry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The stored file shows this key without its outer slashes.
const QString ProgramKey = u"/Software/Quarnel/Pelorix/"_s;

class MostRecentFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(files.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }

    // Returns the raw store, or an empty array when it cannot be opened, which is how a test sees
    // that nothing was written.
    QByteArray StoreBytes() const
    {
        QFile file(config.path() + u"/Quarnel/Pelorix.json"_s);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The path of a project file that exists.
    QString Existing(const QString& name) const
    {
        QFile file(files.filePath(name));
        // Opening for writing creates the file, empty. EXPECT is used because ASSERT cannot return
        // from a function that has a result.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }

    QString Missing(const QString& name) const { return files.filePath(name); }

    // Writes values[0] as MRU1, values[1] as MRU2 and so on. A null string uses up its number
    // without being written, which leaves a gap in the sequence; an empty string would be written.
    static void Store(const QStringList& values)
    {
        TRegistry registry;
        for (int i = 0; i < values.size(); ++i) {
            if (!values[i].isNull())
                registry.WriteString(ProgramKey, u"MRU"_s + QString::number(i + 1), values[i]);
        }
        ASSERT_TRUE(registry.Save());
    }

    QTemporaryDir config;
    QTemporaryDir files;
};

} // namespace

TEST_F(MostRecentFilesTest, MaxFilesIsClampedToOneToEight)
{
    TMostRecentFiles list;
    EXPECT_EQ(list.MaxFiles(), 4u);
    // Each pair is the number asked for and the number that results.
    const unsigned cases[][2] = {{0, 1}, {1, 1}, {5, 5}, {8, 8}, {9, 8}, {20, 8}};
    for (const auto& c : cases) {
        list.SetMaxFiles(c[0]);
        EXPECT_EQ(list.MaxFiles(), c[1]) << c[0];
    }
}

TEST_F(MostRecentFilesTest, SixAddsKeepTheNewestFiveStoredAsMru1ToMru5)
{
    {
        // The inner block ends the list's life before the stored bytes are compared.
        TMostRecentFiles list;
        list.SetMaxFiles(5);
        list.SetRegPath(ProgramKey);
        for (int i = 1; i <= 6; ++i)
            list.Add(u"/p/%1.pelrx"_s.arg(i));
        // With room for five, the sixth add pushes out the oldest entry, /p/1.pelrx.
        EXPECT_EQ(list.FileList(), QStringList({u"/p/6.pelrx"_s, u"/p/5.pelrx"_s, u"/p/4.pelrx"_s,
                                                u"/p/3.pelrx"_s, u"/p/2.pelrx"_s}));
    }
    EXPECT_EQ(StoreBytes(), "{\n"
                            "    \"Software/Quarnel/Pelorix\": {\n"
                            "        \"MRU1\": \"sz:/p/6.pelrx\",\n"
                            "        \"MRU2\": \"sz:/p/5.pelrx\",\n"
                            "        \"MRU3\": \"sz:/p/4.pelrx\",\n"
                            "        \"MRU4\": \"sz:/p/3.pelrx\",\n"
                            "        \"MRU5\": \"sz:/p/2.pelrx\"\n"
                            "    }\n"
                            "}\n");
}

TEST_F(MostRecentFilesTest, AddMovesAnExistingEntryToTheTop)
{
    TMostRecentFiles list;
    int changes = 0;
    list.OnChanged = [&changes] { ++changes; };
    for (const char* name : {"/p/c.pelrx", "/p/b.pelrx", "/p/a.pelrx"})
        list.Add(QString::fromLatin1(name));
    EXPECT_EQ(changes, 3);

    // The entry is already at the top, so nothing changes and OnChanged is not called.
    list.Add(u"/p/a.pelrx"_s);
    EXPECT_EQ(changes, 3);
    list.Add(u"/p/c.pelrx"_s);
    EXPECT_EQ(list.FileList(), QStringList({u"/p/c.pelrx"_s, u"/p/a.pelrx"_s, u"/p/b.pelrx"_s}));
    EXPECT_EQ(changes, 4);

    // Paths differing in letter case are different files here.
    list.Add(u"/p/A.pelrx"_s);
    EXPECT_EQ(list.FileList(),
              QStringList({u"/p/A.pelrx"_s, u"/p/c.pelrx"_s, u"/p/a.pelrx"_s, u"/p/b.pelrx"_s}));
}

TEST_F(MostRecentFilesTest, ShortListIsPaddedWithEmptyValuesThatLoadSkips)
{
    {
        TMostRecentFiles list;
        list.SetMaxFiles(5);
        list.RemoveMissingFiles = false;
        list.SetRegPath(ProgramKey);
        list.Add(u"/p/b.pelrx"_s);
        list.Add(u"/p/ä.pelrx"_s);
    }
    // The store is padded up to MaxFiles with empty values, and the umlaut is written as its two
    // UTF-8 bytes, not as an escape.
    EXPECT_EQ(StoreBytes(), "{\n"
                            "    \"Software/Quarnel/Pelorix\": {\n"
                            "        \"MRU1\": \"sz:/p/\xc3\xa4.pelrx\",\n"
                            "        \"MRU2\": \"sz:/p/b.pelrx\",\n"
                            "        \"MRU3\": \"sz:\",\n"
                            "        \"MRU4\": \"sz:\",\n"
                            "        \"MRU5\": \"sz:\"\n"
                            "    }\n"
                            "}\n");
    TMostRecentFiles list;
    list.SetMaxFiles(5);
    // Neither path exists on disk, so with removal switched on the load would drop both entries.
    list.RemoveMissingFiles = false;
    list.SetRegPath(ProgramKey);
    EXPECT_EQ(list.FileList(), QStringList({u"/p/ä.pelrx"_s, u"/p/b.pelrx"_s}));
}

TEST_F(MostRecentFilesTest, LoadStopsAtTheFirstMissingValueAndAtMaxFiles)
{
    const QString a = Existing(u"a.pelrx"_s);
    const QString b = Existing(u"b.pelrx"_s);
    const QString gone = Missing(u"gone.pelrx"_s);
    // A missing MRU2 ends the load even though MRU3 is there, while a blank value is passed over
    // and reading goes on. Files that do not exist are dropped just when removeMissing is set.
    // Repeated paths are kept on loading, and six stored values with a limit of four give the
    // first four.
    const struct
    {
        QStringList stored; // a null string leaves the value out
        unsigned maxFiles;
        bool removeMissing;
        QStringList expected;
    } cases[] = {
        {{a, QString(), b}, 5, true, {a}},
        {{a, u"   "_s, b}, 5, true, {a, b}},
        {{a, gone, b}, 5, true, {a, b}},
        {{a, gone, b}, 5, false, {a, gone, b}},
        {{a, b, a, b, a, b}, 4, true, {a, b, a, b}},
        {{}, 5, true, {}},
    };
    for (const auto& c : cases) {
        TRegistry cleaner;
        // Values of the previous case would otherwise be read again: the last case stores nothing
        // and expects an empty list, right after a case that stored six values.
        cleaner.DeleteAllValues(ProgramKey);
        ASSERT_TRUE(cleaner.Save());
        Store(c.stored);
        TMostRecentFiles list;
        list.SetMaxFiles(c.maxFiles);
        list.RemoveMissingFiles = c.removeMissing;
        list.SetRegPath(ProgramKey);
        EXPECT_EQ(list.FileList(), c.expected) << c.stored.join(u',').toStdString();
        list.SetRegPath(QString()); // keeps the store for the next case
    }
}

TEST_F(MostRecentFilesTest, ChoosingAnEntryOpensOrDropsIt)
{
    const QString a = Existing(u"a.pelrx"_s);
    const QString b = Existing(u"b.pelrx"_s);
    const QString gone = Missing(u"gone.pelrx"_s);
    TMostRecentFiles list;
    list.SetMaxFiles(5);
    // Added in reverse, so the list reads a, gone, b from the top.
    for (const QString& name : {b, gone, a})
        list.Add(name);
    QStringList opened;
    QStringList missing;

    list.ChooseEntry(3); // no click handler yet: ignored
    EXPECT_EQ(list.FileList(), QStringList({a, gone, b}));

    list.OnMenuClick = [&opened](const QString& name) { opened << name; };
    list.OnFileNotExist = [&missing](const QString& name) { missing << name; };
    // Entries are numbered from 1, so with three entries both 0 and 4 are out of range and are
    // ignored.
    list.ChooseEntry(0);
    list.ChooseEntry(4);
    EXPECT_TRUE(opened.isEmpty());

    // Entry 3 is b: its path goes to the click handler and it moves to the top, which makes "gone"
    // the new third entry.
    list.ChooseEntry(3);
    EXPECT_EQ(opened, QStringList({b}));
    EXPECT_EQ(list.FileList(), QStringList({b, a, gone}));

    // The same number now means the missing file, which is reported and removed without reaching
    // the click handler.
    list.ChooseEntry(3);
    EXPECT_EQ(missing, QStringList({gone}));
    EXPECT_EQ(list.FileList(), QStringList({b, a}));
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MostRecentFilesTest, CaptionsAreNumberedWithPathOrName)
{
    TMostRecentFiles list;
    list.Add(u"/p/old & new.pelrx"_s);
    // The "%1" in the name would be replaced if the caption were built by chained arg() calls with
    // the path put in first.
    list.Add(u"/q/%1 latest.pelrx"_s);
    list.ShowFullPath = true;
    EXPECT_EQ(list.Captions(), QStringList({u"&1  /q/%1 latest.pelrx"_s, u"&2  /p/old & new.pelrx"_s}));
    list.ShowFullPath = false;
    EXPECT_EQ(list.Captions(), QStringList({u"&1  %1 latest.pelrx"_s, u"&2  old & new.pelrx"_s}));
}

TEST_F(MostRecentFilesTest, ListWithoutRegPathIsNotStored)
{
    {
        TMostRecentFiles list;
        list.Add(u"/p/a.pelrx"_s);
    }
    EXPECT_TRUE(StoreBytes().isEmpty());
}

// A project that failed, was refused or never finished opening (the program was killed while it loaded) is
// not opened again at the next start.
TEST_F(MostRecentFilesTest, OnlyAProjectThatOpenedIsOpenedAtStart)
{
    const QString older = Existing(u"older.pelrx"_s);
    const QString project = Existing(u"p.pelrx"_s);
    // A load that never ended leaves the list alone but yields no start file, not even the older
    // project. A failed one is taken off the list, so the older project becomes the start file.
    const struct
    {
        const char* name;
        int ending; // 0: never ended, 1: failed, 2: loaded
        QString startFile;
        QStringList listAfter;
    } cases[] = {{"killed while loading", 0, {}, {project, older}},
                 {"failed or refused", 1, older, {older}},
                 {"loaded", 2, project, {project, older}}};
    for (const auto& c : cases) {
        Store({project, older});
        {
            TMostRecentFiles list;
            list.SetRegPath(ProgramKey);
            list.Opening(project);
            // Without the call to Opened, the store holds what a program killed during the load
            // would leave behind.
            if (c.ending > 0)
                list.Opened(project, c.ending == 2);
        }
        TMostRecentFiles next;
        next.SetRegPath(ProgramKey);
        EXPECT_EQ(next.StartFile(), c.startFile) << c.name;
        EXPECT_EQ(next.FileList(), c.listAfter) << c.name;
        // Opened at last, the project is opened at start again.
        next.Opening(project);
        next.Opened(project, true);
        EXPECT_EQ(next.StartFile(), project) << c.name;
    }
}
