#include "imaging/imagereader.h"
#include "imaging/pngcodec.h"
#include "imaging/vipscodec.h"

#include "imagingtestdata.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray Fixture(const char* name)
{
    QFile file(ImagingFixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The reader's answer for the data is libvips' own, byte for byte, whichever road took it.
void ExpectAsLibvips(const QByteArray& data, const std::string& name, int requested)
{
    const TDecodeRequest request{data, QString(), TImageFormat::Png, requested, requested};
    TBitmap before;
    const TDecodeOutcome old = DecodeWithVips(request, before);
    TBitmap after;
    const TLoadResult result = LoadImageData(data, QStringLiteral("a.png"), TLoadOptions{requested, requested}, after);
    ASSERT_EQ(result.Ok(), old.Ok) << name << " at " << requested << ": " << result.Message.toStdString();
    EXPECT_EQ(result.FullWidth, old.FullWidth) << name;
    EXPECT_EQ(result.FullHeight, old.FullHeight) << name;
    EXPECT_EQ(result.Orientation, old.Orientation) << name;
    EXPECT_TRUE(after == before) << name << " at " << requested;
}

// Palettes, transparency chunks, grey of one to sixteen bits, 16-bit colour, an alpha of every value
// over every channel value, interlacing: the road without libvips gives what libvips gave. An EXIF
// chunk and pictures to reduce stay with libvips.
TEST(PngCodec, DecodesEveryKindAsLibvipsDid)
{
    const struct
    {
        const char* Name;
        bool TakenAtFullSize;
    } cases[] = {
        {"kinds_rgba.png", true},       {"kinds_grey_alpha.png", true}, {"kinds_grey1.png", true},
        {"kinds_grey2.png", true},      {"kinds_grey4.png", true},      {"kinds_grey8.png", true},
        {"kinds_palette.png", true},    {"kinds_palette2.png", true},   {"kinds_grey_trns.png", true},
        {"kinds_rgb_trns.png", true},   {"kinds_interlaced.png", true}, {"quad.png", true},
        {"quad_alpha.png", true},       {"quad_grey.png", true},        {"quad_palette.png", true},
        {"quad16.png", true},          {"kinds_rgba16.png", true},
        {"kinds_grey_alpha16.png", true}, {"kinds_rgb16_trns.png", true}, {"kinds_exif.png", false},
    };
    for (const auto& c : cases) {
        const QByteArray data = Fixture(c.Name);
        ASSERT_FALSE(data.isEmpty()) << c.Name;
        TDecodeOutcome outcome;
        TBitmap bitmap;
        EXPECT_EQ(DecodePngDirect(TDecodeRequest{data, QString(), TImageFormat::Png}, outcome, bitmap),
                  c.TakenAtFullSize)
            << c.Name;
        for (const int requested : {0, 16})
            ExpectAsLibvips(data, c.Name, requested);
    }
}

// Damage makes the road give the file to libvips, so a broken file fails or shows as it did.
TEST(PngCodec, LeavesDamagedFilesToLibvips)
{
    const QByteArray whole = Fixture("kinds_rgba.png");
    const struct
    {
        const char* Name;
        std::function<QByteArray()> Damage;
    } cases[] = {
        {"cut in the pixels", [&] { return whole.left(whole.size() / 2); }},
        {"no end chunk", [&] { return whole.left(whole.size() - 12); }},
        {"a wrong checksum", [&] { QByteArray d = whole; d[d.size() - 20] = char(d[d.size() - 20] ^ 1); return d; }},
        {"a header only", [&] { return whole.left(33); }},
    };
    for (const auto& c : cases) {
        const QByteArray data = c.Damage();
        TDecodeOutcome outcome;
        TBitmap bitmap;
        EXPECT_FALSE(DecodePngDirect(TDecodeRequest{data, QString(), TImageFormat::Png}, outcome, bitmap)) << c.Name;
        EXPECT_TRUE(bitmap.IsEmpty()) << c.Name;
        ExpectAsLibvips(data, c.Name, 0);
    }
}

} // namespace
