/*
 * Tests the rule that puts two shots in one series: they need the same non-empty model and valid
 * times that lie 1 to 5 seconds apart, in either order.
 */
#include "engine/shotseries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ShotSeries, SameModelAFewSecondsApart)
{
    const QDateTime t0(QDate(2022, 6, 1), QTime(12, 0, 0));
    const struct {
        const char* name;
        TShotSeries::TShot a;
        TShotSeries::TShot b;
        bool series;
    } cases[] = {
        {"1 s apart", {u"Pelo Cam"_s, t0}, {u"Pelo Cam"_s, t0.addSecs(1)}, true},
        {"5 s apart", {u"Pelo Cam"_s, t0}, {u"Pelo Cam"_s, t0.addSecs(5)}, true},
        {"5 s earlier", {u"Pelo Cam"_s, t0.addSecs(5)}, {u"Pelo Cam"_s, t0}, true},
        {"the same second: a copy", {u"Pelo Cam"_s, t0}, {u"Pelo Cam"_s, t0}, false},
        {"6 s apart", {u"Pelo Cam"_s, t0}, {u"Pelo Cam"_s, t0.addSecs(6)}, false},
        {"another model", {u"Pelo Cam"_s, t0}, {u"Other Cam"_s, t0.addSecs(1)}, false},
        {"no model", {QString(), t0}, {QString(), t0.addSecs(1)}, false},
        {"one date missing", {u"Pelo Cam"_s, t0}, {u"Pelo Cam"_s, QDateTime()}, false},
        {"no dates", {u"Pelo Cam"_s, QDateTime()}, {u"Pelo Cam"_s, QDateTime()}, false},
    };
    // The rows share one expectation, so the row's name is printed to tell which one failed.
    // EXPECT rather than ASSERT lets the later rows run after a failure.
    for (const auto& c : cases)
        EXPECT_EQ(TShotSeries::InSeries(c.a, c.b), c.series) << c.name;
}
