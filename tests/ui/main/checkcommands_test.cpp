/*
 * Drives TCheckCommands over five images in two groups and compares the CheckState of the images
 * afterwards. The commands take row numbers or filters, reach the images through TResultRows and
 * write their states. The fixture sets and reads the states in the images themselves, so the rows
 * need no rebuild between commands. State 0 is unchecked, 2 is checked by the user, and 1 is
 * another mark that commands may overwrite but that does not count as user-checked.
 */
#include "ui/main/checkcommands.h"

#include "engine/dfinder.h"
#include "store/settings.h"
#include "ui/main/resultrows.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Rows: /pics/a.jpg, /pics/b.png, /Pics/Sub/c.jpg (one group), /other/d.jpg, /pics/e.jpg (another).
class CheckCommandsTest : public ::testing::Test
{
protected:
    // Both groups are filled before Build, which makes the rows from them. Row numbers follow the
    // order of appending: 0 to 2 in the first group, 3 and 4 in the second.
    void SetUp() override
    {
        TDGroup* first = finder.NewGroup();
        TDGroup* second = finder.NewGroup();
        for (const QString& path : {u"/pics/a.jpg"_s, u"/pics/b.png"_s, u"/Pics/Sub/c.jpg"_s})
            first->Append(Add(path));
        for (const QString& path : {u"/other/d.jpg"_s, u"/pics/e.jpg"_s})
            second->Append(Add(path));
        rows.Build(finder, 0);
    }

    // The finder owns the image through a shared_ptr, so the returned pointer stays valid when the
    // Images vector grows.
    TDImage* Add(const QString& path)
    {
        finder.Images.push_back(std::make_shared<TDImage>(path, 16, 100, 1));
        return finder.Images.back().get();
    }

    // states needs a value for every row, as the index is not checked.
    void SetStates(const std::vector<int>& states)
    {
        for (int row = 0; row < rows.Count(); ++row)
            rows.Row(row).Image->CheckState = uint8_t(states[size_t(row)]);
    }

    std::vector<int> States() const
    {
        std::vector<int> states;
        for (int row = 0; row < rows.Count(); ++row)
            states.push_back(rows.Row(row).Image->CheckState);
        return states;
    }

    TDFinder finder;
    TResultRows rows;
};

} // namespace

TEST_F(CheckCommandsTest, CommandsSetUserStatesAndTellWhetherAnyChanged)
{
    // A command returns false when the states already were as asked, such as checking rows 0 and 1
    // when both are 2. State 1 gets no special treatment: checking turns it into 2, while
    // unchecking and inverting turn it into 0.
    const struct
    {
        const char* Name;
        std::vector<int> Before;
        std::function<bool(const TCheckCommands&)> Command;
        std::vector<int> After;
        bool Changed;
    } cases[] = {
        {"check selected", {0, 1, 0, 0, 0}, [](auto& c) { return c.CheckRows({0, 1}); }, {2, 2, 0, 0, 0}, true},
        {"check selected already checked", {2, 2, 0, 0, 0}, [](auto& c) { return c.CheckRows({0, 1}); },
         {2, 2, 0, 0, 0}, false},
        {"this folder only, any letter case", {0, 0, 0, 0, 1},
         [](auto& c) { return c.CheckFolderImages(u"/PICS/"_s, false); }, {2, 2, 0, 0, 2}, true},
        {"folder and subfolders", {0, 0, 0, 0, 0}, [](auto& c) { return c.CheckFolderImages(u"/pics/"_s, true); },
         {2, 2, 2, 0, 2}, true},
        {"uncheck selected", {1, 2, 2, 0, 1}, [](auto& c) { return c.UncheckRows({0, 1, 3}); }, {0, 0, 2, 0, 1},
         true},
        {"uncheck selected unchecked", {0, 2, 2, 0, 1}, [](auto& c) { return c.UncheckRows({0, 3}); },
         {0, 2, 2, 0, 1}, false},
        {"uncheck all", {1, 2, 0, 0, 0}, [](auto& c) { return c.UncheckAllRows(); }, {0, 0, 0, 0, 0}, true},
        {"invert selected", {1, 2, 0, 0, 1}, [](auto& c) { return c.InvertRows({0, 1, 2}); }, {0, 0, 2, 0, 1},
         true},
        {"check all", {1, 2, 0, 0, 1}, [](auto& c) { return c.CheckAllRows(); }, {2, 2, 2, 2, 2}, true},
        {"check all already checked", {2, 2, 2, 2, 2}, [](auto& c) { return c.CheckAllRows(); }, {2, 2, 2, 2, 2},
         false},
    };
    for (const auto& c : cases) {
        // Loaded anew for each case, so the cases do not build on one another.
        SetStates(c.Before);
        EXPECT_EQ(c.Command(TCheckCommands(rows)), c.Changed) << c.Name;
        EXPECT_EQ(States(), c.After) << c.Name;
    }
}

TEST_F(CheckCommandsTest, SelectionHasUserCheckedLooksOnlyAtTheSelection)
{
    SetStates({1, 0, 2, 0, 0});
    const TCheckCommands commands(rows);
    EXPECT_FALSE(commands.SelectionHasUserChecked({}));
    EXPECT_FALSE(commands.SelectionHasUserChecked({0, 1}));
    EXPECT_TRUE(commands.SelectionHasUserChecked({1, 2}));
}

TEST_F(CheckCommandsTest, CheckAllExceptExcludedSparesRuleAndFolderExemptions)
{
    QTemporaryDir config;
    // Set before TSettings is constructed, so that a lookup in the user's configuration folder
    // lands in the empty temporary one.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TSettings settings;
    settings.SetExcludeExt(u"*.png"_s);
    finder.Folders.emplace_back(u"/other/"_s, 1u << ffExcludedFromAutoCheck);
    // Rows 1 and 3 start at 2 to show that exempt images are cleared, not merely passed over:
    // b.png is exempt by the extension setting and d.jpg by the flag on its folder.
    SetStates({0, 2, 1, 2, 0});
    EXPECT_TRUE(TCheckCommands(rows).CheckAllExceptExcluded(settings, finder));
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 2, 0, 2}));
}

TEST_F(CheckCommandsTest, QuickCheckActsOnMatchingRowsOnly)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TSettings settings;
    settings.SetQuickCheckExt(u"*.jpg"_s);
    settings.QuickCheckFolders = {u"/pics/"_s};
    const TCheckCommands commands(rows);
    // The pattern and the folder must both match: b.png in row 1 fails the pattern, and d.jpg in
    // row 3 fails the folder. c.jpg in row 2 is out too, as it lies in /Pics/Sub/.
    EXPECT_EQ(commands.QuickCheckRows(settings), (std::vector<int>{0, 4}));
    // Rows 1 and 2 hold 1 to show that both setting and clearing leave rows outside the match as
    // they are.
    SetStates({0, 1, 1, 0, 1});
    EXPECT_TRUE(commands.SetQuickCheckStates(settings, 2));
    EXPECT_EQ(States(), (std::vector<int>{2, 1, 1, 0, 2}));
    EXPECT_FALSE(commands.SetQuickCheckStates(settings, 2));
    EXPECT_TRUE(commands.SetQuickCheckStates(settings, 0));
    EXPECT_EQ(States(), (std::vector<int>{0, 1, 1, 0, 0}));
}

TEST_F(CheckCommandsTest, CheckAllExceptFirstInGroupLeavesEachGroupsFirstImage)
{
    SetStates({2, 1, 0, 2, 0});
    // Works on the finder's groups and needs no rows. The first image of a group is cleared even
    // if the user had checked it, as rows 0 and 3 go from 2 to 0.
    TCheckCommands::CheckAllExceptFirstInGroup(finder);
    EXPECT_EQ(States(), (std::vector<int>{0, 2, 2, 0, 2}));
}
