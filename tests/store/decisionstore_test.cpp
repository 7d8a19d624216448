/*
 * Tests the decision store, which keeps groups of pictures in an SQLite database, and the text
 * file format used to exchange such decisions. The store tests add, list, re-path, remove and
 * import decisions in a temporary folder. The file tests compare the written bytes with a fixed
 * sample, read them back, and feed in damaged text to see which decisions are left out.
 */
#include "store/decisionstore.h"

#include "store/decisionfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDecidedPicture Picture(const QString& key, const QString& path)
{
    // The two numbers are the same throughout, so pictures made here differ only by key and path.
    return {key, 640, 480, path};
}

TEST(DecisionStoreTest, KeepsUndoesAndNotesWhereThePicturesWereSeen)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"data/pelorix.sqlite"_s);
    {
        // Neither the database nor its "data" folder exists yet. Listing and removing must succeed
        // without creating the file, and the first Add has to create both.
        TDecisionStore store(path);
        EXPECT_TRUE(store.List().empty());
        EXPECT_TRUE(store.Remove(1));
        EXPECT_FALSE(QFile::exists(path)) << "reading made a database";
        ASSERT_TRUE(
            store.Add({Picture(u"1-a-a"_s, u"/p/a.jpg"_s), Picture(u"2-b-b"_s, u"/p/b.jpg"_s)}, 1000));
        // Key 1-a-a occurs twice here under different paths, and also in the decision before; only
        // the repeat within one decision is dropped.
        ASSERT_TRUE(store.Add({Picture(u"1-a-a"_s, u"/p/a.jpg"_s), Picture(u"3-c-c"_s, u"/p/c.jpg"_s),
                               Picture(u"1-a-a"_s, u"/p/a copy.jpg"_s)},
                              2000));
    }
    // The first store is gone by now, so what this one lists has come from the file.
    TDecisionStore store(path);
    std::vector<TDecision> decisions = store.List();
    ASSERT_EQ(decisions.size(), size_t(2));
    EXPECT_EQ(decisions[1].Made, 2000);
    EXPECT_EQ(decisions[1].Pictures.size(), size_t(2)) << "a key twice in one decision";

    // A path is noted per key, so it changes in both decisions that hold 1-a-a, while 2-b-b keeps
    // its own.
    ASSERT_TRUE(store.NotePaths({{u"1-a-a"_s, u"/moved/a.jpg"_s}}));
    decisions = store.List();
    EXPECT_EQ(decisions[0].Pictures[0].Path, u"/moved/a.jpg"_s);
    EXPECT_EQ(decisions[1].Pictures[0].Path, u"/moved/a.jpg"_s);
    EXPECT_EQ(decisions[0].Pictures[1].Path, u"/p/b.jpg"_s);

    ASSERT_TRUE(store.Remove(decisions[0].Id));
    ASSERT_EQ(store.List().size(), size_t(1));
    EXPECT_EQ(store.List()[0].Id, decisions[1].Id);
    ASSERT_TRUE(store.RemoveAll());
    EXPECT_TRUE(store.List().empty());
}

// Importing adds what is not held yet, whatever order its pictures are in.
TEST(DecisionStoreTest, ImportSkipsDecisionsAlreadyHeld)
{
    QTemporaryDir folder;
    TDecisionStore store(folder.filePath(u"pelorix.sqlite"_s));
    ASSERT_TRUE(store.Add({Picture(u"1-a-a"_s, u"/a"_s), Picture(u"2-b-b"_s, u"/b"_s)}, 1));
    // The first holds the same keys as the stored decision, in another order and with other paths,
    // so it is skipped. The second is new. The third repeats the second and is skipped although
    // that one arrived in the same call.
    const std::vector<TDecision> imported{
        {0, 5, {Picture(u"2-b-b"_s, u"/b2"_s), Picture(u"1-a-a"_s, u"/a2"_s)}},
        {0, 6, {Picture(u"3-c-c"_s, u"/c"_s), Picture(u"1-a-a"_s, u"/a"_s)}},
        {0, 7, {Picture(u"3-c-c"_s, u"/c"_s), Picture(u"1-a-a"_s, u"/a"_s)}}};
    EXPECT_EQ(store.Import(imported), 1);
    const std::vector<TDecision> held = store.List();
    ASSERT_EQ(held.size(), size_t(2));
    // Of the two equal decisions the earlier in the list is kept, with its pictures in their given
    // order.
    EXPECT_EQ(held[1].Made, 6);
    EXPECT_EQ(held[1].Pictures, imported[1].Pictures);
}

// Fields are separated by tabs, so tabs, line breaks, carriage returns and backslashes inside a
// path are written as backslash escapes. Times are UTC with milliseconds.
const char ExportedBytes[] = "Pelorix decisions 1\n"
                             "decision\t2026-12-31T02:12:32.005Z\n"
                             "picture\t1234-0a1b2c3d-deadbeef\t640\t480\t/photos/a b.jpg\n"
                             "picture\t99-00000001-ffffffff\t1\t2\t/odd/t\\tab\\nline\\\\back\\rslash ü.png\n"
                             "decision\t1970-01-01T00:00:00.000Z\n"
                             "picture\t5-00000000-00000000\t0\t0\t/x.gif\n";

std::vector<TDecision> Exported()
{
    // 1798683152005 is milliseconds since 1970 and equals the first time in the sample; 0 gives
    // the second. Id is 0 because the file does not carry one.
    return {{0,
             1798683152005,
             {{u"1234-0a1b2c3d-deadbeef"_s, 640, 480, u"/photos/a b.jpg"_s},
              {u"99-00000001-ffffffff"_s, 1, 2, u"/odd/t\tab\nline\\back\rslash ü.png"_s}}},
            {0, 0, {{u"5-00000000-00000000"_s, 0, 0, u"/x.gif"_s}}}};
}

TEST(DecisionFileTest, WritesAndReadsTheDocumentedBytes)
{
    EXPECT_EQ(TDecisionFile::Write(Exported()), QByteArray(ExportedBytes));
    std::vector<TDecision> read;
    // Starts at -1 so that the check for 0 proves Read has set it.
    int skipped = -1;
    QString error;
    ASSERT_TRUE(TDecisionFile::Read(ExportedBytes, read, skipped, error));
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(read, Exported());
    EXPECT_EQ(TDecisionFile::Write({}), QByteArray("Pelorix decisions 1\n"));

    QTemporaryDir folder;
    const QString file = folder.filePath(u"out.pelrxdecisions"_s);
    ASSERT_TRUE(TDecisionFile::Save(file, Exported(), error));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray(ExportedBytes));
}

// A damaged line costs its decision only; a file that is not ours is refused.
TEST(DecisionFileTest, BadLinesLeaveTheirDecisionOut)
{
    struct
    {
        const char* Bytes;
        size_t Read;
        int Skipped;
    } cases[] = {
        {"Pelorix decisions 1\ndecision\tyesterday\npicture\t1-a-a\t1\t1\t/a\n", 0, 1},
        {"Pelorix decisions 1\ndecision\t2020-01-01T00:00:00.000Z\npicture\t1-a-a\tx\t1\t/a\n"
         "decision\t2020-01-01T00:00:00.000Z\npicture\t2-b-b\t1\t1\t/b\n",
         1, 1},
        {"Pelorix decisions 1\ndecision\t2020-01-01T00:00:00.000Z\npicture\t1-a-a\t1\t1\t/bad\\qescape\n", 0,
         1},
        {"Pelorix decisions 1\ndecision\t2020-01-01T00:00:00.000Z\n", 0, 1},
        {"Pelorix decisions 1\npicture\t1-a-a\t1\t1\t/a\ndecision\t2020-01-01T00:00:00.000Z\n"
         "picture\t1-a-a\t1\t1\t/a\nsomething else\n",
         0, 2},
    };
    // A bad time, number or escape, or a missing picture, costs one decision. In the last case the
    // picture ahead of any decision counts as one skipped, and the unknown line spoils the
    // decision it follows.
    for (const auto& each : cases) {
        std::vector<TDecision> read;
        int skipped = 0;
        QString error;
        ASSERT_TRUE(TDecisionFile::Read(each.Bytes, read, skipped, error)) << each.Bytes;
        EXPECT_EQ(read.size(), each.Read) << each.Bytes;
        EXPECT_EQ(skipped, each.Skipped) << each.Bytes;
    }
    std::vector<TDecision> read;
    int skipped = 0;
    QString error;
    // Another version number in the first line refuses the whole file instead of counting skips.
    EXPECT_FALSE(TDecisionFile::Read("Pelorix decisions 2\n", read, skipped, error));
    // The length is passed because the data starts with a zero byte, which would otherwise end the
    // string at once.
    EXPECT_FALSE(TDecisionFile::Read(QByteArray("\0\1\2", 3), read, skipped, error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
