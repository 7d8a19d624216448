/*
 * Checks how the load options change what LoadImageFile delivers, using small fixtures that show a
 * 48 x 32 picture of four coloured quadrants. The tests set the bitmap that arrives against the
 * TLoadResult beside it: the full size reported stays that of the main picture even when the
 * bitmap is a reduced decode, an EXIF thumbnail or a raw preview. Because the quadrants differ in
 * colour, a wrong turn or a flipped row order shows up as a wrong colour. The raw tests also query
 * IdentifyRawFile, which takes no bitmap.
 */
#include "imaging/imagereader.h"

#include "imagingtestdata.h"

#include <gtest/gtest.h>

namespace {

TLoadResult Load(const char* file, const TLoadOptions& options, TBitmap& bitmap)
{
    return LoadImageFile(ImagingFixture(file), options, bitmap);
}

// Orientation 6 means the stored 32 x 48 pixels need a quarter turn clockwise to become the 48 x
// 32 picture. The first load shows that the tag is reported even when it is not applied.
TEST(LoadOptions, ExifOrientationTurnsThePictureUprightOnlyWhenAsked)
{
    TBitmap bitmap;
    TLoadResult result = Load("quad_orient6.jpg", TLoadOptions{}, bitmap);
    ASSERT_TRUE(result.Ok()) << result.Message.toStdString();
    EXPECT_EQ(result.Orientation, 6);
    EXPECT_EQ(bitmap.Width(), 32);
    EXPECT_EQ(bitmap.Height(), 48);
    EXPECT_EQ(result.FullWidth, 32);

    // With AutoOrient the full size is swapped along with the pixels, 32 x 48 becoming 48 x 32, so
    // callers never see a size that disagrees with the way the bitmap lies.
    TLoadOptions upright;
    upright.AutoOrient = true;
    result = Load("quad_orient6.jpg", upright, bitmap);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.FullWidth, 48);
    EXPECT_EQ(result.FullHeight, 32);
    EXPECT_TRUE(ShowsQuadrants(bitmap, 12));
}

// A Targa file's row order is its layout, not an orientation to apply: the picture comes out upright
// from either origin, whether or not the caller asks for EXIF orientation.
TEST(LoadOptions, TargaIsUprightFromEitherOrigin)
{
    for (const char* name : {"quad.tga", "quad_rle.tga", "quad_topleft.tga"}) {
        for (const bool autoOrient : {false, true}) {
            TLoadOptions options;
            options.AutoOrient = autoOrient;
            // Asks for a reduced picture, so the row order has to hold on the shrinking path too.
            // The zero tolerance below still works because the sampled points lie well inside
            // their quadrants.
            options.RequestedWidth = options.RequestedHeight = 16;
            TBitmap bitmap;
            const TLoadResult result = Load(name, options, bitmap);
            ASSERT_TRUE(result.Ok()) << name << ": " << result.Message.toStdString();
            EXPECT_EQ(result.Orientation, 1) << name;
            EXPECT_TRUE(ShowsQuadrants(bitmap, 0)) << name << (autoOrient ? " auto-oriented" : "");
        }
    }
}

// A quick load may return a much smaller bitmap, so the result has to say that it came from the
// thumbnail and still give the size of the main picture, turned like the bitmap.
TEST(LoadOptions, QuickLoadTakesTheExifThumbnailAndReportsTheMainPicturesSize)
{
    TLoadOptions options;
    options.UseExifThumbnail = true;
    options.AutoOrient = true;
    TBitmap bitmap;
    TLoadResult result = Load("quad_orient6.jpg", options, bitmap);
    ASSERT_TRUE(result.Ok());
    EXPECT_TRUE(result.FromThumbnail);
    EXPECT_EQ(bitmap.Width(), 24); // the 16 x 24 thumbnail, turned with the picture
    EXPECT_EQ(bitmap.Height(), 16);
    // The main picture has no such dark yellow, so this colour proves that the pixels came from
    // the thumbnail and not from a reduced decode.
    EXPECT_TRUE(PixelNear(bitmap, 0.5, 0.5, 128, 128, 0, 12));
    EXPECT_EQ(result.FullWidth, 48);
    EXPECT_EQ(result.FullHeight, 32);

    result = Load("quad.jpg", options, bitmap); // no thumbnail: the picture itself
    ASSERT_TRUE(result.Ok());
    EXPECT_FALSE(result.FromThumbnail);
    EXPECT_TRUE(ShowsQuadrants(bitmap, 12));
}

// One reduced decode: the size asked for, the size expected back, and the largest error allowed
// per colour channel, 0 where the decode has to be exact.
struct TReducedCase
{
    const char* File;
    int RequestedWidth;
    int RequestedHeight;
    int Width;
    int Height;
    int Tolerance;
};

class ReducedDecode : public testing::TestWithParam<TReducedCase>
{
};

// The request is a size to cover, not to hit: the bitmap may come out larger than asked, while the
// full size stays 48 x 32 whatever the reduction.
TEST_P(ReducedDecode, CoversTheRequestedSizeAndKeepsTheFullSize)
{
    const TReducedCase& c = GetParam();
    TLoadOptions options;
    options.RequestedWidth = c.RequestedWidth;
    options.RequestedHeight = c.RequestedHeight;
    TBitmap bitmap;
    const TLoadResult result = Load(c.File, options, bitmap);
    ASSERT_TRUE(result.Ok()) << result.Message.toStdString();
    EXPECT_EQ(bitmap.Width(), c.Width);
    EXPECT_EQ(bitmap.Height(), c.Height);
    EXPECT_EQ(result.FullWidth, 48);
    EXPECT_EQ(result.FullHeight, 32);
    EXPECT_TRUE(ShowsQuadrants(bitmap, c.Tolerance));
}

// JPEG shrinks only by fixed steps here. For 6 x 4, 1/8 of 48 x 32 fits exactly; for 7 x 4 that
// would be one column short, so the next step, 1/4, gives 12 x 8. The cases are named by index
// because gtest does not accept the dot of a file name in a test name.
INSTANTIATE_TEST_SUITE_P(Formats, ReducedDecode,
                         testing::Values(TReducedCase{"quad.jpg", 6, 4, 6, 4, 12},     // DCT scaling 1/8
                                         TReducedCase{"quad.jpg", 7, 4, 12, 8, 12},    // 1/4 still covers 7
                                         TReducedCase{"quad.webp", 24, 16, 24, 16, 8}, // WebP scaling
                                         TReducedCase{"quad.png", 12, 8, 12, 8, 0},    // shrunk while decoding
                                         TReducedCase{"quad.jp2", 12, 8, 12, 8, 8},    // resolution level
                                         TReducedCase{"quad.png", 64, 64, 48, 32, 0}), // never enlarged
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(LoadOptions, FirstPictureOfAMultiPageFile)
{
    TBitmap bitmap;
    ASSERT_TRUE(Load("quad_pages.tif", TLoadOptions{}, bitmap).Ok());
    EXPECT_TRUE(ShowsQuadrants(bitmap, 0));
}

TEST(RawRoads, IdentifyReportsSizeAndEmbeddedImages)
{
    TRawInfo info = IdentifyRawFile(ImagingFixture("quad_preview.dng"));
    ASSERT_TRUE(info.Ok()) << info.Message.toStdString();
    EXPECT_EQ(info.Width, 48);
    EXPECT_EQ(info.Height, 32);
    EXPECT_EQ(info.EmbeddedImageCount, 1);

    info = IdentifyRawFile(ImagingFixture("quad.dng"));
    ASSERT_TRUE(info.Ok());
    EXPECT_EQ(info.EmbeddedImageCount, 0);

    // A readable file that is not raw is Corrupt, while one that cannot be opened is AccessDenied,
    // so callers can tell the two apart.
    EXPECT_EQ(IdentifyRawFile(ImagingFixture("quad.png")).Status, TLoadStatus::Corrupt);
    EXPECT_EQ(IdentifyRawFile(ImagingFixture("missing.dng")).Status, TLoadStatus::AccessDenied);
}

TEST(RawRoads, EmbeddedPreviewIsTheSmallPictureWithTheRawSize)
{
    TLoadOptions options;
    options.RawRoad = TRawRoad::EmbeddedPreview;
    TBitmap bitmap;
    TLoadResult result = Load("quad_preview.dng", options, bitmap);
    ASSERT_TRUE(result.Ok()) << result.Message.toStdString();
    EXPECT_EQ(bitmap.Width(), 24);
    EXPECT_EQ(bitmap.Height(), 16);
    EXPECT_TRUE(ShowsQuadrants(bitmap, 0));
    EXPECT_EQ(result.FullWidth, 48);

    // Without an embedded image this road fails instead of falling back to a full decode. The
    // bitmap still holds the preview from the load above, so the check also shows that a failed
    // load empties it.
    result = Load("quad.dng", options, bitmap);
    EXPECT_EQ(result.Status, TLoadStatus::Corrupt);
    EXPECT_TRUE(bitmap.IsEmpty());
}

// The same file as in the preview test, but with default options: 48 x 32 instead of 24 x 16 shows
// that the embedded image was not used.
TEST(RawRoads, FullDecodeDevelopsTheRawData)
{
    TBitmap bitmap;
    const TLoadResult result = Load("quad_preview.dng", TLoadOptions{}, bitmap);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(bitmap.Width(), 48);
    EXPECT_EQ(bitmap.Height(), 32);
}

} // namespace
