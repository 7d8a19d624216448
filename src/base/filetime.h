#pragma once

#include "base/datetime.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <ctime>
#include <optional>

// A file time: 100-nanosecond ticks since 1601-01-01 00:00 UTC, as files and caches record it. 0 means
// unknown; a negative value is not a valid file time. All routines here are safe on any thread.
using TFileTime = std::int64_t;

// The file time of a POSIX time (seconds and nanoseconds since 1970-01-01 UTC); 0 when it lies before 1601
// or beyond what a file time can hold.
TFileTime FileTimeFromUnix(std::int64_t seconds, std::int64_t nanoseconds);
TFileTime FileTimeFromTimespec(const struct timespec& time);

// The UTC QDateTime of a file time, to the millisecond (finer ticks are dropped); invalid when negative.
QDateTime FileTimeToQDateTime(TFileTime time);
// The file time of value; 0 when value is invalid or cannot be held.
TFileTime QDateTimeToFileTime(const QDateTime& value);

// The low and the high 32-bit halves, each read as a signed integer, in decimal joined by ",".
QString FileTimeToText(TFileTime time);
// The inverse of FileTimeToText: two decimals in the 32-bit signed range joined by one ","; nothing for
// any other text.
std::optional<TFileTime> FileTimeFromText(QStringView text);

// 0 when a and b are equal to the millisecond; otherwise the difference (a minus b) of the first UTC calendar
// field that differs, in the order year, month, day, hour, minute, second, millisecond. A negative file time
// counts as all fields 0.
int CompareFileTimes(TFileTime a, TFileTime b);

// 0 for a zero file time; else the time in the local zone as a date-time; the current date-time when the
// file time is not valid.
TDateTime FileTimeToLocalDateTime(TFileTime time);

// date-time × 864000000000 + 94353120000000000 rounded to the nearest tick, with no time-zone change (the
// date-time's clock reading is taken as UTC); 0 when the result is not a valid file time.
TFileTime DateTimeToFileTime(TDateTime dateTime);

// The local date (the locale's short format) and time (its long format without the zone), "Unknown." when
// the file time is not valid.
QString FileTimeToLocalText(TFileTime time);
// The date (the locale's short format) and time (its long format without the zone) that value shows.
QString LocaleDateTimeText(const QDateTime& value);

// The times a file system records for one file.
struct TFileTimes
{
    TFileTime LastWrite = 0;
    TFileTime LastAccess = 0;
    TFileTime Creation = 0; // the birth time where the file system keeps one, else 0
};

// The times of the file or folder at path (links followed); nothing when it cannot be read.
std::optional<TFileTimes> FileTimesOf(const QString& path);
