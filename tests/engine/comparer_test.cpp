#include "engine/comparelist.h"
#include "engine/comparer.h"
#include "engine/dfinder.h"
#include "engine/scanstate.h"
#include "engine/signature.h"
#include "engine/similarity.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int Resample = 64;

std::unique_ptr<TSignature> RandomSignature(std::mt19937& random)
{
    auto signature = std::make_unique<TSignature>(Resample);
    std::uniform_int_distribution<int> value(0, TSignature::MaxCellValue);
    for (int i = 0; i < signature->Count(); ++i)
        signature->Values()[i] = static_cast<uint16_t>(value(random));
    signature->UpdateSums();
    return signature;
}

std::unique_ptr<TSignature> CopyOf(const TSignature& source)
{
    auto copy = std::make_unique<TSignature>(Resample);
    std::copy(source.Values(), source.Values() + source.Count(), copy->Values());
    copy->UpdateSums();
    return copy;
}

class ComparerTest : public ::testing::Test
{
protected:
    TDImage* Image(const QString& name)
    {
        finder.Images.push_back(std::make_shared<TDImage>("/p/" + name, Resample, 10, 1));
        TDImage* image = finder.Images.back().get();
        image->Width = image->Height = 100;
        image->Signature = RandomSignature(random);
        return image;
    }

    void CompareAll(const TCompareOptions& options)
    {
        auto list = std::make_shared<const TCompareList>(finder.Images, options);
        for (int i = 0; i + 1 < list->Count(); ++i)
            TComparer(finder, list, i, i, false).Run();
    }

    std::mt19937 random{7};
    TDFinder finder;
};

} // namespace

TEST_F(ComparerTest, SameSignatureMatchesAtOneAndOnlyOnce)
{
    TDImage* a = Image("a.jpg");
    TDImage* b = Image("b.jpg");
    Image("other.jpg");
    b->Signature = CopyOf(*a->Signature);
    // The rotated variant matches as well, but a pair is reported once.
    a->Signature90 = CopyOf(*a->Signature);
    b->Signature90 = CopyOf(*a->Signature);
    CompareAll(TCompareOptions{});
    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(finder.Groups[0]->Members, std::vector<TDImage*>({a, b}));
    EXPECT_EQ(b->Similarity, 1.0f);
}

TEST_F(ComparerTest, ImageIsNotComparedWithItself)
{
    TDImage* a = Image("a.jpg");
    auto list = std::make_shared<const TCompareList>(finder.Images, TCompareOptions{});
    TComparer(finder, list, 0, -1, false).Run();
    EXPECT_TRUE(finder.Groups.empty());
    EXPECT_EQ(a->Group.load(), nullptr);
}

TEST_F(ComparerTest, RotatedVariantMatchesOnlyWhenSwitchedOnAndPresent)
{
    TDImage* a = Image("a.jpg");
    TDImage* b = Image("b.jpg");
    b->Signature90 = CopyOf(*a->Signature);

    TCompareOptions off;
    off.Rotate90 = false;
    CompareAll(off);
    EXPECT_TRUE(finder.Groups.empty());

    b->Signature90.reset();
    CompareAll(TCompareOptions{});
    EXPECT_TRUE(finder.Groups.empty());

    b->Signature90 = CopyOf(*a->Signature);
    CompareAll(TCompareOptions{});
    ASSERT_EQ(finder.Groups.size(), 1u);
}

TEST_F(ComparerTest, SkipRules)
{
    TDImage* a = Image("a.jpg");
    TDImage* b = Image("b.jpg");
    b->Signature = CopyOf(*a->Signature);

    // Two files of one folder whose self-scan is off.
    a->CheckState = b->CheckState = 1;
    a->FolderIndex = b->FolderIndex = 0;
    CompareAll(TCompareOptions{});
    EXPECT_TRUE(finder.Groups.empty());

    // The same in different folders are compared.
    b->FolderIndex = 1;
    b->Width = 0;
    CompareAll(TCompareOptions{});
    EXPECT_TRUE(finder.Groups.empty());
    b->Width = 100;
    CompareAll(TCompareOptions{});
    EXPECT_EQ(finder.Groups.size(), 1u);
}

TEST_F(ComparerTest, AbortedScanComparesNothing)
{
    TDImage* a = Image("a.jpg");
    TDImage* b = Image("b.jpg");
    b->Signature = CopyOf(*a->Signature);
    ScanState().Aborted = true;
    CompareAll(TCompareOptions{});
    ScanState().Aborted = false;
    EXPECT_TRUE(finder.Groups.empty());
}

// The pre-filter may only drop pairs for which no switched-on try passes the quick test.
TEST(CompareList, CandidatesAreExactlyThePairsPassingTheQuickTest)
{
    std::mt19937_64 random(11);
    std::vector<std::shared_ptr<TDImage>> images;
    for (int k = 0; k < 203; ++k) {
        auto image = std::make_shared<TDImage>(QStringLiteral("/p/%1.jpg").arg(k), Resample, 10, 1);
        for (TQuickHash& hash : image->QuickHash)
            hash = {random(), random() >> 8};
        images.push_back(image);
    }
    // Near copies: a few bits away from image 0, in different slots.
    for (int k : {5, 77, 150, 202}) {
        const int slot = (k % 3 == 0) ? vtMain : (k % 3 == 1 ? vtRotate90 : vtAutoCrop);
        images[k]->QuickHash[slot] = images[0]->QuickHash[vtMain];
        images[k]->QuickHash[slot].First ^= (1ull << (k % 64)) - 1;
    }
    images[9]->QuickHash[vtFlipH] = images[0]->QuickHash[vtMain];

    for (const bool flips : {false, true}) {
        TCompareOptions options;
        options.FlipHorizontal = flips;
        const TCompareList list(images, options);
        std::vector<int32_t> out(images.size());
        const int found = list.Candidates(*images[0], 1, list.Count(), out.data());
        std::vector<int32_t> expected;
        for (int k = 1; k < list.Count(); ++k) {
            bool pass = false;
            for (const TCompareList::TTry& attempt : list.Tries())
                pass = pass || QuickSimilarity(images[0]->QuickHash[attempt.SlotA],
                                               images[k]->QuickHash[attempt.SlotB]) > 0.7f;
            if (pass)
                expected.push_back(k);
        }
        EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + found), expected);
        EXPECT_GE(expected.size(), flips ? 4u : 3u);
    }
}
