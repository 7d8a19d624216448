#include "engine/comparelist.h"
#include "engine/comparestage.h"
#include "engine/dfinder.h"
#include "engine/scanstate.h"
#include "model/signature.h"
#include "engine/similarity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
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

    // Every image against the ones after it, as a scan compares them.
    void CompareAll(const TCompareOptions& options)
    {
        auto list = std::make_shared<const TCompareList>(finder.Images, options);
        TCompareStage stage(finder, list, false, Threads, 3);
        for (int i = 0; i + 1 < list->Count(); ++i)
            stage.Queue(finder.Images[static_cast<size_t>(i)], i);
    }

    static constexpr int Threads = 8;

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
    TCompareStage(finder, std::make_shared<const TCompareList>(finder.Images, TCompareOptions{}), false,
                  Threads, 3)
        .Queue(finder.Images[0], -1);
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

// At thresholds from 90 percent on, a pair whose quick hashes differ in 39 or more bits is never correlated,
// however alike its signatures; below 90 every pair is correlated.
TEST_F(ComparerTest, QuickPrefilterDecidesAtHighThresholds)
{
    const struct
    {
        float percent;
        int differingBits;
        bool matches;
    } cases[] = {{95, 38, true}, {95, 39, false}, {90.5f, 39, false}, {89, 39, true}, {89, 128, true}};
    for (const auto& test : cases) {
        finder.Clear();
        TDImage* a = Image("a.jpg");
        TDImage* b = Image("b.jpg");
        b->Signature = CopyOf(*a->Signature);
        a->QuickHash[vtMain] = {0x0123456789abcdefull, 0xfedcba9876543210ull};
        b->QuickHash[vtMain] = a->QuickHash[vtMain];
        for (int bit = 0; bit < test.differingBits; ++bit)
            (bit < 64 ? b->QuickHash[vtMain].First : b->QuickHash[vtMain].Second) ^= 1ull << (bit % 64);
        TCompareOptions options;
        options.Threshold = SimilarityThreshold(test.percent);
        CompareAll(options);
        EXPECT_EQ(finder.Groups.size(), test.matches ? 1u : 0u)
            << test.percent << " percent, " << test.differingBits << " bits";
    }
}

namespace {

// Signatures along a circle in the plane of two uncorrelated patterns: two of them correlate as the cosine
// of the angle between them.
class TChain
{
public:
    explicit TChain(std::mt19937& random)
    {
        std::normal_distribution<double> noise(0, 1);
        for (double& v : x)
            v = noise(random);
        for (double& v : y)
            v = noise(random);
        Centre(x);
        Centre(y);
        const double along = Dot(x, y) / Dot(x, x);
        for (size_t i = 0; i < y.size(); ++i)
            y[i] -= along * x[i];
        const double scale = std::sqrt(Dot(x, x) / Dot(y, y));
        for (double& v : y)
            v *= scale;
        double largest = 0;
        for (size_t i = 0; i < Cells; ++i)
            largest = std::max({largest, std::abs(x[i]), std::abs(y[i])});
        // |cos * x + sin * y| stays below 2 * largest, so every cell lies within 0.1 to 0.9 of the range.
        spread = 0.2 * TSignature::MaxCellValue / largest;
    }

    std::unique_ptr<TSignature> At(double degrees) const
    {
        const double angle = degrees * std::numbers::pi / 180;
        auto signature = std::make_unique<TSignature>(Resample);
        for (int i = 0; i < signature->Count(); ++i) {
            const double v =
                std::cos(angle) * x[static_cast<size_t>(i)] + std::sin(angle) * y[static_cast<size_t>(i)];
            signature->Values()[i] =
                static_cast<uint16_t>(std::lround(TSignature::MaxCellValue / 2 + spread * v));
        }
        signature->UpdateSums();
        return signature;
    }

private:
    static constexpr size_t Cells = Resample / 4 * Resample / 4;

    static void Centre(std::array<double, Cells>& v)
    {
        double mean = 0;
        for (double e : v)
            mean += e / Cells;
        for (double& e : v)
            e -= mean;
    }

    static double Dot(const std::array<double, Cells>& l, const std::array<double, Cells>& r)
    {
        double sum = 0;
        for (size_t i = 0; i < Cells; ++i)
            sum += l[i] * r[i];
        return sum;
    }

    std::array<double, Cells> x;
    std::array<double, Cells> y;
    double spread;
};

} // namespace

// Q matches P and R, S matches only R (neighbours on the chain match, images two steps apart do not).
// One comparer loop reports Q's pairs first, so S joins Q's group through R. Q's comparer has thousands
// of other images to go through before it meets P and R, while S's finishes at once: recorded in the
// order the comparers end, S and R would open a group of their own and Q's pair with R would be dropped.
TEST_F(ComparerTest, GroupsFollowQueueOrderWhateverTheTiming)
{
    TChain chain(random);
    TCompareOptions options;
    options.Threshold = SimilarityThreshold(90);
    options.Rotate90 = options.Rotate180 = options.Rotate270 = options.AutoCrop = false;
    // Chaining itself is what this looks at.
    options.Confirm = false;
    ASSERT_GE(chain.At(0)->Correlate(*chain.At(20)), 0.93f);
    ASSERT_LE(chain.At(0)->Correlate(*chain.At(40)), 0.8f);

    TDImage* q = Image("q.jpg");
    q->Signature = chain.At(20);
    for (int k = 0; k < 20000; ++k)
        Image(QStringLiteral("filler%1.jpg").arg(k));
    TDImage* s = Image("s.jpg");
    s->Signature = chain.At(60);
    TDImage* p = Image("p.jpg");
    p->Signature = chain.At(0);
    TDImage* r = Image("r.jpg");
    r->Signature = chain.At(40);
    const int sIndex = static_cast<int>(finder.Images.size()) - 3;
    auto list = std::make_shared<const TCompareList>(finder.Images, options);

    for (int run = 0; run < 3; ++run) {
        for (const auto& image : finder.Images) {
            image->Group = nullptr;
            image->Similarity = 0;
        }
        finder.Groups.clear();
        {
            TCompareStage stage(finder, list, false, Threads, 3);
            stage.Queue(finder.Images[0], -1);
            stage.Queue(finder.Images[static_cast<size_t>(sIndex)], sIndex);
        }
        ASSERT_EQ(finder.Groups.size(), 1u) << "run " << run;
        EXPECT_EQ(finder.Groups[0]->Members, std::vector<TDImage*>({q, p, r, s})) << "run " << run;
    }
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
    // Right at the limit of the quick test (38 differing bits pass, 39 fail), in B's slots and in A's.
    const auto bitsAway = [](TQuickHash hash, int bits) {
        for (int bit = 0; bit < bits; ++bit)
            (bit % 2 ? hash.First : hash.Second) ^= 1ull << (bit / 2);
        return hash;
    };
    images[20]->QuickHash[vtRotate180] = bitsAway(images[0]->QuickHash[vtMain], 38);
    images[21]->QuickHash[vtRotate180] = bitsAway(images[0]->QuickHash[vtMain], 39);
    images[22]->QuickHash[vtMain] = bitsAway(images[0]->QuickHash[vtRotate270], 38);
    images[23]->QuickHash[vtMain] = bitsAway(images[0]->QuickHash[vtRotate270], 39);

    // Each set of switched-on variants runs its own specialised kernel.
    for (const int variants : {0, 1, 2}) {
        TCompareOptions options;
        options.FlipHorizontal = variants == 1;
        options.FlipVertical = variants == 1;
        options.Rotate90 = options.Rotate180 = options.Rotate270 = options.AutoCrop = variants != 2;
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
        EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + found), expected) << "variants " << variants;
        EXPECT_GE(expected.size(), variants == 2 ? 1u : 5u);
    }
}
