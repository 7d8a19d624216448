#include "ui/main/resultswitness.h"

#include "engine/dfinder.h"

#include <gtest/gtest.h>

namespace {

void AddImage(TDFinder& finder, const char* path)
{
    finder.Images.push_back(std::make_shared<TDImage>(QString::fromLatin1(path), 48, 1, 1));
}

} // namespace

// Undo gives rows back only to the results an action was done on: another scan or project replaces the
// records, and the actions done before are forgotten with them.
TEST(ResultsWitness, CoversOnlyTheActionsOnTheResultsShown)
{
    TDFinder finder;
    AddImage(finder, "/pics/a.png");
    TResultsWitness witness;
    EXPECT_FALSE(witness.Covers(1, finder));
    witness.Note(1, finder);
    witness.Note(2, finder);
    EXPECT_TRUE(witness.Covers(1, finder));
    EXPECT_TRUE(witness.Covers(2, finder));
    EXPECT_FALSE(witness.Covers(3, finder));

    finder.Clear();
    AddImage(finder, "/pics/b.png");
    EXPECT_FALSE(witness.Covers(2, finder));
    witness.Note(3, finder);
    EXPECT_FALSE(witness.Covers(1, finder));
    EXPECT_TRUE(witness.Covers(3, finder));

    // An action that left no results: the results are the same while none come.
    finder.Clear();
    witness.Note(4, finder);
    EXPECT_TRUE(witness.Covers(4, finder));
    AddImage(finder, "/pics/c.png");
    EXPECT_FALSE(witness.Covers(4, finder));
}
