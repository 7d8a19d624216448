#include "base/log.h"
#include "base/threadpool.h"
#include "discovery/findfile.h"
#include "engine/enginetestdata.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "engine/resampler.h"
#include "engine/scanstate.h"
#include "engine/startup.h"
#include "model/signature.h"
#include "imaging/decoderpool.h"
#include "imaging/workerdecode.h"
#include "store/settings.h"
#include "store/storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

class DFinderThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", sandbox.filePath("config").toUtf8());
        settings = std::make_unique<TSettings>();
        settings->CacheFolder = sandbox.filePath("cache/");
        QStringList masks;
        settings->FillFileMasks(masks);
        fileFinder.SetFilters(masks);
        const QDir fixtures(QStringLiteral(PELORIX_TEST_DATA "/nearduplicates"));
        QDir().mkpath(Folder("photos/more"));
        for (const QString& name : fixtures.entryList({"src1*", "src2*"}, QDir::Files)) {
            const QString target = name.contains("rot") ? "photos/more/" : "photos/";
            QFile::copy(fixtures.filePath(name), Folder(target) + name);
        }
    }

    // A stopped scan leaves the process-wide abort flag set until the next scan starts; other tests in
    // this process must not inherit it.
    void TearDown() override { ScanState().Aborted = false; }

    QString Folder(const QString& relative) const { return sandbox.filePath(relative) + (relative.endsWith('/') ? "" : "/"); }

    void Scan(const QString& cacheName = QStringLiteral("Test"))
    {
        TDFinderThread thread(finder, *settings, fileFinder, cacheName);
        thread.start();
        ASSERT_TRUE(thread.wait(120000));
    }

    void SpoilImages()
    {
        for (const QString& folder : {Folder("photos"), Folder("photos/more")}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files))
                SpoilFile(folder + name);
        }
    }

    // Overwrites a file with junk of the same size and time: only the cache can still answer for it.
    static void SpoilFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        file.write(QByteArray(file.size(), 'x'));
        file.flush();
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    }

    // The first `bytes` bytes of a file: a copy cut short.
    static void WriteHead(const QString& source, const QString& target, qsizetype bytes)
    {
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(target);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(in.read(bytes));
    }

    // Puts a cell value no bitmap can give into every signature of the "Test" cache; record headers stay.
    void DamageCachedSignatures()
    {
        const int grid = settings->ResampleSize() / 4;
        const qint64 recordSize = 56 + 2 * grid * grid;
        QFile data(TStorage::NamedCacheFiles(settings->CacheFolder, "Test", settings->PrecisionLevel).Data);
        ASSERT_TRUE(data.open(QIODevice::ReadWrite));
        for (qint64 record = 4; record + recordSize <= data.size(); record += recordSize) {
            data.seek(record + 40 + 4);
            data.write("\xff\xff", 2);
        }
    }

    // The file names of each group.
    std::set<std::set<QString>> GroupNameSets() const
    {
        std::set<std::set<QString>> sets;
        for (const auto& group : finder.Groups) {
            std::set<QString> names;
            for (const TDImage* member : group->Members)
                names.insert(member->FileName);
            sets.insert(names);
        }
        return sets;
    }

    std::set<QString> GroupedNames() const
    {
        std::set<QString> names;
        for (const auto& group : finder.Groups) {
            for (const TDImage* member : group->Members)
                names.insert(member->FileName);
        }
        return names;
    }

    // The members of each group by full name, groups in creation order.
    std::vector<QStringList> GroupsByFullName() const
    {
        std::vector<QStringList> names;
        for (const auto& group : finder.Groups) {
            names.emplace_back();
            for (const TDImage* member : group->Members)
                names.back() << member->FullName();
        }
        return names;
    }

    QTemporaryDir sandbox;
    std::unique_ptr<TSettings> settings;
    TFindFile fileFinder;
    TDFinder finder;
};

} // namespace

TEST_F(DFinderThreadTest, NoFoldersEndsAtOnce)
{
    Scan();
    EXPECT_EQ(finder.Phase.load(), 0);
    EXPECT_TRUE(finder.Groups.empty());
}

TEST_F(DFinderThreadTest, GroupsNearDuplicatesWithoutMixingFamilies)
{
    // A folder listed together with its subfolder is walked once.
    finder.Folders = {{Folder("photos"), 0}, {Folder("photos/more"), 0}};
    Scan();
    EXPECT_EQ(finder.Phase.load(), 3);
    std::set<QString> grouped;
    for (const auto& group : finder.Groups) {
        std::set<QChar> families;
        for (const TDImage* member : group->Members) {
            families.insert(member->FileName[3]);
            EXPECT_TRUE(grouped.insert(member->FullName()).second) << qPrintable(member->FullName());
        }
        EXPECT_EQ(families.size(), 1u);
    }
    for (const char* name : {"src1.jpg", "src1_half.jpg", "src2_copy.webp", "src2_blackframe.jpg"})
        EXPECT_TRUE(grouped.count(Folder("photos") + name)) << name;
    EXPECT_TRUE(grouped.count(Folder("photos/more") + "src1_rot90.jpg"));
    EXPECT_EQ(finder.Images.size(), grouped.size());
}

// Smooth pictures of different colours, each turned a little further: every neighbour correlates closely,
// the ends hardly at all. Confirmed, no two agree in colour, so nothing is grouped; unconfirmed, the pairs
// chain them all into one group.
TEST_F(DFinderThreadTest, AChainOfGradientsOfDifferentColoursIsNoGroup)
{
    QDir().mkpath(Folder("gradients"));
    ASSERT_TRUE(WriteGradientChain(Folder("gradients")));
    finder.Folders = {{Folder("gradients"), 0}};
    Scan();
    EXPECT_TRUE(ScanState().CorruptImages.isEmpty());
    EXPECT_TRUE(finder.Groups.empty());

    settings->ConfirmMatches = false;
    Scan();
    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(GroupedNames(), std::set<QString>({"g0.ppm", "g1.ppm", "g2.ppm", "g3.ppm", "g4.ppm", "g5.ppm"}));
    std::map<QString, const TSignature*> signatures;
    for (const auto& image : finder.Images)
        signatures[image->FileName] = image->Signature.get();
    for (int k = 0; k + 1 < 6; ++k) {
        EXPECT_GE(signatures[QStringLiteral("g%1.ppm").arg(k)]->Correlate(*signatures[QStringLiteral("g%1.ppm").arg(k + 1)]), 0.95f) << k;
    }
    EXPECT_LT(signatures["g0.ppm"]->Correlate(*signatures["g5.ppm"]), 0.5f);
}

// One surface in different colours: the grids are the same cell for cell, only the colour tells them apart.
// The same surface in one colour, brighter, drawn at another size or re-encoded, is a copy: a smooth surface
// keeps no detail beyond the rounding of its pixels, which no copy keeps.
TEST_F(DFinderThreadTest, ColourAloneTellsAlikeSurfacesApart)
{
    const struct {
        const char* name;
        uint8_t second[3];
        int side;
        QStringList convert; // the second made from the first by ImageMagick instead
        bool grouped;
    } cases[] = {
        {"red and green", {40, 140, 40}, 128, {}, false},
        {"red and yellow", {140, 140, 40}, 128, {}, false},
        {"red and a brighter red", {145, 45, 45}, 128, {}, true},
        {"red drawn larger", {140, 40, 40}, 256, {}, true},
        {"red drawn smaller", {140, 40, 40}, 96, {}, true},
        {"red resized", {}, 0, {"-resize", "300%", "-quality", "90"}, true},
        {"red at JPEG quality 60", {}, 0, {"-quality", "60"}, true},
    };
    for (const auto& c : cases) {
        const QString folder = Folder(QString::fromLatin1(c.name));
        QDir().mkpath(folder);
        ASSERT_TRUE(WriteGradientPpm(folder + "a.ppm", 128, 30, {140, 40, 40}));
        if (c.convert.isEmpty())
            ASSERT_TRUE(WriteGradientPpm(folder + "b.ppm", c.side, 30, c.second));
        else
            ASSERT_EQ(QProcess::execute("/usr/bin/convert", QStringList{folder + "a.ppm"} + c.convert + QStringList{folder + "b.jpg"}), 0);
        finder.Folders = {{folder, 0}};
        Scan();
        EXPECT_EQ(finder.Groups.size(), c.grouped ? 1u : 0u) << c.name;
    }
}

// A smooth ramp squeezed to the signature's square looks the same whatever the picture's shape; confirmed,
// only pictures of the same shape (a turned one with its sides swapped) are copies.
TEST_F(DFinderThreadTest, ShapeTellsAlikeSurfacesApart)
{
    const struct {
        const char* name;
        int width;
        int height;
        bool alongY; // the ramp rises downwards: the first turned a quarter
        bool grouped;
    } cases[] = {
        {"the same shape, larger", 320, 240, false, true},
        {"turned a quarter", 120, 160, true, true},
        {"square", 160, 160, false, false},
        {"upright", 120, 160, false, false},
    };
    const auto ramp = [](int length) {
        return [length](int along) { return static_cast<uint8_t>(40 + 150 * along / (length - 1)); };
    };
    for (const auto& c : cases) {
        const QString folder = Folder(QString::fromLatin1(c.name));
        QDir().mkpath(folder);
        ASSERT_TRUE(WriteGreyPpm(folder + "a.ppm", 160, 120, [&](int x, int) { return ramp(160)(x); }));
        ASSERT_TRUE(WriteGreyPpm(folder + "b.ppm", c.width, c.height, [&](int x, int y) {
            return c.alongY ? ramp(c.height)(y) : ramp(c.width)(x);
        }));
        finder.Folders = {{folder, 0}};
        settings->ConfirmMatches = false;
        Scan();
        EXPECT_EQ(finder.Groups.size(), 1u) << c.name;
        settings->ConfirmMatches = true;
        Scan();
        EXPECT_EQ(finder.Groups.size(), c.grouped ? 1u : 0u) << c.name;
    }
}

// Red gradients turned 15 degrees apart. Every match is tried turned and mirrored, so a gradient at t
// degrees is alike one at 90 - t or t + 90, and unconfirmed the pairs chain all six together. Confirmed,
// smooth surfaces count as copies only when their shading is the same throughout: gradients at other angles
// are other pictures, and none of them groups.
TEST_F(DFinderThreadTest, AChainOfOneColourIsNoGroupOnceConfirmed)
{
    QDir().mkpath(Folder("gradients"));
    ASSERT_TRUE(WriteGradientChain(Folder("gradients"), true));
    finder.Folders = {{Folder("gradients"), 0}};
    settings->ConfirmMatches = false;
    Scan();
    EXPECT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(GroupedNames().size(), 6u);

    settings->ConfirmMatches = true;
    Scan();
    EXPECT_TRUE(finder.Groups.empty());
}

// Two different pictures in the same wide white frame correlate through the frame; confirmed, what the
// frames hold decides. Framed copies and a grey copy of one picture still match it.
TEST_F(DFinderThreadTest, FramesAreSeenThroughAndCopiesStillMatch)
{
    const QString fixtures = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/");
    const QString folder = Folder("framed");
    QDir().mkpath(folder);
    for (const char* name : {"src1.jpg", "src1_whiteframe.jpg", "src1_blackframe.jpg"})
        ASSERT_TRUE(QFile::copy(fixtures + name, folder + name));
    const auto convert = [&](const QString& source, const QStringList& arguments, const QString& target) {
        return QProcess::execute("/usr/bin/convert", QStringList{fixtures + source} + arguments + QStringList{folder + target});
    };
    ASSERT_EQ(convert("src1.jpg", {"-colorspace", "Gray"}, "src1_grey.jpg"), 0);
    for (const char* name : {"src1", "src2"})
        ASSERT_EQ(convert(QString::fromLatin1(name) + ".jpg", {"-bordercolor", "white", "-border", "40", "-quality", "92"},
                          QString::fromLatin1(name) + "_wide.jpg"), 0);
    finder.Folders = {{folder, 0}};

    settings->ConfirmMatches = false;
    Scan();
    const auto groupOf = [this](const QString& name) -> const TDGroup* {
        for (const auto& image : finder.Images) {
            if (image->FileName == name)
                return image->Group.load();
        }
        return nullptr;
    };
    ASSERT_NE(groupOf("src2_wide.jpg"), nullptr);
    EXPECT_EQ(groupOf("src2_wide.jpg"), groupOf("src1_wide.jpg")) << "the frames alone make the two alike";

    settings->ConfirmMatches = true;
    Scan();
    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(GroupedNames(), std::set<QString>({"src1.jpg", "src1_whiteframe.jpg", "src1_blackframe.jpg",
                                                 "src1_grey.jpg", "src1_wide.jpg"}));
}

// Two screenshots of one program that differ in one file name are alike to their signatures, so unconfirmed
// they group; confirmed, a second look at their text tells them apart, while a brighter and a half-size copy
// of one of them stay with it. The second screenshot's own copy makes a group of its own.
TEST_F(DFinderThreadTest, ScreenshotsThatDifferInAWordAreToldApart)
{
    const QString folder = Folder("screens");
    QDir().mkpath(folder);
    const auto convert = [&](const QStringList& arguments, const QString& target) {
        return QProcess::execute("/usr/bin/convert", arguments + QStringList{folder + target});
    };
    ASSERT_EQ(convert(ScreenshotArguments("settings.conf"), "a.png"), 0);
    ASSERT_EQ(convert(ScreenshotArguments("passwd"), "b.png"), 0);
    ASSERT_EQ(convert({folder + "a.png", "-modulate", "115", "-quality", "92"}, "a_brighter.jpg"), 0);
    ASSERT_EQ(convert({folder + "a.png", "-resize", "50%", "-quality", "92"}, "a_half.jpg"), 0);
    ASSERT_EQ(convert({folder + "b.png", "-quality", "90"}, "b_copy.jpg"), 0);
    finder.Folders = {{folder, 0}};

    settings->ConfirmMatches = false;
    Scan();
    EXPECT_EQ(GroupNameSets(), (std::set<std::set<QString>>{{"a.png", "a_brighter.jpg", "a_half.jpg", "b.png", "b_copy.jpg"}}));

    settings->ConfirmMatches = true;
    Scan();
    EXPECT_EQ(GroupNameSets(), (std::set<std::set<QString>>{{"a.png", "a_brighter.jpg", "a_half.jpg"}, {"b.png", "b_copy.jpg"}}));
}

// Auto-check's same pictures among screenshots rest on their second looks: a copy whose file no longer decodes
// for its look keeps the group its cached signature gives it, but is no copy of anything; with confirmation
// off nothing is looked at, so no two screenshots are the same picture.
TEST_F(DFinderThreadTest, AScreenshotWithoutItsLookIsNoSamePicture)
{
    const QString folder = Folder("screens");
    QDir().mkpath(folder);
    ASSERT_EQ(QProcess::execute("/usr/bin/convert", ScreenshotArguments("settings.conf") << folder + "a.png"), 0);
    ASSERT_EQ(QProcess::execute("/usr/bin/convert", ScreenshotArguments("passwd") << folder + "b.png"), 0);
    ASSERT_TRUE(QFile::copy(folder + "a.png", folder + "a_copy.png"));
    finder.Folders = {{folder, 0}};
    const auto samePictures = [this] {
        std::set<std::set<QString>> pairs;
        for (const auto& group : finder.Groups) {
            for (const auto& [a, b] : group->Matches)
                pairs.insert({a->FileName, b->FileName});
        }
        return pairs;
    };

    settings->ConfirmMatches = false;
    Scan();
    EXPECT_EQ(GroupNameSets(), (std::set<std::set<QString>>{{"a.png", "a_copy.png", "b.png"}}));
    EXPECT_TRUE(samePictures().empty());

    settings->ConfirmMatches = true;
    Scan();
    EXPECT_EQ(GroupNameSets(), (std::set<std::set<QString>>{{"a.png", "a_copy.png"}}));
    EXPECT_EQ(samePictures(), (std::set<std::set<QString>>{{"a.png", "a_copy.png"}}));

    SpoilFile(folder + "a_copy.png");
    Scan();
    EXPECT_EQ(GroupNameSets(), (std::set<std::set<QString>>{{"a.png", "a_copy.png"}}));
    EXPECT_TRUE(samePictures().empty());
}

// The second look cannot see a word changed for another of the same width, so two such screenshots may well
// group; auto-check must still never let one stand for the other. Among pictures of fine drawn detail only a
// file of the same bytes is the same picture: a byte-for-byte copy is, a half-size copy is not.
TEST_F(DFinderThreadTest, OnlyTheSameBytesStandForAScreenshot)
{
    const QString folder = Folder("screens");
    QDir().mkpath(folder);
    ASSERT_EQ(QProcess::execute("/usr/bin/convert", ScreenshotArguments("settings.conf") << folder + "a.png"), 0);
    ASSERT_EQ(QProcess::execute("/usr/bin/convert", ScreenshotArguments("network.conf") << folder + "b.png"), 0);
    ASSERT_EQ(QProcess::execute("/usr/bin/convert", {folder + "a.png", "-resize", "50%", folder + "a_half.png"}), 0);
    ASSERT_TRUE(QFile::copy(folder + "a.png", folder + "a_copy.png"));
    finder.Folders = {{folder, 0}};
    settings->ConfirmMatches = true;
    Scan();
    ASSERT_FALSE(finder.Groups.empty());
    std::set<std::set<QString>> samePictures;
    for (const auto& group : finder.Groups) {
        for (const auto& [a, b] : group->Matches)
            samePictures.insert({a->FileName, b->FileName});
    }
    EXPECT_EQ(samePictures, (std::set<std::set<QString>>{{"a.png", "a_copy.png"}}));
}

// Confirmation must not cost the fixture's copies: with it on, its groups are those it makes with it off,
// and every file is in one, with the mirror images switched off (they are each other's half turn) and on.
TEST_F(DFinderThreadTest, ConfirmationKeepsEveryCopyOfTheFixture)
{
    finder.Folders = {{Folder("photos"), 0}, {Folder("photos/more"), 0}};
    for (const bool flips : {false, true}) {
        settings->FlipHorizontal = settings->FlipVertical = flips;
        settings->ConfirmMatches = false;
        Scan();
        const std::set<std::set<QString>> unconfirmed = GroupNameSets();
        settings->ConfirmMatches = true;
        Scan();
        EXPECT_EQ(GroupNameSets(), unconfirmed) << "flips " << flips;
        EXPECT_EQ(GroupedNames().size(), 32u) << "flips " << flips;
        EXPECT_EQ(finder.Groups.size(), flips ? 2u : 4u);
    }
}

TEST_F(DFinderThreadTest, CachedScanDecodesNothingUntilAVariantIsSwitchedOn)
{
    finder.Folders = {{Folder("photos"), 0}};
    settings->Rotate90 = false;
    Scan();
    const std::vector<QStringList> groups = GroupsByFullName();
    ASSERT_FALSE(groups.empty());
    SpoilImages();

    // Same files, same settings: the same groups, member for member.
    Scan();
    EXPECT_TRUE(ScanState().CorruptImages.isEmpty());
    EXPECT_EQ(GroupsByFullName(), groups);

    // The 90-degree signatures are not in the cache: every image goes through a signature job again.
    settings->Rotate90 = true;
    Scan();
    const qsizetype files = QDir(Folder("photos")).entryList(QDir::Files).size() +
                            QDir(Folder("photos/more")).entryList(QDir::Files).size();
    EXPECT_EQ(ScanState().CorruptImages.size(), files);
}

// Once an image is decoded anyway every switched-on variant is built: switching one more on never loses
// the matches of the others for the images already in the cache.
TEST_F(DFinderThreadTest, SwitchingAVariantOnKeepsTheOtherVariantsMatches)
{
    finder.Folders = {{Folder("photos"), 0}};
    settings->Rotate90 = settings->Rotate180 = settings->Rotate270 = true;
    Scan();
    const std::set<QString> before = GroupedNames();
    ASSERT_TRUE(before.count("src1_rot90.jpg"));

    settings->FlipHorizontal = true;
    Scan();
    const std::set<QString> after = GroupedNames();
    for (const QString& name : before)
        EXPECT_TRUE(after.count(name)) << qPrintable(name) << " lost its match";
}

// An image whose signature was neither built nor loaded takes part in no compare: it is dropped and
// listed as corrupt, however it got its dimensions. Each case makes two such images, which would
// otherwise match each other at 1.00, beside a valid black picture.
TEST_F(DFinderThreadTest, ImagesWithoutSignatureNeverMatch)
{
    struct TCase
    {
        const char* Name;
        std::function<void(const QString&)> Prepare;
    };
    const TCase cases[] = {
        {"cut-short raws read with QuickLoad",
         [this](const QString& folder) {
             settings->QuickLoad = true;
             for (const char* name : {"a.dng", "b.dng"})
                 WriteHead(PELORIX_TEST_DATA "/imaging/quad.dng", folder + name, 3000);
         }},
        {"damaged cache records of files that no longer decode",
         [this](const QString& folder) {
             settings->QuickLoad = false;
             QFile::copy(PELORIX_TEST_DATA "/nearduplicates/src1.jpg", folder + "a.jpg");
             QFile::copy(PELORIX_TEST_DATA "/nearduplicates/src2.jpg", folder + "b.jpg");
             Scan();
             SpoilFile(folder + "a.jpg");
             SpoilFile(folder + "b.jpg");
             DamageCachedSignatures();
         }},
    };
    int round = 0;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const QString folder = Folder("case" + QString::number(++round));
        QDir().mkpath(folder);
        ASSERT_TRUE(WriteGreyPpm(folder + "black.ppm", 64, 64, [](int, int) { return 0; }));
        finder.Folders = {{folder, 0}};
        settings->Similarity = 85;
        test.Prepare(folder);

        Scan();
        EXPECT_TRUE(finder.Groups.empty());
        EXPECT_TRUE(finder.Images.empty());
        QStringList corrupt = ScanState().CorruptImages;
        corrupt.sort();
        EXPECT_EQ(corrupt.size(), 2) << qPrintable(corrupt.join(", "));
    }
}

// The decoder worker of this process that holds the named file open, 0 when none does.
pid_t ParentOf(const QString& process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = status.readAll();
    const qsizetype at = text.indexOf("PPid:\t");
    return at < 0 ? 0 : text.mid(at + 6, text.indexOf('\n', at) - at - 6).toInt();
}

// The workers are forked by a server that this process started.
pid_t WorkerDecoding(const QString& fileName)
{
    for (const QString& process : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const pid_t parent = process.toInt() > 0 ? ParentOf(process) : 0;
        if (parent <= 0 || ParentOf(QString::number(parent)) != getpid())
            continue;
        const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(process));
        for (const QString& descriptor : descriptors.entryList(QDir::Files | QDir::System)) {
            if (QFile::symLinkTarget(descriptors.filePath(descriptor)).endsWith(fileName))
                return process.toInt();
        }
    }
    return 0;
}

// Files that crash, hang or overload a decoder cost only themselves: the scan goes on, finds every
// normal duplicate and lists those files as corrupt, the one that hung its decoder as timed out; a worker
// killed in the middle of a scan loses only the file it was decoding. What a decoder prints as it fails
// (GDCM's assertion) goes to the log, not to the terminal.
TEST_F(DFinderThreadTest, FilesThatBreakADecoderCostOnlyThemselves)
{
    finder.Folders = {{Folder("photos"), 0}};
    Scan();
    const std::set<QString> normal = GroupedNames();
    ASSERT_GT(normal.size(), 4u);

    const QString photos = Folder("photos");
    for (const char* name : {"bomb.png", "bomb.tif", "crash_gdcm_assert.dcm", "crash_jxr_assert.jxr"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELORIX_TEST_DATA "/imaging/") + name, photos + name));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELORIX_TEST_DATA "/imaging/slow.png"), photos + "killed.png"));
    {
        QFile zeros(photos + "zeros.png");
        ASSERT_TRUE(zeros.open(QIODevice::WriteOnly) && zeros.resize(qint64(20) << 30)); // sparse
    }
    ASSERT_TRUE(WriteEndlessScansJpeg(photos + "endless.jpg"));
    TLog log;
    log.MessageMode = lmmSimple;
    log.SetFileName(sandbox.filePath("log.txt"));
    TLog::SetCurrent(&log);
    Startup::LogDecoderMessages();
    // Room for a loaded machine; only endless.jpg needs it, and it costs the scan this much time.
    settings->DecoderTimeLimit = 5;
    std::atomic<bool> scanning{true};
    std::atomic<bool> killed{false};
    std::thread killer([&] {
        while (scanning && !killed) {
            if (const pid_t worker = WorkerDecoding(QStringLiteral("killed.png"))) {
                kill(worker, SIGKILL);
                killed = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    Scan();
    scanning = false;
    killer.join();
    // The workers' messages arrive through a pipe of their own, perhaps just after the scan.
    const auto logged = [&log](const QString& text) {
        QFile file(log.FileName());
        return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(text);
    };
    for (int i = 0; i < 500 && !logged(QStringLiteral("Decoder: ")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    TLog::SetCurrent(nullptr);
    SetDecodeTimeLimit(DefaultDecodeTimeLimit);

    EXPECT_TRUE(killed);
    EXPECT_EQ(GroupedNames(), normal);
    QStringList corrupt = ScanState().CorruptImages;
    // The kill can land just after the worker answered for killed.png (it still holds the descriptor); then
    // that file was decoded and the next one goes to a fresh worker. Either way nothing else is lost.
    corrupt.removeOne(photos + "killed.png");
    corrupt.sort();
    QStringList expected;
    for (const char* name : {"bomb.png", "bomb.tif", "crash_gdcm_assert.dcm", "crash_jxr_assert.jxr"})
        expected << photos + name;
    expected << photos + "endless.jpg (decoder timed out)" << photos + "zeros.png";
    EXPECT_EQ(corrupt, expected);
    QFile written(log.FileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    for (const char* name : {"crash_gdcm_assert.dcm", "crash_jxr_assert.jxr"})
        EXPECT_TRUE(text.contains("*** ERROR Loading (decoder crashed) *** \"" + photos + name + '"')) << name;
    EXPECT_TRUE(text.contains("*** ERROR Loading (decoder timed out) *** \"" + photos + "endless.jpg\""));
    EXPECT_FALSE(text.contains("(Corrupt image) *** \"" + photos + "endless.jpg\""));
    EXPECT_TRUE(text.contains(QRegularExpression("Decoder: .*Assertion"))) << qPrintable(text);
}

// Stop ends a decode that hangs its worker at once instead of at the decoder's time limit, and the file it cut
// short is not listed as corrupt.
TEST_F(DFinderThreadTest, StopEndsADecodeThatHangs)
{
    const QString folder = Folder("hanging");
    QDir().mkpath(folder);
    ASSERT_TRUE(WriteEndlessScansJpeg(folder + "endless.jpg"));
    finder.Folders = {{folder, 0}};
    settings->DecoderTimeLimit = 300;
    TDFinderThread thread(finder, *settings, fileFinder, QStringLiteral("Hanging"));
    thread.start();
    bool decoding = false;
    for (int i = 0; i < 12000 && !decoding; ++i) {
        decoding = WorkerDecoding(QStringLiteral("endless.jpg")) != 0;
        QThread::msleep(5);
    }
    EXPECT_TRUE(decoding);
    const auto stopped = std::chrono::steady_clock::now();
    thread.Stop();
    ASSERT_TRUE(thread.wait(200000));
    SetDecodeTimeLimit(DefaultDecodeTimeLimit);
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(10))
        << "the scan waited for the decoder's time limit";
    EXPECT_TRUE(ScanState().CorruptImages.isEmpty()) << qPrintable(ScanState().CorruptImages.join(", "));
}

// The second look comes after the compare, while the window says the results are being prepared, and a stop
// ends a look whose decode hangs: here a screenshot's copy, cached, that has turned into a decoder's endless
// work by the same size and time. The copy is then no same picture of anything.
TEST_F(DFinderThreadTest, StopEndsASecondLookThatHangs)
{
    const QString folder = Folder("screens");
    QDir().mkpath(folder);
    ASSERT_EQ(QProcess::execute("/usr/bin/convert", ScreenshotArguments("settings.conf") << folder + "a.png"), 0);
    const QString endless = sandbox.filePath("endless.jpg");
    ASSERT_TRUE(WriteEndlessScansJpeg(endless));
    QFile endlessFile(endless);
    ASSERT_TRUE(endlessFile.open(QIODevice::ReadOnly));
    const QByteArray endlessBytes = endlessFile.readAll();
    QFile original(folder + "a.png");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray copyBytes = original.readAll();
    ASSERT_LT(copyBytes.size(), endlessBytes.size());
    copyBytes.append(QByteArray(endlessBytes.size() - copyBytes.size(), '\0'));
    QFile copy(folder + "a_copy.png");
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    ASSERT_EQ(copy.write(copyBytes), copyBytes.size());
    copy.close();
    finder.Folders = {{folder, 0}};
    Scan();
    ASSERT_EQ(GroupNameSets(), (std::set<std::set<QString>>{{"a.png", "a_copy.png"}}));

    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    const QDateTime modified = copy.fileTime(QFileDevice::FileModificationTime);
    copy.write(endlessBytes);
    copy.flush();
    copy.setFileTime(modified, QFileDevice::FileModificationTime);
    copy.close();
    settings->DecoderTimeLimit = 300;
    TDFinderThread thread(finder, *settings, fileFinder, QStringLiteral("Test"));
    thread.start();
    bool looking = false;
    for (int i = 0; i < 12000 && !looking; ++i) {
        looking = WorkerDecoding(QStringLiteral("a_copy.png")) != 0;
        QThread::msleep(5);
    }
    EXPECT_TRUE(looking);
    EXPECT_EQ(finder.Phase.load(), 3);
    thread.Stop();
    ASSERT_TRUE(thread.wait(200000));
    SetDecodeTimeLimit(DefaultDecodeTimeLimit);
    for (const auto& group : finder.Groups)
        EXPECT_TRUE(group->Matches.empty());
}

// A decode that overruns its limit ends in the pool's thread: the stall rule waits for the worker to be
// killed instead of giving the thread up, so no thread runs on detached and nothing arrives late.
TEST(DecodeInPool, OverrunningDecodeEndsInItsOwnThreadBeforeThePoolIsGone)
{
    QTemporaryDir sandbox;
    struct TRun
    {
        QString Path;
        pid_t Tid = 0;
        TLoadStatus Status = TLoadStatus::Ok;
        std::atomic<bool> Ended{false};
    };
    const auto task = [](void* data) {
        const std::unique_ptr<std::shared_ptr<TRun>> owned(static_cast<std::shared_ptr<TRun>*>(data));
        TRun& run = **owned;
        run.Tid = gettid();
        TLoadOptions options;
        options.RequestedWidth = options.RequestedHeight = 64;
        TBitmap bitmap;
        run.Status = DecodeImageFile(run.Path, options, bitmap).Status;
        run.Ended = true;
    };
    const auto endless = std::make_shared<TRun>();
    endless->Path = sandbox.filePath("endless.jpg");
    ASSERT_TRUE(WriteEndlessScansJpeg(endless->Path));
    const auto normal = std::make_shared<TRun>();
    normal->Path = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/src1.jpg");
    SetDecodeTimeLimit(std::chrono::seconds(2));
    {
        // The stall timeout is far below the decode limit; the second task waits for the only worker.
        TThreadPool pool(1, 3, std::chrono::milliseconds(400));
        pool.AddTask(task, new std::shared_ptr<TRun>(endless));
        pool.AddTask(task, new std::shared_ptr<TRun>(normal));
    }
    SetDecodeTimeLimit(DefaultDecodeTimeLimit);
    EXPECT_TRUE(endless->Ended) << "the pool was gone before the decode ended";
    EXPECT_EQ(endless->Status, TLoadStatus::DecoderTimedOut);
    EXPECT_TRUE(normal->Ended);
    EXPECT_EQ(normal->Status, TLoadStatus::Ok);
    EXPECT_EQ(normal->Tid, endless->Tid) << "the decoding thread was given up and replaced";
}

// A thread waiting for a decoder worker that another thread's overrunning decode holds waits beyond the stall
// timeout, but only until that decode is stopped at its limit: the stall rule leaves it alone too, so a
// further task goes to one of the two threads instead of one that replaces a given-up thread.
TEST(DecodeInPool, ThreadWaitingForABusyDecoderWorkerIsNotGivenUp)
{
    struct TRun
    {
        TDecoderPool* Decoders = nullptr;
        int Descriptor = -1;
        pid_t Tid = 0;
        TDecoderClient::TOutcome Outcome = TDecoderClient::TOutcome::Crashed;
        std::atomic<bool> Ended{false};
    };
    const auto task = [](void* data) {
        const std::unique_ptr<std::shared_ptr<TRun>> owned(static_cast<std::shared_ptr<TRun>*>(data));
        TRun& run = **owned;
        run.Tid = gettid();
        TDecodeAnswer answer;
        const TDecodeJob job{TDecodeKind::Load, QStringLiteral("picture.png"), TLoadOptions{}};
        run.Outcome = run.Decoders->Run(job, run.Descriptor, std::chrono::seconds(2), answer);
        run.Ended = true;
    };
    TDecoderPool decoders(DecoderProgram(), 1);
    int endless[2];
    ASSERT_EQ(pipe2(endless, O_CLOEXEC), 0); // its writer stays open: a read of it waits for ever
    QFile picture(QStringLiteral(PELORIX_TEST_DATA "/imaging/quad.png"));
    QFile again(picture.fileName());
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly));
    std::shared_ptr<TRun> runs[3];
    const int descriptors[] = {endless[0], picture.handle(), again.handle()};
    for (int i = 0; i < 3; ++i) {
        runs[i] = std::make_shared<TRun>();
        runs[i]->Decoders = &decoders;
        runs[i]->Descriptor = descriptors[i];
    }
    {
        TThreadPool pool(2, 3, std::chrono::milliseconds(400));
        for (const auto& run : runs) {
            pool.AddTask(task, new std::shared_ptr<TRun>(run));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    close(endless[0]);
    close(endless[1]);
    EXPECT_EQ(runs[0]->Outcome, TDecoderClient::TOutcome::TimedOut);
    for (const auto& run : runs)
        EXPECT_TRUE(run->Ended) << "the pool was gone before a decode ended";
    EXPECT_EQ(runs[1]->Outcome, TDecoderClient::TOutcome::Answered);
    EXPECT_EQ(runs[2]->Outcome, TDecoderClient::TOutcome::Answered);
    EXPECT_TRUE(runs[2]->Tid == runs[0]->Tid || runs[2]->Tid == runs[1]->Tid)
        << "the waiting thread was given up and replaced";
}

// A signature job that the pool gave up ends after its scan: the scan's lists and its record stay as the
// scan left them.
TEST_F(DFinderThreadTest, JobThatEndsAfterItsScanChangesNothing)
{
    finder.Folders = {{Folder("photos"), 0}};
    const QString junk = Folder("photos") + "junk.jpg";
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4000, 'j'));
    file.close();
    auto late = std::make_shared<TDImage>(Folder("photos/more") + "src1_rot90.jpg", settings->ResampleSize());
    auto lateCorrupt = std::make_shared<TDImage>(junk, settings->ResampleSize());
    auto* job = new TResampler(finder, late, vmMain, {});
    auto* corruptJob = new TResampler(finder, lateCorrupt, vmMain, {});

    Scan();
    const QStringList corrupt = ScanState().CorruptImages;
    EXPECT_EQ(corrupt, QStringList{junk});
    TResampler::Execute(job);
    TResampler::Execute(corruptJob);
    EXPECT_EQ(ScanState().CorruptImages, corrupt);
    EXPECT_FALSE(late->IsComparable());
    EXPECT_EQ(late->Width, 0);
}

// The index header that counts the cache's entries is written when the scan ends, however it ends: without
// it the entries saved before the stop could not be read again.
TEST_F(DFinderThreadTest, StopWhilePausedStillFlushesTheCache)
{
    finder.Folders = {{Folder("photos"), 0}};
    TDFinderThread thread(finder, *settings, fileFinder, QStringLiteral("Paused"));
    const QString indexFile =
        TStorage::NamedCacheFiles(settings->CacheFolder, "Paused", settings->PrecisionLevel).Index;
    thread.start();
    // Pause once a signature job has saved its entries (the index file grows past its 8-byte header).
    for (int i = 0; i < 12000 && QFileInfo(indexFile).size() <= 8; ++i)
        QThread::msleep(5);
    thread.Pause();
    for (int i = 0; i < 1000 && !thread.IsHeld(); ++i)
        QThread::msleep(5);
    EXPECT_TRUE(thread.IsHeld());
    thread.Stop();
    ASSERT_TRUE(thread.wait(60000));
    EXPECT_EQ(finder.Phase.load(), 3);

    TStorage cache;
    ASSERT_TRUE(cache.Create(settings->CacheFolder, "Paused", settings->PrecisionLevel));
    int cached = 0;
    for (const QString& name : QDir(Folder("photos")).entryList(QDir::Files))
        cached += cache.FindImage(Folder("photos") + name, settings->ResampleSize(), vtMain) != nullptr;
    EXPECT_GE(cached, 1);
}

TEST_F(DFinderThreadTest, CacheLocationThatCannotBeCreated)
{
    QFile blocker(sandbox.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    settings->CacheFolder = sandbox.filePath("blocker/");
    QString message;
    EXPECT_FALSE(TDFinderThread::CheckCacheLocation(*settings, QStringLiteral("Default"), message));
    EXPECT_TRUE(message.startsWith("Cannot create cache: \r\n" + sandbox.filePath("blocker/Default_1.idx") + "\r\n"));
    EXPECT_TRUE(message.contains("\r\n\r\nError : 0x14 - ")) << qPrintable(message);
}

namespace {

class NonVisualScanTest : public DFinderThreadTest
{
protected:
    // The EXIF fixtures, an exact copy of d1.jpg, one differing only in its last byte and one file of a
    // size nothing else has.
    void SetUp() override
    {
        DFinderThreadTest::SetUp();
        const QDir fixtures(QStringLiteral(PELORIX_TEST_DATA "/nonvisual"));
        QDir().mkpath(Folder("exif"));
        for (const QString& name : fixtures.entryList({"*.jpg"}, QDir::Files))
            QFile::copy(fixtures.filePath(name), Folder("exif") + name);
        QFile::copy(fixtures.filePath("d1.jpg"), Folder("exif") + "d1_copy.jpg");
        QFile original(fixtures.filePath("d1.jpg"));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        bytes[bytes.size() - 1] = char(bytes.back() ^ 0x55);
        Write("d1_lastbyte.jpg", bytes);
        Write("unique.jpg", QByteArray(12345, 'u'));
        finder.Folders = {{Folder("exif"), 0}};
    }

    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Folder("exif") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::vector<QStringList> ScanGroups(int findMode)
    {
        settings->FindMode = findMode;
        Scan(QString());
        EXPECT_EQ(finder.Phase.load(), 3);
        std::vector<QStringList> groups;
        for (const auto& group : finder.Groups) {
            QStringList names;
            for (const TDImage* member : group->Members)
                names << member->FileName;
            names.sort();
            groups.push_back(names);
        }
        return groups;
    }
};

using Groups = std::vector<QStringList>;

} // namespace

TEST_F(NonVisualScanTest, IdenticalFiles)
{
    EXPECT_EQ(ScanGroups(1), (Groups{{"d1.jpg", "d1_copy.jpg"}}));
    for (const auto& image : finder.Images) {
        EXPECT_GT(image->Width, 0);
        EXPECT_FALSE(image->ChunkCrc.empty());
    }
}

TEST_F(NonVisualScanTest, EqualSizes)
{
    EXPECT_EQ(ScanGroups(2), (Groups{{"d1.jpg", "d1_copy.jpg", "d1_lastbyte.jpg"}}));
    for (const auto& image : finder.Images)
        EXPECT_GT(image->Width, 0) << image->FileName.toStdString();
}

// The codec test of a type runs when the scan meets a file of it; a type that fails leaves its files out.
TEST_F(NonVisualScanTest, FileOfATypeWhoseCodecFailsIsLeftOut)
{
    QFile::copy(QStringLiteral(PELORIX_TEST_DATA "/nonvisual/d1.jpg"), Folder("exif") + "d1_copy.heic");
    for (const bool heicWorks : {false, true}) {
        int tests = 0;
        TSettings::SetCodecTest([&tests, heicWorks](TFileType type) {
            ++tests;
            return heicWorks || type != itHEIC;
        });
        Groups expected{{"d1.jpg", "d1_copy.jpg"}};
        if (heicWorks)
            expected[0].insert(1, "d1_copy.heic");
        EXPECT_EQ(ScanGroups(1), expected);
        EXPECT_EQ(tests, 1);
    }
    TSettings::SetCodecTest(nullptr);
}

TEST_F(NonVisualScanTest, ExifDatesWithinTheDuration)
{
    settings->Duration = 0;
    EXPECT_EQ(ScanGroups(3), (Groups{{"d1.jpg", "d1_copy.jpg", "d1_lastbyte.jpg", "d1_twin.jpg", "modify_only.jpg"}}));
    settings->Duration = 1;
    EXPECT_EQ(ScanGroups(3),
              (Groups{{"d1.jpg", "d1_copy.jpg", "d1_lastbyte.jpg", "d1_twin.jpg", "d2.jpg", "modify_only.jpg"}}));
}

TEST_F(NonVisualScanTest, ExifTagValues)
{
    settings->EXIFTagIndex = 3; // Camera Model
    settings->Similarity = 100;
    EXPECT_EQ(ScanGroups(4), (Groups{{"d1.jpg", "d1_copy.jpg", "d1_lastbyte.jpg", "modify_only.jpg"}}));
    settings->Similarity = 99.9;
    EXPECT_EQ(ScanGroups(4), (Groups{{"d1.jpg", "d1_copy.jpg", "d1_lastbyte.jpg", "d1_twin.jpg", "modify_only.jpg"}}));
}

TEST_F(NonVisualScanTest, ImageSearchWithIdenticalFiles)
{
    finder.SearchMode = true;
    finder.SampleFiles = {QStringLiteral(PELORIX_TEST_DATA "/nonvisual/d1.jpg")};
    settings->FindMode = 1;
    Scan(QString());
    ASSERT_EQ(finder.Groups.size(), 1u);
    QStringList names;
    for (const TDImage* member : finder.Groups[0]->Members)
        names << member->FullName();
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.takeFirst(), finder.SampleFiles[0]);
    names.sort();
    EXPECT_EQ(names, (QStringList{Folder("exif") + "d1.jpg", Folder("exif") + "d1_copy.jpg"}));
}

namespace {

// One small flat image, d1.jpg, reached under several names.
class ScanNamesTest : public DFinderThreadTest
{
protected:
    // QTemporaryDir cannot remove names that are no text; the standard library works on bytes.
    void TearDown() override { std::filesystem::remove_all(QFile::encodeName(sandbox.path()).toStdString()); }

    QString CopyImage(const QString& folder, const QString& name)
    {
        QDir().mkpath(Folder(folder));
        const QString path = Folder(folder) + name;
        EXPECT_TRUE(QFile::copy(QStringLiteral(PELORIX_TEST_DATA "/nonvisual/d1.jpg"), path));
        return path;
    }

    void Link(const QString& target, const QString& name)
    {
        ASSERT_TRUE(QFile::link(sandbox.filePath(target), sandbox.filePath(name)));
    }

    std::vector<int> GroupSizes() const
    {
        std::vector<int> sizes;
        for (const auto& group : finder.Groups)
            sizes.push_back(group->Count());
        return sizes;
    }
};

} // namespace

// One file on disk is one image of a scan, whatever names lead to it; it is never its own duplicate.
TEST_F(ScanNamesTest, AFileReachedByTwoNamesIsOneImage)
{
    const QString lone = CopyImage("lone", "d1.jpg");
    CopyImage("docs", "d1.odt");
    Link("lone", "alias");
    Link("lone/d1.jpg", "d1_link.jpg");
    QDir().mkpath(Folder("hard"));
    ASSERT_EQ(
        ::link(QFile::encodeName(lone).constData(), QFile::encodeName(Folder("hard") + "d1.jpg").constData()),
        0);
    const struct
    {
        const char* name;
        QStringList folders;
        QStringList catalog;
        QStringList samples;
        std::vector<int> groupSizes;
    } cases[] = {
        {"catalog file inside the scanned folder", {"lone"}, {"lone/d1.jpg"}, {}, {}},
        {"catalog file through a linked folder", {"lone"}, {"alias/d1.jpg"}, {}, {}},
        {"catalog naming one file twice", {}, {"lone/d1.jpg", "d1_link.jpg"}, {}, {}},
        // A catalog's files pass the file-type masks as walked files do.
        {"catalog file of a type the scan leaves out", {}, {"lone/d1.jpg", "docs/d1.odt"}, {}, {}},
        {"hard link in another scanned folder", {"lone", "hard"}, {}, {}, {}},
        // A sample inside a scanned folder that matches nothing is shown alone.
        {"sample through a linked folder", {"lone"}, {}, {"alias/d1.jpg"}, {1}},
        {"sample through a linked file", {"lone"}, {}, {"d1_link.jpg"}, {1}},
        {"catalog file given as a sample too",
         {},
         {"lone/d1.jpg", "lone/../lone/d1.jpg"},
         {"d1_link.jpg"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        finder.Clear();
        for (const QString& folder : c.folders)
            finder.Folders.push_back({Folder(folder), 0});
        for (const QString& path : c.catalog)
            finder.AddCatalogFile(sandbox.filePath(path));
        finder.UseCatalog = !c.catalog.isEmpty();
        for (const QString& path : c.samples)
            finder.SampleFiles << sandbox.filePath(path);
        finder.SearchMode = !c.samples.isEmpty();
        Scan(QString());
        EXPECT_EQ(GroupSizes(), c.groupSizes);
    }
}

// A folder comparison whose source folder is listed through a symbolic link: its files keep the source's
// flags, so they are not compared with each other and auto-check leaves them alone.
TEST_F(ScanNamesTest, FolderFlagsFollowALinkedFolder)
{
    CopyImage("source", "d1.jpg");
    CopyImage("source", "d1_copy.jpg");
    Link("source", "source_link");
    const QString target = CopyImage("target", "d1_target.jpg");
    const QString source = QFileInfo(Folder("source")).canonicalFilePath() + '/';
    constexpr uint32_t sourceFlags = (1u << ffExcludedFromAutoCheck) | (1u << ffSelfScanDisabled);
    for (const int findMode : {0, 1}) {
        SCOPED_TRACE(findMode);
        settings->FindMode = findMode;
        finder.Folders = {{Folder("source_link"), sourceFlags}};
        Scan(QString());
        EXPECT_TRUE(finder.Groups.empty());

        finder.Folders.push_back({Folder("target"), 0});
        Scan(QString());
        ASSERT_EQ(GroupSizes(), std::vector<int>{3});
        for (const TDImage* member : finder.Groups[0]->Members) {
            const bool inSource = member->Path == source;
            EXPECT_TRUE(inSource || member->FullName() == target) << qPrintable(member->FullName());
            EXPECT_EQ(finder.FolderHasFlag(member->Path, ffExcludedFromAutoCheck), inSource ? 1 : 0);
        }
    }
}

// Such names are listed in the log and with the unreadable files, by their bytes and with the reason.
TEST_F(ScanNamesTest, NamesThatAreNoTextAreReportedWithTheReason)
{
    QFile image(QStringLiteral(PELORIX_TEST_DATA "/nonvisual/d1.jpg"));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    const QByteArray bytes = image.readAll();
    const QByteArray folder = QFile::encodeName(Folder("names"));
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    ASSERT_EQ(::mkdir((folder + "\xE9t\xE9").constData(), 0755), 0);
    for (const QByteArray& name :
         {QByteArray("caf\xE9.jpg"), QByteArray("caf\xC3\xA9.jpg"), QByteArray("\xE9t\xE9/a.jpg")}) {
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }
    TLog log;
    log.MessageMode = lmmSimple;
    log.SetFileName(sandbox.filePath("log.txt"));
    TLog::SetCurrent(&log);
    finder.Folders = {{Folder("names"), 0}};
    Scan(QString());
    TLog::SetCurrent(nullptr);

    const QString file = Folder("names") + "caf\\xE9.jpg";
    const QString subfolder = Folder("names") + "\\xE9t\\xE9/";
    EXPECT_EQ(ScanState().AccessDenied,
              QStringList({subfolder + " (folder name is not valid UTF-8, its files were not scanned)",
                           file + " (file name is not valid UTF-8)"}));
    EXPECT_TRUE(ScanState().CorruptImages.isEmpty());
    QFile written(log.FileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.contains("*** ERROR Listing (file name is not valid UTF-8) *** \"" + file + '"'))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(
        "*** ERROR Listing (folder name is not valid UTF-8, its files were not scanned) *** \"" + subfolder +
        '"'));
}
