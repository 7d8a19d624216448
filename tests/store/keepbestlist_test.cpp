/*
 * Parses, prints, stores as text and reorders a list of criteria, comparing whole lists with == so
 * that a stray change shows. A refused parse has to leave the list as it was, and reading the text
 * form passes over lines and criteria it does not know.
 */
#include "store/keepbestlist.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KeepBestList, StepsTextParsesDirectionsSwitchesAndFillsInTheRest)
{
    TKeepBestList list;
    QString error;
    ASSERT_TRUE(list.ParseSteps(u" size:asc , !pixels:desc,NAME"_s, error)) << error.toStdString();
    ASSERT_EQ(list.Steps.size(), TKeepBestList::AllCriteria().size());
    // A step holds the criterion, whether it sorts ascending and whether it is enabled: "size:asc"
    // gives true, true and "!pixels:desc" gives false, false.
    EXPECT_EQ(list.Steps[0], (TKeepBestList::TStep{TKeepCriterion::FileSize, true, true}));
    EXPECT_EQ(list.Steps[1], (TKeepBestList::TStep{TKeepCriterion::Pixels, false, false}));
    EXPECT_EQ(list.Steps[2], (TKeepBestList::TStep{TKeepCriterion::Name, false, true}));
    for (size_t i = 3; i < list.Steps.size(); ++i)
        EXPECT_FALSE(list.Steps[i].Enabled);
    // The fourth entry was not in the input; it was filled in switched off and is therefore
    // printed with "!".
    EXPECT_TRUE(list.StepsText().startsWith(u"size:asc,!pixels:desc,name,!no-border,"_s));

    const TKeepBestList before = list;
    // "size,pixels,size:asc" counts as a repeat although the two mentions of size are written
    // differently.
    const struct
    {
        QString text;
        QString error;
    } bad[] = {{u"size,sharpness"_s, u"unknown keep criterion: sharpness"_s},
               {u"name:asc"_s, u"name takes no direction \"asc\""_s},
               {u"size:up"_s, u"size takes no direction \"up\""_s},
               {u"size,pixels,size:asc"_s, u"keep criterion named twice: size"_s},
               {u" , "_s, u"no keep criterion given"_s}};
    for (const auto& c : bad) {
        EXPECT_FALSE(list.ParseSteps(c.text, error)) << c.text.toStdString();
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(list, before);
    }
}

TEST(KeepBestList, TextFormRoundTripsAndSkipsWhatItDoesNotKnow)
{
    TKeepBestList list;
    list.MoveDown(0);
    list.Steps[4].Enabled = false;
    list.Formats = {u"HEIC"_s, u"JPEG"_s};
    list.PreferredFolders = {u"/photos/keep/"_s};
    list.FoldersToEmpty = {u"/photos/inbox/"_s, u"/tmp/"_s};
    list.NamePatterns = {u" (1)"_s, u"-edited"_s};
    list.Margin = 12;
    EXPECT_EQ(TKeepBestList::FromText(list.ToText()), list);
    EXPECT_EQ(TKeepBestList::FromText(u"margin=7\nnonsense\ncolour=red\ncriteria=sharpness\n"_s).Margin, 7);
    EXPECT_EQ(TKeepBestList::FromText(u"criteria=sharpness"_s), TKeepBestList());
    // A margin above 100 is cut to 100 instead of being ignored.
    EXPECT_EQ(TKeepBestList::FromText(u"margin=900"_s).Margin, 100);
}

TEST(KeepBestList, StepsMoveWithinTheList)
{
    TKeepBestList list;
    const size_t last = list.Steps.size() - 1;
    const TKeepCriterion first = list.Steps[0].Criterion;
    EXPECT_FALSE(list.MoveUp(0));
    EXPECT_FALSE(list.MoveDown(int(last)));
    EXPECT_FALSE(list.MoveUp(int(last) + 1));
    EXPECT_TRUE(list.MoveDown(0));
    EXPECT_EQ(list.Steps[1].Criterion, first);
    // Undoes the move made at index 0, so the list equals a new one again.
    EXPECT_TRUE(list.MoveUp(1));
    EXPECT_EQ(list, TKeepBestList());
}
