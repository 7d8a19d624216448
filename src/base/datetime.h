#pragma once

#include <QDateTime>

// A date-time: days since 1899-12-30 with the time of day as the fraction, in local time. Before that day the
// whole part counts days back and the fraction is still the time of day (-1.25 is 1899-12-29 06:00).
// Settings keep date-times in this form.
using TDateTime = double;

// The local QDateTime of value, to the millisecond; invalid outside the years 1 to 9999 or when not finite.
QDateTime DateTimeToQDateTime(TDateTime value);

// The date-time of the calendar date and clock time that value shows (no time-zone change); 0 when invalid.
TDateTime QDateTimeToDateTime(const QDateTime& value);

// The current local date and time as a date-time.
TDateTime NowDateTime();
