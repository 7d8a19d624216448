#include "store/windowplacement.h"
#include "store/splitterplacement.h"

#include "base/registry.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WindowPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }

    // The stored text of one value of the program key's subkey, as the store file holds it.
    QString StoredText(const QString& subKey, const QString& valueName) const
    {
        QFile file(config.path() + u"/Quarnel/Pelorix.json"_s);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject keys = QJsonDocument::fromJson(file.readAll()).object();
        return keys.value(u"Software/Quarnel/Pelorix/"_s + subKey).toObject().value(valueName).toString();
    }

    QTemporaryDir config;
};

} // namespace

TEST_F(WindowPlacementTest, SavesFourLittleEndianIntegers)
{
    TWindowPlacement{10, 20, 810, 620, false}.Save(u"BrowseForm"_s, u"BrowseForFoldersForm"_s);
    EXPECT_EQ(StoredText(u"BrowseForm"_s, u"BrowseForFoldersForm"_s),
              u"hex:0a000000140000002a0300006c020000"_s);

    const auto loaded = TWindowPlacement::Load(u"BrowseForm"_s, u"BrowseForFoldersForm"_s);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Left, 10);
    EXPECT_EQ(loaded->Top, 20);
    EXPECT_EQ(loaded->Right, 810);
    EXPECT_EQ(loaded->Bottom, 620);
    EXPECT_FALSE(loaded->Maximized);
}

TEST_F(WindowPlacementTest, MaximizedWindowStoresMinus999AsTop)
{
    TWindowPlacement{-8, 30, 1288, 808, true}.Save(u"MainForm"_s, u"MainForm"_s);
    EXPECT_EQ(StoredText(u"MainForm"_s, u"MainForm"_s), u"hex:f8ffffff19fcffff0805000028030000"_s);

    const auto loaded = TWindowPlacement::Load(u"MainForm"_s, u"MainForm"_s);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->Maximized);
    EXPECT_EQ(loaded->Top, TWindowPlacement::MaximizedTop);
    EXPECT_EQ(loaded->Left, -8);
}

TEST_F(WindowPlacementTest, MissingOrMalformedValueLoadsNothing)
{
    EXPECT_FALSE(TWindowPlacement::Load(u"BrowseForm"_s, u"BrowseForFoldersForm"_s).has_value());

    TRegistry registry;
    const QString key = u"/Software/Quarnel/Pelorix/BrowseForm"_s;
    registry.WriteBinary(key, u"Short"_s, QByteArray(15, '\0'));
    registry.WriteString(key, u"Text"_s, u"0a000000140000002a0300006c020000"_s);
    ASSERT_TRUE(registry.Save());
    EXPECT_FALSE(TWindowPlacement::Load(u"BrowseForm"_s, u"Short"_s).has_value());
    EXPECT_FALSE(TWindowPlacement::Load(u"BrowseForm"_s, u"Text"_s).has_value());
}

// The splitter's value sits beside the placement, which older versions read alone and byte for byte.
TEST_F(WindowPlacementTest, SplitterValueLeavesThePlacementAsItIs)
{
    TWindowPlacement{-8, 30, 1288, 808, true}.Save(u"MainForm"_s, u"MainForm"_s);
    TSplitterPlacement::Save(u"MainForm"_s, u"ResultsSplitter"_s, 345);
    EXPECT_EQ(StoredText(u"MainForm"_s, u"MainForm"_s), u"hex:f8ffffff19fcffff0805000028030000"_s);
    EXPECT_EQ(StoredText(u"MainForm"_s, u"ResultsSplitter"_s), u"dword:345"_s);
    EXPECT_EQ(TSplitterPlacement::Load(u"MainForm"_s, u"ResultsSplitter"_s), 345);
    ASSERT_TRUE(TWindowPlacement::Load(u"MainForm"_s, u"MainForm"_s).has_value());
}

TEST_F(WindowPlacementTest, MissingOrUnusableSplitterValueLoadsNothing)
{
    EXPECT_FALSE(TSplitterPlacement::Load(u"MainForm"_s, u"ResultsSplitter"_s).has_value());

    TRegistry registry;
    const QString key = u"/Software/Quarnel/Pelorix/MainForm"_s;
    registry.WriteInteger(key, u"Zero"_s, 0);
    registry.WriteInteger(key, u"Negative"_s, -40);
    registry.WriteString(key, u"Text"_s, u"300"_s);
    ASSERT_TRUE(registry.Save());
    for (const QString& name : {u"Zero"_s, u"Negative"_s, u"Text"_s})
        EXPECT_FALSE(TSplitterPlacement::Load(u"MainForm"_s, name).has_value()) << name.toStdString();
}

TEST(WindowPlacementRestore, AppliesOnlyEdgesThatKeepTheWindowReachable)
{
    const QRect desktop(0, 0, 1920, 1080);
    const QRect current(100, 100, 400, 300);
    struct TCase
    {
        TWindowPlacement placement;
        QRect expected;
    };
    const TCase cases[] = {
        {{50, 60, 850, 660, false}, QRect(50, 60, 800, 600)},
        // Left and top too far right and down: the window keeps its position but takes the size.
        {{1910, 1070, 2710, 1670, false}, QRect(100, 100, 800, 600)},
        {{1909, 1069, 2009, 1169, false}, QRect(1909, 1069, 100, 100)},
        // Right and bottom at or beyond the desktop's top-left edges: the size stays.
        {{-500, -400, 0, 0, false}, QRect(-500, -400, 400, 300)},
        // Maximized: the stored top is the marker, so top and height stay.
        {{50, 60, 850, 660, true}, QRect(50, 100, 800, 300)},
        // A damaged value with right before left keeps the size.
        {{500, 500, 100, 100, false}, QRect(500, 500, 400, 300)},
    };
    for (const TCase& c : cases) {
        const TWindowPlacement& p = c.placement;
        EXPECT_EQ(p.RestoredGeometry(current, desktop), c.expected)
            << p.Left << "," << p.Top << "," << p.Right << "," << p.Bottom << (p.Maximized ? " max" : "");
    }
}
