/*
 * Tests the model of the folder table against the vector it edits. The fixture gives TFoldersModel
 * a vector of its own, so a test can change rows through the model and read paths and flag bits
 * straight from the vector. When a test changes the vector directly, it calls Reload so that the
 * model takes the change up. With a list of remembered folders attached, adding, reloading and the
 * check cell all have to agree with that list.
 */
#include "ui/main/foldersmodel.h"

#include <gtest/gtest.h>

namespace {

class FoldersModelTest : public ::testing::Test
{
protected:
    QStringList Paths() const
    {
        QStringList paths;
        for (const TScanFolder& folder : folders)
            paths << folder.Path;
        return paths;
    }

    // Must stay above model, which is constructed on this vector; members are initialised in the
    // order of their declaration.
    std::vector<TScanFolder> folders;
    TFoldersModel model{folders};
};

} // namespace

TEST_F(FoldersModelTest, AddsEachFolderOnceWithItsDelimiter)
{
    EXPECT_TRUE(model.AddFolder("/a"));
    // The first call stored "/a/", so the path with its delimiter is the same folder and is
    // refused.
    EXPECT_FALSE(model.AddFolder("/a/"));
    EXPECT_TRUE(model.AddFolder("/b/"));
    EXPECT_EQ(Paths(), QStringList({"/a/", "/b/"}));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1, TFoldersModel::colPath), Qt::DisplayRole).toString(), "/b/");
    EXPECT_EQ(folders[0].Flags, 0u);
}

TEST_F(FoldersModelTest, RemovingPicksTheRowToSelect)
{
    // The expected selection is the lowest removed row, or the last row left if that is smaller.
    // Removing 3 and 1 of four selects row 1; removing row 2 of three selects row 1; an emptied
    // list gives -1. The removed rows may come in either order.
    const struct
    {
        int count;
        std::vector<int> removed;
        int selected;
        QStringList left;
    } cases[] = {{1, {0}, -1, {}},
                 {3, {2}, 1, {"/0/", "/1/"}},
                 {4, {3, 1}, 1, {"/0/", "/2/"}},
                 {4, {0, 1}, 0, {"/2/", "/3/"}}};
    for (const auto& c : cases) {
        folders.clear();
        // The vector was emptied without the model's knowledge, so it has to be told before rows
        // are added again.
        model.Reload();
        for (int i = 0; i < c.count; ++i)
            model.AddFolder(QStringLiteral("/%1").arg(i));
        EXPECT_EQ(model.RemoveFolders(c.removed), c.selected);
        EXPECT_EQ(Paths(), c.left);
    }
}

TEST_F(FoldersModelTest, FlagsFollowTheCheckCellsAndTheHeader)
{
    model.AddFolder("/a");
    model.AddFolder("/b");
    EXPECT_TRUE(model.setData(model.index(0, TFoldersModel::colExcluded), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(folders[0].Flags, 1u);
    EXPECT_FALSE(model.setData(model.index(0, TFoldersModel::colPath), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model.flags(model.index(0, TFoldersModel::colPath)) & Qt::ItemIsUserCheckable);

    // With only some folders flagged, the first toggle sets the flag on all of them; once all have
    // it, the next toggle clears it.
    model.ToggleFlagOnAll(ffExcludedFromAutoCheck);
    EXPECT_EQ(folders[0].Flags, 1u);
    EXPECT_EQ(folders[1].Flags, 1u);
    model.ToggleFlagOnAll(ffExcludedFromAutoCheck);
    EXPECT_EQ(folders[0].Flags, 0u);
    EXPECT_EQ(folders[1].Flags, 0u);

    model.SetFlag({1}, ffSelfScanDisabled, true);
    // The flag names are bit numbers: ffSelfScanDisabled sets the bit worth 2, apart from the
    // excluded flag's 1.
    EXPECT_EQ(folders[1].Flags, 2u);
    EXPECT_EQ(model.data(model.index(1, TFoldersModel::colNoSelfScan), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(0, TFoldersModel::colNoSelfScan), Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(FoldersModelTest, HeaderHintsAndCaption)
{
    EXPECT_EQ(model.headerData(TFoldersModel::colPath, Qt::Horizontal, Qt::DisplayRole).toString(),
              " Folder (Drag&Drop Folders Here)");
    EXPECT_EQ(model.headerData(TFoldersModel::colPath, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "List of folders to be scanned.");
    EXPECT_TRUE(model.headerData(TFoldersModel::colExcluded, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .startsWith("Exclude from \"Auto-check\"\nItems in this folder will not be marked\n"));
}

// The settings' list remembers protected folders: a folder added at or below one, or reloaded from a project
// that did not protect it, comes back protected; the check cell adds and removes the folder itself.
TEST_F(FoldersModelTest, ProtectionIsRememberedInTheGivenList)
{
    QStringList remembered{"/ref/"};
    // The model writes to this list through the pointer, as the check cell steps below show.
    model.RememberProtectionIn(&remembered);
    model.AddFolder("/ref/old");
    model.AddFolder("/work");
    EXPECT_EQ(folders[0].Flags, 1u << ffProtected);
    EXPECT_EQ(model.data(model.index(0, TFoldersModel::colProtected), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(folders[1].Flags, 0u);

    EXPECT_TRUE(model.setData(model.index(1, TFoldersModel::colProtected), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(remembered, QStringList({"/ref/", "/work/"}));
    // Plays a project that did not protect the folder; the remembered "/work/" must bring the flag
    // back on Reload.
    folders[1].Flags = 0;
    model.Reload();
    EXPECT_EQ(folders[1].Flags, 1u << ffProtected);
    // Unchecking has to take the folder off the list as well as clear the flag, or the next Reload
    // would protect it again.
    EXPECT_TRUE(model.setData(model.index(1, TFoldersModel::colProtected), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(remembered, QStringList{"/ref/"});
    EXPECT_EQ(folders[1].Flags, 0u);
}
