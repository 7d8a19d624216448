#include "imaging/boxshrink.h"
#include "imaging/decodestep.h"
#include "imaging/vipscodec.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <random>

namespace {

// Our box shrink gives libvips' bitmaps byte for byte (flatten over white, then shrink), so a format
// that moved off the libvips road keeps its signatures: noise with random transparency, sizes that leave
// part blocks at the edges, and every factor from 1 up.
TEST(BoxShrink, MatchesLibvipsShrinkExactly)
{
    std::mt19937 random(7);
    for (const bool alpha : {false, true}) {
        for (const auto& [width, height] : {std::pair{37, 23}, std::pair{64, 64}, std::pair{101, 9}}) {
            QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    image.setPixel(x, y,
                                   qRgba(int(random() % 256), int(random() % 256), int(random() % 256),
                                         alpha ? int(random() % 256) : 255));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            ASSERT_TRUE(image.save(&buffer, "PNG"));
            for (const int requested : {0, 4, 8, 9, 20}) {
                const TDecodeRequest request{png, QString(), TImageFormat::Png, requested, requested};
                TBitmap expected;
                ASSERT_TRUE(DecodeWithVips(request, expected).Ok);
                TBitmap shrunk;
                ShrinkPixels(image.constBits(), width, height, image.bytesPerLine(),
                             TPixelLayout::QtArgb32(alpha),
                             ReductionFactor(width, height, requested, requested), shrunk);
                ASSERT_EQ(shrunk.Width(), expected.Width());
                ASSERT_EQ(shrunk.Height(), expected.Height());
                EXPECT_TRUE(shrunk == expected)
                    << width << " x " << height << (alpha ? " with alpha" : "") << " towards " << requested;
            }
        }
    }
}

} // namespace
