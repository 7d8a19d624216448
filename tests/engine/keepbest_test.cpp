/*
 * Tests how the file worth keeping in a group of duplicates is chosen, and how auto-check then
 * marks the others. Most tests state the facts of made-up files, let MakeGroup turn them into a
 * group and run TKeepBest or TAutoCheck on it. Two tests work on real files: one has exiftool
 * write tags into copies of a photo, the other makes altered copies with convert and runs a whole
 * scan over them. The fixture's settings and finder are shared by the helpers, and groups from
 * MakeGroup pile up in the finder until Scan clears it.
 */
#include "base/filetime.h"
#include "discovery/findfile.h"
#include "engine/autocheck.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "engine/keepbest.h"
#include "engine/scanstate.h"
#include "store/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t T0 = 132000000000000000; // 2019 in file-time ticks
// File time counts in steps of 100 ns, so a day is 86400 s times 10,000,000.
constexpr int64_t Day = 864000000000;

// The facts a test states about one file, without the file having to exist. Path is only a
// pointer, so a string it points into must live until MakeGroup has copied it.
struct TFile
{
    const char* Path;
    int64_t Size;
    int Width;
    int Height;
    // Files get the same time unless a case sets one, so a date criterion ties by default.
    int64_t Time = T0;
};

QString NearDuplicate(const char* name)
{
    return QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/") + QString::fromLatin1(name);
}

class KeepBestTest : public ::testing::Test
{
protected:
    // The config home is pointed into the sandbox before the settings object is built, so that
    // settings looked up there are the test's own and not the user's. A failed assertion here
    // keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        qputenv("XDG_CONFIG_HOME", sandbox.filePath(u"config"_s).toUtf8());
        settings = std::make_unique<TSettings>();
        // The mirrored copy is found only with the flip variant on.
        settings->FlipHorizontal = true;
    }
    // The scan state is reached through a global function and outlives the fixture, so an abort
    // flag left set would carry over into the next test.
    void TearDown() override { ScanState().Aborted = false; }

    // Builds a group whose members stand in the order of the given files, so an index into the
    // list is also an index into Members. The group receives bare pointers; the shared pointer
    // pushed into finder.Images is what keeps each image alive after the loop step ends.
    TDGroup& MakeGroup(const std::vector<TFile>& files)
    {
        TDGroup* group = finder.NewGroup();
        for (const TFile& file : files) {
            auto image = std::make_shared<TDImage>(QString::fromUtf8(file.Path), 16, file.Size, file.Time);
            image->Width = file.Width;
            image->Height = file.Height;
            group->Append(image.get());
            finder.Images.push_back(image);
        }
        return *group;
    }

    // Parses a step list such as "pixels,size:asc". A parse error is reported with EXPECT because
    // ASSERT can't be used in a function that returns a value; the list is returned all the same.
    static TKeepBestList List(const QString& steps)
    {
        TKeepBestList list;
        QString error;
        EXPECT_TRUE(list.ParseSteps(steps, error)) << error.toStdString();
        return list;
    }

    // Compares by pointer, so the choice must name the very image held in the group. A kept image
    // that is not a member gives -1, which no case expects.
    static int KeptIndex(const TDGroup& group, const TKeepBest::TChoice& choice)
    {
        for (int i = 0; i < group.Count(); ++i) {
            if (group.Members[size_t(i)] == choice.Kept)
                return i;
        }
        return -1;
    }

    // Creates the folder if needed and returns its path with a closing slash, so callers can
    // append a file name directly.
    QString Folder(const QString& name) const
    {
        QDir().mkpath(sandbox.filePath(name));
        return sandbox.filePath(name) + u'/';
    }

    // Puts the options between source and target, as convert applies them to the image already
    // read. The target's suffix picks the format, so the bmp copy needs no options. A failed
    // assertion leaves only this helper; the calling test runs on.
    static void Convert(const QString& source, const QStringList& arguments, const QString& target)
    {
        ASSERT_EQ(QProcess::execute(u"/usr/bin/convert"_s, QStringList{source} + arguments + QStringList{target}), 0);
    }

    // Moves the modification time back by the given number of days. The file must be open for its
    // time to be set, and ReadWrite keeps the content where WriteOnly alone would truncate it.
    static void SetAge(const QString& path, int days)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-days), QFileDevice::FileModificationTime);
    }

    // Runs a real scan of one folder. Clearing first drops the groups of the scan before, so
    // references into them must not be used afterwards. Waiting for the thread, for up to two
    // minutes, makes the groups complete before a test reads them.
    void Scan(const QString& folder)
    {
        finder.Clear();
        finder.Folders.push_back({folder, 0});
        TFindFile fileFinder;
        QStringList masks;
        settings->FillFileMasks(masks);
        fileFinder.SetFilters(masks);
        TDFinderThread thread(finder, *settings, fileFinder, QString());
        thread.start();
        ASSERT_TRUE(thread.wait(120000));
    }

    // Declared first and so destroyed last: the folder is removed only after the settings and the
    // finder are gone.
    QTemporaryDir sandbox;
    std::unique_ptr<TSettings> settings;
    TDFinder finder;
};

} // namespace

// Runs each criterion on a small group where it alone should decide, then rows where several work
// together. In "ties fall to the next" the camera format ties, pixels drops c.jpg (16 against 64),
// and the smaller size picks b.png (100 against 300). In "bytes per pixel in one format" b.jpg has
// 0.2 against a.jpg's 0.5 and drops out; otherwise its 2000 bytes would win the size step.
TEST_F(KeepBestTest, EachCriterionAndTheTieBreakOrder)
{
    // The default order prefers JPEG to PNG, as the quality test below relies on, so a win for the
    // PNG shows that the given list was used.
    TKeepBestList pngFirst = List(u"format"_s);
    pngFirst.Formats = {u"PNG"_s, u"JPEG"_s};
    // One folder is written without a closing slash and one with it; both spellings must match the
    // files inside.
    TKeepBestList folders = List(u"folder"_s);
    folders.PreferredFolders = {u"/p/keep"_s};
    folders.FoldersToEmpty = {u"/p/inbox/"_s};
    const struct
    {
        const char* name;
        TKeepBestList list;
        std::vector<TFile> files;
        int kept;
        // The criterion that settles the choice, or empty when the files tie to the end and the
        // first one is kept.
        QString decidedBy;
    } cases[] = {
        {"more pixels", List(u"pixels"_s), {{"/p/a.jpg", 9, 400, 300}, {"/p/b.jpg", 9, 800, 600}}, 1, u"pixels"_s},
        {"fewer pixels", List(u"pixels:asc"_s), {{"/p/a.jpg", 9, 400, 300}, {"/p/b.jpg", 9, 800, 600}}, 0, u"pixels"_s},
        {"format order", List(u"format"_s), {{"/p/a.bmp", 9, 8, 8}, {"/p/a.jpg", 9, 8, 8}}, 1, u"format"_s},
        {"own format order", pngFirst, {{"/p/a.jpg", 9, 8, 8}, {"/p/a.png", 9, 8, 8}}, 1, u"format"_s},
        {"unlisted formats last", List(u"format"_s), {{"/p/a.gif", 9, 8, 8}, {"/p/a.tif", 9, 8, 8}}, 1, u"format"_s},
        // Bytes per pixel set aside only the thinner JPEG; the PNG is not compared with the JPEGs.
        {"bytes per pixel in one format", List(u"bytes-per-pixel,size:asc"_s),
         {{"/p/a.jpg", 5000, 100, 100}, {"/p/b.jpg", 2000, 100, 100}, {"/p/c.png", 30000, 100, 100}}, 0, u"size"_s},
        {"larger file", List(u"size"_s), {{"/p/a.jpg", 100, 8, 8}, {"/p/b.jpg", 300, 8, 8}}, 1, u"size"_s},
        {"smaller file", List(u"size:asc"_s), {{"/p/a.jpg", 100, 8, 8}, {"/p/b.jpg", 300, 8, 8}}, 0, u"size"_s},
        {"older file", List(u"file-date"_s), {{"/p/a.jpg", 9, 8, 8, T0}, {"/p/b.jpg", 9, 8, 8, T0 - Day}}, 1,
         u"file-date"_s},
        {"newer file", List(u"file-date:desc"_s), {{"/p/a.jpg", 9, 8, 8, T0}, {"/p/b.jpg", 9, 8, 8, T0 - Day}}, 0,
         u"file-date"_s},
        {"preferred folder", folders, {{"/p/other/a.jpg", 9, 8, 8}, {"/p/keep/a.jpg", 9, 8, 8}}, 1, u"folder"_s},
        {"folder to empty", folders, {{"/p/inbox/a.jpg", 9, 8, 8}, {"/p/other/a.jpg", 9, 8, 8}}, 1, u"folder"_s},
        {"copy marks", List(u"name"_s), {{"/p/IMG_1 (1).jpg", 9, 8, 8}, {"/p/IMG_1.jpg", 9, 8, 8}}, 1, u"name"_s},
        {"copy marks ignore case", List(u"name"_s), {{"/p/IMG_1.jpg", 9, 8, 8}, {"/p/IMG_1 Copy.jpg", 9, 8, 8}}, 0,
         u"name"_s},
        {"camera format", List(u"camera-format"_s), {{"/p/a.jpg", 9, 8, 8}, {"/p/a.heic", 9, 8, 8}}, 1,
         u"camera-format"_s},
        {"ties fall to the next", List(u"camera-format,pixels,size:asc"_s),
         {{"/p/a.jpg", 300, 8, 8}, {"/p/b.png", 100, 8, 8}, {"/p/c.jpg", 200, 4, 4}}, 1, u"size"_s},
        {"a switched-off criterion", List(u"!size,file-date"_s),
         {{"/p/a.jpg", 300, 8, 8, T0}, {"/p/b.jpg", 100, 8, 8, T0 - Day}}, 1, u"file-date"_s},
        {"all tie: the first", List(u"pixels,size"_s), {{"/p/a.jpg", 9, 8, 8}, {"/p/b.jpg", 9, 8, 8}}, 0, QString()},
    };
    for (const auto& c : cases) {
        TDGroup& group = MakeGroup(c.files);
        TKeepBest keep(c.list);
        const TKeepBest::TChoice choice = keep.Choose(group);
        EXPECT_EQ(KeptIndex(group, choice), c.kept) << c.name;
        EXPECT_EQ(choice.Decided, !c.decidedBy.isEmpty()) << c.name;
        if (!c.decidedBy.isEmpty()) {
            // Stops the test before back() is called on an empty list. The last step is the
            // deciding one, since earlier steps may only have narrowed the field.
            ASSERT_FALSE(choice.Steps.empty()) << c.name;
            EXPECT_EQ(TKeepBestList::Name(choice.Steps.back().Criterion), c.decidedBy) << c.name;
        }
    }
}

TEST_F(KeepBestTest, TheMarginHoldsBackAGroupWhoseBestWinsByTooLittle)
{
    // A plain "size" prefers the larger file, so the 100-byte a.jpg leads. A rival of 95 trails by
    // 5, under the margin of 10, and nothing is checked; one of 89 trails by 11 and is checked.
    TKeepBestList list = List(u"size"_s);
    list.Margin = 10;
    const struct
    {
        int64_t other;
        bool acted;
    } cases[] = {{95, false}, {89, true}, {100, false}}; // a tie to the end wins by nothing
    for (const auto& c : cases) {
        TDGroup& group = MakeGroup({{"/p/a.jpg", 100, 8, 8}, {"/p/b.jpg", c.other, 8, 8}});
        TAutoCheck(acKeepBest, *settings, finder, list).MarkGroup(group);
        EXPECT_EQ(group.Members[1]->CheckState, c.acted ? 1 : 0) << c.other;
        EXPECT_EQ(group.Members[0]->CheckState, 0) << c.other;
        // The reason speaks of the margin exactly when the group was held back, so the user can
        // tell why nothing was checked.
        EXPECT_EQ(group.KeepReason.contains(u"margin"_s), !c.acted) << group.KeepReason.toStdString();
    }
}

TEST_F(KeepBestTest, AutoCheckChecksAllButTheBestAndNeverAnExemptFile)
{
    // Exempts PNG files from checking; b.png is also the smallest and so the best under size:asc.
    settings->SetExcludeExt(u"*.png"_s);
    TDGroup& group = MakeGroup({{"/p/a.jpg", 100, 8, 8}, {"/p/b.png", 50, 8, 8}, {"/p/c.jpg", 300, 8, 8},
                                {"/p/d.jpg", 200, 8, 8}});
    TAutoCheck(acKeepBest, *settings, finder, List(u"size:asc"_s)).MarkGroup(group);
    std::vector<int> states;
    for (const TDImage* image : group.Members)
        states.push_back(image->CheckState);
    // The PNG is the best and stays for its own sake as well.
    EXPECT_EQ(states, (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(group.KeepDecidedBy, u"size"_s);
    EXPECT_TRUE(group.KeepReason.startsWith(u"kept: 50 bytes; others: "_s)) << group.KeepReason.toStdString();

    // Another marking mode on the same group must clear the reason the keep-best run left behind,
    // or it would explain a choice no longer in force.
    TAutoCheck(acSmallerSizes, *settings, finder).MarkGroup(group);
    EXPECT_TRUE(group.KeepReason.isEmpty());
}

// Takes JPEG quality and EXIF facts from files on disk, while size and dimensions are the stated
// ones and tie throughout. Needs exiftool at the path given below.
TEST_F(KeepBestTest, QualityAndExifAreReadFromTheFiles)
{
    const QString folder = Folder(u"exif"_s);
    // Three copies of one photo differ only in their tags: tagged.jpg gets date, camera and
    // position, older.jpg an earlier date alone, and bare.jpg is left as copied.
    for (const char* name : {"tagged.jpg", "older.jpg", "bare.jpg"})
        ASSERT_TRUE(QFile::copy(NearDuplicate("src1.jpg"), folder + QLatin1String(name)));
    ASSERT_EQ(QProcess::execute(u"/usr/bin/exiftool"_s,
                                {u"-q"_s, u"-overwrite_original"_s, u"-Make=Quarnel"_s, u"-Model=Test Cam"_s,
                                 u"-DateTimeOriginal=2020:05:06 07:08:09"_s, u"-GPSLatitude=51.5"_s,
                                 u"-GPSLatitudeRef=N"_s, u"-GPSLongitude=0.1"_s, u"-GPSLongitudeRef=W"_s,
                                 folder + u"tagged.jpg"_s}),
              0);
    ASSERT_EQ(QProcess::execute(u"/usr/bin/exiftool"_s, {u"-q"_s, u"-overwrite_original"_s,
                                                          u"-DateTimeOriginal=2018:01:02 03:04:05"_s,
                                                          folder + u"older.jpg"_s}),
              0);
    // These strings own the characters the cases below point to through c_str(), so they must stay
    // in scope until the last group is made.
    const std::string q60 = NearDuplicate("src1_q60.jpg").toStdString();
    const std::string q92 = NearDuplicate("src1.jpg").toStdString();
    const std::string png = NearDuplicate("src1_copy.png").toStdString();
    const std::string tagged = (folder + u"tagged.jpg"_s).toStdString();
    const std::string older = (folder + u"older.jpg"_s).toStdString();
    const std::string bare = (folder + u"bare.jpg"_s).toStdString();
    const struct
    {
        const char* name;
        QString steps;
        std::vector<TFile> files;
        int kept;
        // The full text of the choice, one line for each step that set files aside. In "quality
        // among JPEGs only" the first line drops quality 60, and the second prefers the remaining
        // JPEG to the PNG.
        QString reason;
    } cases[] = {
        {"quality", u"quality"_s, {{q60.c_str(), 9, 320, 240}, {q92.c_str(), 9, 320, 240}}, 1,
         u"kept: JPEG quality 92; others: JPEG quality 60"_s},
        // A lossless file has no quality to compare: it is not set aside, and the JPEGs still compare.
        {"quality among JPEGs only", u"quality,format"_s,
         {{png.c_str(), 9, 320, 240}, {q60.c_str(), 9, 320, 240}, {q92.c_str(), 9, 320, 240}}, 2,
         u"kept: not known, JPEG quality 92; others: JPEG quality 60\nkept: JPEG; others: PNG"_s},
        {"EXIF completeness", u"exif"_s, {{bare.c_str(), 9, 320, 240}, {older.c_str(), 9, 320, 240},
                                          {tagged.c_str(), 9, 320, 240}}, 2,
         u"kept: EXIF date taken, camera, GPS; others: no EXIF, EXIF date taken"_s},
        {"date taken", u"date-taken"_s, {{tagged.c_str(), 9, 320, 240}, {older.c_str(), 9, 320, 240}}, 1,
         u"kept: taken 2018-01-02 03:04:05; others: taken 2020-05-06 07:08:09"_s},
    };
    for (const auto& c : cases) {
        TDGroup& group = MakeGroup(c.files);
        TKeepBest keep(List(c.steps));
        const TKeepBest::TChoice choice = keep.Choose(group);
        EXPECT_EQ(KeptIndex(group, choice), c.kept) << c.name;
        EXPECT_EQ(choice.Text(), c.reason) << c.name;
    }
}

// What the matcher knows, on real copies of one photo: "Originals first" keeps the original against each
// copy alone and against all of them at once.
TEST_F(KeepBestTest, OriginalsFirstKeepsTheOriginalOfEveryKindOfCopy)
{
    const struct
    {
        const char* name;
        QStringList arguments;
    } copies[] = {{"bordered.jpg", {u"-bordercolor"_s, u"white"_s, u"-border"_s, u"24"_s, u"-quality"_s, u"92"_s}},
                  {"mirrored.jpg", {u"-flop"_s, u"-quality"_s, u"92"_s}},
                  {"converted.bmp", {}},
                  {"recompressed.jpg", {u"-quality"_s, u"60"_s}},
                  {"resized.jpg", {u"-resize"_s, u"50%"_s, u"-quality"_s, u"92"_s}}};
    const QString all = Folder(u"all"_s);
    // Places the original in a folder and dates it 30 days back, so that it is older than the
    // copies convert writes during the test.
    const auto original = [](const QString& folder) {
        const QString path = folder + u"photo.jpg"_s;
        EXPECT_TRUE(QFile::copy(NearDuplicate("src2.jpg"), path));
        SetAge(path, 30);
    };
    // Done once, ahead of the loop: QFile::copy does not overwrite, so a second original in the
    // same folder would fail.
    original(all);
    for (const auto& copy : copies) {
        const QString pair = Folder(QString::fromLatin1(copy.name) + u"-pair"_s);
        original(pair);
        for (const QString& folder : {all, pair})
            Convert(NearDuplicate("src2.jpg"), copy.arguments, folder + QLatin1String(copy.name));
    }
    // A list built with no steps given holds the default order, the "Originals first" under test.
    const TKeepBestList originalsFirst;
    for (const auto& copy : copies) {
        Scan(sandbox.filePath(QString::fromLatin1(copy.name) + u"-pair"_s) + u'/');
        // Must hold before front() is used; it also shows that the matcher put the copy and its
        // original together.
        ASSERT_EQ(finder.Groups.size(), 1u) << copy.name;
        const TDGroup& group = *finder.Groups.front();
        ASSERT_EQ(group.Count(), 2) << copy.name;
        TAutoCheck(acKeepBest, *settings, finder, originalsFirst).MarkGroups();
        for (const TDImage* member : group.Members)
            EXPECT_EQ(member->CheckState, member->FileName == u"photo.jpg"_s ? 0 : 1)
                << copy.name << ": " << group.KeepReason.toStdString();
    }
    Scan(all);
    ASSERT_EQ(finder.Groups.size(), 1u);
    const TDGroup& group = *finder.Groups.front();
    // The original and its five copies must all land in one group, or the check below would not
    // compare them at once.
    ASSERT_EQ(group.Count(), 6);
    TAutoCheck(acKeepBest, *settings, finder, originalsFirst).MarkGroups();
    for (const TDImage* member : group.Members)
        EXPECT_EQ(member->CheckState, member->FileName == u"photo.jpg"_s ? 0 : 1)
            << member->FileName.toStdString() << ": " << group.KeepReason.toStdString();
    // The border step comes before the one for turned or mirrored pictures, so its line opens the
    // reason and the mirror line is only looked for somewhere in the text.
    EXPECT_TRUE(group.KeepReason.startsWith(u"kept: no border; others: border "_s)) << group.KeepReason.toStdString();
    EXPECT_TRUE(group.KeepReason.contains(u"kept: lies as most; others: turned or mirrored"_s))
        << group.KeepReason.toStdString();
}
