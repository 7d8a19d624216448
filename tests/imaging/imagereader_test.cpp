/*
 * Decodes one fixture per format variant and checks the reported format, the size and the picture
 * itself. Each TFormatCase names a file with its expected results, and its TLooks value picks the
 * comparison, since not every format can hold the same colours exactly. The table runs through one
 * parameterised test that loads from disk; a separate test loads a few of the files from memory.
 */
#include "imaging/imagereader.h"

#include "imagingtestdata.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

enum class TLooks {
    Quadrants, // the four colours of the fixture
    Grey,      // equal channels, bottom right white
    Mono,      // only black and white
    Halves,    // red left half, blue right half (the metafiles)
    Dominant,  // each quadrant's strongest channel is the right one (developed raw)
};

struct TFormatCase
{
    const char* File;
    TImageFormat Format;
    // Expected of the decoded bitmap and of the full size in the result alike, as no smaller size
    // is requested.
    int Width;
    int Height;
    TLooks Looks;
    // Allowed colour difference, 0 where exact values are expected. The Mono and Dominant checks
    // do not use it.
    int Tolerance;
};

// GoogleTest finds this function by its name and argument type, and then shows the file name in
// messages instead of the raw bytes of the struct.
void PrintTo(const TFormatCase& c, std::ostream* os)
{
    *os << c.File;
}

// Looks at single channel bytes, not at whole pixels, and is true for an empty bitmap; the caller
// therefore checks the size and a white pixel too.
bool IsMono(const TBitmap& bitmap)
{
    for (size_t i = 0; i < bitmap.ByteCount(); ++i)
        if (bitmap.Data()[i] != 0 && bitmap.Data()[i] != 255)
            return false;
    return true;
}

// Steps through the data three bytes at a time, which relies on rows that follow each other
// without padding.
bool IsGrey(const TBitmap& bitmap)
{
    for (size_t i = 0; i < bitmap.ByteCount(); i += 3)
        if (bitmap.Data()[i] != bitmap.Data()[i + 1] || bitmap.Data()[i] != bitmap.Data()[i + 2])
            return false;
    return true;
}

// The fractions have to be at least 0 and below 1, as 1.0 would address the column or row after
// the last.
int StrongestChannel(const TBitmap& bitmap, double fx, double fy)
{
    const uint8_t* p = bitmap.Pixel(static_cast<int>(fx * bitmap.Width()), static_cast<int>(fy * bitmap.Height()));
    // On a tie the earlier channel wins, in the order red, green, blue: 90, 90, 10 gives 0.
    return p[0] >= p[1] && p[0] >= p[2] ? 0 : p[1] >= p[2] ? 1 : 2;
}

class FormatDecodes : public testing::TestWithParam<TFormatCase>
{
};

TEST_P(FormatDecodes, ToTheFixturePicture)
{
    const TFormatCase& c = GetParam();
    TBitmap bitmap;
    const TLoadResult result = LoadImageFile(ImagingFixture(c.File), TLoadOptions{}, bitmap);
    // A failed load leaves no picture to sample, so the pixel checks must not be reached.
    ASSERT_TRUE(result.Ok()) << result.Message.toStdString();
    EXPECT_EQ(result.Format, c.Format);
    EXPECT_EQ(result.FullWidth, c.Width);
    EXPECT_EQ(result.FullHeight, c.Height);
    EXPECT_EQ(bitmap.Width(), c.Width);
    EXPECT_EQ(bitmap.Height(), c.Height);
    switch (c.Looks) {
    case TLooks::Quadrants:
        EXPECT_TRUE(ShowsQuadrants(bitmap, c.Tolerance));
        break;
    case TLooks::Grey:
        EXPECT_TRUE(IsGrey(bitmap));
        EXPECT_TRUE(PixelNear(bitmap, 0.75, 0.75, 255, 255, 255, c.Tolerance));
        // This quadrant is blue, which weighs little in grey: 0.0722 * 255 is about 18. The
        // tolerance of 20 also admits the other common weight, 0.114 * 255 = 29.
        EXPECT_TRUE(PixelNear(bitmap, 0.25, 0.75, 18, 18, 18, 20));
        break;
    case TLooks::Mono:
        EXPECT_TRUE(IsMono(bitmap));
        // A white pixel is needed as well, since an all-black picture would also pass IsMono.
        EXPECT_TRUE(PixelNear(bitmap, 0.75, 0.75, 255, 255, 255, 0));
        break;
    case TLooks::Halves:
        // Sampled at half height, because these pictures differ only from left to right.
        EXPECT_TRUE(PixelNear(bitmap, 0.25, 0.5, 255, 0, 0, c.Tolerance));
        EXPECT_TRUE(PixelNear(bitmap, 0.75, 0.5, 0, 0, 255, c.Tolerance));
        break;
    case TLooks::Dominant:
        // Only the order of the channels is compared, as developing raw data or converting from
        // CMYK shifts the values. The white quadrant has no strongest channel and is left out.
        EXPECT_EQ(StrongestChannel(bitmap, 0.25, 0.25), 0);
        EXPECT_EQ(StrongestChannel(bitmap, 0.75, 0.25), 1);
        EXPECT_EQ(StrongestChannel(bitmap, 0.25, 0.75), 2);
        break;
    }
}

// Most pictures measure 48 x 32; the icons and cursors are 32 x 32, and the metafiles come out a
// little smaller, at 36 x 24 and 47 x 31. A new format variant needs only a row here.
const TFormatCase FormatCases[] = {
    {"quad.jpg", TImageFormat::Jpeg, 48, 32, TLooks::Quadrants, 12},
    {"quad_progressive.jpg", TImageFormat::Jpeg, 48, 32, TLooks::Quadrants, 12},
    {"quad_cmyk.jpg", TImageFormat::Jpeg, 48, 32, TLooks::Dominant, 0},
    {"quad.gif", TImageFormat::Gif, 48, 32, TLooks::Quadrants, 0},
    {"quad.png", TImageFormat::Png, 48, 32, TLooks::Quadrants, 0},
    {"quad16.png", TImageFormat::Png, 48, 32, TLooks::Quadrants, 0},
    {"quad_grey.png", TImageFormat::Png, 48, 32, TLooks::Grey, 0},
    {"quad_palette.png", TImageFormat::Png, 48, 32, TLooks::Quadrants, 0},
    {"quad.tif", TImageFormat::Tiff, 48, 32, TLooks::Quadrants, 0},
    {"quad_g3.tif", TImageFormat::Tiff, 48, 32, TLooks::Mono, 0},
    {"quad.fax", TImageFormat::Tiff, 48, 32, TLooks::Mono, 0},
    {"quad.jp2", TImageFormat::Jpeg2000, 48, 32, TLooks::Quadrants, 0},
    {"quad.j2k", TImageFormat::Jpeg2000, 48, 32, TLooks::Quadrants, 0},
    {"quad.tga", TImageFormat::Targa, 48, 32, TLooks::Quadrants, 0},
    {"quad.pcx", TImageFormat::Pcx, 48, 32, TLooks::Quadrants, 0},
    {"quad.bmp", TImageFormat::Bmp, 48, 32, TLooks::Quadrants, 0},
    {"quad.dib", TImageFormat::Bmp, 48, 32, TLooks::Quadrants, 0},
    {"quad.rle", TImageFormat::Bmp, 48, 32, TLooks::Quadrants, 0},
    {"quad565.bmp", TImageFormat::Bmp, 48, 32, TLooks::Quadrants, 0},
    {"quad.wmf", TImageFormat::Wmf, 36, 24, TLooks::Halves, 10},
    {"quad.emf", TImageFormat::Emf, 47, 31, TLooks::Halves, 10},
    {"quad.ico", TImageFormat::Ico, 32, 32, TLooks::Quadrants, 0},
    {"quad.cur", TImageFormat::Cur, 32, 32, TLooks::Quadrants, 0},
    {"quad.wbmp", TImageFormat::Wbmp, 48, 32, TLooks::Mono, 0},
    {"quad.ppm", TImageFormat::Pnm, 48, 32, TLooks::Quadrants, 0},
    {"quad.pgm", TImageFormat::Pnm, 48, 32, TLooks::Grey, 0},
    {"quad.pbm", TImageFormat::Pnm, 48, 32, TLooks::Mono, 0},
    {"quad.psd", TImageFormat::Psd, 48, 32, TLooks::Quadrants, 0},
    {"quad.dng", TImageFormat::Raw, 48, 32, TLooks::Dominant, 0},
    {"quad.dcm", TImageFormat::Dicom, 48, 32, TLooks::Quadrants, 0},
    {"quad.jxr", TImageFormat::JpegXr, 48, 32, TLooks::Quadrants, 0},
    {"quad.webp", TImageFormat::WebP, 48, 32, TLooks::Quadrants, 0},
    {"quad_lossy.webp", TImageFormat::WebP, 48, 32, TLooks::Quadrants, 20},
    {"quad.heic", TImageFormat::Heic, 48, 32, TLooks::Quadrants, 20},
    {"quad.avif", TImageFormat::Avif, 48, 32, TLooks::Quadrants, 20},
};

TEST(LoadImageData, DecodesFromMemoryEvenWhereImageMagickMustBeToldTheFormat)
{
    // The name is passed along with the bytes because its extension can tell the format where the
    // content does not.
    for (const char* name : {"quad.tga", "quad.cur", "quad.wbmp", "quad.wmf", "quad.png"}) {
        QFile file(ImagingFixture(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        TBitmap bitmap;
        const TLoadResult result = LoadImageData(file.readAll(), QString::fromLatin1(name), TLoadOptions{}, bitmap);
        EXPECT_TRUE(result.Ok()) << name << ": " << result.Message.toStdString();
    }
}

// Makes one test of each row in FormatCases, so a format that fails does not keep the others from
// running.
INSTANTIATE_TEST_SUITE_P(EveryGroup, FormatDecodes, testing::ValuesIn(FormatCases));

} // namespace
