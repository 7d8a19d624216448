/*
 * Checks the named lists of keep criteria: the ones that ship, how edits and the current choice
 * survive Save and Load, and how a text is resolved to a list. Each test gets its own
 * configuration directory, and a fresh TKeepPresets reads back what an earlier one saved, so the
 * comparison covers the store and not just memory.
 */
#include "base/registry.h"
#include "store/keeppresets.h"
#include "store/settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class KeepPresetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // Has to be set before a test touches the registry, so that the store is created under the
        // temporary directory and not in the user's own configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)));
    }

    QTemporaryDir home;
};

} // namespace

TEST_F(KeepPresetsTest, ThreePresetsShipAndOriginalsFirstIsTheDefault)
{
    TKeepPresets presets;
    presets.Load();
    EXPECT_EQ(presets.Names(), (QStringList{u"Originals first"_s, u"Smallest files"_s, u"Largest pictures"_s}));
    EXPECT_EQ(presets.Current(), u"Originals first"_s);
    EXPECT_EQ(presets.CurrentList(), TKeepBestList());
    EXPECT_EQ(presets.List(u"Smallest files"_s).Steps.front(),
              (TKeepBestList::TStep{TKeepCriterion::FileSize, true, true}));
    EXPECT_EQ(presets.List(u"Largest pictures"_s).Steps.front(),
              (TKeepBestList::TStep{TKeepCriterion::Pixels, false, true}));
}

TEST_F(KeepPresetsTest, PresetsRoundTripBesideTheSettingsKey)
{
    const TSettings settings;
    settings.Save();
    // Taken before presets are saved, to prove later that saving them adds nothing to the settings
    // key.
    const QStringList settingsValues = TRegistry().ValueNames(TSettings::SettingsKey());

    TKeepBestList mine;
    QString error;
    ASSERT_TRUE(mine.ParseSteps(u"folder,size:asc"_s, error));
    mine.FoldersToEmpty = {u"/home/ann/Downloads/"_s};
    mine.Margin = 5;
    TKeepBestList smaller = TKeepPresets::Shipped().at(u"Smallest files"_s);
    // Moving one step makes this differ from the shipped preset, which is what causes it to be
    // stored at all.
    smaller.MoveDown(0);
    {
        TKeepPresets presets;
        presets.Load();
        presets.Put(u"Downloads last"_s, mine);
        presets.Put(u"Smallest files"_s, smaller);
        presets.SetCurrent(u"Downloads last"_s);
        presets.Save();
    }
    TKeepPresets loaded;
    loaded.Load();
    EXPECT_EQ(loaded.Names().last(), u"Downloads last"_s);
    EXPECT_EQ(loaded.Current(), u"Downloads last"_s);
    EXPECT_EQ(loaded.CurrentList(), mine);
    EXPECT_EQ(loaded.List(u"Smallest files"_s), smaller);
    // A shipped preset left as it ships is not stored; the settings key holds what it held.
    const QStringList stored = TRegistry().ValueNames(TKeepPresets::Key());
    EXPECT_EQ(stored, (QStringList{u"Current"_s, u"Preset:Downloads last"_s, u"Preset:Smallest files"_s}));
    EXPECT_EQ(TRegistry().ValueNames(TSettings::SettingsKey()), settingsValues);

    loaded.Remove(u"Downloads last"_s);
    // Removing a shipped preset takes away the edit, not the preset: its shipped form is back
    // after the next load, while the user's own preset is gone.
    loaded.Remove(u"Smallest files"_s);
    EXPECT_EQ(loaded.Current(), u"Originals first"_s);
    loaded.Save();
    TKeepPresets again;
    again.Load();
    EXPECT_FALSE(again.Has(u"Downloads last"_s));
    EXPECT_EQ(again.List(u"Smallest files"_s), TKeepPresets::Shipped().at(u"Smallest files"_s));
    EXPECT_EQ(TRegistry().ValueNames(TKeepPresets::Key()), QStringList{u"Current"_s});
}

TEST_F(KeepPresetsTest, ResolveTakesAPresetNameOrACriteriaList)
{
    TKeepPresets presets;
    TKeepBestList list;
    QString error;
    ASSERT_TRUE(presets.Resolve(u"largest PICTURES"_s, list, error));
    EXPECT_EQ(list, presets.List(u"Largest pictures"_s));
    ASSERT_TRUE(presets.Resolve(u"date-taken:desc,size"_s, list, error));
    EXPECT_EQ(list.Steps.front(), (TKeepBestList::TStep{TKeepCriterion::DateTaken, false, true}));
    // "Biggest" names no preset, so it is parsed as a criteria list, and the error quotes it in
    // lower case.
    EXPECT_FALSE(presets.Resolve(u"Biggest"_s, list, error));
    EXPECT_TRUE(error.contains(u"unknown keep criterion: biggest"_s)) << error.toStdString();
}
