#include "imaging/heifcodec.h"
#include "imaging/imagereader.h"
#include "imaging/vipscodec.h"

#include "imagingtestdata.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Fixture(const char* name)
{
    QFile file(ImagingFixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// libheif straight gives the libvips road's bitmaps byte for byte (so cached signatures stay valid), at
// full size and reduced, with transparency, 10-bit samples (handed to libvips) and a thumbnail allowed.
TEST(HeifCodec, DecodesAsTheLibvipsRoadDid)
{
    for (const char* name : {"quad.heic", "quad.avif", "quad_alpha.heic", "quad10.heic", "quad_thumb.heic"}) {
        const QByteArray data = Fixture(name);
        ASSERT_FALSE(data.isEmpty()) << name;
        const TImageFormat format = DetectImageFormat(data.left(256), QString::fromLatin1(name));
        for (const int requested : {0, 8, 16, 32}) {
            for (const bool thumbnail : {false, true}) {
                const TDecodeRequest request{data, QString(), format, requested, requested, thumbnail};
                TBitmap before;
                const TDecodeOutcome old = DecodeWithVips(request, before);
                ASSERT_TRUE(old.Ok) << name << ": " << old.Message.toStdString();
                TBitmap after;
                bool fromThumbnail = false;
                const TDecodeOutcome now = DecodeHeif(request, after, fromThumbnail);
                ASSERT_TRUE(now.Ok) << name << ": " << now.Message.toStdString();
                EXPECT_EQ(now.FullWidth, old.FullWidth) << name;
                EXPECT_EQ(now.FullHeight, old.FullHeight) << name;
                EXPECT_EQ(now.Orientation, old.Orientation) << name;
                EXPECT_TRUE(after == before)
                    << name << " at " << requested << (thumbnail ? " with thumbnail" : "");
            }
        }
    }
}

struct TThumbnailCase
{
    bool QuickLoad;
    int Requested;
    bool FromThumbnail;
};

// The 48 x 32 thumbnail of a 192 x 128 picture stands in only with QuickLoad and only while it covers
// the requested size; the full size is reported either way.
TEST(HeifCodec, TakesTheThumbnailOnlyWithQuickLoad)
{
    const TThumbnailCase cases[] = {
        {false, 32, false}, {true, 32, true}, {true, 64, false}, {true, 0, false}};
    for (const TThumbnailCase& c : cases) {
        TLoadOptions options;
        options.UseExifThumbnail = c.QuickLoad;
        options.RequestedWidth = options.RequestedHeight = c.Requested;
        TBitmap bitmap;
        const TLoadResult result = LoadImageFile(ImagingFixture("quad_thumb.heic"), options, bitmap);
        ASSERT_TRUE(result.Ok()) << result.Message.toStdString();
        EXPECT_EQ(result.FromThumbnail, c.FromThumbnail) << c.QuickLoad << " at " << c.Requested;
        EXPECT_EQ(result.FullWidth, 192);
        EXPECT_EQ(result.FullHeight, 128);
        EXPECT_TRUE(ShowsQuadrants(bitmap, 20)) << c.QuickLoad << " at " << c.Requested;
    }
}

} // namespace
