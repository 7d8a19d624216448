#include "engine/comparefacts.h"
#include "engine/imagefacts.h"
#include "imaging/workerdecode.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using TMark = TCompareFacts::TMark;

QString Fixture(const char* path)
{
    return QStringLiteral(PELORIX_TEST_DATA "/") + QString::fromLatin1(path);
}

TImageFacts FactsOf(const char* path)
{
    const QString file = Fixture(path);
    return TImageFacts::Of(file, DecodeExifParams(file));
}

std::map<QString, TCompareFacts::TRow> RowsByName(const TImageFacts& left, const TImageFacts& right)
{
    std::map<QString, TCompareFacts::TRow> rows;
    for (const auto& row : TCompareFacts::Rows(left, right))
        rows[row.Name] = row;
    return rows;
}

} // namespace

// A full-size copy against its half-size, lower-quality copy: the larger picture and its quality are
// marked better, sizes and dates only as differing.
TEST(CompareFactsTest, MarksTheBetterValueOfEachRow)
{
    TImageFacts big = FactsOf("nearduplicates/src1.jpg");
    TImageFacts small = FactsOf("nearduplicates/src1_half.jpg");
    auto rows = RowsByName(big, small);
    EXPECT_EQ(rows["Dimensions"].Left, QStringLiteral("320x240"));
    EXPECT_EQ(rows["Dimensions"].Right, QStringLiteral("160x120"));
    EXPECT_EQ(rows["Dimensions"].Mark, TMark::LeftBetter);
    EXPECT_EQ(rows["Format"].Mark, TMark::Same);
    EXPECT_EQ(rows["File Size"].Mark, TMark::Differ);

    const TImageFacts q60 = FactsOf("nearduplicates/src1_q60.jpg");
    rows = RowsByName(q60, big);
    EXPECT_EQ(rows["Compression"].Left, QStringLiteral("Baseline JPEG, quality 60"));
    EXPECT_EQ(rows["Compression"].Right, QStringLiteral("Baseline JPEG, quality 92"));
    EXPECT_EQ(rows["Compression"].Mark, TMark::RightBetter);
    EXPECT_EQ(rows["Dimensions"].Mark, TMark::Same);
    EXPECT_EQ(rows["Bits per Pixel"].Mark, TMark::RightBetter);

    // The preview panes' brief facts: dimensions, size and format, marked only while the other is known.
    const auto brief = TCompareFacts::Brief(small, big);
    ASSERT_EQ(brief.size(), 3u);
    EXPECT_EQ(brief[0].Left, QStringLiteral("160x120"));
    EXPECT_EQ(brief[0].Mark, TMark::RightBetter);
    EXPECT_EQ(brief[2].Name, QStringLiteral("Format"));
    for (const auto& row : TCompareFacts::Brief(small, TImageFacts()))
        EXPECT_EQ(row.Mark, TMark::Same) << row.Name.toStdString();

    // Lossless beats lossy whatever the quality.
    rows = RowsByName(big, FactsOf("nearduplicates/src1_copy.png"));
    EXPECT_EQ(rows["Compression"].Mark, TMark::RightBetter);
    EXPECT_EQ(rows["Format"].Mark, TMark::Differ);
}

// The facts of each kind of file the compare view meets, and the EXIF fields only one of two has.
TEST(CompareFactsTest, ListsTheFactsOfJpegPngHeicAndRaw)
{
    struct TCase
    {
        const char* path;
        const char* format;
        const char* dimensions;
        const char* bitDepth;
    };
    const TCase cases[] = {
        {"imaging/quad_exif.jpg", "JPEG", "48x32", "8 bits x 3 channels"},
        {"imaging/quad.png", "PNG", "48x32", "8 bits x 3 channels"},
        {"imaging/quad_exif.heic", "HEIC", "48x32", "8 bits x 3 channels"},
        {"imaging/quad.dng", "camera RAW", "", ""},
    };
    const TImageFacts plain = FactsOf("imaging/quad.png");
    for (const TCase& c : cases) {
        const TImageFacts facts = FactsOf(c.path);
        auto rows = RowsByName(facts, plain);
        EXPECT_EQ(rows["Format"].Left, QLatin1String(c.format)) << c.path;
        if (*c.dimensions) {
            EXPECT_EQ(rows["Dimensions"].Left, QLatin1String(c.dimensions)) << c.path;
        }
        EXPECT_EQ(rows["Bit Depth"].Left, QLatin1String(c.bitDepth)) << c.path;
        EXPECT_FALSE(rows["File Size"].Left.isEmpty()) << c.path;
        EXPECT_FALSE(rows["File Date"].Left.isEmpty()) << c.path;
        EXPECT_EQ(rows["Camera"].Left.isEmpty(), QLatin1String(c.path) == QLatin1String("imaging/quad.png")) << c.path;
    }
    // The EXIF-tagged JPEG has camera fields the plain PNG lacks: each is listed, marked on its side.
    const TImageFacts tagged = FactsOf("imaging/quad_exif.jpg");
    ASSERT_TRUE(tagged.Params.HasExif);
    int oneSided = 0;
    for (const auto& row : TCompareFacts::Rows(plain, tagged)) {
        if (row.Left.isEmpty() && !row.Right.isEmpty() && row.Mark == TMark::RightBetter)
            ++oneSided;
    }
    EXPECT_GT(oneSided, 0);
    EXPECT_EQ(TCompareFacts::HigherIsBetter(-1, -1), TMark::Same);
    EXPECT_EQ(TCompareFacts::HigherIsBetter(-1, 3), TMark::RightBetter);
}
