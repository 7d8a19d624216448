/*
 * Checks the conversion between QDateTime and a double that counts days from 30 December 1899,
 * with the time of day as the fraction. The cases cover both ends of the accepted range, years 1
 * to 9999, as well as rounding and values that give no date.
 */
#include "base/datetime.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

TEST(DateTime, KnownValuesConvertBothWays)
{
    const struct
    {
        double value;
        QDateTime local;
    } cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {43831.5, QDateTime(QDate(2020, 1, 1), QTime(12, 0))},
        {43831.0 + (13 * 3600 + 14 * 60 + 15.678) / 86400.0,
         QDateTime(QDate(2020, 1, 1), QTime(13, 14, 15, 678))},
        // Before day zero the fraction is still the time of day.
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {-693593.0, QDateTime(QDate(1, 1, 1), QTime(0, 0))},
        {2958465.0, QDateTime(QDate(9999, 12, 31), QTime(0, 0))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeToQDateTime(c.value), c.local) << c.value;
        // The tolerance of 1e-9 day is about 0.09 milliseconds, finer than QDateTime's own step.
        EXPECT_NEAR(QDateTimeToDateTime(c.local), c.value, 1e-9) << c.value;
    }
}

TEST(DateTime, AlmostMidnightRoundsToTheNextDay)
{
    EXPECT_EQ(DateTimeToQDateTime(1.0 - 1e-10), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
    // The whole part, -1, is 29 December and the fraction counts forward from there, so almost a
    // full day rounds up to 30 December.
    EXPECT_EQ(DateTimeToQDateTime(-1.0 - (1.0 - 1e-10)), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

TEST(DateTime, UnusableValuesAreInvalid)
{
    // The last two values lie one day outside the range on either side.
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -1e300, 1e300, -693594.0, 2958466.0})
        EXPECT_FALSE(DateTimeToQDateTime(value).isValid()) << value;
    // The way back has no invalid value: an invalid QDateTime gives 0.0, the same number as day
    // zero.
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0.0);
}

TEST(DateTime, NowIsCloseToTheClock)
{
    const QDateTime now = DateTimeToQDateTime(NowDateTime());
    EXPECT_LE(std::llabs(now.msecsTo(QDateTime::currentDateTime())), 2000);
}
