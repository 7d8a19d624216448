#include "imaging/decodeprotocol.h"
#include "imaging/skewdetector.h"
#include "imaging/workerdecode.h"

#include "imagingtestdata.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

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

// Rows of noise in RGB, so that neither format can squeeze the file below the size from which libvips reads
// it itself.
constexpr int NoiseWidth = 800;
constexpr int NoiseHeight = 1000;

QByteArray NoiseRows()
{
    QByteArray rows(NoiseWidth * NoiseHeight * 3, Qt::Uninitialized);
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32*>(rows.data()), rows.size() / 4);
    return rows;
}

void Append(QByteArray& out, quint32 value, int bytes, bool bigEndian = false)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char(value >> (8 * (bigEndian ? bytes - 1 - i : i))));
}

// A baseline TIFF of the rows: one uncompressed strip.
QByteArray UncompressedTiff(const QByteArray& rows)
{
    const quint32 entries = 9;
    const quint32 bitsAt = 8 + 2 + entries * 12 + 4;
    const quint32 pixelsAt = bitsAt + 6;
    QByteArray tiff("II*\0", 4);
    Append(tiff, 8, 4);
    Append(tiff, entries, 2);
    const auto entry = [&](quint32 tag, quint32 type, quint32 count, quint32 value) {
        Append(tiff, tag, 2);
        Append(tiff, type, 2);
        Append(tiff, count, 4);
        Append(tiff, value, 4);
    };
    constexpr quint32 Short = 3;
    constexpr quint32 Long = 4;
    entry(256, Long, 1, NoiseWidth);
    entry(257, Long, 1, NoiseHeight);
    entry(258, Short, 3, bitsAt);
    entry(259, Short, 1, 1);
    entry(262, Short, 1, 2);
    entry(273, Long, 1, pixelsAt);
    entry(277, Short, 1, 3);
    entry(278, Long, 1, NoiseHeight);
    entry(279, Long, 1, quint32(rows.size()));
    Append(tiff, 0, 4);
    for (int i = 0; i < 3; ++i)
        Append(tiff, 8, 2);
    return tiff + rows;
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    Append(png, quint32(data.size()), 4, true);
    const QByteArray typed = QByteArray(type, 4) + data;
    png += typed;
    Append(png, Crc32(typed), 4, true);
}

// An RGB PNG of the rows, each with filter 0, deflated by zlib without compression.
QByteArray StoredPng(const QByteArray& rows)
{
    QByteArray filtered;
    for (int y = 0; y < NoiseHeight; ++y)
        filtered += char(0) + rows.mid(y * NoiseWidth * 3, NoiseWidth * 3);
    QByteArray header;
    Append(header, NoiseWidth, 4, true);
    Append(header, NoiseHeight, 4, true);
    header += QByteArray("\x08\x02\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", qCompress(filtered, 0).mid(4)); // qCompress puts the length before the zlib data
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

// Large PNGs and TIFFs reach libvips as the worker's file rather than as bytes read whole: the answer is the
// same as the in-process road's, whole or cut short.
TEST(WorkerDecode, LargePngAndTiffDecodedFromTheFileAnswerAsInProcess)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray rows = NoiseRows();
    const QByteArray png = StoredPng(rows);
    const QByteArray tiff = UncompressedTiff(rows);
    const struct
    {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {{"large.png", png},
                 {"large.tif", tiff},
                 {"cut.png", png.left(png.size() * 3 / 5)},
                 {"cut.tif", tiff.left(tiff.size() * 3 / 5)}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.Name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.Bytes) == c.Bytes.size());
        file.close();
        ASSERT_GE(c.Bytes.size(), 1 << 20) << c.Name;
        const bool whole = QLatin1String(c.Name).startsWith(QLatin1String("large"));
        for (const TRoad& road : {Roads[0], Roads[1]}) {
            TBitmap local;
            TBitmap remote;
            const TLoadResult expected = LoadImageFile(path, road.Options, local);
            const TLoadResult actual = DecodeImageFile(path, road.Options, remote);
            EXPECT_EQ(expected.Ok(), whole) << c.Name << ", " << road.Name;
            EXPECT_EQ(actual.Status, expected.Status) << c.Name << ", " << road.Name;
            if (whole) {
                EXPECT_EQ(Encoded(actual, remote), Encoded(expected, local)) << c.Name << ", " << road.Name;
            }
        }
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
