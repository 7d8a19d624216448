/*
 * Checks that pictures once recorded as decided stay out of later results, both through the scan
 * thread and through the command line program. The parameterised test copies pictures into a
 * temporary folder, scans, records the resulting group, and then renames, adds and removes files
 * between further scans. All its scans share one finder and one database path, so each step relies
 * on the files and decisions left by the step before. The plain tests call TDecidedPairs directly
 * or start the program as a child process whose config, cache and data folders lie in the
 * temporary folder.
 */
#include "discovery/findfile.h"
#include "engine/decidedpairs.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "engine/scanstate.h"
#include "model/dimage.h"
#include "store/decisionstore.h"
#include "store/settings.h"
#include "store/userdatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

const QString Fixtures = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/");

struct TDecisionCase
{
    const char* Name;
    int FindMode;
    const char* Partner; // the fixture that matches src1.jpg under the method
    const char* Third;   // a file that comes later
    // Groups expected once third.jpg has been added; by then b.jpg is called renamed.jpg. Empty
    // means that no group may appear.
    std::vector<std::set<QString>> WithThird;
    // Expected flag of the first group. A case that expects no groups has to say false here,
    // because the test treats an empty result as not returned.
    bool Returned;
};

// A pair the user marked not a duplicate, scanned again and again under one compare method.
class DecidedPairsTest : public ::testing::TestWithParam<TDecisionCase>
{
protected:
    void SetUp() override
    {
        // Set before the settings object exists, so a lookup of the config folder during
        // construction already lands in the sandbox.
        qputenv("XDG_CONFIG_HOME", sandbox.filePath("config").toUtf8());
        settings = std::make_unique<TSettings>();
        settings->FindMode = GetParam().FindMode;
        QStringList masks;
        settings->FillFileMasks(masks);
        fileFinder.SetFilters(masks);
        QDir().mkpath(sandbox.filePath("photos/sub"));
        ASSERT_TRUE(QFile::copy(Fixtures + "src1.jpg", Photo("a.jpg")));
        ASSERT_TRUE(QFile::copy(Fixtures + GetParam().Partner, Photo("b.jpg")));
        // Only the top folder is listed. The file later moved to photos/sub is found because the
        // scan walks subfolders.
        finder.Folders.push_back({sandbox.filePath("photos/"), 0});
        finder.DecisionsFile = sandbox.filePath("data/pelorix.sqlite");
    }
    void TearDown() override { ScanState().Aborted = false; }

    QString Photo(const QString& name) const { return sandbox.filePath("photos/" + name); }

    // Runs one whole scan and waits up to 120000 ms, two minutes, for it to end. The results land
    // in finder and replace those of the previous scan. A failed assertion here leaves only this
    // helper, not the calling test.
    void Scan()
    {
        TDFinderThread thread(finder, *settings, fileFinder, QString());
        thread.start();
        ASSERT_TRUE(thread.wait(120000));
    }

    // Each group's member names, sorted.
    std::vector<std::set<QString>> Groups() const
    {
        // Names carry no folder, so a moved file appears under its bare name. Member order is lost
        // in the sets, but the order of the groups still counts in a comparison.
        std::vector<std::set<QString>> groups;
        for (const auto& group : finder.Groups) {
            groups.emplace_back();
            for (const TDImage* member : group->Members)
                groups.back().insert(member->FileName);
        }
        return groups;
    }

    // Declared first and therefore destroyed last: the folder outlives the settings and the finder
    // that use files in it.
    QTemporaryDir sandbox;
    std::unique_ptr<TSettings> settings;
    TFindFile fileFinder;
    TDFinder finder;
};

TEST_P(DecidedPairsTest, StaysAwayAcrossRenameAndComesBackWithANewMember)
{
    Scan();
    ASSERT_EQ(Groups(), (std::vector<std::set<QString>>{{"a.jpg", "b.jpg"}}));
    TDecisionStore store(finder.DecisionsFile);
    QString error;
    // Has to come before the next scan, which replaces finder.Groups and with it the members
    // passed here.
    ASSERT_TRUE(TDecidedPairs::Record(store, finder.Groups.front()->Members, error)) << error.toStdString();

    Scan();
    EXPECT_TRUE(Groups().empty());
    // Renamed and moved: still the same picture.
    ASSERT_TRUE(QFile::rename(Photo("b.jpg"), Photo("sub/renamed.jpg")));
    Scan();
    EXPECT_TRUE(Groups().empty());
    // The scan itself has to follow the moved file: the list still holds one decision, now with
    // the new path, although nothing was recorded again.
    const std::vector<TDecision> decisions = store.List();
    ASSERT_EQ(decisions.size(), size_t(1));
    QStringList seenAt;
    for (const TDecidedPicture& picture : decisions.front().Pictures)
        seenAt << picture.Path;
    EXPECT_TRUE(seenAt.contains(Photo("sub/renamed.jpg"))) << seenAt.join(' ').toStdString();

    // A new picture that matches both brings the group back, saying so; a copy of the same bytes is one of
    // the decided pictures.
    ASSERT_TRUE(QFile::copy(Fixtures + GetParam().Third, Photo("third.jpg")));
    Scan();
    ASSERT_EQ(Groups(), GetParam().WithThird);
    // The empty check guards front(). In the identical files case there is no group, so the left
    // side is false and equals the expected false.
    EXPECT_EQ(!finder.Groups.empty() && finder.Groups.front()->Returned, GetParam().Returned);

    // Without the decisions the pair is an ordinary group.
    ASSERT_TRUE(QFile::remove(Photo("third.jpg")));
    // The database keeps its decision; only the path is cleared, so this scan has nothing to
    // consult. third.jpg is removed first, as otherwise it would join the group.
    finder.DecisionsFile.clear();
    Scan();
    ASSERT_EQ(Groups(), (std::vector<std::set<QString>>{{"a.jpg", "renamed.jpg"}}));
    EXPECT_FALSE(finder.Groups.front()->Returned);
}

// The third file decides each outcome. A half-size copy has new bytes, so all three files come
// back as one group. A byte copy of a.jpg counts as a.jpg: its pair with renamed.jpg is already
// decided, which leaves only a.jpg with third.jpg. When all three files have the same bytes, every
// pair is a decided one and no group remains.
INSTANTIATE_TEST_SUITE_P(
    Methods, DecidedPairsTest,
    ::testing::Values(TDecisionCase{"VisualRecompressedThird",
                                    0,
                                    "src1_q60.jpg",
                                    "src1_half.jpg",
                                    {{"a.jpg", "renamed.jpg", "third.jpg"}},
                                    true},
                      // The copy and its original are a real pair; the other picture stays away.
                      TDecisionCase{
                          "VisualCopyOfOne", 0, "src1_q60.jpg", "src1.jpg", {{"a.jpg", "third.jpg"}}, false},
                      TDecisionCase{"IdenticalFiles", 1, "src1.jpg", "src1.jpg", {}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// One decision of a whole group covers every pair in it, but not a pair with a file outside it.
TEST(DecidedPairs, AWholeGroupDecisionCoversEveryPairOfItsMembers)
{
    QTemporaryDir sandbox;
    std::vector<std::unique_ptr<TDImage>> images;
    for (const char* name : {"a", "b", "c", "d"}) {
        QFile file(sandbox.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file repeats its own letter 40000 times, so all four have the same size and only
        // their content tells them apart.
        file.write(QByteArray(40000, *name));
        file.close();
        images.push_back(std::make_unique<TDImage>(file.fileName(), 8));
    }
    TDecisionStore store(sandbox.filePath("db.sqlite"));
    QString error;
    // Three members give three decided pairs: a with b, a with c and b with c. File d is left out
    // on purpose.
    ASSERT_TRUE(TDecidedPairs::Record(store, {images[0].get(), images[1].get(), images[2].get()}, error));
    TDecidedPairs decided;
    decided.Load(store);
    // New image objects for the same files, so a match has to come from what the store holds and
    // not from the pointers that were recorded.
    std::vector<std::shared_ptr<TDImage>> scanned;
    for (const char* name : {"a", "b", "c", "d"})
        scanned.push_back(std::make_shared<TDImage>(sandbox.filePath(name), 8));
    EXPECT_TRUE(decided.Decided(*scanned[0], *scanned[2]));
    // The recorded order was b before c; asking the other way round has to give the same answer.
    EXPECT_TRUE(decided.Decided(*scanned[2], *scanned[1]));
    EXPECT_FALSE(decided.Decided(*scanned[0], *scanned[3]));
    EXPECT_FALSE(decided.Decided(*scanned[3], *scanned[3]));
    EXPECT_TRUE(decided.MovedPictures().empty()); // seen where the decision saw them
}

// A scan where no database exists reads none and makes none.
TEST(DecidedPairs, AScanWithoutDecisionsCreatesNoDatabase)
{
    QTemporaryDir sandbox;
    const QString file = sandbox.filePath("data/pelorix.sqlite");
    TDecidedPairs decided;
    decided.StartScan(file);
    EXPECT_TRUE(decided.Empty());
    decided.EndScan({});
    EXPECT_FALSE(QFile::exists(file));
    // Even the parent folder must not appear, so a scan may not prepare the location in advance.
    EXPECT_FALSE(QDir(sandbox.filePath("data")).exists());
}

// Runs the program and returns the groups array of its JSON output. Output that does not parse
// gives an empty array, which looks the same as no groups, so the exit code is checked as well.
QJsonArray CliGroups(const QTemporaryDir& sandbox, const QStringList& arguments)
{
    QProcess process;
    // Starts from the current environment because setProcessEnvironment replaces the child's whole
    // environment, not just the inserted values.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", sandbox.filePath("config"));
    environment.insert("XDG_CACHE_HOME", sandbox.filePath("cache"));
    environment.insert("XDG_DATA_HOME", sandbox.filePath("data"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELORIX_CLI_BINARY), QStringList{"--json", "--no-cache"} + arguments);
    process.waitForFinished(120000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object().value("groups").toArray();
}

// The command line honours what the window decided, unless told to show everything.
TEST(DecidedPairs, TheCommandLineHonoursDecisionsUnlessIgnored)
{
    QTemporaryDir sandbox;
    const QString folder = sandbox.filePath("pics");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(Fixtures + "src1.jpg", folder + "/one.jpg"));
    ASSERT_TRUE(QFile::copy(Fixtures + "src1_q60.jpg", folder + "/two.jpg"));
    ASSERT_EQ(CliGroups(sandbox, {folder}).size(), 1);

    // Needed only while DefaultPath works out the location, so that this process writes to the
    // database the child will read. The child gets its own copy of the variable in CliGroups.
    qputenv("XDG_DATA_HOME", sandbox.filePath("data").toUtf8());
    TDecisionStore store(TUserDatabase::DefaultPath());
    qunsetenv("XDG_DATA_HOME");
    TDImage one(folder + "/one.jpg", 8);
    TDImage two(folder + "/two.jpg", 8);
    QString error;
    ASSERT_TRUE(TDecidedPairs::Record(store, {&one, &two}, error)) << error.toStdString();
    ASSERT_TRUE(store.Path().startsWith(sandbox.path()));

    EXPECT_EQ(CliGroups(sandbox, {folder}).size(), 0);
    // The option only bypasses the decision and does not delete it: the next plain run still
    // reports the group as returned.
    EXPECT_EQ(CliGroups(sandbox, {"--ignore-decisions", folder}).size(), 1);
    ASSERT_TRUE(QFile::copy(Fixtures + "src1_half.jpg", folder + "/three.jpg"));
    const QJsonArray back = CliGroups(sandbox, {folder});
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].toObject().value("members").toArray().size(), 3);
    EXPECT_TRUE(back[0].toObject().value("returned").toBool());
}

} // namespace
