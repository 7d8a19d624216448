/*
 * Checks how the finder turns matching pairs into groups, then sorts, counts and removes what it
 * holds, without running a scan. The tests pass pairs to AddPair by hand with chosen similarities
 * and read the outcome from two places: the finder's group list, and the group pointer and
 * similarity kept on each image. The order of the pairs matters, since it decides which group an
 * image enters and at which position. Ending a compare stage changes how later pairs are treated.
 */
#include "engine/dfinder.h"
#include "model/signature.h"
#include "engine/similarity.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class DFinderTest : public ::testing::Test
{
protected:
    // The finder holds the image through a shared pointer, so the returned raw pointer survives
    // growth of the list but is good only while the finder keeps the image.
    TDImage* Image(const QString& path, int64_t size = 100)
    {
        finder.Images.push_back(std::make_shared<TDImage>(path, 64, size, 1));
        return finder.Images.back().get();
    }

    QStringList Names(const TDGroup& group) const
    {
        QStringList names;
        for (const TDImage* member : group.Members)
            names << member->FileName;
        return names;
    }

    TDFinder finder;
};

} // namespace

// The second pair names the newcomer c first and the grouped b second; c still joins b's group, so
// the order within a pair does not matter here.
TEST_F(DFinderTest, ExclusivePairsChainIntoOneGroup)
{
    TDImage* a = Image("/p/a.jpg");
    TDImage* b = Image("/p/b.jpg");
    TDImage* c = Image("/p/c.jpg");
    finder.AddPair(0.97f, a, b, false);
    finder.AddPair(0.96f, c, b, false);
    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(Names(*finder.Groups[0]), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
    // The first member stands at 1.0, and each later one keeps the similarity of the pair that
    // brought it in.
    EXPECT_EQ(a->Similarity, 1.0f);
    EXPECT_EQ(b->Similarity, 0.97f);
    EXPECT_EQ(c->Similarity, 0.96f);
    EXPECT_EQ(c->Group.load(), finder.Groups[0].get());
}

TEST_F(DFinderTest, GroupsAreNeverMerged)
{
    TDImage* a = Image("/p/a.jpg");
    TDImage* b = Image("/p/b.jpg");
    TDImage* c = Image("/p/c.jpg");
    TDImage* d = Image("/p/d.jpg");
    finder.AddPair(0.99f, a, b, false);
    finder.AddPair(0.99f, c, d, false);
    // Both images already belong to a group, so this pair changes nothing: no member moves and no
    // third group appears.
    finder.AddPair(0.99f, b, d, false);
    ASSERT_EQ(finder.Groups.size(), 2u);
    EXPECT_EQ(Names(*finder.Groups[0]), QStringList({"a.jpg", "b.jpg"}));
    EXPECT_EQ(Names(*finder.Groups[1]), QStringList({"c.jpg", "d.jpg"}));
    EXPECT_EQ(finder.Groups[0]->GroupNumber, 1);
    EXPECT_EQ(finder.Groups[1]->GroupNumber, 2);
}

TEST_F(DFinderTest, SharedModeAppendsTargetToEverySource)
{
    TDImage* s1 = Image("/s/1.jpg");
    TDImage* s2 = Image("/s/2.jpg");
    TDImage* t = Image("/t/t.jpg");
    finder.AddPair(0.98f, s1, t, true);
    finder.AddPair(0.96f, s2, t, true);
    ASSERT_EQ(finder.Groups.size(), 2u);
    EXPECT_EQ(Names(*finder.Groups[0]), QStringList({"1.jpg", "t.jpg"}));
    EXPECT_EQ(Names(*finder.Groups[1]), QStringList({"2.jpg", "t.jpg"}));
    // The target sits in two groups, which a single pointer cannot express, so it stays null. Code
    // that needs the groups of a shared target has to search the member lists.
    EXPECT_EQ(t->Group.load(), nullptr);
    // The value from the second pair replaces the 0.98 of the first.
    EXPECT_EQ(t->Similarity, 0.96f);
    // Memberships are counted, not distinct images: two groups of two give 4, although only three
    // images exist.
    EXPECT_EQ(finder.GroupedFileCount(), 4);
}

// A pair carries the number of the stage it was found in. The number is read before the stage
// ends, so by the time the pair arrives it is out of date and must leave no trace on the groups or
// the images.
TEST_F(DFinderTest, PairsOfAnEndedStageAreIgnored)
{
    TDImage* a = Image("/p/a.jpg");
    TDImage* b = Image("/p/b.jpg");
    const uint64_t stage = finder.CompareStage();
    finder.EndCompareStage();
    finder.AddPair(0.99f, a, b, false, stage);
    EXPECT_TRUE(finder.Groups.empty());
    EXPECT_EQ(a->Group.load(), nullptr);
}

// B matches A and C, C is unlike A: with joins confirmed, C stays out of A's group whichever way round the
// pair with B comes; a copy of A still joins; without confirmation the old chaining holds, and it holds again
// once the stage that confirmed has ended.
TEST(DFinderJoins, AnImageJoinsOnlyWhenItAlsoMatchesTheFirstMember)
{
    // A fixed seed gives the same cells on every run, so a failure can be repeated.
    std::mt19937 random(5);
    // UpdateSums has to follow any direct write to the cells, because the sums are derived from
    // them and would otherwise describe the old values.
    const auto randomCells = [&random](TSignature& signature) {
        std::uniform_int_distribution<int> value(0, TSignature::MaxCellValue);
        for (int i = 0; i < signature.Count(); ++i)
            signature.Values()[i] = static_cast<uint16_t>(value(random));
        signature.UpdateSums();
    };
    const struct {
        const char* name;
        bool confirmJoins;
        bool cCopiesA;
        bool cFirstInPair; // AddPair(C, B) rather than AddPair(B, C)
        bool endStage;     // the stage ends before C's pair comes
        bool joined;
    } cases[] = {
        {"confirmed, C unlike A", true, false, false, false, false},
        {"confirmed, C unlike A, pair the other way", true, false, true, false, false},
        {"confirmed, C a copy of A", true, true, false, false, true},
        {"confirmed, C a copy of A, pair the other way", true, true, true, false, true},
        {"not confirmed", false, false, false, false, true},
        {"not confirmed, pair the other way", false, false, true, false, true},
        {"confirmed stage ended", true, false, false, true, true},
    };
    TCompareOptions options;
    options.Threshold = SimilarityThreshold(90);
    // One matcher serves all cases and is declared outside the loop, so it outlives every finder
    // it is handed to.
    const TPairMatch match(options);
    for (const auto& c : cases) {
        TDFinder finder;
        const auto image = [&finder](const QString& path) {
            finder.Images.push_back(std::make_shared<TDImage>(path, 64, 100, 1));
            return finder.Images.back().get();
        };
        TDImage* a = image("/p/a.jpg");
        TDImage* b = image("/p/b.jpg");
        TDImage* cImage = image("/p/c.jpg");
        randomCells(*a->Signature);
        randomCells(*cImage->Signature);
        // B is an exact copy of A in every case. Where C is random, its likeness to B exists only
        // in the 0.97 given to AddPair, so a refusal has to come from comparing C with A.
        std::copy(a->Signature->Values(), a->Signature->Values() + a->Signature->Count(), b->Signature->Values());
        b->Signature->UpdateSums();
        if (c.cCopiesA) {
            std::copy(a->Signature->Values(), a->Signature->Values() + a->Signature->Count(),
                      cImage->Signature->Values());
            cImage->Signature->UpdateSums();
        }
        if (c.confirmJoins)
            finder.ConfirmJoins(match);
        finder.AddPair(0.99f, a, b, false);
        // Ending the stage drops the confirmation but keeps the group of A and B. The next pair
        // gives no stage number, so it is still accepted and C joins unchecked.
        if (c.endStage)
            finder.EndCompareStage();
        if (c.cFirstInPair)
            finder.AddPair(0.97f, cImage, b, false);
        else
            finder.AddPair(0.97f, b, cImage, false);
        ASSERT_EQ(finder.Groups.size(), 1u) << c.name;
        const std::vector<TDImage*> expected = c.joined ? std::vector<TDImage*>{a, b, cImage} : std::vector<TDImage*>{a, b};
        EXPECT_EQ(finder.Groups[0]->Members, expected) << c.name;
        // A refused image keeps a null group and so remains free to join another one.
        EXPECT_EQ(cImage->Group.load(), c.joined ? finder.Groups[0].get() : nullptr) << c.name;
    }
}

TEST_F(DFinderTest, SortBySimilarityIgnoresDifferencesBelowOnePoint)
{
    TDImage* a = Image("/p/a.jpg");
    TDImage* b = Image("/p/b.jpg");
    TDImage* c = Image("/p/c.jpg");
    finder.AddPair(0.951f, a, b, false);
    finder.AddPair(0.958f, a, c, false);
    // a has 1, b 0.951, c 0.958: b and c are equal under the one-point rule, so a stable order keeps them.
    finder.SortGroups(skSimilarity, false);
    EXPECT_EQ(Names(*finder.Groups[0]), QStringList({"b.jpg", "c.jpg", "a.jpg"}));
    // Now the two are a whole point apart, so the sort has to separate them.
    c->Similarity = 0.96f;
    b->Similarity = 0.95f;
    finder.SortGroups(skSimilarity, true);
    EXPECT_EQ(Names(*finder.Groups[0]), QStringList({"a.jpg", "c.jpg", "b.jpg"}));
}

TEST_F(DFinderTest, SortKeysOrderMembersAndGroups)
{
    TDImage* big = Image("/p/Zebra.jpg", 500);
    TDImage* small = Image("/q/apple.jpg", 10);
    TDImage* mid = Image("/r/Mango.jpg", 50);
    TDImage* other = Image("/r/banana.jpg", 70);
    finder.AddPair(0.99f, big, small, false);
    finder.AddPair(0.99f, mid, other, false);

    // Letter case is ignored: in plain byte order the capital Z of Zebra would come before the
    // small a of apple.
    finder.SortGroups(skFileName, false);
    EXPECT_EQ(Names(*finder.Groups[0]), QStringList({"apple.jpg", "Zebra.jpg"}));
    EXPECT_EQ(Names(*finder.Groups[1]), QStringList({"banana.jpg", "Mango.jpg"}));

    // Members are sorted within each group and the groups among themselves: 500 before 10 and 70
    // before 50, then the group led by 500 before the one led by 70.
    finder.SortGroups(skFileSize, true);
    EXPECT_EQ(Names(*finder.Groups[0]), QStringList({"Zebra.jpg", "apple.jpg"}));
    EXPECT_EQ(Names(*finder.Groups[1]), QStringList({"banana.jpg", "Mango.jpg"}));

    finder.SortGroups(skFileSize, false);
    EXPECT_EQ(finder.Groups[0]->GroupNumber, 1);
    EXPECT_EQ(Names(*finder.Groups[0]), QStringList({"apple.jpg", "Zebra.jpg"}));

    // Creation order follows GroupNumber, which the earlier sorts left alone, so the original
    // order can be restored at any time.
    finder.SortGroups(skCreation, true);
    EXPECT_EQ(finder.Groups[0]->GroupNumber, 2);
    finder.SortGroups(skCreation, false);
    EXPECT_EQ(finder.Groups[0]->GroupNumber, 1);
    EXPECT_EQ(finder.Groups[1]->GroupNumber, 2);
}

TEST_F(DFinderTest, FolderFlagsAndIndexes)
{
    // The second folder lies inside the first and has a flag its parent lacks, which lets the
    // checks below tell a nested folder from its parent.
    finder.Folders = {{"/photos/", 0}, {"/photos/scans/", 1u << ffSelfScanDisabled}, {"/other/", 1}};
    EXPECT_EQ(finder.FolderHasFlag("/photos/scans/a.jpg", ffSelfScanDisabled), 1);
    EXPECT_EQ(finder.FolderHasFlag("/photos/a.jpg", ffSelfScanDisabled), 0);
    EXPECT_EQ(finder.FolderHasFlag("/other/x/a.jpg", ffExcludedFromAutoCheck), 1);
    // The file lies under entries 0 and 1, and the earlier entry is returned, not the deeper one.
    // The flag lookup above nevertheless finds the flag of entry 1, so this index cannot stand in
    // for it.
    EXPECT_EQ(finder.FolderIndexOf("/photos/scans/a.jpg"), 0);
    EXPECT_EQ(finder.FolderIndexOf("/other/a.jpg"), 2);
    EXPECT_EQ(finder.FolderIndexOf("/elsewhere/a.jpg"), -1);
}

TEST_F(DFinderTest, StatisticsAndRemoval)
{
    TDImage* a = Image("/p/a.jpg", 100);
    TDImage* b = Image("/p/b.jpg", 300);
    TDImage* c = Image("/p/c.jpg", 300);
    // Both calls must reach the same bucket: after c is removed, its count is 1 because b is still
    // there.
    finder.SizeBucket(300, true)->Append(b);
    finder.SizeBucket(300, true)->Append(c);
    finder.AddPair(0.99f, a, b, false);
    b->CheckState = 2;
    // Only grouped files count. c has no group, so the total is 100 + 300 = 400 bytes in two
    // files, of which the checked b makes up 300.
    const TCheckedStats stats = finder.GetCheckedStats();
    EXPECT_EQ(stats.CheckedBytes, 300);
    EXPECT_EQ(stats.CheckedCount, 1);
    EXPECT_EQ(stats.TotalBytes, 400);
    EXPECT_EQ(stats.TotalFiles, 2);
    EXPECT_TRUE(finder.HasUserChecked());

    // Set by hand because Image only fills the list. Removing one image then has to lower the
    // counter from 3 to 2, along with the image list and the size bucket.
    finder.Total = 3;
    finder.RemoveImages({c});
    EXPECT_EQ(finder.Total.load(), 2);
    EXPECT_EQ(finder.Images.size(), 2u);
    EXPECT_EQ(finder.SizeBucket(300, false)->Count(), 1);
}

TEST_F(DFinderTest, CatalogFilesStaySortedWithoutDuplicates)
{
    finder.AddCatalogFile("/b.jpg");
    finder.AddCatalogFile("/a.jpg");
    // A repeated path is dropped, so three calls leave two entries.
    finder.AddCatalogFile("/b.jpg");
    EXPECT_EQ(finder.CatalogFiles(), QStringList({"/a.jpg", "/b.jpg"}));
    finder.Clear();
    EXPECT_TRUE(finder.CatalogFiles().isEmpty());
}
