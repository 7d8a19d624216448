/*
 * Converts between day-count numbers and QDateTime by splitting a number into whole days from one
 * shared day zero and a time of day, and by joining the two again. In both directions the fraction
 * of a negative day count points away from zero, so the sign belongs to the day alone.
 */
#include "base/datetime.h"

#include <cmath>

namespace {

constexpr qint64 MillisecondsPerDay = 86400000;
// Day numbers of 0001-01-01 and 9999-12-31 in this count.
constexpr double FirstDay = -693593.0;
constexpr double LastDay = 2958466.0;

QDate DayZero()
{
    return QDate(1899, 12, 30);
}

} // namespace

QDateTime DateTimeToQDateTime(TDateTime value)
{
    if (!std::isfinite(value) || value < FirstDay || value >= LastDay)
        return QDateTime();
    // Cutting towards zero splits -1.25 into day -1 and 0.25, which is 06:00; rounding down would
    // give day -2.
    const double wholeDays = std::trunc(value);
    qint64 days = static_cast<qint64>(wholeDays);
    qint64 milliseconds = std::llround(std::fabs(value - wholeDays) * MillisecondsPerDay);
    if (milliseconds >= MillisecondsPerDay) { // rounded up to the next midnight
        milliseconds -= MillisecondsPerDay;
        days += 1;
    }
    return QDateTime(DayZero().addDays(days),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds)));
}

TDateTime QDateTimeToDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return 0.0;
    const double days = static_cast<double>(DayZero().daysTo(value.date()));
    const double timeOfDay = static_cast<double>(value.time().msecsSinceStartOfDay()) / MillisecondsPerDay;
    return days < 0 ? days - timeOfDay : days + timeOfDay;
}

TDateTime NowDateTime()
{
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}
