/*
 * Checks how EXIF fields become tag names, display texts and image dates. TExifParams is the
 * common input: tests fill it by hand or read it from fixture pictures with DecodeExifParams, then
 * pass it to FormatExifTag for text, or to TGetFileParams, which writes the result into a TDImage.
 * Dates go one step further, to TNonVisualCompare, which must give the same differences in
 * whatever zone the process runs. Locale and time zone are process-wide state, so the fixture
 * class and a scoped helper set them and put a value back afterwards.
 */
#include "base/filetime.h"
#include "model/dimage.h"
#include "engine/exiftags.h"
#include "engine/getfileparams.h"
#include "engine/nonvisualcompare.h"
#include "imaging/exifparams.h"
#include "imaging/workerdecode.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace {

// Ends in a slash because the tests append bare file names to it.
const QString Fixtures = QStringLiteral(PELORIX_TEST_DATA "/nonvisual/");

class ExifTagsTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // Puts in the system locale, not whichever default was set before SetUp.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// Sets the process time zone for one scope and restores the one before.
class TScopedTimeZone
{
public:
    // The old value is taken in the initialiser list, before the body overwrites TZ; read any
    // later, it would be the new zone.
    explicit TScopedTimeZone(const char* zone) : saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps its own zone data, and tzset makes it read the changed variable
        // again.
        tzset();
    }
    ~TScopedTimeZone()
    {
        // qgetenv gives a null array for a variable that was not set, which is a different state
        // from one set to an empty text. Unsetting it here brings back the former exactly.
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        tzset();
    }
    // A copy would restore the old zone a second time, at the end of its own life, perhaps while
    // another zone is meant to be in force.
    TScopedTimeZone(const TScopedTimeZone&) = delete;
    TScopedTimeZone& operator=(const TScopedTimeZone&) = delete;

private:
    QByteArray saved;
};

// An image dated by the EXIF-date method from one original date-time text.
std::unique_ptr<TDImage> DatedImage(const char* text)
{
    auto image = std::make_unique<TDImage>(QStringLiteral("/none/a.jpg"), 48, 1, 1);
    TExifParams params;
    // Only the original date is filled in, so the image's date can come from no other field.
    params.DateTimeOriginal = QString::fromLatin1(text);
    TGetFileParams::SetExifDate(*image, params);
    return image;
}

// One row of the formatting table: `set` fills just the fields the row is about in an otherwise
// empty TExifParams, and `expected` is the exact text for tag `index`. `expected` is UTF-8, since
// some texts hold a degree sign.
struct TTagCase
{
    const char* what;
    int index;
    std::function<void(TExifParams&)> set;
    const char* expected;
};

} // namespace

TEST_F(ExifTagsTest, Names)
{
    EXPECT_EQ(ExifTagName(0), "Description");
    EXPECT_EQ(ExifTagName(44), "Subject Distance");
    EXPECT_EQ(ExifTagName(45), "Subject Distance");
    EXPECT_EQ(ExifTagName(71), "Interoperability Version");
    EXPECT_EQ(ExifTagName(72), "");
    EXPECT_EQ(ExifTagName(-1), "");
}

TEST_F(ExifTagsTest, FormatsByTheTable)
{
    // Zero does not mean the same for every tag: ISO and brightness show nothing, digital zoom
    // shows "None" and rating shows "0", while an absent zoom or rating is empty. Number formats
    // can depend on size too: a focal plane resolution of 3000.7 is cut to "3000", but 12.345 is
    // rounded to "12.35". A subject area is read by its count of values: two make a point, three a
    // circle, four a rectangle. Texts are compared character for character, spacing and spelling
    // included.
    const TTagCase cases[] = {
        {"absent text", 2, [](TExifParams&) {}, ""},
        {"text with NUL", 3, [](TExifParams& p) { p.Model = QStringLiteral(" Cam ") + QChar(0); }, "Cam"},
        {"zero date", 9, [](TExifParams& p) { p.DateTimeDigitized = "0000:00:00 00:00:00"; }, ""},
        {"date", 8, [](TExifParams& p) { p.DateTimeOriginal = "2021:03:04 05:06:07"; }, "4 Mar 2021 05:06:07"},
        {"width", 10, [](TExifParams& p) { p.Width = 640; }, "640"},
        {"resolution inch", 12, [](TExifParams& p) { p.ResolutionText = "300"; p.ResolutionUnit = 2; }, "300 inch"},
        {"resolution no unit", 12, [](TExifParams& p) { p.ResolutionText = "300"; }, "300"},
        {"orientation 8", 13, [](TExifParams& p) { p.Orientation = 8; }, "Offset by 90° Clockwise"},
        {"orientation 9", 13, [](TExifParams& p) { p.Orientation = 9; }, ""},
        {"fraction second", 14, [](TExifParams& p) { p.ExposureTimeText = "1/200"; }, "1/200 Second"},
        {"whole seconds", 14, [](TExifParams& p) { p.ExposureTimeText = "2"; }, "2 Seconds"},
        {"f-stop", 17, [](TExifParams& p) { p.FNumberText = "F2.8"; }, "F2.8"},
        {"program", 16, [](TExifParams& p) { p.ExposureProgram = 3; }, "Aperture Priority"},
        {"iso", 20, [](TExifParams& p) { p.IsoSpeed = 200; }, "200"},
        {"iso zero", 20, [](TExifParams& p) { p.IsoSpeed = 0; }, ""},
        {"zoom none", 21, [](TExifParams& p) { p.DigitalZoomRatio = 0; }, "None"},
        {"zoom", 21, [](TExifParams& p) { p.DigitalZoomRatio = 1.5; }, "1.5"},
        {"zoom absent", 21, [](TExifParams&) {}, ""},
        {"light source", 24, [](TExifParams& p) { p.LightSource = 2; }, "Flourescent"},
        {"flash", 25, [](TExifParams& p) { p.Flash = 7; }, "Fired, with Strobe Return"},
        {"flash other", 25, [](TExifParams& p) { p.Flash = 16; }, ""},
        {"focal length", 26, [](TExifParams& p) { p.FocalLength = 35.5; }, "35.5 mm"},
        {"35 mm", 27, [](TExifParams& p) { p.FocalLengthIn35mmFilm = 50; }, "50 mm"},
        {"colour space", 28, [](TExifParams& p) { p.ColorSpace = 65535; }, "Uncalibrated"},
        {"brightness absent", 32, [](TExifParams&) {}, ""},
        {"brightness zero", 32, [](TExifParams& p) { p.BrightnessValue = 0; }, ""},
        {"exposure bias", 33, [](TExifParams& p) { p.ExposureBiasValue = -0.7; }, "-0.7"},
        {"gain", 36, [](TExifParams& p) { p.GainControl = 4; }, "High gain down"},
        {"sharpness", 39, [](TExifParams& p) { p.Sharpness = 2; }, "Hard"},
        {"focal plane high", 41, [](TExifParams& p) { p.FocalPlaneXResolution = 3000.7; p.FocalPlaneResolutionUnit = 2; }, "3000 per inch"},
        {"focal plane low", 41, [](TExifParams& p) { p.FocalPlaneXResolution = 12.345; p.FocalPlaneResolutionUnit = 3; }, "12.35 per cm"},
        {"distance range", 44, [](TExifParams& p) { p.SubjectDistanceRange = 1; }, "Macro"},
        {"distance", 45, [](TExifParams& p) { p.SubjectDistance = 2.5; }, "2.5 m"},
        {"area 4", 46, [](TExifParams& p) { p.SubjectArea = {10, 20, 30, 40}; }, "Rectangle of 30,40 centered at 10,20"},
        {"area 3", 46, [](TExifParams& p) { p.SubjectArea = {10, 20, 30}; }, "Circle of 30 centered at 10,20"},
        {"area 2", 46, [](TExifParams& p) { p.SubjectArea = {10, 20}; }, "Point at 10,20"},
        {"location", 47, [](TExifParams& p) { p.SubjectLocationX = 5; p.SubjectLocationY = 6; }, "5,6"},
        {"location half", 47, [](TExifParams& p) { p.SubjectLocationX = 5; }, ""},
        {"below sea", 55, [](TExifParams& p) { p.GpsAltitude = 12.5; p.GpsAltitudeRef = 1; }, "12.5 (Below sea-level)"},
        {"above sea", 55, [](TExifParams& p) { p.GpsAltitude = 12.5; p.GpsAltitudeRef = 0; }, "12.5"},
        {"direction true", 56, [](TExifParams& p) { p.GpsImgDirection = 90; p.GpsImgDirectionRef = "t"; }, "90 degrees (True)"},
        {"track magnetic", 57, [](TExifParams& p) { p.GpsTrack = 45.5; p.GpsTrackRef = "M"; }, "45.5 degrees (Magnetic)"},
        {"direction unknown ref", 56, [](TExifParams& p) { p.GpsImgDirection = 90; p.GpsImgDirectionRef = "X"; }, "90 degrees"},
        {"direction absent", 56, [](TExifParams&) {}, ""},
        {"speed knots", 58, [](TExifParams& p) { p.GpsSpeed = 12; p.GpsSpeedRef = "N"; }, "12 knots"},
        {"speed other ref", 58, [](TExifParams& p) { p.GpsSpeed = 3; p.GpsSpeedRef = "Q"; }, "3 Q"},
        {"gps time", 59, [](TExifParams& p) { p.GpsDateStamp = "2021:03:04"; p.GpsHour = 5; p.GpsMinute = 6; p.GpsSecond = 7.5; }, "2021:03:04 5 : 6.7.5"},
        {"windows title", 62, [](TExifParams& p) { p.XPTitle = " Title "; }, "Title"},
        {"rating", 67, [](TExifParams& p) { p.Rating = 0; }, "0"},
        {"rating absent", 67, [](TExifParams&) {}, ""},
        {"exif version", 70, [](TExifParams& p) { p.ExifVersion = "0231"; }, "0231"},
        {"unknown index", 72, [](TExifParams& p) { p.Model = "x"; }, ""},
    };
    for (const TTagCase& c : cases) {
        // Fresh parameters for each row, so that no field set by an earlier row leaks into this
        // one.
        TExifParams params;
        c.set(params);
        EXPECT_EQ(FormatExifTag(params, c.index), QString::fromUtf8(c.expected)) << c.what;
    }
}

// The same formatting, fed by the decoder, so a field read wrongly from a file shows here although
// the table above passes. The two pictures differ in exposure (1/200 against 2) and in the
// altitude reference, which decides whether "(Below sea-level)" follows the 5.
TEST_F(ExifTagsTest, FormatsFieldsReadFromFiles)
{
    const TExifParams d1 = DecodeExifParams(Fixtures + "d1.jpg");
    EXPECT_EQ(FormatExifTag(d1, 3), "Pelo Cam");
    EXPECT_EQ(FormatExifTag(d1, 8), "1 Jun 2022 12:00:00");
    EXPECT_EQ(FormatExifTag(d1, 13), "Offset by 90° CCW");
    EXPECT_EQ(FormatExifTag(d1, 14), "1/200 Second");
    EXPECT_EQ(FormatExifTag(d1, 24), "Flourescent");
    EXPECT_EQ(FormatExifTag(d1, 55), "5 (Below sea-level)");
    EXPECT_EQ(FormatExifTag(d1, 10), "16");
    const TExifParams twin = DecodeExifParams(Fixtures + "d1_twin.jpg");
    EXPECT_EQ(FormatExifTag(twin, 14), "2 Seconds");
    EXPECT_EQ(FormatExifTag(twin, 55), "5");
    // The next test gets a date from this same file, yet its digitised date stays empty: tag 9
    // borrows nothing from another date field.
    EXPECT_EQ(FormatExifTag(DecodeExifParams(Fixtures + "modify_only.jpg"), 9), "");
}

TEST_F(ExifTagsTest, ExifDateFromOriginalOrDateTime)
{
    const struct
    {
        const char* file;
        const char* value;
    } cases[] = {{"d1.jpg", "2022:06:01 12:00:00"}, {"modify_only.jpg", "2022:06:01 12:00:00"}, {"nodate.jpg", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TDImage image(Fixtures + c.file, 48);
        // Kept because SetExifDate overwrites FileTime when it finds a date; without one it must
        // leave this value alone.
        const int64_t fileTime = image.FileTime;
        TGetFileParams::SetExifDate(image, DecodeExifParams(Fixtures + c.file));
        EXPECT_EQ(image.ExifValue, c.value);
        if (image.ExifValue.isEmpty()) {
            EXPECT_EQ(image.FileTime, fileTime);
            continue;
        }
        // The date's clock reading is taken as UTC for the file time and kept as it is for the date.
        const QDateTime utc(QDate(2022, 6, 1), QTime(12, 0), Qt::UTC);
        EXPECT_EQ(image.FileTime, QDateTimeToFileTime(utc));
        EXPECT_DOUBLE_EQ(image.ExifDate, QDateTimeToDateTime(utc));
    }
}

// The separators must be colons and the whole text must match, so trailing characters fail, as do
// month 13, hour 25 and the all-zero date. A date without a time is accepted. What `value` holds
// after a failure is not checked.
TEST_F(ExifTagsTest, DateTextsThatDoNotParse)
{
    QDateTime value;
    EXPECT_TRUE(ParseExifDateTime("2022:06:01 12:00:00", value));
    EXPECT_EQ(value, QDateTime(QDate(2022, 6, 1), QTime(12, 0), Qt::UTC));
    EXPECT_TRUE(ParseExifDateTime("2022:06:01", value));
    for (const char* text : {"", "2022-06-01 12:00:00", "2022:13:01 12:00:00", "2022:06:01 25:00:00",
                             "0000:00:00 00:00:00", "2022:06:01 12:00:00 junk"})
        EXPECT_FALSE(ParseExifDateTime(text, value)) << text;
}

// SetExifTag stores the formatted tag text in ExifValue, the field SetExifDate uses for the date
// text. A tag the file lacks leaves it empty.
TEST_F(ExifTagsTest, TagValueForTheTagMethod)
{
    TDImage image(Fixtures + "d1.jpg", 48);
    TGetFileParams::SetExifTag(image, DecodeExifParams(Fixtures + "d1.jpg"), 3);
    EXPECT_EQ(image.ExifValue, "Pelo Cam");
    TDImage undated(Fixtures + "nodate.jpg", 48);
    TGetFileParams::SetExifTag(undated, DecodeExifParams(Fixtures + "nodate.jpg"), 8);
    EXPECT_EQ(undated.ExifValue, "");
}

// Clock readings inside the hour a zone skips in spring or repeats in autumn are real times a camera writes.
// They stay themselves whatever the local zone: the dates compare by the written clock and show as written.
TEST_F(ExifTagsTest, DatesInTheDaylightSavingChangeKeepTheWrittenClock)
{
    // First row: from 28 March 2021 to 31 March 2024 are 1099 days, or 94953600 seconds, and 02:15
    // to 02:30 adds 900, which makes 94954500, negative as the second date is the earlier. The
    // 3601 row would give 1 if Berlin's skipped hour were taken out. The pair 00:30 and 01:30 on
    // 27 October, read as UTC and turned into Berlin time, would show 02:30 twice and differ by 0.
    const struct
    {
        const char* first;
        const char* second;
        int64_t seconds; // second minus first, as written
    } pairs[] = {
        {"2024:03:31 02:30:00", "2021:03:28 02:15:00", -94954500}, // Berlin's skipped hour, years apart
        {"2024:03:10 02:30:00", "2021:03:14 02:15:00", -94349700}, // New York's skipped hour, years apart
        {"2024:03:31 02:30:00", "2024:03:31 02:30:01", 1},
        {"2024:03:31 01:59:59", "2024:03:31 03:00:00", 3601},
        {"2024:10:27 00:30:00", "2024:10:27 01:30:00", 3600}, // one hour apart, read as UTC: one Berlin hour
        {"2024:11:03 05:30:00", "2024:11:03 06:30:00", 3600}, // the same for New York
        {"2024:10:27 02:30:00", "2024:10:27 03:30:00", 3600}, // Berlin's repeated hour and the one after
    };
    const struct
    {
        const char* text;
        const char* shown;
    } shownDates[] = {{"2024:03:31 02:30:00", "31 Mar 2024 02:30:00"},
                      {"2024:03:10 02:30:00", "10 Mar 2024 02:30:00"}};
    // Every pair runs in both zones, also in the one whose clock change it does not touch.
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        SCOPED_TRACE(zone);
        // Lives for one pass of the loop, so the old zone is back before the next one is set, even
        // when an ASSERT leaves the test early.
        const TScopedTimeZone timeZone(zone);
        for (const auto& pair : pairs) {
            SCOPED_TRACE(testing::Message() << pair.first << " / " << pair.second);
            const auto first = DatedImage(pair.first);
            const auto second = DatedImage(pair.second);
            // Stops here if a text was not taken over as the image's date, since the difference
            // below would then mean nothing.
            ASSERT_EQ(first->ExifValue, pair.first);
            ASSERT_EQ(second->ExifValue, pair.second);
            EXPECT_EQ(TNonVisualCompare::ExifMilliseconds(*second) -
                          TNonVisualCompare::ExifMilliseconds(*first),
                      pair.seconds * 1000);
        }
        for (const auto& date : shownDates) {
            TExifParams params;
            // All three date fields get the same text, so one expected result serves tags 7, 8 and
            // 9.
            params.DateTime = params.DateTimeOriginal = params.DateTimeDigitized =
                QString::fromLatin1(date.text);
            for (const int index : {7, 8, 9})
                EXPECT_EQ(FormatExifTag(params, index), date.shown) << date.text << " tag " << index;
        }
    }
}
