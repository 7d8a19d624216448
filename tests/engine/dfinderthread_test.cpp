#include "discovery/findfile.h"
#include "engine/dfinder.h"
#include "engine/dfinderthread.h"
#include "engine/scanstate.h"
#include "store/settings.h"
#include "store/storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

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

    // Overwrites every image with junk of the same size and time: only the cache can still answer.
    void SpoilImages()
    {
        for (const QString& folder : {Folder("photos"), Folder("photos/more")}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files)) {
                QFile file(folder + name);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
                file.write(QByteArray(file.size(), 'x'));
                file.flush();
                file.setFileTime(modified, QFileDevice::FileModificationTime);
            }
        }
    }

    // The members of each group by full name, groups in creation order.
    std::vector<QStringList> GroupedNames() const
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

TEST_F(DFinderThreadTest, CachedScanDecodesNothingUntilAVariantIsSwitchedOn)
{
    finder.Folders = {{Folder("photos"), 0}};
    settings->Rotate90 = false;
    Scan();
    const std::vector<QStringList> groups = GroupedNames();
    ASSERT_FALSE(groups.empty());
    SpoilImages();

    // Same files, same settings: the same groups, member for member.
    Scan();
    EXPECT_TRUE(ScanState().CorruptImages.isEmpty());
    EXPECT_EQ(GroupedNames(), groups);

    // The 90-degree signatures are not in the cache: every image goes through a signature job again.
    settings->Rotate90 = true;
    Scan();
    const qsizetype files = QDir(Folder("photos")).entryList(QDir::Files).size() +
                            QDir(Folder("photos/more")).entryList(QDir::Files).size();
    EXPECT_EQ(ScanState().CorruptImages.size(), files);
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
