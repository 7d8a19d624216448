/*
 * Exercises the command-line scanner on two levels. Some tests work in process: they parse
 * argument lists, apply them to settings, and hand a result set built by hand to the functions
 * that act on it or print it. Others start the built program and judge it by exit code, standard
 * output, standard error and the files it leaves behind. Those runs point the program's
 * configuration and cache at a temporary folder, so runs that share a folder also share presets,
 * cache and journal, and a test that expects a fresh start makes a new one.
 */
#include "engine/scancommand.h"
#include "engine/dfinder.h"
#include "engine/enginetestdata.h"
#include "store/keeppresets.h"
#include "store/project.h"
#include "store/settings.h"
#include "testfiles.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>

TEST(ScanCommand, BadUsage)
{
    // Each row pairs a command line with the complete message expected for it. The comparison is
    // on the whole text, so rewording a message in the parser means changing its row here.
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {{{}, "no folder to scan"},
                 {{"--json"}, "no folder to scan"},
                 {{"--method", "fuzzy", "/p"}, "unknown compare method: fuzzy"},
                 {{"--similarity", "101", "/p"}, "--similarity takes a percent from 0 to 100"},
                 {{"--precision", "4", "/p"}, "--precision takes 0, 1, 2 or 3"},
                 {{"/p", "--cache"}, "--cache needs a value"},
                 {{"--cache", "../escaped", "/p"},
                  "--cache \"../escaped\" is not a cache name: Cache name cannot contain any of the following "
                  "characters: / \\ : * ? \" < > |"},
                 {{"--cache", "..", "/p"}, "--cache \"..\" is not a cache name: Cache name cannot contain \"..\"."},
                 {{"--auto-check", "13", "/p"}, "unknown auto-check rule: 13"},
                 {{"--keep", "size", "/p"}, "--keep belongs to --auto-check best"},
                 {{"--auto-check", "3", "--keep", "size", "/p"}, "--keep belongs to --auto-check best"},
                 {{"--auto-check", "best", "--keep", " ", "/p"}, "--keep needs a preset or a criteria list"},
                 {{"--auto-check", "newest", "/p"}, "unknown auto-check rule: newest"},
                 {{"/p", "--auto-check"}, "--auto-check needs a value"},
                 {{"--frobnicate", "/p"}, "unknown option: --frobnicate"}};
    for (const auto& c : cases) {
        TScanCommand command;
        // Declared inside the loop so that a message left over from the row before cannot satisfy
        // this one.
        QString error;
        EXPECT_FALSE(TScanCommand::Parse(c.arguments, command, error)) << c.error;
        EXPECT_EQ(error, QString::fromLatin1(c.error));
    }
}

TEST(ScanCommand, OverridesOnlyWhatIsGiven)
{
    // An empty configuration folder, set before TSettings is constructed: whatever the settings
    // read from there cannot be the choices of the person running the tests. The variable belongs
    // to the whole process, not to this test.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TScanCommand command;
    QString error;
    ASSERT_TRUE(TScanCommand::Parse({"--similarity", "90", "--precision", "3", "--no-cache", "--no-recurse",
                                     "--flip-horizontal", "--no-rotate180", "--sample", "/s.jpg", "/a", "/b"},
                                    command, error));
    EXPECT_EQ(command.Paths, QStringList({"/a", "/b"}));
    EXPECT_EQ(command.Samples, QStringList({"/s.jpg"}));
    TSettings settings;
    command.ApplyTo(settings);
    EXPECT_EQ(settings.Similarity, 90);
    EXPECT_EQ(settings.PrecisionLevel, 3);
    // There is no separate flag for --no-cache in the settings: it arrives as an empty cache name.
    EXPECT_TRUE(settings.CacheName.isEmpty());
    EXPECT_FALSE(settings.Recurse);
    EXPECT_TRUE(settings.FlipHorizontal);
    EXPECT_FALSE(settings.Rotate180);
    // From here on the options were not on the command line. ApplyTo must leave such settings at
    // the value they had, so these expectations are the defaults, not something the arguments
    // asked for.
    EXPECT_TRUE(settings.Rotate90);
    EXPECT_TRUE(settings.AutoCrop);
    EXPECT_TRUE(settings.ConfirmMatches);
    EXPECT_EQ(settings.FindMode, 0);
}

TEST(ScanCommand, ConfirmSwitchOverridesTheSetting)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // stored is what the settings hold before ApplyTo, confirm what they must hold after it.
    // Without a switch the stored value survives, whichever it is; with one, the switch wins. In
    // the last row --no-confirm follows --confirm and the result is false.
    const struct {
        QStringList arguments;
        bool stored;
        bool confirm;
    } cases[] = {{{"/a"}, true, true},
                 {{"/a"}, false, false},
                 {{"--no-confirm", "/a"}, true, false},
                 {{"--confirm", "/a"}, false, true},
                 {{"--confirm", "--no-confirm", "/a"}, true, false}};
    for (const auto& c : cases) {
        TScanCommand command;
        QString error;
        ASSERT_TRUE(TScanCommand::Parse(c.arguments, command, error)) << qPrintable(error);
        TSettings settings;
        settings.ConfirmMatches = c.stored;
        command.ApplyTo(settings);
        EXPECT_EQ(settings.ConfirmMatches, c.confirm) << qPrintable(c.arguments.join(' ')) << " stored " << c.stored;
    }
}

TEST(ScanCommand, CliPrintsGroupsAsJson)
{
    // Configuration and cache both go below this folder, so the run neither reads nor fills the
    // user's own cache, and the check for the cache index below knows where to look.
    QTemporaryDir sandbox;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", sandbox.filePath("config"));
    environment.insert("XDG_CACHE_HOME", sandbox.filePath("cache"));
    process.setProcessEnvironment(environment);
    const QString fixtures = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates");
    // A folder given with a trailing slash still gives clean member paths.
    process.start(QStringLiteral(PELORIX_CLI_BINARY), {"--json", fixtures + "/"});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0);
    // Parsing the whole of standard output also proves that nothing but JSON was printed there: a
    // stray line before or after the object would make the parse fail and leave groups empty.
    const QJsonArray groups = QJsonDocument::fromJson(process.readAllStandardOutput()).object()["groups"].toArray();
    ASSERT_FALSE(groups.isEmpty());
    int members = 0;
    for (const auto& group : groups) {
        for (const auto& member : group.toObject()["members"].toArray()) {
            const QJsonObject image = member.toObject();
            EXPECT_TRUE(image["path"].toString().startsWith(fixtures + "/"));
            EXPECT_FALSE(image["path"].toString().contains("//")) << image["path"].toString().toStdString();
            EXPECT_GT(image["width"].toInt(), 0);
            EXPECT_GT(image["height"].toInt(), 0);
            // Similarity is a fraction in the JSON, while the --similarity option takes a percent:
            // 0.95 here is 95 there.
            EXPECT_GE(image["similarity"].toDouble(), 0.95);
            ++members;
        }
    }
    // A lower bound on the members of all groups together, not an exact count, so one more match
    // among the fixtures does not break the test.
    EXPECT_GE(members, 26);
    // The run was given no cache option, so it must have written a cache, and written it below
    // XDG_CACHE_HOME.
    EXPECT_TRUE(QDir(sandbox.filePath("cache/Quarnel/PELRX")).exists("Default_1.idx"));

    process.start(QStringLiteral(PELORIX_CLI_BINARY), {sandbox.filePath("missing")});
    ASSERT_TRUE(process.waitForFinished(60000));
    // The exit codes used in these tests: 0 for a finished run, 1 when the project file cannot be
    // written, 2 for options that do not fit together, 3 when the named input or an action to undo
    // is not there, 4 when an action left out a marked file, and 128 plus the signal's number
    // after a signal.
    EXPECT_EQ(process.exitCode(), 3);
}

namespace {

// Declared ahead of its definition because the next test already calls it. Both stand in the
// unnamed namespace of this one source file, so they name the same function; the signatures have
// to stay equal.
QByteArray RunCli(const QTemporaryDir& sandbox, const QStringList& arguments, int& exitCode);

} // namespace

// Gradients of different colours, each alike its neighbours: no group unless confirmation is switched off.
// Every member tells whether auto-check kept it unmatched and whether it is a shot of a series.
TEST(ScanCommand, NoConfirmReportsPairsThatOnlyCorrelate)
{
    QTemporaryDir sandbox;
    const QString folder = sandbox.filePath("gradients") + "/";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteGradientChain(folder));
    int exitCode = -1;
    // The first run keeps confirmation on. Its exit code is asserted before the empty list is
    // looked at, because output from a failed run could also lack groups.
    const QJsonObject confirmed = QJsonDocument::fromJson(RunCli(sandbox, {"--json", folder}, exitCode)).object();
    ASSERT_EQ(exitCode, 0);
    EXPECT_TRUE(confirmed["groups"].toArray().isEmpty());

    // Same folder and same sandbox, with --no-confirm added: the pictures have not changed, so the
    // group that now appears comes from leaving out the confirmation.
    const QJsonArray groups =
        QJsonDocument::fromJson(RunCli(sandbox, {"--json", "--no-confirm", "--auto-check", "4", folder}, exitCode))
            .object()["groups"]
            .toArray();
    ASSERT_EQ(exitCode, 0);
    ASSERT_EQ(groups.size(), 1);
    const QJsonArray members = groups[0].toObject()["members"].toArray();
    ASSERT_EQ(members.size(), 6);
    int keptUnmatched = 0;
    for (const auto& member : members) {
        const QJsonObject image = member.toObject();
        // Not one of them is the same picture as another: auto-check marks none, keeping the five its rule
        // would have marked.
        EXPECT_EQ(image["checkState"].toInt(), 0) << qPrintable(image["path"].toString());
        // The type is checked before the value. A key that is absent also converts to false, so
        // toBool alone could not tell "not a shot of a series" from "not reported".
        EXPECT_TRUE(image["series"].isBool());
        EXPECT_FALSE(image["series"].toBool());
        ASSERT_TRUE(image["keptUnmatched"].isBool());
        // Adds 0 or 1 per member. Of the six members one is the file the rule keeps anyway, which
        // leaves 6 - 1 = 5 that were spared for lack of a real match.
        keptUnmatched += image["keptUnmatched"].toBool();
    }
    EXPECT_EQ(keptUnmatched, 5);
}

namespace {

// Runs the program to its end and hands back standard output, with the exit code in the reference
// argument. Standard error is not returned; RunCliWithInput gives that too. Calls with the same
// sandbox see the same configuration and cache, which the preset test relies on.
QByteArray RunCli(const QTemporaryDir& sandbox, const QStringList& arguments, int& exitCode)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", sandbox.filePath("config"));
    environment.insert("XDG_CACHE_HOME", sandbox.filePath("cache"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELORIX_CLI_BINARY), arguments);
    process.waitForFinished(120000);
    exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

} // namespace

// Two shots of one scene, a disc moved between them, tagged as taken seconds apart by one camera: labelled
// as shots of a series, and never checked against each other, whether the change is small enough for the
// two to count as one picture by their signatures or only enough for them to match. Another camera's shot
// is a copy like any other.
TEST(ScanCommand, ShotsOfASeriesAreLabelledWhetherOrNotTheyAreOnePicture)
{
    // radius is the horizontal half-axis of the disc and moved its shift in pixels between the two
    // shots. The third row repeats the numbers of the first and changes just the second shot's
    // camera model, so the different outcome can come from nothing but the tag.
    const struct {
        const char* name;
        int radius;
        int moved;
        const char* secondModel;
        bool series;
    } cases[] = {
        {"a small change", 18, 18, "Pelo Cam", true},
        {"a change the two only match across", 30, 30, "Pelo Cam", true},
        {"another camera", 18, 18, "Other Cam", false},
    };
    for (const auto& c : cases) {
        // A fresh sandbox for each row, because the file names repeat: neither pictures nor cache
        // records of the row before can take part.
        QTemporaryDir sandbox;
        const QString folder = sandbox.filePath("shots") + "/";
        ASSERT_TRUE(QDir().mkpath(folder));
        // Both shots carry a time two seconds apart. For the first row the disc sits at x = 130
        // and then at 130 + 18 = 148; for the second at 130 and 130 + 30 = 160.
        const struct {
            const char* file;
            int x;
            const char* model;
            const char* taken;
        } shots[] = {{"a.jpg", 130, "Pelo Cam", "2022:06:01 12:00:00"},
                     {"b.jpg", 130 + c.moved, c.secondModel, "2022:06:01 12:00:02"}};
        for (const auto& shot : shots) {
            const QString path = folder + shot.file;
            // The vertical half-axis is two thirds of the horizontal one in whole numbers: 18
            // gives 12 and 30 gives 20. The ending 0,360 draws the full outline.
            const QString ellipse = QStringLiteral("ellipse %1,110 %2,%3 0,360").arg(shot.x).arg(c.radius).arg(c.radius * 2 / 3);
            // execute waits for the tool and returns its exit code, or a negative number when it
            // cannot be started, so a machine without convert at this path fails here and not
            // later with a puzzling group count.
            ASSERT_EQ(QProcess::execute("/usr/bin/convert", {QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/src1.jpg"),
                                                             "-fill", "rgb(200,40,40)", "-draw", ellipse, "-quality", "92", path}),
                      0);
            // Without -overwrite_original exiftool would leave a backup of each picture in the
            // folder about to be scanned. The tags are written after convert, since convert
            // creates the file anew.
            ASSERT_EQ(QProcess::execute("/usr/bin/exiftool", {"-q", "-overwrite_original", QStringLiteral("-Model=") + shot.model,
                                                              QStringLiteral("-DateTimeOriginal=") + shot.taken, path}),
                      0);
        }
        int exitCode = -1;
        const QJsonArray groups =
            QJsonDocument::fromJson(RunCli(sandbox, {"--json", "--auto-check", "3", folder}, exitCode)).object()["groups"].toArray();
        ASSERT_EQ(exitCode, 0) << c.name;
        ASSERT_EQ(groups.size(), 1) << c.name;
        const QJsonArray members = groups[0].toObject()["members"].toArray();
        ASSERT_EQ(members.size(), 2) << c.name;
        int checked = 0;
        for (const auto& member : members) {
            EXPECT_EQ(member.toObject()["series"].toBool(), c.series) << c.name;
            // Counts the marked members, whatever non-zero state they have.
            checked += member.toObject()["checkState"].toInt() != 0;
        }
        // Shots of a series are both left unmarked. For the other camera one of the two copies is
        // marked and one is kept.
        EXPECT_EQ(checked, c.series ? 0 : 1) << c.name;
    }
}

// The JSON of the run that wrote the project is the yardstick for what the project loads back.
// Groups and members are compared by position, so their order has to survive the round trip as
// well as their values.
TEST(ScanCommand, SavedProjectLoadsBackWithTheSameGroups)
{
    QTemporaryDir sandbox;
    const QString fixtures = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates");
    const QString project = sandbox.filePath("scan.pelrx");
    int exitCode = -1;
    const QJsonArray groups = QJsonDocument::fromJson(RunCli(sandbox, {"--json", "--save-project", project, fixtures},
                                                             exitCode))
                                  .object()["groups"]
                                  .toArray();
    ASSERT_EQ(exitCode, 0);
    TProject loaded;
    TDFinder finder;
    QString error;
    ASSERT_TRUE(loaded.Load(project, finder, 64, error)) << qPrintable(error);
    // Asserted, not merely expected: the loop below uses the same index on both sides.
    ASSERT_EQ(finder.Groups.size(), size_t(groups.size()));
    for (size_t g = 0; g < finder.Groups.size(); ++g) {
        const QJsonArray members = groups[qsizetype(g)].toObject()["members"].toArray();
        const TDGroup& group = *finder.Groups[g];
        EXPECT_EQ(group.GroupNumber, groups[qsizetype(g)].toObject()["number"].toInt());
        ASSERT_EQ(group.Count(), members.size());
        for (int m = 0; m < group.Count(); ++m) {
            const QJsonObject member = members[m].toObject();
            const TDImage& image = *group.Members[size_t(m)];
            EXPECT_EQ(image.FullName(), member["path"].toString());
            EXPECT_EQ(image.FileSize, member["size"].toInteger());
            // The JSON number is a double and the field a float, so it is narrowed first and
            // compared with a small tolerance.
            EXPECT_FLOAT_EQ(image.Similarity, float(member["similarity"].toDouble()));
            EXPECT_EQ(image.CheckState, member["checkState"].toInt());
            // There is no file time in this comparison's JSON fields, so the check is merely that
            // loading filled one in.
            EXPECT_GT(image.FileTime, 0);
        }
    }
    ASSERT_EQ(finder.Folders.size(), 1u);
    // The folder went in without a trailing slash and is stored with one, the form scan folders
    // have elsewhere in the engine.
    EXPECT_EQ(finder.Folders[0].Path, fixtures + "/");

    // The comma operator runs the program first and then yields the exit code it stored. The extra
    // parentheses keep the macro from taking the commas as argument separators. The scan itself
    // can succeed here; what fails is writing into a folder that does not exist.
    EXPECT_EQ((RunCli(sandbox, {"--save-project", sandbox.filePath("no/such/folder/x.pelrx"), fixtures}, exitCode),
               exitCode),
              1);
}

TEST(ScanCommand, CatalogFilesAreScanned)
{
    QTemporaryDir sandbox;
    const QString fixtures = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/");
    const QString catalog = sandbox.filePath("photos.lrcat");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(catalog.toUtf8().constData(), &db), SQLITE_OK);
    // A minimal catalog with the tables and columns this scan needs. An image row leads to its
    // file, the file to its folder and the folder to its root, and the path is put together from
    // those parts: root, an empty path below it, then src1 and jpg give
    // .../nearduplicates/src1.jpg. The root must therefore end in a slash, as fixtures does in
    // this test.
    const QByteArray sql =
        "CREATE TABLE AgLibraryRootFolder(id_local INTEGER PRIMARY KEY, absolutePath TEXT);"
        "CREATE TABLE AgLibraryFolder(id_local INTEGER PRIMARY KEY, pathFromRoot TEXT, rootFolder INTEGER);"
        "CREATE TABLE AgLibraryFile(id_local INTEGER PRIMARY KEY, baseName TEXT, extension TEXT, folder INTEGER);"
        "CREATE TABLE Adobe_images(id_local INTEGER PRIMARY KEY, rootFile INTEGER, touchCount REAL);"
        "INSERT INTO AgLibraryRootFolder VALUES(1, '" + fixtures.toUtf8() + "');"
        "INSERT INTO AgLibraryFolder VALUES(1, '', 1);"
        "INSERT INTO AgLibraryFile VALUES(1, 'src1', 'jpg', 1);"
        "INSERT INTO AgLibraryFile VALUES(2, 'src1_half', 'jpg', 1);"
        "INSERT INTO AgLibraryFile VALUES(3, 'src2', 'jpg', 1);"
        "INSERT INTO Adobe_images VALUES(1, 1, 0);"
        "INSERT INTO Adobe_images VALUES(2, 2, 0);"
        "INSERT INTO Adobe_images VALUES(3, 3, 0);";
    ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the program starts, so that the program opens a finished database with no
    // connection of the test left on it.
    sqlite3_close(db);

    int exitCode = -1;
    const QByteArray text = RunCli(sandbox, {"--catalog", catalog}, exitCode);
    EXPECT_EQ(exitCode, 0);
    // Three files are in the catalog, but just src1 and its half-size copy match, so one group is
    // printed. src2 was listed too and must stay out of the output.
    EXPECT_EQ(text.count("* DUPLICATES OF SOURCE IMAGE *"), 1);
    EXPECT_TRUE(text.contains("src1.jpg"));
    EXPECT_TRUE(text.contains("src1_half.jpg"));
    EXPECT_FALSE(text.contains("src2.jpg"));

    RunCli(sandbox, {"--catalog", sandbox.filePath("missing.lrcat")}, exitCode);
    EXPECT_EQ(exitCode, 3);
}

TEST(ScanCommand, NonVisualMethods)
{
    // A value of -1 in duration or exifTag stands for "option not given", matching the
    // value_or(-1) below. The third row needs that difference: a duration of 0 is a real value. A
    // tag can be given by name, where "camera model" resolves to index 3, or directly as a number.
    const struct
    {
        QStringList arguments;
        int findMode;
        int duration;
        int exifTag;
    } cases[] = {
        {{"--method", "identical"}, 1, -1, -1},
        {{"--method", "size"}, 2, -1, -1},
        {{"--method", "exif-date", "--duration", "0"}, 3, 0, -1},
        {{"--method", "exif-tag", "--exif-tag", "camera model"}, 4, -1, 3},
        {{"--method", "exif-tag", "--exif-tag", "45"}, 4, -1, 45},
    };
    for (const auto& c : cases) {
        TScanCommand command;
        QString error;
        // A folder is appended to every row because a command line without one is refused, which
        // would hide the result the row is about.
        ASSERT_TRUE(TScanCommand::Parse(c.arguments + QStringList{"/tmp"}, command, error)) << qPrintable(error);
        EXPECT_EQ(command.FindMode.value(), c.findMode);
        EXPECT_EQ(command.Duration.value_or(-1), c.duration);
        EXPECT_EQ(command.ExifTagIndex.value_or(-1), c.exifTag);
    }
    // A negative duration, a tag number out of range, a tag name that does not exist and an
    // incomplete method name: here the refusal is what counts, not the wording.
    for (const QStringList& bad : {QStringList{"--duration", "-1"}, QStringList{"--exif-tag", "72"},
                                   QStringList{"--exif-tag", "Nothing"}, QStringList{"--method", "exif"}}) {
        TScanCommand command;
        QString error;
        EXPECT_FALSE(TScanCommand::Parse(bad + QStringList{"/tmp"}, command, error)) << qPrintable(bad.join(' '));
    }
}

TEST(ScanCommand, ProblemListsInJsonAndSummary)
{
    TDFinder finder;
    // Seven names, chosen to exceed the five the summary spells out: the text then has to end the
    // list with 7 - 5 = 2 more, while the JSON carries all seven.
    const QStringList corrupt{"/p/a.png", "/p/b.dng", "/p/c.gif", "/p/d.gif",
                              "/p/e.gif", "/p/f.gif", "/p/g.gif"};
    TScanOutcome outcome;
    outcome.Corrupt = corrupt;
    outcome.Unreadable = {"/p/locked.jpg"};
    // The finder is empty, so the object shows the problem lists on their own, and groups must
    // still be there as an empty array.
    const QJsonObject json = QJsonDocument::fromJson(ScanResultJson(finder, outcome)).object();
    EXPECT_EQ(json["corrupt"].toVariant().toStringList(), corrupt);
    EXPECT_EQ(json["unreadable"].toVariant().toStringList(), QStringList{"/p/locked.jpg"});
    EXPECT_TRUE(json["groups"].toArray().isEmpty());

    // Covers both wordings in one string, "7 files" and "1 file". The hint at the JSON appears
    // with the list that was cut, not with the short one.
    EXPECT_EQ(ScanProblemSummary(corrupt, {"/p/locked.jpg"}),
              "7 files could not be decoded:\n  /p/a.png\n  /p/b.dng\n  /p/c.gif\n  /p/d.gif\n  /p/e.gif\n"
              "  ... and 2 more (--json lists them all)\n1 file could not be read:\n  /p/locked.jpg\n");
    // Nothing failed, so nothing is printed, not even a heading with a count of zero.
    EXPECT_TRUE(ScanProblemSummary({}, {}).isEmpty());
}

// A folder with a HEIC file, cut-short files and a "PNG" of zeros, scanned where libvips' loader modules
// are missing (so HEIC cannot decode) and where they are there.
TEST(ScanCommand, CliSkipsFormatsThatCannotDecodeAndReportsFailedFilesQuietly)
{
    QTemporaryDir sandbox;
    const QString images = sandbox.filePath("images");
    ASSERT_TRUE(QDir().mkpath(images));
    const QString fixtures = QStringLiteral(PELORIX_TEST_DATA "/imaging/");
    ASSERT_TRUE(QFile::copy(fixtures + "quad.png", images + "/good.png"));
    ASSERT_TRUE(QFile::copy(fixtures + "quad.heic", images + "/photo.heic"));
    // Cut-short files whose libraries would complain on the terminal (libraw, ImageMagick's WMF player).
    for (const char* name : {"dng", "wmf"}) {
        QFile whole(fixtures + "quad." + name);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile cut(images + "/cut." + name);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        // Keeps the first two thirds: the header is still there to be recognised, while the data
        // ends too early.
        cut.write(bytes.left(bytes.size() * 2 / 3));
    }
    QFile zeros(images + "/zeros.png");
    // Resizing the empty file fills it with 1000 zero bytes, so the name says PNG and the content
    // does not.
    ASSERT_TRUE(zeros.open(QIODevice::WriteOnly) && zeros.resize(1000));
    zeros.close();

    // Runs the program once, returning standard output and putting standard error into errors.
    // Failed files are no reason for a failing exit code, so 0 is expected whichever way the run
    // goes.
    const auto run = [&](const QStringList& arguments, bool withoutModules, QByteArray& errors) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", sandbox.filePath("config"));
        environment.insert("XDG_CACHE_HOME", sandbox.filePath("cache"));
        // Points libvips at a folder that was never created, which is how its loader modules go
        // missing for this run.
        if (withoutModules)
            environment.insert("VIPSHOME", sandbox.filePath("no-vips"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PELORIX_CLI_BINARY), arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0);
        errors = process.readAllStandardError();
        return process.readAllStandardOutput();
    };
    // photo.heic is not in the list although it cannot be decoded in the first run: a format
    // without a decoder is skipped, not reported as a corrupt file.
    const QStringList failed{images + "/cut.dng", images + "/cut.wmf", images + "/zeros.png"};
    QByteArray errors;
    // Both runs use --no-cache, so the second decodes the files again and cannot take its answer
    // from what the first one stored.
    const QJsonObject json =
        QJsonDocument::fromJson(run({"--json", "--no-cache", images}, true, errors)).object();
    QStringList corrupt = json["corrupt"].toVariant().toStringList();
    // The order in which failures are recorded is not part of the promise, so the list is sorted
    // to match failed, which is written in sorted order.
    corrupt.sort();
    EXPECT_EQ(corrupt, failed);
    EXPECT_TRUE(json["unreadable"].toArray().isEmpty());

    run({"--no-cache", images}, false, errors);
    // Takes just the first line of the summary, "3 files could not be decoded:", and then looks
    // for the paths one by one, which leaves their order open.
    EXPECT_TRUE(errors.contains(ScanProblemSummary(failed, {}).section('\n', 0, 0).toUtf8()))
        << errors.constData();
    for (const QString& path : failed)
        EXPECT_TRUE(errors.contains(path.toUtf8())) << qPrintable(path);
    // These are phrases from the decoding libraries' own complaints. They must not reach the
    // terminal beside the program's summary.
    EXPECT_FALSE(errors.contains("end of file")) << errors.constData();
    EXPECT_FALSE(errors.contains("Unexpected EOF")) << errors.constData();
    EXPECT_FALSE(errors.contains("unknown file")) << errors.constData();
}

TEST(ScanCommand, ActionOptions)
{
    const struct {
        QStringList arguments;
        const char* error; // empty: accepted
    } cases[] = {{{"--action", "trash", "/p"}, ""},
                 {{"--action", "move", "--to", "/d", "--yes", "/p"}, ""},
                 {{"--action", "shred", "/p"}, "unknown action: shred"},
                 {{"/p", "--action"}, "--action needs a value"},
                 {{"--action", "copy", "/p"}, "--action move and copy need --to FOLDER"},
                 {{"--action", "delete", "--to", "/d", "/p"}, "--to belongs to --action move or copy"},
                 {{"--yes", "/p"}, "--to and --yes need --action"},
                 {{"--action", "symlink", "--protect", "/r", "--protect", "/s", "/p"}, ""},
                 {{"--action", "hardlink", "--script", "/plan.sh", "/p"},
                  "--script does not write links; --action hardlink and symlink act with --yes"},
                 {{"/p", "--protect"}, "--protect needs a value"}};
    for (const auto& c : cases) {
        TScanCommand command;
        QString error;
        // *c.error is the first character of the expected message, which is NUL for an empty one.
        // So !*c.error is true exactly for rows without a message, and those must parse.
        EXPECT_EQ(TScanCommand::Parse(c.arguments, command, error), !*c.error) << c.error;
        EXPECT_EQ(error, QString::fromLatin1(c.error));
    }
    // The table shows what is accepted; from here on it is checked where the accepted values end
    // up.
    TScanCommand command;
    QString error;
    ASSERT_TRUE(TScanCommand::Parse({"--action", "move", "--to", "/d", "--yes", "/p"}, command, error));
    EXPECT_EQ(command.Action, TFileAction::Move);
    EXPECT_EQ(command.ActionFolder, QStringLiteral("/d"));
    EXPECT_TRUE(command.ActionConfirmed);
    EXPECT_EQ(command.Paths, QStringList{QStringLiteral("/p")});
    TScanCommand links;
    ASSERT_TRUE(TScanCommand::Parse({"--action", "symlink", "--protect", "/r", "--protect", "/s", "/p"}, links, error));
    // A symbolic link has no action value of its own: the action is Link, and SymbolicLinks makes
    // the difference. --protect may be repeated, and the folders are collected in the order given.
    EXPECT_EQ(links.Action, TFileAction::Link);
    EXPECT_TRUE(links.SymbolicLinks);
    EXPECT_EQ(links.ProtectFolders, QStringList({"/r", "/s"}));
}

// Without --yes nothing changes; with it the checked files go, but never every file of a group.
TEST(ScanCommand, ActionPlansFirstAndNeverEmptiesAGroup)
{
    QTemporaryDir sandbox;
    // Resolved first because the expected report lines contain the path as text. A temporary
    // folder reached through a symbolic link would otherwise have two spellings.
    const QString root = QFileInfo(sandbox.path()).canonicalFilePath() + QLatin1Char('/');
    TDFinder finder;
    finder.Folders.push_back({root, 0});
    TDGroup* group = finder.NewGroup();
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        QFile file(root + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("same");
        file.close();
        auto image = std::make_shared<TDImage>(root + QLatin1String(name), 48);
        // All three members are marked, which is the case the rule exists for: carrying out the
        // marks literally would leave nothing of the group.
        image->CheckState = 1;
        // The link is made in both directions, image to group and group to image. The group takes
        // a bare pointer, so the shared pointer pushed into finder.Images is what keeps the image
        // alive.
        image->Group = group;
        group->Append(image.get());
        finder.Images.push_back(image);
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TSettings settings;
    TScanCommand command;
    QString error;
    ASSERT_TRUE(TScanCommand::Parse({"--action", "delete", root}, command, error));

    QStringList report;
    // False although nothing went wrong with the files: c.jpg was marked and is left out. The
    // confirmed call further down returns false for the same reason, even though it deletes two
    // files.
    EXPECT_FALSE(PerformCommandAction(finder, command, settings, report, error));
    // Members are handled in group order. With a.jpg and b.jpg already counted as gone, c.jpg is
    // the last of three and is skipped. The plan has to apply the same count as the real run, or
    // it would announce something else than what happens.
    EXPECT_EQ(report, QStringList({"would delete: " + root + "a.jpg", "would delete: " + root + "b.jpg",
                                   "skipped: " + root + "c.jpg: it is the last remaining file of its group"}));
    EXPECT_EQ(QDir(root).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(group->Count(), 3);

    // Sets the flag that --yes would set, so the same command now acts instead of planning.
    command.ActionConfirmed = true;
    // Emptied so that its first entry below is the first line of the second run.
    report.clear();
    EXPECT_FALSE(PerformCommandAction(finder, command, settings, report, error));
    EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList{QStringLiteral("c.jpg")});
    // Deleting also takes the images out of the group in memory, from three members to one.
    EXPECT_EQ(group->Count(), 1);
    EXPECT_EQ(report.value(0), "deleted: " + root + "a.jpg");
}

TEST(ScanCommand, AutoCheckMarksTheGroupsAfterTheScan)
{
    QTemporaryDir sandbox;
    const QString folder = sandbox.filePath("pics");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString source = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/src1.jpg");
    // Identical content, so the size method puts them in one group, and names of 5, 6 and 7
    // characters, so a rule about name length has one clear answer. They are created in an order
    // that is not sorted by length.
    for (const char* name : {"bbb.jpg", "a.jpg", "cc.jpg"})
        ASSERT_TRUE(QFile::copy(source, folder + "/" + name));

    TScanCommand command;
    QString error;
    ASSERT_TRUE(TScanCommand::Parse({"--auto-check", "Longer file names", folder}, command, error));
    // A rule can be given by its title as well as by its number, and both lead to the same index.
    EXPECT_EQ(command.AutoCheckRule, 8);

    int exitCode = -1;
    const QJsonArray groups =
        QJsonDocument::fromJson(RunCli(sandbox, {"--json", "--method", "size", "--auto-check", "8", folder}, exitCode))
            .object()["groups"]
            .toArray();
    ASSERT_EQ(exitCode, 0);
    ASSERT_EQ(groups.size(), 1);
    const QJsonArray members = groups[0].toObject()["members"].toArray();
    ASSERT_EQ(members.size(), 3);
    for (const auto& member : members) {
        const QJsonObject image = member.toObject();
        // Rule 8 marks the longer names, so a.jpg with 5 characters stays unmarked and the other
        // two are marked.
        EXPECT_EQ(image["checkState"].toInt(), image["path"].toString().endsWith("/a.jpg") ? 0 : 1)
            << qPrintable(image["path"].toString());
    }

    const QList<QByteArray> lines =
        RunCli(sandbox, {"--method", "size", "--auto-check", "9", folder}, exitCode).split('\n');
    ASSERT_EQ(exitCode, 0);
    int kept = 0;
    for (const QByteArray& line : lines) {
        // The output ends with a line feed, so splitting it yields an empty last piece.
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.startsWith("[x] ") || line.startsWith("[ ] ")) << line.constData();
        // Rule 9 is the opposite of rule 8: the copy left unmarked is bbb.jpg, the longest name.
        if (line.startsWith("[ ] ")) {
            EXPECT_TRUE(line.trimmed().endsWith("/bbb.jpg")) << line.constData();
            ++kept;
        }
    }
    EXPECT_EQ(kept, 1);

    RunCli(sandbox, {"--method", "identical", "--auto-check", "4", folder}, exitCode);
    // Rule 4 is refused together with the identical-files method.
    EXPECT_EQ(exitCode, 2);
}

TEST(ScanCommand, ScriptingOptions)
{
    // --stdin and --version stand without a folder, unlike an ordinary scan. After a bare -- the
    // remaining words are paths, even when they look like options.
    const struct {
        QStringList arguments;
        const char* error; // empty: accepted
    } cases[] = {{{"-q", "--stdin"}, ""},
                 {{"--version"}, ""},
                 {{"-0", "-v", "/p"}, ""},
                 {{"--", "-odd", "--json"}, ""},
                 {{"-q", "-v", "/p"}, "--quiet and --verbose do not go together"},
                 {{"-x", "/p"}, "unknown option: -x"},
                 {{"--script", "plan.sh", "/p"}, "--script needs --action"},
                 {{"--action", "delete", "--script", "plan.sh", "--yes", "/p"},
                  "--script writes the plan to run later; it does not go with --yes"},
                 {{"/p", "--script"}, "--script needs a value"}};
    for (const auto& c : cases) {
        TScanCommand command;
        QString error;
        EXPECT_EQ(TScanCommand::Parse(c.arguments, command, error), !*c.error) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(error, QString::fromLatin1(c.error));
    }
    TScanCommand command;
    QString error;
    ASSERT_TRUE(TScanCommand::Parse({"-0", "--stdin", "/a", "--", "-odd", "--json"}, command, error));
    // Json stays false because --json came after the bare --, where it is a path. It turns up in
    // Paths on the next line.
    EXPECT_TRUE(command.NullSeparated && command.ReadStdin && !command.Json);
    EXPECT_EQ(command.Paths, QStringList({"/a", "-odd", "--json"}));
    // The length is passed because the second literal contains NUL bytes, at which a plain
    // conversion would stop; both literals are 9 bytes long. Empty entries are dropped in either
    // mode. With NUL as the separator a line feed is part of the name, so "/a\nb" stays in one
    // piece.
    EXPECT_EQ(SplitPathList(QByteArray("/a\n\n/b c\n", 9), false), QStringList({"/a", "/b c"}));
    EXPECT_EQ(SplitPathList(QByteArray("/a\nb\0\0/c\0", 9), true), QStringList({"/a\nb", "/c"}));
    // Every option the help lists, and the help does not stop mid-sentence.
    EXPECT_TRUE(TScanCommand::Usage().contains("standard error with --json)"));
    EXPECT_TRUE(TScanCommand::Usage().endsWith("what was computed.\n"));
}

namespace {

struct TCliRun
{
    QByteArray Output;
    QByteArray Errors;
    // The starting values are those of a run that failed, so a result nobody filled in cannot pass
    // for a success.
    int ExitCode = -1;
    QProcess::ExitStatus Status = QProcess::CrashExit;
};

// Runs pelorix-cli with its settings and cache in the sandbox, input on its standard input.
TCliRun RunCliWithInput(const QTemporaryDir& sandbox, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", sandbox.filePath("config"));
    environment.insert("XDG_CACHE_HOME", sandbox.filePath("cache"));
    // The trash lies below the data folder, so without this line tests that trash files would fill
    // the trash of the person running them.
    environment.insert("XDG_DATA_HOME", sandbox.filePath("data"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELORIX_CLI_BINARY), arguments);
    process.write(input);
    // Ends the program's input. A run with --stdin reads until then, and without it would wait for
    // more paths until the time limit.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // The values are matched to the fields of TCliRun by position, so the two have to keep the
    // same order.
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode(), process.exitStatus()};
}

// Byte-identical copies of one photo under the given names in folder.
void WriteCopies(const QString& folder, const QStringList& names)
{
    QDir().mkpath(folder);
    const QString source = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/src1.jpg");
    // copy does not overwrite, so a name that already exists in the folder fails. A failed
    // assertion leaves this helper but not the calling test.
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(source, folder + "/" + name)) << qPrintable(name);
}

} // namespace

// Text output ends its lines with LF alone and escapes what would break a line apart; with -0 the records end
// with NUL and keep the names as they are, and -0 reads NUL-separated paths, files beside folders.
TEST(ScanCommand, TextOutputIsOneNameALine)
{
    QTemporaryDir sandbox;
    const QString folder = sandbox.filePath("pics");
    // Rule 8 below marks the longer names. keep.jpg has 8 characters, the others 13 and 14, so it
    // is the one that stays.
    WriteCopies(folder, {"keep.jpg", "two\nlines.jpg", "back\\slash.jpg"});
    const TCliRun lines =
        RunCliWithInput(sandbox, {"--method", "identical", "--auto-check", "8", "--action", "delete", folder});
    ASSERT_EQ(lines.ExitCode, 0) << lines.Errors.constData();
    EXPECT_FALSE(lines.Output.contains('\r'));
    ASSERT_TRUE(lines.Output.endsWith('\n'));
    // The last line feed is taken off before splitting, otherwise the count would include an empty
    // piece.
    const QList<QByteArray> split = lines.Output.chopped(1).split('\n');
    EXPECT_EQ(split.size(), 5) << lines.Output.constData(); // two planned deletions, the group of three
    // Once in the planned deletions and once in the group. The same holds for the name with the
    // backslash, which is doubled in the output: the four in the literal are two characters.
    EXPECT_EQ(lines.Output.count("two\\nlines.jpg"), 2);
    EXPECT_EQ(lines.Output.count("back\\\\slash.jpg"), 2);
    EXPECT_TRUE(split.contains("would delete: " + folder.toUtf8() + "/two\\nlines.jpg"));

    // The NUL is appended as a character. As a string literal it would count as empty and add
    // nothing.
    const QByteArray input = folder.toUtf8() + '\0' + QByteArray(PELORIX_TEST_DATA "/nearduplicates/src2.jpg") + '\0';
    const TCliRun records = RunCliWithInput(sandbox, {"-0", "--stdin", "--method", "identical"}, input);
    ASSERT_EQ(records.ExitCode, 0) << records.Errors.constData();
    ASSERT_TRUE(records.Output.endsWith('\0'));
    const QList<QByteArray> fields = records.Output.chopped(1).split('\0');
    // The three copies of the group. src2.jpg was read from the input as well but equals none of
    // them, so it gets no record.
    ASSERT_EQ(fields.size(), 3);
    // Here the line feed in the name must arrive unescaped, which is possible because NUL ends the
    // record.
    EXPECT_TRUE(std::any_of(fields.begin(), fields.end(), [&](const QByteArray& field) {
        return field.endsWith(" : " + folder.toUtf8() + "/two\nlines.jpg");
    }));

    // Two single files are given and no folder: the copy in the sandbox and the photo it was made
    // from. They are equal byte for byte, so both are printed.
    const TCliRun withFile = RunCliWithInput(
        sandbox, {"--method", "identical", "--", folder + "/keep.jpg", QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/src1.jpg")});
    ASSERT_EQ(withFile.ExitCode, 0) << withFile.Errors.constData();
    EXPECT_EQ(withFile.Output.count('\n'), 2) << withFile.Output.constData();
}

TEST(ScanCommand, VersionAndHelpNeedNoDisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display and no platform plugin chosen from outside, a program that sets up its
    // window system before it looks at these options would fail here.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    const struct {
        const char* program;
        QStringList arguments;
        const char* firstLine;
        const char* contains;
    } cases[] = {{PELORIX_CLI_BINARY, {"--version"}, "pelorix-cli ", ""},
                 {PELORIX_CLI_BINARY, {"--version", "--verbose"}, "pelorix-cli ", "\nlibvips 8."},
                 {PELORIX_BINARY, {"--version"}, "pelorix ", ""},
                 {PELORIX_BINARY, {"--version", "--verbose"}, "pelorix ", "\nQt 6."},
                 {PELORIX_BINARY, {"--help"}, "Usage: pelorix ", "-src_list FILE"}};
    for (const auto& c : cases) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(c.program), c.arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QByteArray output = process.readAllStandardOutput();
        const QByteArray name = QFileInfo(c.program).fileName().toUtf8();
        // Checked along with the exit code, since that code means something just for a process
        // that ended by itself.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << name.constData();
        EXPECT_EQ(process.exitCode(), 0) << name.constData() << " " << qPrintable(c.arguments.join(' '));
        EXPECT_TRUE(output.startsWith(c.firstLine)) << output.constData();
        EXPECT_TRUE(output.contains(c.contains)) << output.constData();
        // For the bare option the complete output is compared: the program's name, the version and
        // one line feed, nothing more. The rows with --verbose print further lines and are left
        // out.
        if (c.arguments == QStringList{"--version"}) {
            EXPECT_EQ(output, c.firstLine + QByteArray(PELORIX_VERSION_TEXT) + "\n");
        }
    }
}

// A stop by signal ends with 128 + its number and says "aborted" in the JSON, which also tells the program's
// version and its command line. SIGTERM comes while the paths are still read from standard input, SIGINT while
// a file that takes a decoder minutes is being read.
TEST(ScanCommand, InterruptedRunExitsWithTheSignalsCode)
{
    QTemporaryDir sandbox;
    const QString folder = sandbox.filePath("slow");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteEndlessScansJpeg(folder + "/endless.jpg"));
    // waitFor is a piece of the verbose messages that shows the program has reached the point
    // where the signal is meant to hit. Without waiting for it, the signal could arrive before the
    // program is ready to handle it. In the first row the input is never closed, so the program is
    // still waiting for paths at that moment.
    const struct {
        int signal;
        QStringList arguments;
        const char* waitFor;
    } cases[] = {{SIGTERM, {"--json", "-v", "--stdin"}, "from standard input"},
                 {SIGINT, {"--json", "-v", "--no-cache", folder}, "reading"}};
    for (const auto& c : cases) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", sandbox.filePath("config"));
        environment.insert("XDG_CACHE_HOME", sandbox.filePath("cache"));
        process.setProcessEnvironment(environment);
        // waitForReadyRead watches the current read channel, which is standard output unless
        // changed, and the messages waited for come on standard error.
        process.setReadChannel(QProcess::StandardError);
        process.start(QStringLiteral(PELORIX_CLI_BINARY), c.arguments);
        QByteArray errors;
        // The text may arrive in pieces, so it is gathered until the phrase is complete. The loop
        // also ends when the program has exited or has been silent for a minute.
        while (!errors.contains(c.waitFor) && process.waitForReadyRead(60000))
            errors += process.readAllStandardError();
        // Has to come before the signal. A process that is no longer running has the id 0, and
        // kill with 0 would hit the test's own process group.
        ASSERT_TRUE(errors.contains(c.waitFor)) << errors.constData();
        ::kill(pid_t(process.processId()), c.signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // The program catches the signal and exits by itself, hence the normal exit above: 128 +
        // 15 = 143 for SIGTERM and 128 + 2 = 130 for SIGINT.
        EXPECT_EQ(process.exitCode(), 128 + c.signal);
        const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        // The default is the opposite of what is expected, so a missing key fails. The
        // uninterrupted run at the end uses true as its default for the same reason.
        EXPECT_EQ(json["aborted"].toBool(false), true);
        EXPECT_EQ(json["program"].toString(), "pelorix-cli");
        EXPECT_EQ(json["version"].toString(), PELORIX_VERSION_TEXT);
        EXPECT_EQ(json["commandLine"].toVariant().toStringList(),
                  QStringList{QStringLiteral(PELORIX_CLI_BINARY)} + c.arguments);
    }
    // The size method finishes on the same folder although the endless file is still in it.
    int exitCode = -1;
    const QJsonObject done =
        QJsonDocument::fromJson(RunCli(sandbox, {"--json", "--method", "size", folder}, exitCode)).object();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(done["aborted"].toBool(true), false);
}

// The plan as a script: nothing changes when it is written; run later it acts on the files that are still as
// the scan saw them, whatever their names hold, and leaves the others and the kept file.
TEST(ScanCommand, ScriptCarriesOutThePlanLater)
{
    // Names with quotes, a dollar sign, backquotes, a leading dash and a line feed: each would
    // break a command in which it was not quoted properly. changed.jpg is there to be altered
    // before the script runs.
    const QStringList tricky{"it's $HOME `id` \"q\".jpg", "-dash.jpg", "two\nlines.jpg", "changed.jpg"};
    const struct {
        QStringList action;
        bool keptRemoved;
        QStringList left; // in the folder afterwards, besides keep.jpg
        QStringList placed; // in the destination or the trash
    } cases[] = {{{"delete"}, false, {"changed.jpg"}, {}},
                 {{"move", "--to"}, false, {"changed.jpg"}, {"it's $HOME `id` \"q\".jpg", "-dash.jpg", "two\nlines.jpg"}},
                 {{"trash"}, false, {"changed.jpg"}, {"it's $HOME `id` \"q\".jpg", "-dash.jpg", "two\nlines.jpg"}},
                 {{"delete"}, true, tricky, {}}};
    for (const auto& c : cases) {
        QTemporaryDir sandbox;
        const QString folder = sandbox.filePath("pics");
        const QString destination = sandbox.filePath("moved");
        WriteCopies(folder, QStringList{"keep.jpg"} + tricky);
        const QString script = sandbox.filePath("plan.sh");
        // By rule 8 keep.jpg stays, with 8 characters against 9 for -dash.jpg, the shortest of the
        // others. So the plan covers the four tricky names.
        QStringList arguments{"--method", "identical", "--auto-check", "8", "--action"};
        arguments << c.action;
        if (c.action.contains("--to"))
            arguments << destination;
        const TCliRun run = RunCliWithInput(sandbox, arguments + QStringList{"--script", script, folder});
        ASSERT_EQ(run.ExitCode, 0) << run.Errors.constData();
        // keep.jpg and the four others: writing the script must not have touched any of them.
        ASSERT_EQ(QDir(folder).entryList(QDir::Files).size(), 5);

        // One byte more makes the file differ from what the scan saw. The script has to notice
        // that when it runs and leave the file alone.
        QFile changed(folder + "/changed.jpg");
        ASSERT_TRUE(changed.open(QIODevice::Append));
        changed.write("x");
        changed.close();
        // If the copy that was to be kept is gone by now, the others may be the last ones left.
        // The script must then delete nothing, which is why that row expects all the tricky names
        // to remain.
        if (c.keptRemoved) {
            ASSERT_TRUE(QFile::remove(folder + "/keep.jpg"));
        }
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The script runs outside the program, so it needs the same data folder again for its
        // trash to land in the sandbox.
        environment.insert("XDG_DATA_HOME", sandbox.filePath("data"));
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(sandbox.path());
        shell.start("sh", {script});
        ASSERT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.exitCode(), 1) << shell.readAllStandardError().constData(); // changed.jpg was skipped

        QStringList left = c.left;
        if (!c.keptRemoved)
            left << "keep.jpg";
        // entryList returns the names sorted, so the expected list is sorted too.
        left.sort();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), left) << qPrintable(c.action.join(' '));
        QStringList placed = c.placed;
        placed.sort();
        // For the delete rows the destination was never created. Listing a folder that does not
        // exist gives an empty list, which is what they expect.
        const QString placedIn = c.action.contains("trash") ? sandbox.filePath("data/Trash/files") : destination;
        EXPECT_EQ(QDir(placedIn).entryList(QDir::Files), placed) << qPrintable(c.action.join(' '));
    }
}

// The CLI keeps by the preset the window saved, or by the one --keep names, and says why per group.
TEST(ScanCommand, KeepTheBestCopyUsesTheSavedPresetOrKeep)
{
    QTemporaryDir sandbox;
    const QString folder = sandbox.filePath("pics") + "/";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString source = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/src1.jpg");
    ASSERT_TRUE(QFile::copy(source, folder + "photo.jpg"));
    // The white border adds 24 pixels on each side, so this copy has the most pixels, while the
    // one saved at quality 60 below takes the fewest bytes. That way each criterion picks a
    // different file.
    ASSERT_EQ(QProcess::execute("/usr/bin/convert", {source, "-bordercolor", "white", "-border", "24", "-quality",
                                                     "92", folder + "photo framed.jpg"}),
              0);
    ASSERT_EQ(QProcess::execute("/usr/bin/convert", {source, "-quality", "60", folder + "photo_web.jpg"}), 0);
    {
        // The presets are written through the same class the program reads them with, so the
        // variable points at the sandbox's configuration for the length of this block, the folder
        // RunCli passes on. Afterwards the former value is put back.
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", sandbox.filePath("config").toUtf8());
        TKeepPresets presets;
        TKeepBestList smallest;
        QString error;
        ASSERT_TRUE(smallest.ParseSteps("size:asc", error));
        presets.Put("Smallest only", smallest);
        presets.SetCurrent("Smallest only");
        presets.Save();
        qputenv("XDG_CONFIG_HOME", config);
    }

    // Returns the names of the members left unmarked, which are the copies kept. decidedBy takes
    // the criterion named by the last group looked at; there is one group here.
    const auto kept = [&](const QStringList& keep, QString& decidedBy) {
        int exitCode = -1;
        const QJsonArray groups =
            QJsonDocument::fromJson(RunCli(sandbox, QStringList{"--json", "--auto-check", "best"} + keep + QStringList{folder},
                                           exitCode))
                .object()["groups"]
                .toArray();
        EXPECT_EQ(exitCode, 0);
        QStringList unchecked;
        for (const QJsonValue& group : groups) {
            decidedBy = group["keep"]["decidedBy"].toString();
            for (const QJsonValue& member : group["members"].toArray()) {
                if (member["checkState"].toInt() == 0)
                    unchecked << QFileInfo(member["path"].toString()).fileName();
            }
        }
        return unchecked;
    };
    QString decidedBy;
    // Without --keep the preset saved as current applies: smallest file first, so the copy of
    // quality 60 stays.
    EXPECT_EQ(kept({}, decidedBy), QStringList{"photo_web.jpg"});
    EXPECT_EQ(decidedBy, "size");
    EXPECT_EQ(kept({"--keep", "Originals first"}, decidedBy), QStringList{"photo.jpg"});
    EXPECT_EQ(decidedBy, "quality");
    // A criteria list can be given in place of a preset's name. By pixels the framed copy wins.
    EXPECT_EQ(kept({"--keep", "pixels:desc"}, decidedBy), QStringList{"photo framed.jpg"});

    int exitCode = -1;
    RunCli(sandbox, {"--auto-check", "best", "--keep", "Biggest", folder}, exitCode);
    // "Biggest" is neither a preset nor a criteria list, so the run is refused.
    EXPECT_EQ(exitCode, 2);
}

// Links need the identical-files method. With it, auto-check leaves the protected copy unchecked (and, as
// a file is exempt, checks the others) and --action hardlink makes every other copy a hard link to it.
TEST(ScanCommand, ProtectedCopyAndHardLinks)
{
    QTemporaryDir sandbox;
    const QString folder = QFileInfo(sandbox.path()).canonicalFilePath() + "/pics";
    // By rule 8 alone a.jpg, the shortest name, would be kept and ref/ccc.jpg marked. Protecting
    // the ref folder turns that around, so the result shows that the protection decided.
    WriteCopies(folder, {"a.jpg", "bb.jpg"});
    WriteCopies(folder + "/ref", {"ccc.jpg"});
    const TCliRun visual = RunCliWithInput(sandbox, {"--action", "hardlink", folder});
    EXPECT_EQ(visual.ExitCode, 2);
    EXPECT_TRUE(visual.Errors.contains("--action hardlink and symlink need --method identical")) << visual.Errors.constData();

    const TCliRun linked = RunCliWithInput(sandbox, {"--method", "identical", "--auto-check", "8", "--protect",
                                                     folder + "/ref", "--action", "hardlink", "--yes", folder});
    ASSERT_EQ(linked.ExitCode, 0) << linked.Errors.constData() << linked.Output.constData();
    const QByteArray kept = (folder + "/ref/ccc.jpg").toUtf8();
    EXPECT_TRUE(linked.Output.contains("linked: " + folder.toUtf8() + "/a.jpg -> " + kept)) << linked.Output.constData();
    EXPECT_TRUE(linked.Output.contains("linked: " + folder.toUtf8() + "/bb.jpg -> " + kept));
    // Hard links to one file share its inode number, which equal content alone would not give. The
    // files lie below one temporary folder, so the number suffices without the device.
    const auto inode = [](const QString& path) {
        struct stat status{};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_ino;
    };
    EXPECT_EQ(inode(folder + "/a.jpg"), inode(folder + "/ref/ccc.jpg"));
    EXPECT_EQ(inode(folder + "/bb.jpg"), inode(folder + "/ref/ccc.jpg"));
}

// The CLI acts on a project the window saved, hand-made marks and all, with the checks the window's Perform
// makes; the JSON keeps every member with what happened to it. --journal lists the action and --undo puts
// the trashed file back, once.
TEST(ScanCommand, ActsOnASavedProjectAndUndoes)
{
    QTemporaryDir sandbox;
    const QString folder = QFileInfo(sandbox.path()).canonicalFilePath() + "/pics/";
    WriteCopies(folder, {"keep.jpg", "marked.jpg", "changed.jpg", "unmarked.jpg"});
    const QString projectFile = sandbox.filePath("review.pelrx");
    {
        TDFinder finder;
        finder.Folders.push_back({folder, 0});
        TDGroup* group = finder.NewGroup();
        for (const char* name : {"keep.jpg", "marked.jpg", "changed.jpg", "unmarked.jpg"}) {
            auto image = std::make_shared<TDImage>(folder + name, 48);
            // startsWith matters here: unmarked.jpg contains the word "marked" but does not begin
            // with it, so it stays at 0 like keep.jpg.
            image->CheckState = QByteArray(name).startsWith("marked") || QByteArray(name).startsWith("changed") ? 2 : 0;
            image->Group = group;
            group->Append(image.get());
            finder.Images.push_back(image);
        }
        TProject project;
        QString error;
        ASSERT_TRUE(project.SaveAs(projectFile, finder, error)) << error.toStdString();
    }
    // Altered after the project was saved, so the file no longer matches its saved record and must
    // be skipped although it is marked.
    QFile changed(folder + "changed.jpg");
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("x");
    changed.close();

    const TCliRun acted = RunCliWithInput(sandbox, {"--project", projectFile, "--action", "trash", "--yes", "--json"});
    // The action was carried out for marked.jpg but not for changed.jpg, and 4 reports that a
    // marked file was left out.
    EXPECT_EQ(acted.ExitCode, 4) << acted.Errors.constData();
    const QJsonArray members =
        QJsonDocument::fromJson(acted.Output).object()["groups"].toArray().at(0).toObject()["members"].toArray();
    // The trashed file is still listed, with what became of it. Members keep the order of the
    // project, which the indexes below rely on.
    ASSERT_EQ(members.size(), 4) << acted.Output.constData();
    const QString trashed = QFileInfo(sandbox.path()).canonicalFilePath() + "/data/Trash/files/marked.jpg";
    EXPECT_EQ(members[0].toObject()["action"].toString(), "kept");
    EXPECT_EQ(members[1].toObject()["action"].toString(), "trashed");
    EXPECT_EQ(members[1].toObject()["to"].toString(), trashed);
    EXPECT_EQ(members[2].toObject()["skipped"].toString(), "it was changed after the scan");
    EXPECT_EQ(members[3].toObject()["action"].toString(), "kept");
    EXPECT_FALSE(QFileInfo::exists(folder + "marked.jpg"));
    EXPECT_TRUE(QFileInfo::exists(trashed));

    // A separate run in the same sandbox, so the action must have been recorded on disk by the run
    // before.
    const TCliRun listed = RunCliWithInput(sandbox, {"--journal"});
    EXPECT_EQ(listed.ExitCode, 0) << listed.Errors.constData();
    EXPECT_TRUE(listed.Output.contains(" cli trash, 1 file(s)\n")) << listed.Output.constData();
    EXPECT_TRUE(listed.Output.contains("    trashed: " + folder.toUtf8() + "marked.jpg -> " + trashed.toUtf8() + "\n"));

    const TCliRun undone = RunCliWithInput(sandbox, {"--undo"});
    EXPECT_EQ(undone.ExitCode, 0) << undone.Errors.constData();
    EXPECT_EQ(undone.Output, "restored: " + trashed.toUtf8() + " -> " + folder.toUtf8() + "marked.jpg\n");
    // Both names began as copies of the same photo, so keep.jpg serves to show that the restored
    // file is complete.
    EXPECT_EQ(ReadFile(folder + "marked.jpg"), ReadFile(folder + "keep.jpg"));
    EXPECT_FALSE(QFileInfo::exists(trashed));
    // The one action has already been undone, so a second --undo finds nothing to do.
    EXPECT_EQ(RunCliWithInput(sandbox, {"--undo"}).ExitCode, 3);

    const QJsonArray actions =
        QJsonDocument::fromJson(RunCliWithInput(sandbox, {"--journal", "--json"}).Output).object()["actions"].toArray();
    // Undoing adds no entry of its own: the journal still has one action, now marked as undone,
    // with the outcome noted for its file.
    ASSERT_EQ(actions.size(), 1);
    EXPECT_TRUE(actions[0].toObject().contains("undone"));
    EXPECT_EQ(actions[0].toObject()["fileList"].toArray().at(0).toObject()["undo"].toString(), "restored");
}

TEST(ScanCommand, ProjectUndoAndJournalStandAlone)
{
    // Only the parsing is tested: p.pelrx is not created here, so a row that is accepted shows
    // that Parse does not look for the file.
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {{{"--project", "p.pelrx", "/pics"}, "--project acts on the saved results; it takes no folder to scan"},
                 {{"--undo", "--action", "trash"}, "--undo goes with no scan, project or action"},
                 {{"--journal", "/pics"}, "--journal goes with no scan, project or action"},
                 {{"--undo", "--journal"}, "--undo and --journal do not go together"},
                 {{"--project", "p.pelrx", "--action", "trash", "--yes"}, ""},
                 {{"--undo", "--json"}, ""}};
    for (const auto& c : cases) {
        TScanCommand command;
        QString error;
        EXPECT_EQ(TScanCommand::Parse(c.arguments, command, error), QByteArray(c.error).isEmpty());
        EXPECT_EQ(error, QString::fromLatin1(c.error)) << qPrintable(c.arguments.join(' '));
    }
}
