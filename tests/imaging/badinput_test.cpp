/*
 * Gives empty, random, cut and oversized input to LoadImageFile and LoadImageData and checks that
 * the load fails, with the status or message that tells why. For noise and cut files the bitmap
 * has to stay empty as well. The inputs come from a temporary directory, from memory or from
 * fixtures, some of which are damaged in memory first. The last test repeats failing loads on a
 * second thread while the main thread decodes good pictures, and an atomic flag ends that loop.
 */
#include "imaging/imagereader.h"

#include "imagingtestdata.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Gives an empty array when the file cannot be opened, so a caller that needs real content has to
// check for it.
QByteArray Fixture(const char* name)
{
    QFile file(ImagingFixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BadInput, EmptyOrMissingFilesFailWithTheirReason)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.jpg"));
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Opening for writing has created the file; closing it with nothing written leaves 0 bytes.
    file.close();
    TBitmap bitmap;
    TLoadResult result = LoadImageFile(empty, TLoadOptions{}, bitmap);
    EXPECT_EQ(result.Status, TLoadStatus::Corrupt);
    EXPECT_FALSE(result.Message.isEmpty());

    result = LoadImageFile(dir.filePath(QStringLiteral("missing.png")), TLoadOptions{}, bitmap);
    // A path that does not exist counts as AccessDenied, unlike the existing file of 0 bytes
    // above.
    EXPECT_EQ(result.Status, TLoadStatus::AccessDenied);
    EXPECT_FALSE(result.Message.isEmpty());
}

const char* const Extensions[] = {"jpg", "gif",  "png", "tif", "fax", "jp2", "tga",  "pcx", "bmp",  "wmf",
                                  "emf", "ico",  "cur", "wbmp", "ppm", "psd", "dng", "nef",  "dcm", "jxr",
                                  "webp", "heic", "avif", "xyz", ""};

TEST(BadInput, RandomBytesUnderEveryExtensionAreCorrupt)
{
    // The fixed seed gives the same 4096 bytes in each run, so a failure can be repeated.
    QRandomGenerator random(20240601);
    QByteArray noise(4096, Qt::Uninitialized);
    for (char& c : noise)
        c = static_cast<char>(random.bounded(256));
    for (const char* extension : Extensions) {
        TBitmap bitmap;
        const TLoadResult result =
            LoadImageData(noise, QStringLiteral("noise.") + QLatin1String(extension), TLoadOptions{}, bitmap);
        EXPECT_EQ(result.Status, TLoadStatus::Corrupt) << extension;
        EXPECT_TRUE(bitmap.IsEmpty()) << extension;
    }
}

// Files cut in half (and past their header) for every format group.
const char* const CutFiles[] = {"quad.jpg", "quad_progressive.jpg", "quad.gif", "quad.png", "quad.tif",
                                "quad_g3.tif", "quad.jp2", "quad.j2k", "quad.tga", "quad.pcx", "quad.bmp",
                                "quad.rle", "quad.wmf", "quad.emf", "quad.ico", "quad.cur", "quad.wbmp",
                                "quad.ppm", "quad.pgm", "quad.pbm", "quad.psd", "quad.dng", "quad.dcm",
                                "quad.jxr", "quad.webp", "quad_lossy.webp", "quad.heic", "quad.avif"};

TEST(BadInput, FilesCutShortFailForEveryFormat)
{
    for (const char* name : CutFiles) {
        const QByteArray whole = Fixture(name);
        // Half of an empty array would fail to load too, so an unreadable fixture has to end the
        // test here instead of passing.
        ASSERT_FALSE(whole.isEmpty()) << name;
        TBitmap bitmap;
        const TLoadResult result = LoadImageData(whole.left(whole.size() / 2), QString::fromLatin1(name), TLoadOptions{}, bitmap);
        EXPECT_FALSE(result.Ok()) << name;
        EXPECT_TRUE(bitmap.IsEmpty()) << name;
    }
}

TEST(BadInput, OversizedHeadersAndDecompressionBombsAreRefusedBeforeDecoding)
{
    for (const char* name : {"huge_header.png", "bomb.png", "bomb.tif"}) {
        // A request for a small 64 x 64 result must not get a huge picture past the limit, so both
        // cases are tried.
        for (const int requested : {0, 64}) {
            TLoadOptions options;
            options.RequestedWidth = requested;
            options.RequestedHeight = requested;
            TBitmap bitmap;
            const TLoadResult result = LoadImageFile(ImagingFixture(name), options, bitmap);
            EXPECT_EQ(result.Status, TLoadStatus::Corrupt) << name;
            // Corrupt alone could come from some other decoding error; the text shows that the
            // size limit refused the file.
            EXPECT_TRUE(result.Message.contains(QLatin1String("more than one image may have"))) << name;
        }
    }
    // Found by fuzzing: a DICOM element declaring almost 4 GB, which GDCM would allocate before reading.
    TBitmap refused;
    EXPECT_EQ(LoadImageFile(ImagingFixture("fuzz_dicom_huge_element.dcm"), TLoadOptions{}, refused).Status,
              TLoadStatus::Corrupt);
    // A JPEG header claiming 65535 x 65535 pixels.
    QByteArray jpeg = Fixture("quad.jpg");
    const int frame = jpeg.indexOf("\xFF\xC0");
    // indexOf gives -1 when the marker is absent or the fixture is unreadable, and the writes
    // below need a real position.
    ASSERT_GT(frame, 0);
    // FF C0 is followed by two length bytes and one precision byte, so offsets 5 and 6 hold the
    // height and 7 and 8 the width; FF FF reads as 65535.
    jpeg[frame + 5] = jpeg[frame + 6] = jpeg[frame + 7] = jpeg[frame + 8] = char(0xFF);
    TBitmap bitmap;
    EXPECT_EQ(LoadImageData(jpeg, QStringLiteral("big.jpg"), TLoadOptions{}, bitmap).Status, TLoadStatus::Corrupt);
}

TEST(BadInput, FailuresOnOtherThreadsLeaveGoodDecodesAlone)
{
    std::atomic<bool> done{false};
    // From here to the join only EXPECT may be used: an ASSERT would return with the thread still
    // joinable, and its destructor would end the program.
    std::thread bad([&done] {
        const QByteArray cut = Fixture("quad.png").left(100);
        while (!done) {
            TBitmap bitmap;
            LoadImageFile(ImagingFixture("bomb.png"), TLoadOptions{}, bitmap);
            LoadImageData(cut, QStringLiteral("cut.png"), TLoadOptions{}, bitmap);
            LoadImageData(QByteArray(300, 'x'), QStringLiteral("x.tga"), TLoadOptions{}, bitmap);
        }
    });
    int good = 0;
    for (int i = 0; i < 40; ++i) {
        TBitmap bitmap;
        const char* name = i % 2 ? "quad.png" : "quad.webp";
        if (LoadImageFile(ImagingFixture(name), TLoadOptions{}, bitmap).Ok() && ShowsQuadrants(bitmap, 0))
            ++good;
    }
    // Has to come before the join, as the other thread loops until it sees the flag.
    done = true;
    bad.join();
    EXPECT_EQ(good, 40);
}

} // namespace
