/*
 * Checks the rows behind the results table: their texts, colours, order, group navigation and
 * removal. A test fills a TDFinder with images and groups, calls Build to make rows from it and
 * compares the two. Build has to come after the grouping, since the rows are taken from the
 * finder's groups. The methods that remove something get the finder as well, because rows, groups
 * and images must change together.
 */
#include "ui/main/resultrows.h"

#include "base/filetime.h"
#include "base/textutils.h"
#include "engine/dfinder.h"
#include "ui/main/cellcolors.h"
#include "findertesting.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// File times count in steps of 100 nanoseconds, ten million to the second.
constexpr int64_t TicksPerSecond = 10000000;

class ResultRowsTest : public ::testing::Test
{
protected:
    // The finder owns the image; the returned pointer is good only until the finder lets go of it,
    // which matters in the removal tests.
    TDImage* Image(const QString& path, int64_t size = 1000, int64_t fileTime = 1)
    {
        finder.Images.push_back(std::make_shared<TDImage>(path, 64, size, fileTime));
        return finder.Images.back().get();
    }

    TDGroup* Group(std::initializer_list<TDImage*> members) { return GroupImages(finder, members); }

    TDFinder finder;
    TResultRows rows;
    // The classic colours of a white base with black text.
    const TCellColors colours;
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

    // Stops the test here if the count is wrong, since the lines below read rows by index.
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Row(1).Image, b);
    EXPECT_EQ(rows.Text(0, TResultRows::colCheck), QString());
    EXPECT_EQ(rows.Text(0, TResultRows::colFileName), "a.jpg");
    EXPECT_EQ(rows.Text(1, TResultRows::colFolder), "/pics/sub/");
    EXPECT_EQ(rows.Text(0, TResultRows::colDimensions), "640x480");
    EXPECT_EQ(rows.Text(0, TResultRows::colFileSize), FormatByteSize(2048));
    EXPECT_EQ(rows.Text(0, TResultRows::colDateTime), FileTimeToLocalText(1));
    EXPECT_EQ(rows.Text(0, TResultRows::colSimilarity), "100");
    // 0.955 is cut down to 95 and not rounded up to 96.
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
    // In mode 0 the stored value is shown, except that 0 reads as 100. In modes 1, 2 and 4 every
    // row reads 100, whatever is stored.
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
    // Five seconds and one tick before the first image. The odd tick is dropped, and the text
    // gives the distance with a plus sign although this date is earlier.
    TDImage* d = Image("/p/d.jpg", 1, first - 5 * TicksPerSecond - 1);
    TDImage* none = Image("/p/e.jpg", 1, 1);
    // A file time of 0 means that there is no date, and its cell stays empty instead of showing a
    // huge difference.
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
    // An empty group between two filled ones. It gets no rows and must not use up a colour, or the
    // groups on either side of it would look alike.
    finder.NewGroup();
    Group({Image("/p/c"), Image("/p/d")});
    Group({Image("/p/e"), Image("/p/f")});
    rows.Build(finder, 0);

    ASSERT_EQ(rows.Count(), 6);
    const QColor even(224, 224, 224);
    const QColor odd(204, 204, 221);
    const QColor expected[] = {even, even, odd, odd, even, even};
    for (int row = 0; row < rows.Count(); ++row)
        EXPECT_EQ(rows.Background(row, colours), expected[row]) << row;
    // The number does count the empty group, so the second group that can be seen is number 3.
    EXPECT_EQ(rows.Text(2, TResultRows::colGroup), "3");
}

TEST_F(ResultRowsTest, DropSingleFileGroupsKeepsTheImage)
{
    TDImage* alone = Image("/p/alone");
    Group({Image("/p/a"), Image("/p/b")});
    Group({alone});
    Group({Image("/p/c"), Image("/p/d")});
    rows.Build(finder, 0);

    // The result is the number of groups dropped. The image itself stays in the finder, with no
    // group.
    EXPECT_EQ(rows.DropSingleFileGroups(finder), 1);
    EXPECT_EQ(rows.Count(), 4);
    EXPECT_EQ(finder.Groups.size(), 2u);
    EXPECT_EQ(alone->Group.load(), nullptr);
    EXPECT_EQ(finder.Images.size(), 5u);
    EXPECT_EQ(rows.Text(2, TResultRows::colFileName), "c");
    // The colours are dealt out anew: this group was third, with the even colour, and is now
    // second, with the odd one.
    EXPECT_EQ(rows.Background(2, colours), QColor(204, 204, 221));
}

TEST_F(ResultRowsTest, SortRowsByColumnRegardlessOfGroups)
{
    // Cut to 32 bits, 5 GiB would be the same number as 1 GiB, which is why these two sizes meet
    // in the file size cases.
    constexpr int64_t GiB = int64_t(1) << 30;
    const int64_t day = QDateTimeToFileTime(QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC));
    TDImage* big = Image("/p/Big.jpg", 5 * GiB, day + 3 * TicksPerSecond);
    TDImage* small = Image("/p/apple.jpg", GiB, day + 2 * TicksPerSecond);
    TDImage* mid = Image("/p/cherry.jpg", 3 * GiB, day + TicksPerSecond);
    TDImage* near = Image("/p/near.jpg", 10, day + 4 * TicksPerSecond);
    big->Similarity = 0.955f;
    small->Similarity = 0.95f;
    mid->Similarity = 0.97f;
    near->Similarity = 0;
    // Dimensions sort by area: 10x10 is 100, 4x30 is 120, 200x1 is 200 and 1x1 is 1. Sorting by
    // width would put the 4 wide image before the 10 wide one.
    big->Width = 10, big->Height = 10;
    small->Width = 4, small->Height = 30;
    mid->Width = 200, mid->Height = 1;
    near->Width = 1, near->Height = 1;
    // The two images left unmarked tie in the check column and keep the order of their groups,
    // near before small.
    big->CheckState = 2;
    mid->CheckState = 1;
    // Before sorting the rows stand as near, big, small, mid, and ties fall back on this order. So
    // the descending orders are not always the ascending ones reversed: by similarity big stays
    // before small both ways.
    Group({near, big});
    Group({small, mid});

    const struct
    {
        int column;
        bool descending;
        std::vector<TDImage*> order;
    } cases[] = {
        // 5 GiB does not wrap around 32 bits: it sorts after 1 GiB.
        {TResultRows::colFileSize, false, {near, small, mid, big}},
        {TResultRows::colFileSize, true, {big, mid, small, near}},
        {TResultRows::colFileName, false, {small, big, mid, near}},
        {TResultRows::colDimensions, false, {near, big, small, mid}},
        {TResultRows::colDateTime, false, {mid, small, big, near}},
        // 0.955 and 0.95 lie within one point and keep their order; 0 counts as 1.
        {TResultRows::colSimilarity, false, {big, small, mid, near}},
        {TResultRows::colSimilarity, true, {near, mid, big, small}},
        {TResultRows::colCheck, false, {near, small, mid, big}},
        {TResultRows::colGroup, true, {small, mid, near, big}},
    };
    for (const auto& c : cases) {
        // Built afresh for each case, because rows that tie would otherwise keep the order left by
        // the case before.
        rows.Build(finder, 0);
        rows.Sort(c.column, c.descending);
        std::vector<TDImage*> order;
        for (int row = 0; row < rows.Count(); ++row)
            order.push_back(rows.Row(row).Image);
        EXPECT_EQ(order, c.order) << "column " << c.column << (c.descending ? " descending" : "");
    }
    // Rows keep their group's colour wherever they land.
    rows.Build(finder, 0);
    // Letter case does not count, so apple.jpg of the second group comes first and Big.jpg of the
    // first group next; a plain character comparison would put the capital B in front.
    rows.Sort(TResultRows::colFileName, false);
    EXPECT_EQ(rows.Background(0, colours), QColor(204, 204, 221));
    EXPECT_EQ(rows.Background(1, colours), QColor(224, 224, 224));
}

TEST_F(ResultRowsTest, GroupNavigationStopsAtTheEnds)
{
    Group({Image("/p/a0"), Image("/p/a1"), Image("/p/a2")});
    Group({Image("/p/b0"), Image("/p/b1")});
    Group({Image("/p/c0"), Image("/p/c1"), Image("/p/c2")});
    rows.Build(finder, 0);
    // Rows: a0 a1 a2 | b0 b1 | c0 c1 c2
    const struct
    {
        int from;
        int previous;
        int next;
    } cases[] = {
        {0, 0, 3}, // the first row stays on Left
        {2, 0, 3}, // Left in the first group goes to its first row
        {3, 0, 5}, {4, 0, 5}, {5, 3, 7},
        {6, 3, 7}, // Right in the last group goes to the last row
        {7, 3, 7}, // the last row stays on Right
    };
    // From inside a group, Left goes to the start of the group before and not of its own: row 4
    // gives 0, not 3. Right gives the start of the next group, so rows 3 and 4 both give 5.
    for (const auto& c : cases) {
        EXPECT_EQ(rows.PreviousGroupRow(c.from), c.previous) << c.from;
        EXPECT_EQ(rows.NextGroupRow(c.from), c.next) << c.from;
    }
}

TEST_F(ResultRowsTest, RemoveGroupsFreesTheirImagesAndGroups)
{
    TDImage* keep1 = Image("/p/k1");
    TDImage* keep2 = Image("/p/k2");
    Group({Image("/p/a"), Image("/p/b")});
    Group({keep1, keep2});
    Group({Image("/p/c"), Image("/p/d"), Image("/p/e")});
    // Weak pointers do not keep the images alive, so they can show afterwards that the last owner
    // has let go.
    std::vector<std::weak_ptr<TDImage>> gone;
    for (const auto& image : finder.Images) {
        if (image.get() != keep1 && image.get() != keep2)
            gone.push_back(image);
    }
    rows.Build(finder, 0);
    // Taken by address before the removal, to prove that the group left is the same object and not
    // a rebuilt one.
    const TDGroup* kept = finder.Groups[1].get();

    // One row of the first group and two of the last.
    rows.RemoveGroups({1, 4, 6}, finder);

    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Row(0).Image, keep1);
    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(finder.Groups[0].get(), kept);
    EXPECT_EQ(finder.Images.size(), 2u);
    for (const auto& image : gone)
        EXPECT_TRUE(image.expired());
    EXPECT_EQ(finder.GroupedFileCount(), 2);
    // The rows left keep the colour they had.
    EXPECT_EQ(rows.Background(0, colours), QColor(204, 204, 221));
}

TEST_F(ResultRowsTest, RemoveImagesDropsGroupsLeftEmpty)
{
    TDImage* a = Image("/p/a");
    TDImage* b = Image("/p/b");
    TDImage* c = Image("/p/c");
    Group({a, b});
    TDGroup* second = Group({c, Image("/p/d")});
    rows.Build(finder, 0);
    // Images are stored in the order they were made, so index 2 is c.
    std::weak_ptr<TDImage> watched = finder.Images[2];

    // Takes out a, b and c. The first group is left empty and goes; the second still has d and
    // stays, as this method does not drop groups of one file.
    rows.RemoveImages({0, 1, 2}, finder);

    EXPECT_EQ(rows.Count(), 1);
    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(finder.Groups[0].get(), second);
    EXPECT_EQ(second->Count(), 1);
    // Removing the row also releases the image, unlike DropSingleFileGroups, which leaves it in
    // the finder.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(finder.Images.size(), 1u);
}
