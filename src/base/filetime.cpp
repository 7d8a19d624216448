/*
 * Converts ticks of 100 ns since 1601 to and from Unix times, QDateTime, day counts and text, and
 * reads a file's times by path. Unix times pass through FileTimeFromUnix, and calendar work
 * through FileTimeToQDateTime, which yields UTC; the functions for local values convert from that
 * as their last step before formatting or counting days. Unusable input mostly ends as 0, an
 * invalid QDateTime or an empty optional, so callers must test for these.
 */
#include "base/filetime.h"

#include <QFile>
#include <QLocale>

#include <array>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace {

constexpr std::int64_t TicksPerSecond = 10000000;
constexpr std::int64_t TicksPerMillisecond = 10000;
// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t SecondsBefore1970 = 11644473600;
// The last 1 leaves room for the nanosecond part: a full second of 9999999 further ticks still
// fits in 64 bits.
constexpr std::int64_t LastUnixSecond =
    std::numeric_limits<std::int64_t>::max() / TicksPerSecond - SecondsBefore1970 - 1;

// year, month, day, hour, minute, second, millisecond
using TCalendarFields = std::array<int, 7>;

TCalendarFields CalendarFieldsOf(TFileTime time)
{
    const QDateTime utc = FileTimeToQDateTime(time);
    // A negative time gives all zeros, so two different negative times compare as equal.
    if (!utc.isValid())
        return {};
    const QDate date = utc.date();
    const QTime clock = utc.time();
    return {date.year(),    date.month(),   date.day(),  clock.hour(),
            clock.minute(), clock.second(), clock.msec()};
}

// The locale's long time format without its time-zone name, which a list of file dates does not need, nor
// the brackets some locales put round it ("H:mm:ss (t)").

QString LongTimeFormatWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // A quoted t is literal text and stays. The quotes are kept too, because QLocale needs
        // them when it applies the format.
        if (quoted || c != QLatin1Char('t'))
            result += c;
    }
    // Dropping t from "H:mm:ss (t)" leaves "H:mm:ss ()", which becomes "H:mm:ss" here.
    return result.remove(QStringLiteral("()")).trimmed();

}

} // namespace

TFileTime FileTimeFromUnix(std::int64_t seconds, std::int64_t nanoseconds)
{
    // Checked before the multiplication, which could otherwise overflow. Unix second 0 with 150 ns
    // gives 116444736000000001.
    if (seconds < -SecondsBefore1970 || seconds > LastUnixSecond)
        return 0;
    return (seconds + SecondsBefore1970) * TicksPerSecond + nanoseconds / 100;
}

TFileTime FileTimeFromTimespec(const struct timespec& time)
{
    return FileTimeFromUnix(time.tv_sec, time.tv_nsec);
}

QDateTime FileTimeToQDateTime(TFileTime time)
{
    if (time < 0)
        return QDateTime();
    // Division drops what is below a millisecond, so a round trip through QDateTime can lose up to
    // 9999 ticks.
    return QDateTime::fromMSecsSinceEpoch(time / TicksPerMillisecond - SecondsBefore1970 * 1000, Qt::UTC);
}

TFileTime QDateTimeToFileTime(const QDateTime& value)
{
    if (!value.isValid())
        return 0;
    const std::int64_t milliseconds = value.toMSecsSinceEpoch() + SecondsBefore1970 * 1000;
    // Bounds the milliseconds before they are multiplied, so the product cannot overflow.
    if (milliseconds < 0 || milliseconds > std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond)
        return 0;
    return milliseconds * TicksPerMillisecond;
}

QString FileTimeToText(TFileTime time)
{
    // Writes the low and high halves as signed decimals: tick 4294967295 has low bits all set and
    // becomes "-1,0".
    const auto bits = static_cast<std::uint64_t>(time);
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    const auto high = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
    return QString::number(low) + QLatin1Char(',') + QString::number(high);
}

std::optional<TFileTime> FileTimeFromText(QStringView text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    bool lowValid = false;
    bool highValid = false;
    const std::int32_t low = text.left(comma).toInt(&lowValid);
    const std::int32_t high = text.mid(comma + 1).toInt(&highValid);
    if (!lowValid || !highValid)
        return std::nullopt;
    // The low half goes through uint32_t first; sign extension of -1 would otherwise set every bit
    // of the high half. "-1,0" gives 4294967295 again.
    const std::uint64_t bits = std::uint64_t(std::uint32_t(high)) << 32 | std::uint32_t(low);
    return static_cast<TFileTime>(bits);
}

int CompareFileTimes(TFileTime a, TFileTime b)
{
    // The usual answer of a cache check, without the two calendar conversions.
    if (a == b)
        return 0;
    const TCalendarFields first = CalendarFieldsOf(a);
    const TCalendarFields second = CalendarFieldsOf(b);
    // The first differing field, from the year down, decides the sign. Ticks 10000 and 10001 share
    // a millisecond and give 0.
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] != second[i])
            return first[i] - second[i];
    }
    return 0;
}

TDateTime FileTimeToLocalDateTime(TFileTime time)
{
    if (time == 0)
        return 0.0;
    const QDateTime utc = FileTimeToQDateTime(time);
    // Reached only by negative times, which yield the present moment; 0 has already been answered
    // with 0.0.
    if (!utc.isValid())
        return NowDateTime();
    return QDateTimeToDateTime(utc.toLocalTime());
}

TFileTime DateTimeToFileTime(TDateTime dateTime)
{
    // Extended precision keeps the product exact to the tick over the whole range.
    const long double ticks = static_cast<long double>(dateTime) * 864000000000.0L + 94353120000000000.0L;
    // llround has no defined result outside 64 bits, so infinities, NaN and out-of-range values
    // leave here as 0. Day 0 gives 94353120000000000 ticks, which is 109205 days of 864000000000.
    if (!std::isfinite(ticks) || ticks < 0.0L ||
        ticks >= static_cast<long double>(std::numeric_limits<std::int64_t>::max()))
        return 0;
    return std::llround(ticks);
}

QString FileTimeToLocalText(TFileTime time)
{
    const QDateTime utc = FileTimeToQDateTime(time);
    // Only negative times are unknown here; 0 is shown as a date in 1601 UTC, moved to local time.
    if (!utc.isValid())
        return QStringLiteral("Unknown.");
    return LocaleDateTimeText(utc.toLocalTime());
}

QString LocaleDateTimeText(const QDateTime& value)
{
    const QLocale locale;
    return locale.toString(value.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(value.time(), LongTimeFormatWithoutZone(locale));
}

std::optional<TFileTimes> FileTimesOf(const QString& path)
{
    struct statx status;
    // Links are followed, so the times are those of the target, and a dangling link gives nothing.
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_STATX_SYNC_AS_STAT,
                STATX_BASIC_STATS | STATX_BTIME, &status) != 0)
        return std::nullopt;
    TFileTimes times;
    times.LastWrite = FileTimeFromUnix(status.stx_mtime.tv_sec, status.stx_mtime.tv_nsec);
    times.LastAccess = FileTimeFromUnix(status.stx_atime.tv_sec, status.stx_atime.tv_nsec);
    if ((status.stx_mask & STATX_BTIME) != 0)
        times.Creation = FileTimeFromUnix(status.stx_btime.tv_sec, status.stx_btime.tv_nsec);
    return times;
}
