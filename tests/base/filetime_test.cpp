/*
 * Checks the conversions between TFileTime, a count of 100 ns steps since 1601 in UTC, and Unix
 * times, QDateTime, text and date-times counted in days. Most expected values are offsets from
 * NewYear2020, built with the unit constants. Tests that depend on the local time zone use the
 * LocalTimeTest fixture, which changes process-wide state and puts it back. One test sets the
 * times of a real file and reads them again.
 */
#include "base/filetime.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// 2020-01-01 00:00:00 UTC.
constexpr TFileTime NewYear2020 = 132223104000000000;
constexpr TFileTime Tick = 1;
// Ten thousand steps of 100 ns make a millisecond, so Day comes to 864000000000.
constexpr TFileTime Millisecond = 10000;
constexpr TFileTime Second = 1000 * Millisecond;
constexpr TFileTime Day = 86400 * Second;

TFileTime FileTimeOf(QDate date, QTime time)
{
    return QDateTimeToFileTime(QDateTime(date, time, Qt::UTC));
}

// Runs a test in a fixed time zone and locale, restoring both afterwards.
class LocalTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedZone = qgetenv("TZ");
        qputenv("TZ", "EST5"); // UTC-5 all year
        // Makes the C library read the changed TZ; without it the former zone could stay in
        // effect.
        tzset();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        // A null value means TZ was not set at all, which differs from set but empty, so it is
        // removed rather than set to nothing.
        if (savedZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedZone);
        tzset();
        QLocale::setDefault(QLocale::system());
    }
    QByteArray savedZone;
};

} // namespace

TEST(FileTime, FromUnixTime)
{
    EXPECT_EQ(FileTimeFromUnix(0, 0), 116444736000000000);
    EXPECT_EQ(FileTimeFromUnix(1577836800, 0), NewYear2020);
    // Nanoseconds are cut to whole 100 ns steps, not rounded: 123456789 gives 1234567, and 999 in
    // the next line gives 9.
    EXPECT_EQ(FileTimeFromUnix(1577836800, 123456789), NewYear2020 + 1234567);
    EXPECT_EQ(FileTimeFromTimespec(timespec{1577836800, 999}), NewYear2020 + 9);
    EXPECT_EQ(FileTimeFromUnix(-11644473600, 100), 1); // 1601-01-01
    EXPECT_EQ(FileTimeFromUnix(-11644473601, 0), 0);   // before 1601
    // A result too large for 64 bits gives 0, just as a time before 1601 does.
    EXPECT_EQ(FileTimeFromUnix(std::numeric_limits<std::int64_t>::max(), 0), 0);
    EXPECT_GT(FileTimeFromUnix(900000000000, 0), 0); // far future that still fits
}

TEST(FileTime, QDateTimeRoundTripToTheMillisecond)
{
    const QDateTime utc(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(QDateTimeToFileTime(utc), NewYear2020);
    // The 9999 ticks are one short of a further millisecond and are dropped, leaving 5 ms.
    EXPECT_EQ(FileTimeToQDateTime(NewYear2020 + 5 * Millisecond + 9999 * Tick), utc.addMSecs(5));
    EXPECT_EQ(FileTimeToQDateTime(0), QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC));
    // A negative file time gives an invalid QDateTime. In the other direction, an invalid date or
    // one before 1601 gives 0.
    EXPECT_FALSE(FileTimeToQDateTime(-1).isValid());
    EXPECT_EQ(QDateTimeToFileTime(QDateTime()), 0);
    EXPECT_EQ(QDateTimeToFileTime(QDateTime(QDate(1600, 12, 31), QTime(23, 0), Qt::UTC)), 0);
}

TEST(FileTime, TextIsSignedLowThenHighHalfAndReadsBack)
{
    const struct
    {
        TFileTime time;
        const char* text;
    } cases[] = {
        {NewYear2020, "1761935360,30785590"},
        {static_cast<TFileTime>(0x01D5C03680000000), "-2147483648,30785590"}, // low half's top bit set
        {static_cast<TFileTime>(0x00000001FFFFFFFF), "-1,1"},
        {-1, "-1,-1"},
        {std::numeric_limits<TFileTime>::min(), "0,-2147483648"}, // high half negative
        {0, "0,0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileTimeToText(c.time).toLatin1(), QByteArray(c.text));
        EXPECT_EQ(FileTimeFromText(QString::fromLatin1(c.text)), c.time) << c.text;
    }
}

TEST(FileTime, TextThatIsNotTwoSignedHalvesIsRejected)
{
    // The two long numbers lie just outside the signed 32-bit range, one above its maximum and one
    // below its minimum.
    for (const char* text :
         {"", "1", "1,", ",1", "1;2", "a,1", "1,2,3", "2147483648,0", "0,-2147483649", "1.5,0"})
        EXPECT_FALSE(FileTimeFromText(QString::fromLatin1(text)).has_value()) << text;
}

// The result is the signed difference, a minus b, in the largest calendar field that differs. May
// 1 against March 31 gives 2 for the months, although the days differ by 30; a day and 2 seconds
// against 5 seconds gives 1 for the day. Two negative times compare as equal.
TEST(FileTime, CompareFileTimesByCalendarFields)
{
    const QTime noon(12, 0);
    const struct
    {
        TFileTime a;
        TFileTime b;
        int expected;
    } cases[] = {
        {NewYear2020, NewYear2020, 0},
        {NewYear2020 + 9999 * Tick, NewYear2020, 0}, // same millisecond
        {NewYear2020 + Millisecond, NewYear2020, 1},
        {NewYear2020, NewYear2020 + 3 * Second, -3},
        {FileTimeOf(QDate(2020, 3, 5), noon), FileTimeOf(QDate(2020, 3, 3), noon), 2}, // same clock time
        {FileTimeOf(QDate(2020, 3, 3), noon), FileTimeOf(QDate(2020, 3, 5), noon), -2},
        {FileTimeOf(QDate(2020, 5, 1), noon), FileTimeOf(QDate(2020, 3, 31), noon), 2},
        {NewYear2020, NewYear2020 - Second, 1}, // a year apart by the calendar, one second by the clock
        {NewYear2020 + Day + 2 * Second, NewYear2020 + 5 * Second, 1},
        {-1, -5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareFileTimes(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(FileTime, DateTimeToFileTimeTakesTheClockReadingAsUtc)
{
    // Day 0 is 1899-12-30, and 43831 days later is 2020-01-01. The fraction is the part of the
    // day, so .5 means noon.
    EXPECT_EQ(DateTimeToFileTime(0.0), 94353120000000000);
    EXPECT_EQ(DateTimeToFileTime(43831.0), NewYear2020);
    EXPECT_EQ(DateTimeToFileTime(43831.5), NewYear2020 + Day / 2);
    // A date-time is exact to about a microsecond only, which the millisecond comparison never sees.
    EXPECT_EQ(CompareFileTimes(DateTimeToFileTime(43831.0 + 1.0 / 86400.0), NewYear2020 + Second), 0);
    EXPECT_EQ(DateTimeToFileTime(-109205.0), 0); // 1601-01-01
    // The day before 1601-01-01, a value that is not a number and values far out of range all give
    // 0.
    for (double value : {-109206.0, std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300})
        EXPECT_EQ(DateTimeToFileTime(value), 0) << value;
}

TEST_F(LocalTimeTest, FileTimeToLocalDateTime)
{
    EXPECT_EQ(FileTimeToLocalDateTime(0), 0.0);
    // Noon UTC is 07:00 in the fixture's zone, hence 7/24 of a day.
    EXPECT_NEAR(FileTimeToLocalDateTime(NewYear2020 + Day / 2), 43831.0 + 7.0 / 24.0, 1e-9);
    // Exactly as a date-time the EXIF compare reads back.
    EXPECT_NEAR(FileTimeToLocalDateTime(DateTimeToFileTime(43831.5)), 43831.5 - 5.0 / 24.0, 1e-9);
    // A negative time is replaced by the current time. The clock is read twice here, so the two
    // readings may differ by up to two seconds.
    EXPECT_NEAR(FileTimeToLocalDateTime(-1), NowDateTime(), 2.0 / 86400.0);
}

TEST_F(LocalTimeTest, FileTimeToLocalText)
{
    const TFileTime time = NewYear2020 + 12 * 3600 * Second + 5 * Second;
    EXPECT_EQ(FileTimeToLocalText(time), QStringLiteral("1 Jan 2020 07:00:05"));
    // The changed default locale needs no reset here, since TearDown restores it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FileTimeToLocalText(time), QStringLiteral("01.01.20 07:00:05"));
    EXPECT_EQ(FileTimeToLocalText(-1), QStringLiteral("Unknown."));
}

TEST(FileTime, FileTimesOfReadsTheFileSystem)
{
    QTemporaryDir sandbox;
    ASSERT_TRUE(sandbox.isValid());
    const QString path = sandbox.filePath(QStringLiteral("a.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed before its times are set, so that nothing done through the handle can
    // change them afterwards.
    file.close();
    const timespec times[2] = {{1500000000, 250000000}, {1577836800, 123456789}}; // access, write
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

    const std::optional<TFileTimes> read = FileTimesOf(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->LastWrite, NewYear2020 + 1234567);
    EXPECT_EQ(read->LastAccess, FileTimeFromUnix(1500000000, 250000000));
    // utimensat sets only access and write time, so the creation time has no known value to
    // compare with.
    EXPECT_GE(read->Creation, 0);
    EXPECT_FALSE(FileTimesOf(sandbox.filePath(QStringLiteral("missing.jpg"))).has_value());
}

// A file date in the user's locale: its own order and separators, the seconds, and no time zone, nor the
// empty brackets a locale that writes "(zone)" would leave.
TEST(FileTime, LocaleDateTimeTextHasNoZone)
{
    // Hour 15 shows the 24-hour clock, and minute 5 and second 9 show the padding with zeros.
    const QDateTime value(QDate(2026, 12, 31), QTime(15, 5, 9));
    const struct
    {
        QLocale::Language language;
        const char* text;
    } cases[] = {{QLocale::German, "31.12.26 15:05:09"},
                 {QLocale::Spanish, "31/12/26 15:05:09"},
                 {QLocale::Japanese, "2026/12/31 15時05分09秒"}};
    for (const auto& entry : cases) {
        QLocale::setDefault(QLocale(entry.language));
        EXPECT_EQ(LocaleDateTimeText(value), QString::fromUtf8(entry.text)) << entry.text;
    }
    // This test has no fixture to clean up after it, so it resets the default locale itself;
    // otherwise later tests would run with the Japanese one.
    QLocale::setDefault(QLocale::system());
}
