/*
 * Reads Exif data with ReadExifParams and compares numbers and display texts with the values
 * stored in the fixtures. One parameterised test holds the JPEG and the HEIC file to the same
 * list, so both containers have to give equal results. A second test covers files without Exif, a
 * missing file and a header with a huge width.
 */
#include "imaging/exifparams.h"

#include "imagingtestdata.h"

#include <gtest/gtest.h>

namespace {

class ExifFields : public testing::TestWithParam<const char*>
{
};

TEST_P(ExifFields, ReadFromTheHeaderWithTheirUsualTexts)
{
    const TExifParams p = ReadExifParams(ImagingFixture(GetParam()));
    // Without Exif nearly all the checks below would fail, so one clear failure ends the test.
    ASSERT_TRUE(p.HasExif);
    EXPECT_EQ(p.Width, 48);
    EXPECT_EQ(p.Height, 32);
    EXPECT_EQ(p.Make, QStringLiteral("Quarnel"));
    EXPECT_EQ(p.Model, QStringLiteral("Test Cam"));
    EXPECT_EQ(p.Artist, QStringLiteral("A. Tester"));
    EXPECT_EQ(p.ImageDescription, QStringLiteral("Four quadrants"));
    EXPECT_EQ(p.UserComment, QStringLiteral("hello"));
    EXPECT_EQ(p.DateTimeOriginal, QStringLiteral("2021:03:04 05:06:07"));
    EXPECT_EQ(p.DateTime, QStringLiteral("2021:03:04 05:06:08"));
    EXPECT_EQ(p.ExposureTimeText, QStringLiteral("1/200"));
    EXPECT_EQ(p.ShutterSpeedText, QStringLiteral("1/200"));
    EXPECT_EQ(p.FNumberText, QStringLiteral("F2.8"));
    EXPECT_EQ(p.ApertureText, QStringLiteral("F2.8"));
    EXPECT_EQ(p.IsoSpeed, 200);
    EXPECT_EQ(p.LightSource, 2);
    EXPECT_EQ(p.Flash, 1);
    EXPECT_DOUBLE_EQ(p.FocalLength, 35);
    EXPECT_EQ(p.ResolutionText, QStringLiteral("300"));
    EXPECT_EQ(p.ResolutionUnit, 2);
    EXPECT_EQ(p.LatitudeText, QStringLiteral("51° 30' 26.28\" N"));
    EXPECT_EQ(p.LongitudeText, QStringLiteral("0° 7' 39.36\" W"));
    // 7 / 60 + 39.36 / 3600 = 0.1276 degrees, negative because the reference is W.
    EXPECT_NEAR(p.GpsLongitude, -0.1276, 1e-6);
    EXPECT_DOUBLE_EQ(p.GpsAltitude, 12.5);
    // In Exif a reference of 1 means below sea level. The altitude itself stays positive, unlike
    // the longitude, whose sign carries the direction.
    EXPECT_EQ(p.GpsAltitudeRef, 1);
    EXPECT_EQ(p.GpsDateStamp, QStringLiteral("2021:03:04"));
    EXPECT_DOUBLE_EQ(p.GpsSecond, 7);
    EXPECT_EQ(p.GpsVersion, QStringLiteral("2.3.0.0"));
    EXPECT_EQ(p.XPTitle, QStringLiteral("Quad title"));
    EXPECT_EQ(p.XPKeywords, QStringLiteral("red;green"));
    EXPECT_EQ(p.XPAuthor, QStringLiteral("Author"));
    EXPECT_EQ(p.XPComment, QStringLiteral("Comment"));
    EXPECT_EQ(p.XPSubject, QStringLiteral("Subject"));
    EXPECT_EQ(p.Rating, 4);
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(p.SubjectArea, (QVector<int>{10, 20, 30, 40}));
    EXPECT_EQ(p.ExifVersion, QStringLiteral("0231"));
    EXPECT_EQ(p.FlashPixVersion, QStringLiteral("0100"));
    EXPECT_EQ(p.InteropVersion, QStringLiteral("0100"));
    EXPECT_EQ(p.DigitalZoomRatio, -1);
}

INSTANTIATE_TEST_SUITE_P(JpegAndHeic, ExifFields, testing::Values("quad_exif.jpg", "quad_exif.heic"));

TEST(ExifParams, FilesWithoutExifOrUnreadableGiveNoExif)
{
    TExifParams p = ReadExifParams(ImagingFixture("quad.png"));
    EXPECT_FALSE(p.HasExif);
    // The size is filled in even when there is no Exif.
    EXPECT_EQ(p.Width, 48);
    p = ReadExifParams(ImagingFixture("missing.jpg"));
    EXPECT_FALSE(p.HasExif);
    // A file that cannot be read leaves the width at 0.
    EXPECT_EQ(p.Width, 0);
    p = ReadExifParams(ImagingFixture("huge_header.png"));
    // The width comes from the header alone: loading this same fixture as a picture is refused for
    // its size.
    EXPECT_EQ(p.Width, 100000);
}

} // namespace
