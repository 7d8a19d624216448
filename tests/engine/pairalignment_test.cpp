/*
 * Checks that two versions of a picture are lined up and that their difference is measured
 * sensibly. TPairAlignment::Find works out the turn or mirror image and the border to cut,
 * ApplyToSecond changes the second bitmap to fit, and TImageDifference::Compute then gives a low
 * mean if the alignment was right. Further tests cover a framed first picture, and the numbers and
 * heat map for copies, different pictures and an empty bitmap.
 */
#include "engine/imagedifference.h"
#include "engine/pairalignment.h"
#include "imaging/workerdecode.h"

#include <gtest/gtest.h>

namespace {

TBitmap Load(const QString& name)
{
    TBitmap bitmap;
    TLoadOptions options;
    DecodeImageFile(QStringLiteral(PELORIX_TEST_DATA "/nearduplicates/") + name, options, bitmap);
    return bitmap;
}

// One stored variant: the suffix added to the source's name, the symmetry number Find must report,
// and whether a border must be cut from the second picture. Turns by 90, 180 and 270 are 1, 2 and
// 3, the two mirror images 4 and 6, and 0 is upright.
struct TVariantCase
{
    const char* file;
    int symmetry;
    bool secondCut;
};

class PairAlignmentTest : public ::testing::TestWithParam<TVariantCase>
{
};

} // namespace

// Each stored variant of a picture lines up with it again: the turn or mirror image undone, the border cut;
// once aligned, the two differ little.
TEST_P(PairAlignmentTest, FindsTheVariantAndLinesThePairUp)
{
    for (const char* source : {"src1", "src2"}) {
        const TBitmap first = Load(QLatin1String(source) + QStringLiteral(".jpg"));
        TBitmap second = Load(QLatin1String(source) + QLatin1String(GetParam().file));
        // A file that did not load ends the test here, before its height is used as a divisor
        // below.
        ASSERT_FALSE(first.IsEmpty());
        ASSERT_FALSE(second.IsEmpty());
        const TPairAlignment alignment = TPairAlignment::Find(first, second);
        EXPECT_EQ(alignment.Symmetry, GetParam().symmetry) << source;
        // The kept part is given in fractions of the picture, so the unit rectangle means that
        // nothing is cut.
        EXPECT_EQ(alignment.KeepSecond != QRectF(0, 0, 1, 1), GetParam().secondCut) << source;
        EXPECT_EQ(alignment.KeepFirst, QRectF(0, 0, 1, 1)) << source;
        EXPECT_EQ(alignment.IsIdentity(), alignment.Description().isEmpty());
        // Changes the bitmap in place, which is why second is not const; the two checks after it
        // need the aligned picture.
        alignment.ApplyToSecond(second);
        EXPECT_NEAR(double(second.Width()) / second.Height(), double(first.Width()) / first.Height(), 0.03);
        // The limit lies well below the mean of over 20 that two different pictures must reach in
        // the last test.
        EXPECT_LT(TImageDifference::Compute(first, second).Mean, 12) << source;
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, PairAlignmentTest,
                         ::testing::Values(TVariantCase{"_copy.png", 0, false}, TVariantCase{"_half.jpg", 0, false},
                                           TVariantCase{"_rot90.jpg", 1, false}, TVariantCase{"_rot180.jpg", 2, false},
                                           TVariantCase{"_rot270.jpg", 3, false},
                                           TVariantCase{"_mirror_h.jpg", 4, false},
                                           TVariantCase{"_mirror_v.jpg", 6, false},
                                           TVariantCase{"_whiteframe.jpg", 0, true},
                                           TVariantCase{"_blackframe.jpg", 0, true}));

// The first picture's border is cut when it is the framed one.
TEST(PairAlignmentCutTest, CutsTheFirstWhenItIsFramed)
{
    const TPairAlignment alignment = TPairAlignment::Find(Load("src2_whiteframe.jpg"), Load("src2.jpg"));
    EXPECT_NE(alignment.KeepFirst, QRectF(0, 0, 1, 1));
    EXPECT_EQ(alignment.KeepSecond, QRectF(0, 0, 1, 1));
    EXPECT_EQ(alignment.Symmetry, 0);
}

// Two copies of a picture differ little and nearly nowhere visibly; two different pictures differ widely.
TEST(ImageDifferenceTest, TellsCopiesFromDifferentPictures)
{
    const TBitmap first = Load("src1.jpg");
    const TImageDifference copies = TImageDifference::Compute(first, Load("src1_q60.jpg"));
    const TImageDifference resized = TImageDifference::Compute(first, Load("src1_half.jpg"));
    const TImageDifference different = TImageDifference::Compute(first, Load("src2.jpg"));
    EXPECT_LT(copies.Mean, 4);
    EXPECT_LT(copies.VisibleShare, 1);
    EXPECT_LT(resized.Mean, 6);
    EXPECT_GT(different.Mean, 20);
    EXPECT_GT(different.VisibleShare, 20);
    // The top of the scale must grow with the difference, so heat maps of different pairs are not
    // drawn to one fixed scale.
    EXPECT_GT(different.ScaleTop, copies.ScaleTop);
    // The heat map is the smaller picture's size, black where nothing differs.
    EXPECT_EQ(resized.HeatMap.Width(), 160);
    EXPECT_EQ(resized.HeatMap.Height(), 120);
    const TImageDifference same = TImageDifference::Compute(first, first);
    EXPECT_EQ(same.Mean, 0);
    EXPECT_EQ(same.HeatMap.Pixel(10, 10)[0] + same.HeatMap.Pixel(10, 10)[2], 0);
    uint8_t top[3];
    // A difference of 255 is far above the scale's top of 16 and must come out as full white; the
    // sum reaches 765 only if all three channels are 255.
    TImageDifference::Colour(255, 16, top);
    EXPECT_EQ(top[0] + top[1] + top[2], 3 * 255);
    // An empty picture gives an empty heat map instead of a failure.
    EXPECT_TRUE(TImageDifference::Compute(first, TBitmap()).HeatMap.IsEmpty());
}
