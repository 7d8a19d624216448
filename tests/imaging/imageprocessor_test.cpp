/*
 * Checks the pixel operations on small bitmaps whose right result can be worked out: resampling,
 * right-angle turns, flips, Exif orientation, border detection, grey conversion and skew
 * correction. Numbered gives pixels that name their own origin, so a misplaced one is noticed,
 * while Page gives striped pages for the skew tests. Many checks compare two routes to the same
 * picture, such as a half turn and two flips, instead of listing pixels.
 */
#include "imaging/imageprocessor.h"
#include "imaging/imagereader.h"
#include "imaging/skewdetector.h"
#include "imaging/vipscodec.h"

#include "imagingtestdata.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every pixel tells where it came from: red = column, green = row, blue = 7.
TBitmap Numbered(int width, int height)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = bitmap.Pixel(x, y);
            // The cast keeps the low 8 bits, so in a wide bitmap the numbers repeat: column 300 is
            // stored as 44.
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = 7;
        }
    return bitmap;
}

// Mirrors on the main diagonal: column and row change places, and with them width and height.
// Doing it twice gives the source back.
TBitmap Transposed(const TBitmap& bitmap)
{
    TBitmap result(bitmap.Height(), bitmap.Width());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            memcpy(result.Pixel(y, x), bitmap.Pixel(x, y), 3);
    return result;
}

TEST(ResampleNearest, TakesTheColumnAndRowOfTheExactFormula)
{
    // The sizes mix growing and shrinking, even within one case: 5 columns become 7 while 3 rows
    // become 2.
    for (const auto [w, h, tw, th] : {std::array{5, 3, 7, 2}, {640, 480, 64, 64}, {100, 37, 48, 48}, {3, 200, 128, 9}}) {
        const TBitmap source = Numbered(w, h);
        const TBitmap target = ResampleNearest(source, tw, th);
        ASSERT_EQ(target.Width(), tw);
        ASSERT_EQ(target.Height(), th);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                // The division rounds down: from 5 to 7 columns, target column 3 takes 15 / 7 = 2
                // and column 6 takes 30 / 7 = 4.
                const int sx = std::min(w - 1, static_cast<int>(int64_t(x) * w / tw));
                const int sy = std::min(h - 1, static_cast<int>(int64_t(y) * h / th));
                ASSERT_EQ(memcmp(target.Pixel(x, y), source.Pixel(sx, sy), 3), 0) << x << "," << y;
            }
    }
}

TEST(ResampleNearest, OnePixelFillsTheSquareAndEmptyStaysEmpty)
{
    TBitmap one(1, 1);
    one.Fill(9, 8, 7);
    TBitmap expected(64, 64);
    expected.Fill(9, 8, 7);
    EXPECT_EQ(ResampleNearest(one, 64, 64), expected);
    EXPECT_TRUE(ResampleNearest(TBitmap(), 64, 64).IsEmpty());
}

TEST(ResampleLanczos, GivesTheExactSizeAndKeepsFlatColoursAndQuadrants)
{
    TBitmap flat(37, 23);
    flat.Fill(200, 100, 50);
    for (const auto [w, h] : {std::array{64, 64}, {7, 5}, {128, 96}}) {
        TBitmap target;
        ASSERT_TRUE(ResampleLanczosWithVips(flat, target, w, h, nullptr));
        EXPECT_EQ(target.Width(), w);
        EXPECT_EQ(target.Height(), h);
        EXPECT_TRUE(PixelNear(target, 0.5, 0.5, 200, 100, 50, 1));
        // The corner is checked as well as the middle, because there the filter reaches past the
        // edge and must not darken it.
        EXPECT_TRUE(PixelNear(target, 0, 0, 200, 100, 50, 1));
    }
    TBitmap quad;
    ASSERT_TRUE(LoadImageFile(ImagingFixture("quad.png"), TLoadOptions{}, quad).Ok());
    TBitmap reduced;
    // Half of 48 x 32, so the borders between the quadrants still fall between whole pixels.
    ASSERT_TRUE(ResampleLanczosWithVips(quad, reduced, 24, 16, nullptr));
    EXPECT_TRUE(ShowsQuadrants(reduced, 4));
    // An empty source is reported as a failure, whereas ResampleNearest returns an empty bitmap.
    EXPECT_FALSE(ResampleLanczosWithVips(TBitmap(), reduced, 8, 8, nullptr));
}

TEST(RightAngles, TurnCounterClockwiseAndComposeAsExpected)
{
    const TBitmap source = Numbered(4, 3);
    TBitmap turned = source;
    RotateRightAngle(turned, 90);
    ASSERT_EQ(turned.Width(), 3);
    ASSERT_EQ(turned.Height(), 4);
    // Counter-clockwise: the top right corner comes to the top left.
    EXPECT_EQ(memcmp(turned.Pixel(0, 0), source.Pixel(3, 0), 3), 0);
    // The old top left corner ends at the bottom left, which rules out a turn combined with a
    // mirroring.
    EXPECT_EQ(memcmp(turned.Pixel(0, 3), source.Pixel(0, 0), 3), 0);

    TBitmap twice = turned;
    RotateRightAngle(twice, 90);
    TBitmap half = source;
    RotateRightAngle(half, 180);
    EXPECT_EQ(twice, half);
    TBitmap flipped = source;
    FlipHorizontal(flipped);
    FlipVertical(flipped);
    EXPECT_EQ(half, flipped);

    TBitmap back = turned;
    // 90 + 270 is a full turn, so the source has to come back exactly.
    RotateRightAngle(back, 270);
    EXPECT_EQ(back, source);
    // A negative angle turns clockwise, and the next call undoes it.
    RotateRightAngle(back, -90);
    RotateRightAngle(back, 90);
    EXPECT_EQ(back, source);
    FlipHorizontal(flipped);
    FlipHorizontal(flipped);
    EXPECT_EQ(half, flipped);
}

TEST(ExifOrientation, EveryValueTurnsItsStoredFormUpright)
{
    const TBitmap upright = Numbered(5, 3);
    // Builds the picture as a file with this orientation would store it, by the inverse of the
    // correction, so that ApplyExifOrientation has to lead back to upright.
    const auto stored = [&upright](int orientation) {
        TBitmap b = upright;
        switch (orientation) {
        case 2: FlipHorizontal(b); break;
        case 3: RotateRightAngle(b, 180); break;
        case 4: FlipVertical(b); break;
        case 5: b = Transposed(b); break;
        case 6: RotateRightAngle(b, 90); break; // stored turned left; shown turned right
        // The half turn and the transposition together mirror on the other diagonal, which is its
        // own inverse.
        case 7: RotateRightAngle(b, 180); b = Transposed(b); break;
        // 270 counter-clockwise is a quarter turn to the right; a quarter turn to the left sets it
        // upright.
        case 8: RotateRightAngle(b, 270); break;
        default: break;
        }
        return b;
    };
    for (int orientation = 1; orientation <= 8; ++orientation) {
        TBitmap b = stored(orientation);
        ApplyExifOrientation(b, orientation);
        EXPECT_EQ(b, upright) << "orientation " << orientation;
    }
}

TEST(DetectBorder, FindsTheSolidFrameWithinTolerance)
{
    TBitmap bitmap(20, 10);
    bitmap.Fill(30, 0, 30); // within 35 of black
    for (int y = 2; y < 7; ++y)
        for (int x = 4; x < 19; ++x)
            bitmap.Pixel(x, y)[1] = 200;
    // The inner area covers columns 4 to 18 and rows 2 to 6; right and bottom are exclusive, hence
    // 19 and 7.
    EXPECT_EQ(DetectBorder(bitmap, TRgb{0, 0, 0}, 35), (TImageRect{4, 2, 19, 7}));
    // The frame's 30 now lies outside the tolerance of 20, so no border is found and the whole
    // picture remains.
    EXPECT_EQ(DetectBorder(bitmap, TRgb{0, 0, 0}, 20), (TImageRect{0, 0, 20, 10}));

    TBitmap flat(6, 4); // all border: nothing to crop to
    EXPECT_EQ(DetectBorder(flat, TRgb{0, 0, 0}, 35), (TImageRect{0, 0, 6, 4}));

    Crop(bitmap, TImageRect{4, 2, 19, 7});
    // 19 - 4 = 15 columns and 7 - 2 = 5 rows are left.
    EXPECT_EQ(bitmap.Width(), 15);
    EXPECT_EQ(bitmap.Height(), 5);
    EXPECT_TRUE(PixelNear(bitmap, 0, 0, 30, 200, 30, 0));
}

TEST(ConvertToGrey, UsesTheWeightedFormulaTruncated)
{
    TBitmap bitmap(2, 1);
    memcpy(bitmap.Pixel(0, 0), "\x0A\xC8\x1E", 3); // 10, 200, 30 -> 146.5
    memcpy(bitmap.Pixel(1, 0), "\xFF\xFF\xFF", 3);
    ConvertToGrey(bitmap);
    // The fraction is cut off, not rounded: 146.5 gives 146.
    EXPECT_TRUE(PixelNear(bitmap, 0, 0, 146, 146, 146, 0));
    // White has to stay at 255, which fails if the weights add up to less than one.
    EXPECT_TRUE(PixelNear(bitmap, 0.5, 0, 255, 255, 255, 0));
}

// A page of dark text-like lines on white.
TBitmap Page()
{
    TBitmap page(800, 600);
    page.Fill(255, 255, 255);
    // Bars 6 pixels high start every 30 rows, from 80 to 500, which makes 15 of them.
    for (int line = 80; line < 520; line += 30)
        for (int y = line; y < line + 6; ++y)
            for (int x = 80; x < 720; ++x)
                memset(page.Pixel(x, y), 0, 3);
    return page;
}

TEST(Skew, DetectsTheTurnOfAPageToATenthOfADegree)
{
    EXPECT_EQ(DetectSkewAngle(Page(), 200, 30, 0.1, true), 0.0);
    for (const double angle : {3.0, -7.5, 12.0}) {
        TBitmap page = Page();
        ASSERT_TRUE(RotateAndCrop(page, angle, 1.3));
        // The result is the turn that would set the page straight, so a page turned by 3 gives
        // about -3.
        EXPECT_NEAR(DetectSkewAngle(page, page.Width() / 4, 30, 0.1, true), -angle, 0.25) << angle;
        // With the last argument false a wider error is accepted, 0.5 degrees instead of 0.25.
        EXPECT_NEAR(DetectSkewAngle(page, page.Width() / 4, 30, 0.1, false), -angle, 0.5) << angle;
    }
    TBitmap blank(50, 50);
    // A page without lines gives no direction to measure, and the answer is then 0.
    EXPECT_EQ(DetectSkewAngle(blank, 12, 30, 0.1, true), 0.0);
}

TEST(Skew, RotateAndCropLeavesNoEmptyCorners)
{
    TBitmap page(200, 150);
    page.Fill(255, 255, 255);
    ASSERT_TRUE(RotateAndCrop(page, 10, 1.3));
    EXPECT_LT(page.Width(), 200);
    // The crop has to remove the corners without giving up too much of the picture.
    EXPECT_GT(page.Width(), 120);
    EXPECT_NEAR(double(page.Width()) / page.Height(), 200.0 / 150, 0.1);
    // The fractions stop at 0.999 because 1.0 would lie one pixel past the edge.
    for (const auto [fx, fy] : {std::array{0.0, 0.0}, {0.999, 0.0}, {0.0, 0.999}, {0.999, 0.999}})
        EXPECT_TRUE(PixelNear(page, fx, fy, 255, 255, 255, 60)) << fx << "," << fy;

    TBitmap same = Page();
    ASSERT_TRUE(RotateAndCrop(same, 0, 1.3));
    EXPECT_EQ(same.Width(), 800);
}

} // namespace
