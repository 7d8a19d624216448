/*
 * Holds the decoding done by QtGui's readers to the results of DecodeWithVips, and pins down which
 * BMP variants QtDecodes turns away. The comparison decodes the same bytes twice, once directly
 * through libvips as the reference and once through LoadImageData, then compares sizes and pixels.
 * The last test feeds a forged header through LoadImageData and expects a clean failure with an
 * empty bitmap.
 */
#include "imaging/imagereader.h"
#include "imaging/qtcodec.h"
#include "imaging/vipscodec.h"

#include "imagingtestdata.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The formats moved from ImageMagick to QtGui's readers decode as before: the same size and, within a
// small tolerance, the same pixels, at full size and reduced, with transparency, grey, palette,
// 16-bit and text data. A 16-bit BMP keeps the ImageMagick road, which widens 5-bit channels exactly.
TEST(QtCodec, DecodesTheSimpleFormatsAsTheImageMagickRoadDid)
{
    const char* const files[] = {"quad.bmp", "quad.dib",       "quad_alpha.bmp", "quad_grey.bmp",
                                 "quad.ico", "quad_alpha.ico", "quad256.ico",    "quad.cur",
                                 "quad.ppm", "quad16.ppm",     "quad_ascii.ppm", "quad.pgm",
                                 "quad.pbm", "quad_ascii.pbm"};
    for (const char* name : files) {
        QFile file(ImagingFixture(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray data = file.readAll();
        const TImageFormat format = DetectImageFormat(data.left(256), QString::fromLatin1(name));
        // 0 asks for the full size, 16 for a reduced picture.
        for (const int requested : {0, 16}) {
            const TDecodeRequest request{data, QString(), format, requested, requested};
            // Makes sure the Qt road is open for this request; otherwise LoadImageData could take
            // the ImageMagick road and the test would compare that road with itself.
            ASSERT_TRUE(QtDecodes(request)) << name;
            TBitmap before;
            const TDecodeOutcome old = DecodeWithVips(request, before);
            ASSERT_TRUE(old.Ok) << name << ": " << old.Message.toStdString();
            TBitmap after;
            const TLoadResult result =
                LoadImageData(data, QString::fromLatin1(name),
                              TLoadOptions{request.RequestedWidth, request.RequestedHeight}, after);
            ASSERT_TRUE(result.Ok()) << name << ": " << result.Message.toStdString();
            EXPECT_EQ(result.FullWidth, old.FullWidth) << name;
            EXPECT_EQ(result.FullHeight, old.FullHeight) << name;
            // These have to be ASSERTs: the loop below runs over the byte count of one bitmap and
            // indexes both, so with different sizes it could read past the end of the smaller one.
            ASSERT_EQ(after.Width(), before.Width()) << name << " at " << requested;
            ASSERT_EQ(after.Height(), before.Height()) << name << " at " << requested;
            // The largest difference of a single byte over the whole bitmap; 130 against 128 still
            // passes, 131 does not.
            int worst = 0;
            for (size_t i = 0; i < after.ByteCount(); ++i)
                worst = std::max(worst, std::abs(int(after.Data()[i]) - int(before.Data()[i])));
            EXPECT_LE(worst, 2) << name << " at " << requested;
        }
    }
}

// Both requests name the format as Bmp, so the refusal has to come from the file's own bytes and
// not from its format.
TEST(QtCodec, LeavesRunLengthAnd16BitBmpToImageMagick)
{
    for (const char* name : {"quad.rle", "quad565.bmp"}) {
        QFile file(ImagingFixture(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        EXPECT_FALSE(QtDecodes(TDecodeRequest{data, QString(), TImageFormat::Bmp})) << name;
    }
}

TEST(QtCodec, RefusesDamagedAndOversizedFiles)
{
    QFile file(ImagingFixture("quad.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray huge = file.readAll();
    // A header claiming 100000 x 100000 pixels.
    huge[18] = huge[22] = char(0xA0);
    // BMP keeps the width at offset 18 and the height at 22, low byte first: A0 86 01 00 is
    // 0x186A0, or 100000. The fourth bytes, 21 and 25, are already 0 in the small fixture.
    huge[19] = huge[23] = char(0x86);
    huge[20] = huge[24] = char(0x01);
    TBitmap bitmap;
    EXPECT_EQ(LoadImageData(huge, QStringLiteral("huge.bmp"), TLoadOptions{}, bitmap).Status,
              TLoadStatus::Corrupt);
    EXPECT_TRUE(bitmap.IsEmpty());
}

} // namespace
