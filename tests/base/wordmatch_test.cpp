/*
 * Runs WordMatches over a table of subjects and words: a plain word may sit anywhere in the
 * subject, a wildcard word must cover all of it, and letter case is ignored.
 */
#include "base/wordmatch.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(WordMatch, SubstringOrWholeWildcard)
{
    struct TCase
    {
        QString Subject;
        QString Word;
        bool Matches;
    };
    const TCase cases[] = {
        {u"dsc0001"_s, u"DSC????"_s, true},
        {u"dsc00012"_s, u"DSC????"_s, false},
        {u"mydsc_1"_s, u"dsc"_s, true},
        {u"MyDSC_1"_s, u"dsc"_s, true},
        {u"photo"_s, u"my photo"_s, false},
        {u"my photo 2"_s, u"my photo"_s, true},
        {u"img_1"_s, u"*_?"_s, true},
        {u"img_12"_s, u"*_?"_s, false},
        {u"a1"_s, u"[ab][0-9]"_s, true},
        {u"c1"_s, u"[ab][0-9]"_s, false},
        {u"c1"_s, u"[!ab]1"_s, true},
        {u"a1"_s, u"[!ab]1"_s, false},
        {u"/home/ann/holiday/2020/"_s, u"*/holiday/*"_s, true},
        {u"a[b"_s, u"a[b"_s, true},
        {u"ab"_s, u"a[b"_s, false},
        {u"abc"_s, u"a*c*"_s, true},
        {u"abc"_s, u""_s, false},
        {u""_s, u"*"_s, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Subject + u" ~ "_s + c.Word).toStdString());
        EXPECT_EQ(WordMatches(c.Subject, c.Word), c.Matches);
    }
}
