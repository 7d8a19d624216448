#include "base/registry.h"
#include "discovery/findfile.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "engine/scanstate.h"
#include "store/filter.h"
#include "store/project.h"
#include "store/settings.h"
#include "store/storage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

// What reaches a file must be the same bytes from the x86-64 and the 32-bit x86 build: the files here are
// checked in (tests/data/samebytes) and both builds compare against them. The sandbox's path, which
// differs from run to run, is written as @SANDBOX@. A mismatch leaves the bytes made in the test's
// working folder as samebytes-<name>, to compare or to check in.
namespace {

const QString Expected = QStringLiteral(PELORIX_TEST_DATA "/samebytes/");
const QDateTime FixedTime = QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15, 678), Qt::UTC);

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ExpectSameAsCheckedIn(const QString& name, const QByteArray& made)
{
    const QByteArray expected = ReadAll(Expected + name);
    EXPECT_FALSE(expected.isEmpty()) << qPrintable(name);
    if (made == expected)
        return;
    QFile actual(QStringLiteral("samebytes-") + name);
    if (actual.open(QIODevice::WriteOnly))
        actual.write(made);
    ADD_FAILURE() << qPrintable(name) << " differs; the bytes made are in "
                  << qPrintable(QDir::current().filePath(actual.fileName()));
}

class SameBytesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
        // Each picture in a folder of its own, the folders listed in the order of the names: a scan meets
        // the files of one folder in the order the file system lists them, which differs between file
        // systems, and the groups it forms follow that order.
        const QDir fixtures(QStringLiteral(PELORIX_TEST_DATA "/nearduplicates"));
        for (const QString& name : fixtures.entryList({"src1*"}, QDir::Files, QDir::Name)) {
            const QString folder = Path(QStringLiteral("photos/%1/").arg(folders.size(), 2, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            folders.push_back({folder, 0});
            files << folder + name;
            ASSERT_TRUE(QFile::copy(fixtures.filePath(name), folder + name));
            QFile copy(folder + name);
            ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
            ASSERT_TRUE(copy.setFileTime(FixedTime, QFileDevice::FileModificationTime));
            ASSERT_TRUE(copy.setFileTime(FixedTime, QFileDevice::FileAccessTime));
        }
    }

    void TearDown() override { ScanState().Aborted = false; }

    QString Path(const QString& relative) const { return sandbox.filePath(relative); }

    QByteArray WithoutSandbox(QByteArray bytes) const { return bytes.replace(sandbox.path().toUtf8(), "@SANDBOX@"); }

    void Scan(TDFinder& finder, TSettings& settings)
    {
        settings.CacheFolder = Path("cache/");
        QStringList masks;
        settings.FillFileMasks(masks);
        TFindFile fileFinder;
        fileFinder.SetFilters(masks);
        finder.Folders = folders;
        TDFinderThread thread(finder, settings, fileFinder, QStringLiteral("Test"));
        thread.start();
        ASSERT_TRUE(thread.wait(120000));
        ASSERT_FALSE(finder.Groups.empty());
    }

    // Each cache entry's record and colours, in the order of their keys: records are appended as decodes
    // finish, so their order in the file depends on the threads.
    QByteArray CacheRecords(const TDFinder& finder, const TSettings& settings) const
    {
        TStorage storage;
        EXPECT_TRUE(storage.Create(settings.CacheFolder, QStringLiteral("Test"), settings.PrecisionLevel));
        const QByteArray data = ReadAll(storage.DataFileName());
        std::map<QString, const THashImage*> entries;
        std::vector<int64_t> offsets{data.size()};
        for (const auto& image : finder.Images) {
            for (int variant : {vtMain, vtRotate90, vtRotate180, vtRotate270, vtFlipH, vtFlipV, vtAutoCrop}) {
                if (const THashImage* entry = storage.FindImage(image->FullName(), settings.ResampleSize(), variant)) {
                    entries[TStorage::KeyOf(image->FileName, settings.ResampleSize(), variant)] = entry;
                    offsets.push_back(entry->RecordOffset);
                }
            }
        }
        std::sort(offsets.begin(), offsets.end());
        QByteArray records;
        for (const auto& [key, entry] : entries) {
            const int64_t end = *std::upper_bound(offsets.begin(), offsets.end(), entry->RecordOffset);
            records += key.toUtf8() + '\n' + data.mid(entry->RecordOffset, end - entry->RecordOffset);
            for (const TPictureColour& colour : {entry->Colour, entry->CropColour})
                for (uint8_t byte : {colour.Red, colour.Green, colour.Blue, colour.Spread, uint8_t(colour.Known)})
                    records += char(byte);
            records += char(entry->FrameShare);
        }
        return records;
    }

    QTemporaryDir sandbox;
    std::vector<TScanFolder> folders;
    QStringList files;
};

} // namespace

// A scan of one picture and its copies: the project (its XML, as the file carries it scrambled), the
// cache's records and the settings.
TEST_F(SameBytesTest, ScanProjectCacheAndSettings)
{
    TSettings settings;
    TDFinder finder;
    Scan(finder, settings);
    // A file's birth time cannot be set.
    for (const auto& image : finder.Images)
        image->CreationTime = 0;
    TProject project;
    project.CacheName = QStringLiteral("Test");
    QString error;
    ASSERT_TRUE(project.SaveAs(Path("scan.pelrx"), finder, error)) << error.toStdString();
    QString xml = QString::fromUtf8(ReadAll(Path("scan.pelrx")).mid(4 + 5));
    for (qsizetype i = 0; i < xml.size(); ++i)
        xml[i] = QChar(char16_t(xml[i].unicode() ^ (i % 2 == 0 ? TProject::ScrambleKeyOdd : TProject::ScrambleKeyEven)));
    ExpectSameAsCheckedIn("project.xml", WithoutSandbox(xml.toUtf8()));
    ExpectSameAsCheckedIn("cache.bin", CacheRecords(finder, settings));

    settings.Similarity = 96.7;
    settings.OlderFilesDate64 = 45351.5514777546;
    settings.NewerFilesDate64 = 45351.5514777546 + 1.0 / 3;
    settings.QuickCheckOlderFilesDate64 = 36526;
    settings.QuickCheckNewerFilesDate64 = 2958465.99999;
    settings.Filter().OlderFilesDate64 = 45351.25;
    settings.Filter().NewerFilesDate64 = 45351.5514777546 * 1.1;
    settings.Save();
    ExpectSameAsCheckedIn("settings.json", WithoutSandbox(ReadAll(TRegistry::DefaultFilePath())));
}

// The batch road's result file, with the similarity of every duplicate.
TEST_F(SameBytesTest, BatchResult)
{
    QFile sources(Path("src.txt"));
    ASSERT_TRUE(sources.open(QIODevice::WriteOnly));
    QFile targets(Path("targets.txt"));
    ASSERT_TRUE(targets.open(QIODevice::WriteOnly));
    for (const QString& file : files)
        (file.endsWith(QStringLiteral("/src1.jpg")) ? sources : targets).write((file + "\r\n").toUtf8());
    sources.close();
    targets.close();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", Path("config"));
    environment.insert("XDG_CACHE_HOME", Path("cache"));
    environment.insert("HOME", sandbox.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELORIX_BINARY), {"-src_list", Path("src.txt"), "-target_list", Path("targets.txt"),
                                                   "-log", Path("result.txt"), "-db", Path("db/photos.db")});
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0);
    ExpectSameAsCheckedIn("result.txt", WithoutSandbox(ReadAll(Path("result.txt"))));
}
