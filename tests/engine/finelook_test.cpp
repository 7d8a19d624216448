#include "engine/enginetestdata.h"
#include "engine/finelook.h"
#include "imaging/bitmap.h"
#include "imaging/workerdecode.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FineLookTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        const auto convert = [](const QStringList& arguments, const QString& target) {
            return QProcess::execute("/usr/bin/convert", arguments + QStringList{Path(target)});
        };
        ASSERT_EQ(convert(ScreenshotArguments("settings.conf"), "a.png"), 0);
        ASSERT_EQ(convert(ScreenshotArguments("passwd"), "b.png"), 0);
        ASSERT_EQ(convert({Path("a.png"), "-modulate", "115", "-quality", "92"}, "a_brighter.jpg"), 0);
        ASSERT_EQ(convert({Path("a.png"), "-resize", "50%", "-quality", "92"}, "a_half.jpg"), 0);
        ASSERT_EQ(convert({Path("a.png"), "-modulate", "85", "-rotate", "180", "-quality", "92"}, "a_darker180.jpg"), 0);
        ASSERT_EQ(convert({"-size", "800x600", "gradient:rgb(90,140,220)-rgb(230,235,245)"}, "sky.jpg"), 0);
    }
    static void TearDownTestSuite() { folder.reset(); }

    static QString Path(const QString& name) { return folder->filePath(name); }

    static TBitmap Decoded(const QString& name, int size)
    {
        TLoadOptions options;
        options.AutoOrient = true;
        options.RequestedWidth = options.RequestedHeight = size;
        TBitmap bitmap;
        EXPECT_TRUE(DecodeImageFile(Path(name), options, bitmap).Ok()) << qPrintable(name);
        return bitmap;
    }
    static TFineLook Look(const QString& name) { return TFineLook(Decoded(name, TFineLook::DecodeSize)); }

    static inline std::unique_ptr<QTemporaryDir> folder;
};

// The signature's small decode already tells a screenshot, whose contrast lies in its strokes, from a sky.
TEST_F(FineLookTest, OnlyPicturesWithFineDetailNeedASecondLook)
{
    EXPECT_TRUE(TFineLook::Needed(TFineLook::DetailShareOf(Decoded("a.png", 64))));
    EXPECT_TRUE(TFineLook::Needed(TFineLook::DetailShareOf(Decoded("a_half.jpg", 64))));
    EXPECT_FALSE(TFineLook::Needed(TFineLook::DetailShareOf(Decoded("sky.jpg", 64))));
}

// One file name changed in a listing is another picture; a brighter copy (its light greys clipped to white),
// a half-size copy and a darker copy turned upside down, once turned back, are the same one.
TEST_F(FineLookTest, AChangedWordDiffersWhereCopiesAgree)
{
    const TFineLook a = Look("a.png");
    EXPECT_FALSE(TFineLook::Agree(a, Look("b.png")));
    EXPECT_FALSE(TFineLook::Agree(Look("b.png"), Look("a_half.jpg")));
    EXPECT_TRUE(TFineLook::Agree(a, Look("a_brighter.jpg")));
    EXPECT_TRUE(TFineLook::Agree(a, Look("a_half.jpg")));
    EXPECT_TRUE(TFineLook::Agree(Look("a_brighter.jpg"), Look("a_half.jpg")));
    const TFineLook turned = Look("a_darker180.jpg");
    EXPECT_TRUE(TFineLook::Agree(a, turned.Moved(2)));
    EXPECT_FALSE(TFineLook::Agree(a, turned));
}

} // namespace
