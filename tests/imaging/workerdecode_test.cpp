#include "imaging/decodeprotocol.h"
#include "imaging/skewdetector.h"
#include "imaging/workerdecode.h"

#include "imagingtestdata.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every fixture but slow.png, which only exists to take seconds, the crash_* files, which abort a decoder
// library (and so any process that decodes them in-process), and the hang_* files, which never end.
QStringList EveryFixture()
{
    QStringList files;
    for (const char* folder : {"/imaging", "/nearduplicates", "/nonvisual"}) {
        const QDir dir(QStringLiteral(PELORIX_TEST_DATA) + QLatin1String(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            if (name != QLatin1String("slow.png") && !name.startsWith(QLatin1String("crash_")) &&
                !name.startsWith(QLatin1String("hang_")))
                files << dir.filePath(name);
        }
    }
    return files;
}

struct TRoad
{
    const char* Name;
    TLoadOptions Options;
};

TLoadOptions Reduced(bool thumbnail, TRawRoad raw)
{
    TLoadOptions options;
    options.RequestedWidth = options.RequestedHeight = 64;
    options.AutoOrient = true;
    options.UseExifThumbnail = thumbnail;
    options.RawRoad = raw;
    return options;
}

// Every road the signature job and the codec test take, and a full-size decode.
const TRoad Roads[] = {
    {"full size", TLoadOptions{}},
    {"reduced", Reduced(false, TRawRoad::FullDecode)},
    {"quick load", Reduced(true, TRawRoad::FullDecode)},
    {"raw preview", Reduced(false, TRawRoad::EmbeddedPreview)},
};

// What a load answers, byte for byte (status, message, format, sizes, orientation and pixels).
QByteArray Encoded(const TLoadResult& result, TBitmap bitmap)
{
    TDecodeAnswer answer;
    answer.Load = result;
    answer.Bitmap = std::move(bitmap);
    return EncodeAnswer(TDecodeKind::Load, answer);
}

TEST(WorkerDecode, EveryFixtureDecodesInTheWorkerExactlyAsInProcess)
{
    const QStringList files = EveryFixture();
    ASSERT_GT(files.size(), 60);
    for (const QString& file : files) {
        for (const TRoad& road : Roads) {
            TBitmap local;
            TBitmap remote;
            const TLoadResult expected = LoadImageFile(file, road.Options, local);
            const TLoadResult actual = DecodeImageFile(file, road.Options, remote);
            EXPECT_EQ(Encoded(actual, remote), Encoded(expected, local)) << file.toStdString() << ", " << road.Name;
        }
        TDecodeAnswer local;
        TDecodeAnswer remote;
        local.Raw = IdentifyRawFile(file);
        remote.Raw = DecodeRawInfo(file);
        EXPECT_EQ(EncodeAnswer(TDecodeKind::IdentifyRaw, remote), EncodeAnswer(TDecodeKind::IdentifyRaw, local))
            << file.toStdString();
        local.Exif = ReadExifParams(file);
        remote.Exif = DecodeExifParams(file);
        EXPECT_EQ(EncodeAnswer(TDecodeKind::ReadExif, remote), EncodeAnswer(TDecodeKind::ReadExif, local))
            << file.toStdString();
    }
}

// The signature job's skew road runs on libvips and so in the worker: the square it sends back is the one
// the in-process road gives, for every fixture's reduced load.
TEST(WorkerDecode, DeskewInTheWorkerGivesExactlyTheInProcessSquare)
{
    for (const QString& file : EveryFixture()) {
        TBitmap loaded;
        if (!LoadImageFile(file, Reduced(false, TRawRoad::FullDecode), loaded).Ok())
            continue;
        TBitmap remote;
        const TLoadResult result = DeskewInWorker(loaded, 64, remote);
        const TBitmap local = DeskewAndResample(loaded, 64);
        EXPECT_EQ(result.Status, TLoadStatus::Ok) << file.toStdString();
        EXPECT_EQ(remote, local) << file.toStdString();
    }
    TBitmap square(3, 3);
    EXPECT_EQ(DeskewInWorker(TBitmap(), 64, square).Status, TLoadStatus::Corrupt);
    EXPECT_TRUE(square.IsEmpty());
}

TEST(WorkerDecode, BytesInMemoryDecodeInTheWorkerExactlyAsInProcess)
{
    for (const char* name : {"quad.webp", "quad.heic", "quad.avif", "quad.jpg", "quad.png", "quad.bmp", "quad.dng"}) {
        QFile file(ImagingFixture(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        TBitmap local;
        TBitmap remote;
        const TLoadResult expected = LoadImageData(data, QString::fromLatin1(name), TLoadOptions{}, local);
        const TLoadResult actual = DecodeImageData(data, QString::fromLatin1(name), TLoadOptions{}, remote);
        ASSERT_TRUE(actual.Ok()) << name;
        EXPECT_EQ(Encoded(actual, remote), Encoded(expected, local)) << name;
    }
}

// Files found by fuzzing on which a decoder library fails an assertion and aborts.
TEST(WorkerDecode, AFileThatAbortsADecoderCostsOnlyItsWorker)
{
    for (const char* name : {"crash_gdcm_assert.dcm", "crash_jxr_assert.jxr"}) {
        TLoadOptions options;
        options.RequestedWidth = options.RequestedHeight = 64;
        TBitmap bitmap;
        const TLoadResult result = DecodeImageFile(ImagingFixture(name), options, bitmap);
        EXPECT_EQ(result.Status, TLoadStatus::DecoderCrashed) << name;
        EXPECT_EQ(result.Message, QStringLiteral("decoder crashed")) << name;
        EXPECT_TRUE(bitmap.IsEmpty());
        EXPECT_TRUE(DecodeImageFile(ImagingFixture("quad.png"), options, bitmap).Ok()) << name;
    }
}

// A file found by fuzzing on which exiv2 never returns: its EXIF read ends at the time limit.
TEST(WorkerDecode, AFileThatHangsTheExifReaderGivesNoParamsAfterTheLimit)
{
    SetDecodeTimeLimit(std::chrono::seconds(2));
    const auto start = std::chrono::steady_clock::now();
    const TExifParams hung = DecodeExifParams(ImagingFixture("hang_exiv2_loop.dcm"));
    const auto took = std::chrono::steady_clock::now() - start;
    SetDecodeTimeLimit(DefaultDecodeTimeLimit);
    EXPECT_FALSE(hung.HasExif);
    EXPECT_EQ(hung.Width, 0);
    EXPECT_LT(took, std::chrono::seconds(20));
    EXPECT_TRUE(DecodeExifParams(QStringLiteral(PELORIX_TEST_DATA "/nonvisual/d1.jpg")).HasExif);
}

TEST(WorkerDecode, AFileThatCannotBeOpenedIsAccessDeniedWithoutAWorker)
{
    TBitmap bitmap;
    const TLoadResult result = DecodeImageFile(ImagingFixture("missing.png"), TLoadOptions{}, bitmap);
    EXPECT_EQ(result.Status, TLoadStatus::AccessDenied);
    EXPECT_FALSE(result.Message.isEmpty());
    EXPECT_EQ(DecodeRawInfo(ImagingFixture("missing.dng")).Status, TLoadStatus::AccessDenied);
    EXPECT_FALSE(DecodeExifParams(ImagingFixture("missing.jpg")).HasExif);
}

TEST(WorkerDecode, TheTimeLimitGrowsWithVeryLargeFiles)
{
    SetDecodeTimeLimit(std::chrono::seconds(30));
    EXPECT_EQ(DecodeTimeLimitFor(0), std::chrono::seconds(30));
    EXPECT_EQ(DecodeTimeLimitFor(int64_t(256) << 20), std::chrono::seconds(30));
    EXPECT_EQ(DecodeTimeLimitFor((int64_t(256) << 20) + 1), std::chrono::seconds(60));
    EXPECT_EQ(DecodeTimeLimitFor(int64_t(20) << 30), std::chrono::seconds(30 * 80));
}

} // namespace
