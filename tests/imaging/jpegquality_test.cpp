/*
 * Checks the JPEG quality estimate on whole, shortened and damaged files, where 0 means no
 * estimate, and the scaled table entries at both clamps.
 */
#include "imaging/jpegquality.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString NearDuplicate(const char* name)
{
    return QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/") + QString::fromLatin1(name);
}

} // namespace

TEST(JpegQuality, EstimatesTheQualityAFileWasSavedWith)
{
    const struct
    {
        const char* file;
        int quality;
    } cases[] = {{"src1.jpg", 92}, {"src1_q60.jpg", 60}, {"src2_half.jpg", 92}, {"src1_copy.png", 0},
                 {"src1_copy.webp", 0}, {"missing.jpg", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TJpegQuality::FromFile(NearDuplicate(c.file)), c.quality) << c.file;
}

TEST(JpegQuality, ScaledTablesFollowTheLibjpegScale)
{
    // Quality 50 scales by 100%, leaving the base entry 16; quality 100 scales to 0, raised to 1;
    // quality 1 scales by 5000%, so 99 becomes 4950 and is held at 255.
    EXPECT_EQ(TJpegQuality::ScaledEntry(0, 0, 50), 16);
    EXPECT_EQ(TJpegQuality::ScaledEntry(0, 0, 100), 1);
    EXPECT_EQ(TJpegQuality::ScaledEntry(1, 63, 1), 255);
}

TEST(JpegQuality, AFileCutShortOrDamagedGivesNoneOrTheTruth)
{
    QFile file(NearDuplicate("src1_q60.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // A prefix may end before the tables, which gives 0, but half a table must not yield some
    // other quality.
    for (qsizetype size = 0; size < 1024; ++size) {
        const int quality = TJpegQuality::FromData(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(size));
        EXPECT_TRUE(quality == 0 || quality == 60) << size;
    }
    // Segment lengths that run past the end or below their own header are stopped at.
    for (qsizetype at = 4; at < 200; at += 3) {
        // Each round damages a fresh copy, planting one table marker (FF DB) so that whatever
        // bytes follow are read as its length.
        QByteArray damaged = bytes;
        damaged[at] = char(0xFF);
        damaged[at + 1] = char(0xDB);
        const int quality = TJpegQuality::FromData(reinterpret_cast<const uint8_t*>(damaged.constData()),
                                                   size_t(damaged.size()));
        EXPECT_GE(quality, 0);
        EXPECT_LE(quality, 100);
    }
}
