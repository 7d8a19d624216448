#include "engine/batchmode.h"
#include "engine/dfinder.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

// The batch road run as a user runs it: the pelorix executable with list files, in a sandbox with its own
// settings and cache folders, over the generated near-duplicate set (tests/data/make_nearduplicates.sh).
namespace {

const QStringList Variants = {"half.jpg",       "quarter.jpg",   "q60.jpg",        "copy.png",
                              "copy.webp",      "copy.tif",      "rot90.jpg",      "rot180.jpg",
                              "rot270.jpg",     "blackframe.jpg", "whiteframe.jpg", "brighter.jpg",
                              "contrast.jpg"};
const QStringList Mirrors = {"mirror_h.jpg", "mirror_v.jpg"};

class BatchModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        QDir().mkpath(Path("images"));
        const QDir fixtures(QStringLiteral(PELORIX_TEST_DATA "/nearduplicates"));
        for (const QString& name : fixtures.entryList(QDir::Files))
            QFile::copy(fixtures.filePath(name), Path("images/" + name));
    }

    QString Path(const QString& relative) const { return sandbox.filePath(relative); }

    void WriteSettings(const QByteArray& values)
    {
        QDir().mkpath(Path("config/Quarnel"));
        QFile file(Path("config/Quarnel/Pelorix.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"Software/Quarnel/Pelorix/Settings\":{" + values + "}}");
    }

    void WriteList(const QString& name, const QStringList& files)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& f : files)
            file.write((Path("images/" + f) + "\r\n").toUtf8());
    }

    int RunBatch(const QStringList& arguments, const QString& workingFolder = QString())
    {
        QProcess process;
        process.setWorkingDirectory(workingFolder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", Path("config"));
        environment.insert("XDG_CACHE_HOME", Path("cache"));
        environment.insert("HOME", sandbox.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PELORIX_BINARY), arguments);
        process.waitForFinished(120000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    int RunTargetRoad(const QStringList& sources, const QStringList& targets)
    {
        WriteList("src.txt", sources);
        WriteList("targets.txt", targets);
        return RunBatch({"-src_list", Path("src.txt"), "-target_list", Path("targets.txt"), "-log",
                         Path("result.txt"), "-db", Path("db/photos.db")});
    }

    // Source file name -> names of the targets listed under it.
    std::map<QString, std::set<QString>> ReadResult() const
    {
        QFile file(Path("result.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        std::map<QString, std::set<QString>> groups;
        QString source;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line).trimmed();
            const QString name = QFileInfo(text.section(QStringLiteral(" : "), 1)).fileName();
            if (text.startsWith(QStringLiteral("* DUPLICATES OF SOURCE IMAGE * : ")))
                groups[source = name];
            else if (text.startsWith(QStringLiteral("*** DUPLICATE ")))
                groups[source].insert(name);
        }
        return groups;
    }

    static std::set<QString> Family(int n, const QStringList& suffixes)
    {
        std::set<QString> names;
        for (const QString& suffix : suffixes)
            names.insert(QStringLiteral("src%1_").arg(n) + suffix);
        return names;
    }

    static QStringList AllOf(const QStringList& suffixes)
    {
        QStringList names;
        for (int n : {1, 2})
            for (const QString& suffix : suffixes)
                names << QStringLiteral("src%1_").arg(n) + suffix;
        return names;
    }

    QTemporaryDir sandbox;
};

} // namespace

TEST_F(BatchModeTest, OptionErrorsGiveTheirExitCodes)
{
    EXPECT_EQ(RunBatch({"a", "b"}), 4);
    EXPECT_EQ(RunBatch({"-src_list", Path("missing.txt"), "-log", Path("r.txt"), "-db", Path("d.db")}), 1);
    WriteList("src.txt", {"src1.jpg"});
    EXPECT_EQ(RunBatch({"-src_list", Path("src.txt"), "-log", " ", "-db", Path("d.db")}), 3);
    EXPECT_FALSE(QFile::exists(Path("r.txt")));
}

// A script reads the exit code and then the result file: a run that could not write its result must say so
// and must not leave an older result behind to be read as this run's.
TEST_F(BatchModeTest, ResultThatIsNotWrittenGivesItsExitCodeAndLeavesNoOldResult)
{
    WriteSettings("\"EnableLog\":\"dword:1\"");
    QDir().mkpath(Path("Documents"));
    WriteList("src.txt", {"src1.jpg", "src1_half.jpg"});
    QFile blocker(Path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QDir().mkpath(Path("a folder"));
    const QString cache = Path("db/photos.db");
    const struct
    {
        const char* what;
        QString result;
        QString db;
        bool oldResult; // a result of an earlier run lies there
    } cases[] = {
        {"cache cannot be opened", Path("result.txt"), Path("blocker/photos.db"), true},
        // The name fits, the name of a temporary file beside it does not, so the old file cannot be replaced.
        {"no room for the temporary name", Path(QString(250, QLatin1Char('r'))), cache, true},
        {"result folder missing", Path("missing/result.txt"), cache, false},
        {"result path is a folder", Path("a folder"), cache, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.oldResult) {
            QFile old(c.result);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("* DUPLICATES OF SOURCE IMAGE * : /old/run.jpg\r\n");
        }
        EXPECT_EQ(RunBatch({"-src_list", Path("src.txt"), "-log", c.result, "-db", c.db}), 5);
        EXPECT_FALSE(QFileInfo(c.result).isFile());
        QFile log(Path("Documents/PELRX_Log.txt"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(
            log.readAll().contains(("*** Error: The result file was not written: " + c.result).toUtf8()));
    }
    EXPECT_TRUE(QFileInfo(Path("a folder")).isDir());

    // A list named as the result as well is the user's file, never removed.
    EXPECT_EQ(
        RunBatch({"-src_list", Path("src.txt"), "-log", Path("src.txt"), "-db", Path("blocker/photos.db")}),
        5);
    EXPECT_TRUE(QFileInfo(Path("src.txt")).isFile());
}

TEST_F(BatchModeTest, FindsEveryNearDuplicateOfItsSourceAndNothingElse)
{
    EXPECT_EQ(RunTargetRoad({"src1.jpg", "src2.jpg"}, AllOf(Variants + Mirrors)), 0);
    auto groups = ReadResult();
    EXPECT_EQ(groups["src1.jpg"], Family(1, Variants));
    EXPECT_EQ(groups["src2.jpg"], Family(2, Variants));
    EXPECT_EQ(groups.size(), 2u);
}

TEST_F(BatchModeTest, MirroredCopiesWithTheFlipSwitches)
{
    WriteSettings("\"FlipHorizontal\":\"dword:1\",\"FlipVertical\":\"dword:1\"");
    EXPECT_EQ(RunTargetRoad({"src1.jpg", "src2.jpg"}, AllOf(Mirrors)), 0);
    auto groups = ReadResult();
    EXPECT_EQ(groups["src1.jpg"], Family(1, Mirrors));
    EXPECT_EQ(groups["src2.jpg"], Family(2, Mirrors));
}

// The second run must take every signature from the cache: the files are overwritten with junk of the
// same size and time, which would not decode, and the result stays the same.
TEST_F(BatchModeTest, SecondRunTakesEverySignatureFromTheCache)
{
    const QStringList targets = AllOf({"half.jpg", "rot90.jpg", "copy.png"});
    ASSERT_EQ(RunTargetRoad({"src1.jpg", "src2.jpg"}, targets), 0);
    const auto first = ReadResult();
    ASSERT_EQ(first.at("src1.jpg").size(), 3u);

    for (const QString& name : targets + QStringList{"src1.jpg", "src2.jpg"}) {
        QFile file(Path("images/" + name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        file.write(QByteArray(file.size(), 'x'));
        file.flush();
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    ASSERT_EQ(RunTargetRoad({"src1.jpg", "src2.jpg"}, targets), 0);
    EXPECT_EQ(ReadResult(), first);
}

TEST_F(BatchModeTest, SourcesAmongThemselvesWhenNoTargetExists)
{
    WriteList("src.txt", {"src1.jpg", "src1_half.jpg", "src2.jpg", "src2_q60.jpg", "src2_q60.jpg", "gone.jpg"});
    WriteList("targets.txt", {"missing1.jpg", "missing2.jpg"});
    ASSERT_EQ(RunBatch({"-src_list", Path("src.txt"), "-target_list", Path("targets.txt"), "-log",
                        Path("result.txt"), "-db", Path("db/photos.db"), "-s", "90"}),
              0);
    // Which image opens a group depends on the order the parallel comparers report their pairs.
    std::set<std::set<QString>> families;
    for (auto& [first, members] : ReadResult()) {
        members.insert(first);
        families.insert(members);
    }
    // The same file listed twice is two images that pair with each other.
    EXPECT_EQ(families, (std::set<std::set<QString>>{{"src1.jpg", "src1_half.jpg"}, {"src2.jpg", "src2_q60.jpg"}}));
}

// Bare file names in a list are files of the working folder, read and reported in full.
TEST_F(BatchModeTest, BareNamesAreFilesOfTheWorkingFolder)
{
    QFile list(Path("src.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("src1.jpg\r\nsrc1_half.jpg\r\n");
    list.close();
    EXPECT_EQ(
        RunBatch({"-src_list", Path("src.txt"), "-log", Path("result.txt"), "-db", Path("db/photos.db")},
                 Path("images")),
        0);
    QFile result(Path("result.txt"));
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(result.readAll());
    const QString images = QFileInfo(Path("images")).canonicalFilePath() + '/';
    EXPECT_TRUE(text.contains(images + "src1.jpg")) << qPrintable(text);
    EXPECT_TRUE(text.contains(images + "src1_half.jpg")) << qPrintable(text);
}

// A comparer of the run that reports its pair after the run has compared (the pool gave it up) changes
// no group: the result file has been written from the groups as they were.
TEST_F(BatchModeTest, PairReportedAfterTheCompareStageIsIgnored)
{
    qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
    WriteList("src.txt", {"src1.jpg", "src1_half.jpg", "src2.jpg"});
    const TSettings settings;
    TDFinder finder;
    finder.SrcListFile = Path("src.txt");
    finder.ResultFile = Path("result.txt");
    const uint64_t stage = finder.CompareStage();
    TBatchMode(finder, settings).BatchCompare(Path("db/photos.db"));
    ASSERT_EQ(finder.Groups.size(), 1u);

    TDImage late(Path("images/src2.jpg"), 64);
    finder.AddPair(1.0f, finder.Groups.front()->Members.front(), &late, false, stage);
    EXPECT_EQ(finder.Groups.front()->Count(), 2);
}
