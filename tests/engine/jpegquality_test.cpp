/*
 * Checks that a JPEG's quality can be worked out from its quantisation tables, and that image
 * headers give the right facts for several formats. The quality tests build their own bytes:
 * HeadWithTables writes the tables TJpegQuality scales for a quality, and ReadTables followed by
 * Estimate must lead back to that number. The header test reads stored files through
 * TImageHeader::Read and holds each field against a row of expected values.
 */
#include "engine/imageheader.h"
#include "engine/jpegquality.h"

#include <gtest/gtest.h>

namespace {

QString Fixture(const char* path)
{
    // PELORIX_TEST_DATA is joined to the slash at compile time, so the build must define it as a
    // string literal.
    return QStringLiteral(PELORIX_TEST_DATA "/") + QString::fromLatin1(path);
}

// A JPEG head with the two standard tables scaled to a quality, 16-bit entries when asked.
QByteArray HeadWithTables(int quality, bool sixteenBit)
{
    static constexpr int ZigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                       12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                       35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                       58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    QByteArray bytes("\xFF\xD8", 2);
    for (int table = 0; table < 2; ++table) {
        const TJpegQuality::TTable scaled = TJpegQuality::ScaledTable(table, quality);
        // The segment length counts its own two bytes, the one byte of precision and table number,
        // and the 64 entries: 67 for 8-bit entries, 131 for 16-bit ones. The marker's two bytes
        // are not counted.
        const int length = 2 + 1 + (sixteenBit ? 128 : 64);
        bytes += char(0xFF);
        bytes += char(0xDB);
        bytes += char(length >> 8);
        bytes += char(length & 0xFF);
        bytes += char((sixteenBit ? 0x10 : 0) | table);
        // The scaled table is in row order but a JPEG stores its entries in zigzag order, so each
        // step looks up the row-order index to write next.
        for (const int natural : ZigZag) {
            if (sixteenBit)
                bytes += char(scaled[size_t(natural)] >> 8);
            bytes += char(scaled[size_t(natural)] & 0xFF);
        }
    }
    return bytes + QByteArray("\xFF\xD9", 2);
}

} // namespace

TEST(JpegQualityTest, GivesBackTheQualityTheStandardTablesWereScaledTo)
{
    for (const int quality : {5, 30, 50, 60, 75, 90, 95, 99, 100})
        for (const bool sixteenBit : {false, true}) {
            const auto tables = TJpegQuality::ReadTables(HeadWithTables(quality, sixteenBit));
            ASSERT_EQ(tables.size(), 2u);
            EXPECT_EQ(TJpegQuality::Estimate(tables), quality) << quality << (sixteenBit ? " 16-bit" : "");
        }
}

TEST(JpegQualityTest, BadBytesGiveNoQuality)
{
    // The third input declares a segment length of 1, less than the length field itself takes. The
    // last is cut at 40 bytes: 7 go to the markers, length and table byte, which leaves 33 of the
    // 64 entries.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("PNG"), QByteArray("\xFF\xD8\xFF\xDB\x00\x01", 6),
                                    HeadWithTables(80, false).left(40)})
        EXPECT_EQ(TJpegQuality::Estimate(TJpegQuality::ReadTables(bytes)), -1);
}

// The header facts of the files the compare view lists, as an image tool reads them.
TEST(ImageHeaderTest, ReadsEachFormatsCompressionAndDepth)
{
    struct TCase
    {
        const char* path;
        TImageFormat format;
        const char* compression;
        // -1 stands for a value the header does not give; the quality is -1 in each row that is
        // not a JPEG.
        int bits, channels, quality;
        bool lossless;
    };
    const TCase cases[] = {
        {"nearduplicates/src1.jpg", TImageFormat::Jpeg, "Baseline JPEG", 8, 3, 92, false},
        {"nearduplicates/src1_q60.jpg", TImageFormat::Jpeg, "Baseline JPEG", 8, 3, 60, false},
        {"imaging/quad_progressive.jpg", TImageFormat::Jpeg, "Progressive JPEG", 8, 3, 95, false},
        {"imaging/quad.png", TImageFormat::Png, "Deflate", 8, 3, -1, true},
        {"imaging/quad16.png", TImageFormat::Png, "Deflate, palette", 2, 1, -1, true},
        {"imaging/quad_grey.png", TImageFormat::Png, "Deflate", 8, 1, -1, true},
        {"imaging/quad.heic", TImageFormat::Heic, "HEVC", 8, 3, -1, false},
        {"imaging/quad.dng", TImageFormat::Raw, "Camera raw", -1, -1, -1, true},
        {"imaging/quad_lossy.webp", TImageFormat::WebP, "WebP lossy", 8, -1, -1, false},
    };
    for (const TCase& c : cases) {
        const TImageHeader header = TImageHeader::Read(Fixture(c.path));
        EXPECT_EQ(header.Format, c.format) << c.path;
        EXPECT_EQ(header.Compression, QLatin1String(c.compression)) << c.path;
        EXPECT_EQ(header.BitsPerChannel, c.bits) << c.path;
        EXPECT_EQ(header.Channels, c.channels) << c.path;
        EXPECT_EQ(header.JpegQuality, c.quality) << c.path;
        EXPECT_EQ(header.Lossless, c.lossless) << c.path;
    }
    // The name ends in .jpg, yet Unknown is expected: the suffix alone must not settle the format.
    EXPECT_EQ(TImageHeader::Read(Fixture("imaging/missing.jpg")).Format, TImageFormat::Unknown);
}
