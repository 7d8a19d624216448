#include "engine/comparepairs.h"
#include "model/dimage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TDecision = TComparePairs::TDecision;

class ComparePairsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i)
            images.push_back(std::make_unique<TDImage>(QStringLiteral("/pictures/%1.jpg").arg(i), 8, 1, 1));
    }
    TDImage* At(int i) { return images[size_t(i)].get(); }

    std::vector<std::unique_ptr<TDImage>> images;
};

} // namespace

TEST_F(ComparePairsTest, GoesThroughEachGroupsFirstFileAgainstItsOtherMembers)
{
    TComparePairs pairs({{At(0), At(1), At(2)}, {At(3)}, {At(4), At(5)}});
    pairs.StartAt(At(0), At(1));
    ASSERT_TRUE(pairs.NextPair());
    EXPECT_EQ(pairs.Left(), At(0));
    EXPECT_EQ(pairs.Right(), At(2));
    // A group of one has no pair: the next is the following group's.
    ASSERT_TRUE(pairs.NextPair());
    EXPECT_EQ(pairs.Left(), At(4));
    EXPECT_EQ(pairs.Right(), At(5));
    EXPECT_FALSE(pairs.NextPair());
    EXPECT_EQ(pairs.Right(), At(5));

    pairs.StartAt(At(0), At(1));
    ASSERT_TRUE(pairs.NextGroup());
    EXPECT_EQ(pairs.Left(), At(4));
    pairs.Swap();
    EXPECT_EQ(pairs.Left(), At(5));
    EXPECT_FALSE(pairs.NextGroup());

    // Two rows chosen from different groups compare as they are, and go on with the second one's group.
    pairs.StartAt(At(1), At(4));
    EXPECT_EQ(pairs.Left(), At(1));
    ASSERT_TRUE(pairs.NextPair());
    EXPECT_EQ(pairs.Left(), At(4));
    EXPECT_EQ(pairs.Right(), At(5));
}

// Keep left checks the right one (marks it for deletion) as a check box clicked by hand does and clears the left one; keep both clears both.
TEST_F(ComparePairsTest, DecisionsSetTheCheckMarks)
{
    struct TCase
    {
        TDecision decision;
        uint8_t left, right;
    };
    for (const TCase& c : {TCase{TDecision::KeepLeft, 0, 2}, TCase{TDecision::KeepRight, 2, 0},
                           TCase{TDecision::KeepBoth, 0, 0}}) {
        At(0)->CheckState = 2;
        At(1)->CheckState = 0;
        const auto changed = TComparePairs::Apply(c.decision, *At(0), *At(1));
        EXPECT_EQ(At(0)->CheckState, c.left);
        EXPECT_EQ(At(1)->CheckState, c.right);
        EXPECT_EQ(int(changed.size()), int(c.left != 2) + int(c.right != 0));
    }
}
