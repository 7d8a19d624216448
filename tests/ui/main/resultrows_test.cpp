#include "ui/main/resultrows.h"

#include "base/filetime.h"
#include "base/textutils.h"
#include "engine/dfinder.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

constexpr int64_t TicksPerSecond = 10000000;

class ResultRowsTest : public ::testing::Test
{
protected:
    TDImage* Image(const QString& path, int64_t size = 1000, int64_t fileTime = 1)
    {
        finder.Images.push_back(std::make_shared<TDImage>(path, 64, size, fileTime));
        return finder.Images.back().get();
    }

    TDGroup* Group(std::initializer_list<TDImage*> members)
    {
        TDGroup* group = finder.NewGroup();
        for (TDImage* image : members) {
            group->Append(image);
            image->Group = group;
        }
        return group;
    }

    TDFinder finder;
    TResultRows rows;
};

} // namespace

TEST_F(ResultRowsTest, OneRowPerMemberWithTheCellTexts)
{
    TDImage* a = Image("/pics/a.jpg", 2048);
    a->Width = 640;
    a->Height = 480;
    a->Similarity = 1.0f;
    TDImage* b = Image("/pics/sub/b.png", 10);
    b->Similarity = 0.955f;
    Group({a, b});
    rows.Build(finder, 0);

    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Row(1).Image, b);
    EXPECT_EQ(rows.Text(0, TResultRows::colCheck), QString());
    EXPECT_EQ(rows.Text(0, TResultRows::colFileName), "a.jpg");
    EXPECT_EQ(rows.Text(1, TResultRows::colFolder), "/pics/sub/");
    EXPECT_EQ(rows.Text(0, TResultRows::colDimensions), "640x480");
    EXPECT_EQ(rows.Text(0, TResultRows::colFileSize), FormatByteSize(2048));
    EXPECT_EQ(rows.Text(0, TResultRows::colDateTime), FileTimeToLocalText(1));
    EXPECT_EQ(rows.Text(0, TResultRows::colSimilarity), "100");
    EXPECT_EQ(rows.Text(1, TResultRows::colSimilarity), "95");
    EXPECT_EQ(rows.Text(1, TResultRows::colGroup), "1");
}

TEST_F(ResultRowsTest, SimilarityTextByMethod)
{
    TDImage* a = Image("/p/a.jpg");
    TDImage* b = Image("/p/b.jpg");
    a->Similarity = 0;
    b->Similarity = 0.5f;
    Group({a, b});
    const struct
    {
        int findMode;
        const char* first;
        const char* second;
    } cases[] = {{0, "100", "50"}, {1, "100", "100"}, {2, "100", "100"}, {4, "100", "100"}};
    for (const auto& c : cases) {
        rows.Build(finder, c.findMode);
        EXPECT_EQ(rows.Text(0, TResultRows::colSimilarity), c.first) << c.findMode;
        EXPECT_EQ(rows.Text(1, TResultRows::colSimilarity), c.second) << c.findMode;
    }
}

TEST_F(ResultRowsTest, ExifDatesShowSecondsFromTheFirstImage)
{
    const QDateTime ten(QDate(2024, 5, 1), QTime(10, 0, 0), Qt::UTC);
    const int64_t first = QDateTimeToFileTime(ten);
    TDImage* a = Image("/p/a.jpg", 1, first);
    TDImage* b = Image("/p/b.jpg", 1, first + 3 * TicksPerSecond);
    TDImage* c = Image("/p/c.jpg", 1, first);
    TDImage* d = Image("/p/d.jpg", 1, first - 5 * TicksPerSecond - 1);
    TDImage* none = Image("/p/e.jpg", 1, 1);
    none->FileTime = 0;
    Group({a, b, c, d, none});
    rows.Build(finder, 3);

    // The EXIF clock reading is shown as it is, with no zone change.
    EXPECT_EQ(rows.Text(0, TResultRows::colDateTime), LocaleDateTimeText(ten));
    EXPECT_EQ(rows.Text(1, TResultRows::colDateTime), "+3 secs");
    EXPECT_EQ(rows.Text(2, TResultRows::colDateTime), "0 secs");
    EXPECT_EQ(rows.Text(3, TResultRows::colDateTime), "+5 secs");
    EXPECT_EQ(rows.Text(4, TResultRows::colDateTime), QString());
    EXPECT_EQ(TResultRows::Header(TResultRows::colDateTime, 3), "EXIF Date/Time");
    EXPECT_EQ(TResultRows::Header(TResultRows::colDateTime, 0), "Date/Time");
}

TEST_F(ResultRowsTest, ColoursAlternateOverNonEmptyGroups)
{
    Group({Image("/p/a"), Image("/p/b")});
    finder.NewGroup();
    Group({Image("/p/c"), Image("/p/d")});
    Group({Image("/p/e"), Image("/p/f")});
    rows.Build(finder, 0);

    ASSERT_EQ(rows.Count(), 6);
    const QColor even(224, 224, 224);
    const QColor odd(204, 204, 221);
    const QColor expected[] = {even, even, odd, odd, even, even};
    for (int row = 0; row < rows.Count(); ++row)
        EXPECT_EQ(rows.Background(row), expected[row]) << row;
    EXPECT_EQ(rows.Text(2, TResultRows::colGroup), "3");
}

TEST_F(ResultRowsTest, DropSingleFileGroupsKeepsTheImage)
{
    TDImage* alone = Image("/p/alone");
    Group({Image("/p/a"), Image("/p/b")});
    Group({alone});
    Group({Image("/p/c"), Image("/p/d")});
    rows.Build(finder, 0);

    EXPECT_EQ(rows.DropSingleFileGroups(finder), 1);
    EXPECT_EQ(rows.Count(), 4);
    EXPECT_EQ(finder.Groups.size(), 2u);
    EXPECT_EQ(alone->Group.load(), nullptr);
    EXPECT_EQ(finder.Images.size(), 5u);
    EXPECT_EQ(rows.Text(2, TResultRows::colFileName), "c");
    EXPECT_EQ(rows.Background(2), QColor(204, 204, 221));
}
