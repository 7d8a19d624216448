/*
 * Checks the table model behind the duplicate list without a window. Each test puts images and
 * groups into a real finder, calls Rebuild, then acts on the model and reads rows, flags and
 * images back. The finder holds the images and the model hands out pointers to the same objects,
 * so a change made through one shows in the other.
 */
#include "ui/main/resultsmodel.h"

#include "engine/dfinder.h"
#include "findertesting.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

namespace {

class ResultsModelTest : public ::testing::Test
{
protected:
    // The returned pointer stays good when Images grows: the vector moves its shared pointers, not
    // the images.
    TDImage* Image(const QString& path, int64_t size = 1000)
    {
        finder.Images.push_back(std::make_shared<TDImage>(path, 64, size, 1));
        return finder.Images.back().get();
    }

    void Group(std::initializer_list<TDImage*> members) { GroupImages(finder, members); }

    TDFinder finder;
    TResultsModel model;
};

} // namespace

TEST_F(ResultsModelTest, RenameWithANewExtension)
{
    Group({Image("/p/x.jpg"), Image("/p/photo.jpg")});
    model.Rebuild(finder, 0, false);
    int changedRow = -1;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&changedRow](const QModelIndex& from, const QModelIndex&) { changedRow = from.row(); });

    model.RenameRow(1, "/p/renamed.PNG");

    const TDImage* image = model.ImageAt(1);
    EXPECT_EQ(image->FullName(), "/p/renamed.PNG");
    // The icon cache and the file-type rules see the extension in lower case.
    EXPECT_EQ(image->Ext, ".png");
    EXPECT_EQ(model.index(1, TResultRows::colFileName).data().toString(), "renamed.PNG");
    EXPECT_EQ(changedRow, 1);
}

TEST_F(ResultsModelTest, UserChecksAndTheGroupUncheck)
{
    TDImage* a = Image("/p/a");
    TDImage* b = Image("/p/b");
    TDImage* c = Image("/p/c");
    Group({a, b});
    Group({c, Image("/p/d")});
    model.Rebuild(finder, 0, false);
    std::vector<int> reported;
    QObject::connect(&model, &TResultsModel::UserCheckChanged, [&reported](int row) { reported.push_back(row); });

    EXPECT_TRUE(model.flags(model.index(0, TResultRows::colCheck)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(model.flags(model.index(0, TResultRows::colFileName)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_TRUE(model.setData(model.index(1, TResultRows::colCheck), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(model.index(1, TResultRows::colFileName), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(b->CheckState, 2);
    // Row 1 is reported once, for the accepted write; the refused write to the name column adds
    // nothing.
    EXPECT_EQ(reported, std::vector<int>{1});

    // The first group now holds the states 1 and 2, and both must go back to 0. c keeps its 2
    // because it is in the other group.
    a->CheckState = 1;
    c->CheckState = 2;
    EXPECT_TRUE(model.UncheckGroupOf(0));
    EXPECT_EQ(a->CheckState, 0);
    EXPECT_EQ(b->CheckState, 0);
    EXPECT_EQ(c->CheckState, 2);
    // Called from the group's other row, but nothing in the group is checked any more, so the
    // result is false.
    EXPECT_FALSE(model.UncheckGroupOf(1));
}

TEST_F(ResultsModelTest, RowSortKeepsTheSelectionAndOutlivesRebuilds)
{
    TDImage* big = Image("/p/big", 5000);
    TDImage* small = Image("/p/small", 10);
    TDImage* mid = Image("/p/mid", 300);
    Group({big, small});
    Group({mid, Image("/p/tiny", 1)});
    model.Rebuild(finder, 0, false);
    QItemSelectionModel selection(&model);
    selection.select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    // Descending sizes mix the groups: 5000, 300, 10, 1. small moves from row 1 to row 2 and the
    // selection has to move with it.
    model.SortRows(TResultRows::colFileSize, true);

    EXPECT_EQ(model.ImageAt(0), big);
    EXPECT_EQ(model.ImageAt(1), mid);
    ASSERT_EQ(selection.selectedRows().size(), 1);
    EXPECT_EQ(model.ImageAt(selection.selectedRows()[0].row()), small);

    // Rebuild applies the chosen sort again. Column -1 drops it, and the next Rebuild returns to
    // group order, with small at row 1.
    model.Rebuild(finder, 0, false);
    EXPECT_EQ(model.ImageAt(1), mid);
    model.SortRows(-1, false);
    model.Rebuild(finder, 0, false);
    EXPECT_EQ(model.ImageAt(1), small);
}
