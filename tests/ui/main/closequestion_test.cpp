#include "ui/main/closequestion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Only unsaved changes that are worth keeping ask: results, or a project that lives in a file.
TEST(CloseQuestionTest, AsksOnlyWhenSomethingUnsavedWouldBeLost)
{
    const struct
    {
        bool modified;
        bool hasResults;
        bool hasFileName;
        bool asks;
    } cases[] = {
        {true, false, false, false}, // a fresh window
        {true, true, false, true},   // a scan's results, never saved
        {true, false, true, true},   // a saved project whose results were all acted on
        {false, true, true, false},  // saved or just opened
        {false, true, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCloseQuestion(c.modified, c.hasResults, c.hasFileName).Asks(), c.asks)
            << c.modified << c.hasResults << c.hasFileName;
}

TEST(CloseQuestionTest, TextNamesTheProjectFile)
{
    EXPECT_EQ(TCloseQuestion::Text(u"/home/u/trips/rome.pelrx"_s),
              u"The project rome.pelrx has unsaved changes.\r\nDo you want to save them before closing?"_s);
}
