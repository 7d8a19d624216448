/*
 * Turns the fields of a TExifParams into display text, one tag at a time, addressed by an index
 * from 0 up to ExifTagCount. The same index picks the label in TagNames and the case in Format, so
 * the two orders must stay in step. FormatExifTag calls Format, which passes most fields to small
 * helpers; an empty string is their common answer for a value that is missing or has no name.
 * Labels and coded values are translated at each call, while many numbers follow the user's
 * locale. ParseExifDateTime stands apart: it reads date text into a QDateTime and uses none of the
 * tables.
 */
#include "engine/exiftags.h"

#include "base/filetime.h"
#include "imaging/exifparams.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The position of an entry is its tag index, so inserting or moving one means renumbering the
// cases in Format. QT_TRANSLATE_NOOP only marks the text for extraction and leaves the English
// literal here; the lookup happens in ExifTagName, because this table is initialised before a
// translator can be installed. The context "TExifTags" must be the same in both places or the
// translation is not found.
const char* const TagNames[ExifTagCount] = {
    QT_TRANSLATE_NOOP("TExifTags", "Description"),
    QT_TRANSLATE_NOOP("TExifTags", "User Comment"),
    QT_TRANSLATE_NOOP("TExifTags", "Camera Make"),
    QT_TRANSLATE_NOOP("TExifTags", "Camera Model"),
    QT_TRANSLATE_NOOP("TExifTags", "Artist"),
    QT_TRANSLATE_NOOP("TExifTags", "Copyright"),
    QT_TRANSLATE_NOOP("TExifTags", "Software"),
    QT_TRANSLATE_NOOP("TExifTags", "Date and Time"),
    QT_TRANSLATE_NOOP("TExifTags", "Original Date and Time"),
    QT_TRANSLATE_NOOP("TExifTags", "Digitized Date and Time"),
    QT_TRANSLATE_NOOP("TExifTags", "Image Width"),
    QT_TRANSLATE_NOOP("TExifTags", "Image Height"),
    QT_TRANSLATE_NOOP("TExifTags", "Resolution"),
    QT_TRANSLATE_NOOP("TExifTags", "Camera Orientation"),
    QT_TRANSLATE_NOOP("TExifTags", "Exposure Time"),
    QT_TRANSLATE_NOOP("TExifTags", "Shutter Speed"),
    QT_TRANSLATE_NOOP("TExifTags", "Exposure Program"),
    QT_TRANSLATE_NOOP("TExifTags", "F-Stop"),
    QT_TRANSLATE_NOOP("TExifTags", "Aperture Value"),
    QT_TRANSLATE_NOOP("TExifTags", "Max Aperture Value"),
    QT_TRANSLATE_NOOP("TExifTags", "ISO Speed Rating"),
    QT_TRANSLATE_NOOP("TExifTags", "Digital Zoom Ratio"),
    QT_TRANSLATE_NOOP("TExifTags", "Scene Capture Type"),
    QT_TRANSLATE_NOOP("TExifTags", "Metering Mode"),
    QT_TRANSLATE_NOOP("TExifTags", "Lighting"),
    QT_TRANSLATE_NOOP("TExifTags", "Flash"),
    QT_TRANSLATE_NOOP("TExifTags", "Focal Length"),
    QT_TRANSLATE_NOOP("TExifTags", "Focal Length in 35mm Film"),
    QT_TRANSLATE_NOOP("TExifTags", "Color Space"),
    QT_TRANSLATE_NOOP("TExifTags", "Sensing Method"),
    QT_TRANSLATE_NOOP("TExifTags", "Scene Type"),
    QT_TRANSLATE_NOOP("TExifTags", "Chroma Sample Point"),
    QT_TRANSLATE_NOOP("TExifTags", "Brightness"),
    QT_TRANSLATE_NOOP("TExifTags", "Exposure Compensation"),
    QT_TRANSLATE_NOOP("TExifTags", "Exposure Mode"),
    QT_TRANSLATE_NOOP("TExifTags", "White Balance"),
    QT_TRANSLATE_NOOP("TExifTags", "Gain Control"),
    QT_TRANSLATE_NOOP("TExifTags", "Contrast"),
    QT_TRANSLATE_NOOP("TExifTags", "Saturation"),
    QT_TRANSLATE_NOOP("TExifTags", "Sharpness"),
    QT_TRANSLATE_NOOP("TExifTags", "Gamma"),
    QT_TRANSLATE_NOOP("TExifTags", "Focal Plane Resolution"),
    QT_TRANSLATE_NOOP("TExifTags", "File Source"),
    QT_TRANSLATE_NOOP("TExifTags", "Exposure Index"),
    QT_TRANSLATE_NOOP("TExifTags", "Subject Distance"),
    QT_TRANSLATE_NOOP("TExifTags", "Subject Distance"),
    QT_TRANSLATE_NOOP("TExifTags", "Subject Area"),
    QT_TRANSLATE_NOOP("TExifTags", "Subject Location"),
    QT_TRANSLATE_NOOP("TExifTags", "Lens Make"),
    QT_TRANSLATE_NOOP("TExifTags", "Lens Model"),
    QT_TRANSLATE_NOOP("TExifTags", "Lens Serial Number"),
    QT_TRANSLATE_NOOP("TExifTags", "Camera Owner Name"),
    QT_TRANSLATE_NOOP("TExifTags", "Body Serial Number"),
    QT_TRANSLATE_NOOP("TExifTags", "GPS Latitude"),
    QT_TRANSLATE_NOOP("TExifTags", "GPS Longitude"),
    QT_TRANSLATE_NOOP("TExifTags", "GPS Altitude"),
    QT_TRANSLATE_NOOP("TExifTags", "GPS Image Direction"),
    QT_TRANSLATE_NOOP("TExifTags", "GPS Movement Direction"),
    QT_TRANSLATE_NOOP("TExifTags", "GPS Movement Speed"),
    QT_TRANSLATE_NOOP("TExifTags", "GPS Date and Time"),
    QT_TRANSLATE_NOOP("TExifTags", "GPS Satellites"),
    QT_TRANSLATE_NOOP("TExifTags", "GPS Version"),
    QT_TRANSLATE_NOOP("TExifTags", "Title (Windows)"),
    QT_TRANSLATE_NOOP("TExifTags", "Comment (Windows)"),
    QT_TRANSLATE_NOOP("TExifTags", "Author (Windows)"),
    QT_TRANSLATE_NOOP("TExifTags", "Keywords (Windows)"),
    QT_TRANSLATE_NOOP("TExifTags", "Subject (Windows)"),
    QT_TRANSLATE_NOOP("TExifTags", "Rating (Windows)"),
    QT_TRANSLATE_NOOP("TExifTags", "Sound File"),
    QT_TRANSLATE_NOOP("TExifTags", "FlashPix Version"),
    QT_TRANSLATE_NOOP("TExifTags", "EXIF Version"),
    QT_TRANSLATE_NOOP("TExifTags", "Interoperability Version"),
};

using TNames = std::initializer_list<std::pair<int, const char*>>;

// Looks a coded value up in a short list of code and name pairs. The names are untranslated
// literals, translated only on a match. A braced list written in the call lives until the end of
// that full expression, so the list must not be kept after returning.
QString Named(int value, TNames names)
{
    for (const auto& [code, name] : names) {
        if (code == value)
            return QCoreApplication::translate("TExifTags", name);
    }
    // A code outside the list gives an empty string, not the bare number. Callers that append the
    // result to other text therefore add nothing for an unknown unit.
    return {};
}

// Trimmed, without the one terminating NUL some writers store.
QString Text(const QString& value)
{
    // QString::trimmed does not count NUL as white space, so a terminator shields the spaces
    // before it. For "Canon", two spaces and a NUL, the first trim changes nothing, the chop
    // removes the NUL and the last trim removes the spaces.
    QString result = value.trimmed();
    if (result.endsWith(QChar(0)))
        result.chop(1);
    return result.trimmed();
}

// Starts from the application's default locale, so the decimal separator is the user's, but drops
// the thousands separator: 1234.5 reads "1234.5" in an English locale, not "1,234.5".
QLocale UserLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Uses the fewest digits that still read back as the same double, so 2.8 is shown as "2.8" without
// padding or binary noise. The 'f' format keeps large and small values out of exponent notation.
QString Shortest(double value)
{
    return UserLocale().toString(value, 'f', QLocale::FloatingPointShortest);
}

// 0, -1 and -1000 mark a value the camera did not record.
QString Number(double value, const char* suffix = "")
{
    // The markers are compared exactly and before the suffix is added, so an unrecorded value
    // never leaves a lone unit behind.
    if (value == 0 || value == -1 || value == -1000)
        return {};
    return Shortest(value) + QLatin1String(suffix);
}

// Reads the fixed columns of "YYYY:MM:DD HH:MM:SS" and returns the date and time in the locale's
// form. The separators are not checked; ParseExifDateTime is the stricter reader and also takes
// unpadded fields.
QString Date(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("0000:00:00 00:00:00"))
        return {};
    // A column past the end of the text, or one that is not a number, becomes 0. A date alone,
    // such as "2020:01:02", therefore still formats, with the time 00:00:00, while a zero month or
    // day makes the date invalid and the result empty.
    const auto field = [&text](int start, int length) { return text.mid(start, length).toInt(); };
    // UTC only as a zone without daylight saving, so every clock reading the camera wrote is a valid one.
    const QDateTime value(QDate(field(0, 4), field(5, 2), field(8, 2)),
                          QTime(field(11, 2), field(14, 2), field(17, 2)), Qt::UTC);
    return value.isValid() ? LocaleDateTimeText(value) : QString();
}

QString Resolution(const TExifParams& p)
{
    if (p.ResolutionText.isEmpty())
        return {};
    // With "300" and unit 2 this gives "300 inch". Any unit but 2 or 3 leaves a trailing space,
    // which the final trim in FormatExifTag removes.
    return p.ResolutionText + QLatin1Char(' ') + Named(p.ResolutionUnit, {{2, QT_TRANSLATE_NOOP("TExifTags", "inch")}, {3, QT_TRANSLATE_NOOP("TExifTags", "cm")}});
}

QString ExposureTime(const TExifParams& p)
{
    if (p.ExposureTimeText.isEmpty())
        return {};
    // The singular goes with text holding "1/": "1/125" becomes "1/125 Second", while "2" becomes
    // "2 Seconds".
    return p.ExposureTimeText +
           (p.ExposureTimeText.contains(QLatin1String("1/")) ? QLatin1String(" Second") : QLatin1String(" Seconds"));
}

QString FocalPlaneResolution(const TExifParams& p)
{
    const double x = p.FocalPlaneXResolution;
    if (x <= 0)
        return {};
    // Above 50 the fraction is cut off, not rounded, so 3959.9 is shown as "3959"; at 50 or below
    // two decimals are kept, so 37.5 is shown as "37.50" with the locale's separator.
    const QString value = x > 50 ? QString::number(static_cast<int64_t>(std::trunc(x))) : UserLocale().toString(x, 'f', 2);
    // The unit names carry their own leading space, so an unknown unit leaves just the number. A
    // translation has to keep that space.
    return value + Named(p.FocalPlaneResolutionUnit, {{2, QT_TRANSLATE_NOOP("TExifTags", " per inch")}, {3, QT_TRANSLATE_NOOP("TExifTags", " per cm")}});
}

// The number of values selects the shape, and the centre always comes first in the array. For 100,
// 200, 30, 40 the text is "Rectangle of 30,40 centered at 100,200"; for 100, 200, 30 it is "Circle
// of 30 centered at 100,200". Any other count, including an empty array, gives an empty string.
QString SubjectArea(const QVector<int>& area)
{
    switch (area.size()) {
    case 4: return QCoreApplication::translate("TExifTags", "Rectangle of %1,%2 centered at %3,%4").arg(area[2]).arg(area[3]).arg(area[0]).arg(area[1]);
    case 3: return QCoreApplication::translate("TExifTags", "Circle of %1 centered at %2,%3").arg(area[2]).arg(area[0]).arg(area[1]);
    case 2: return QCoreApplication::translate("TExifTags", "Point at %1,%2").arg(area[0]).arg(area[1]);
    default: return {};
    }
}

QString Altitude(const TExifParams& p)
{
    if (p.GpsAltitude == 0 && p.GpsAltitudeRef == -1)
        return {};
    QString result = Number(p.GpsAltitude);
    // Reference 1 is shown as words, not as a minus sign: 12.5 becomes "12.5 (Below sea-level)".
    // The check for empty text keeps the words from standing alone when Number has returned
    // nothing.
    if (!result.isEmpty() && p.GpsAltitudeRef == 1)
        result += QLatin1String(" (Below sea-level)");
    return result;
}

QString Direction(double value, const QString& ref)
{
    if (value == 0 && ref.isEmpty())
        return {};
    // The reference is matched without regard to case or surrounding spaces, and one that is
    // neither T nor M adds nothing. A value of 90.5 with "m" gives "90.5 degrees (Magnetic)".
    const QString upper = ref.trimmed().toUpper();
    const char* reference = upper == QLatin1String("T") ? " (True)" : upper == QLatin1String("M") ? " (Magnetic)" : "";
    return Number(value, " degrees") + QLatin1String(reference);
}

// Zero is a real reading here as long as a reference was recorded, which is why this formats with
// Shortest and not with Number, which would blank it: 0 with "K" gives "0 km/h".
QString Speed(const TExifParams& p)
{
    const QString ref = p.GpsSpeedRef.trimmed();
    if (p.GpsSpeed == 0 && ref.isEmpty())
        return {};
    // An unknown reference is shown as it was stored, after a space. If it is empty, only the
    // space remains, and FormatExifTag trims it away.
    QString unit = QLatin1Char(' ') + ref;
    if (ref == QLatin1String("K"))
        unit = QStringLiteral(" km/h");
    else if (ref == QLatin1String("M"))
        unit = QStringLiteral(" mph");
    else if (ref == QLatin1String("N"))
        unit = QStringLiteral(" knots");
    return Shortest(p.GpsSpeed) + unit;
}

QString GpsDateTime(const TExifParams& p)
{
    if (p.GpsDateStamp.isEmpty())
        return {};
    // The four texts go in through one arg call, which replaces all markers in a single pass. With
    // chained calls, a percent sign and digit inside the stored date stamp could be taken for a
    // marker.
    return QStringLiteral("%1 %2 : %3.%4")
        .arg(p.GpsDateStamp, Shortest(p.GpsHour), Shortest(p.GpsMinute), Shortest(p.GpsSecond));
}

// The floor itself is excluded, so it is the highest value treated as missing. Image sizes pass 0
// and hide a zero, while the rating passes -1 so that a rating of 0 is still shown.
QString WholeAbove(int value, int floor, const char* suffix = "")
{
    return value > floor ? QString::number(value) + QLatin1String(suffix) : QString();
}

// Maps a tag index to its text; each case number is a position in TagNames. Results may still have
// spaces at the ends, since FormatExifTag does the last trim, so call this through it.
QString Format(const TExifParams& p, int index)
{
    // Contrast and sharpness use the same codes, so they share one list. Being static, it keeps
    // its backing array alive between calls, unlike the braced lists written inside the calls
    // below.
    static const TNames contrast = {{0, QT_TRANSLATE_NOOP("TExifTags", "Normal")}, {1, QT_TRANSLATE_NOOP("TExifTags", "Soft")}, {2, QT_TRANSLATE_NOOP("TExifTags", "Hard")}};
    switch (index) {
    case 0: return Text(p.ImageDescription);
    case 1: return Text(p.UserComment);
    case 2: return Text(p.Make);
    case 3: return Text(p.Model);
    case 4: return Text(p.Artist);
    case 5: return Text(p.Copyright);
    case 6: return Text(p.Software);
    case 7: return Date(p.DateTime);
    case 8: return Date(p.DateTimeOriginal);
    case 9: return Date(p.DateTimeDigitized);
    case 10: return WholeAbove(p.Width, 0);
    case 11: return WholeAbove(p.Height, 0);
    case 12: return Resolution(p);
    case 13:
        return Named(p.Orientation, {{1, QT_TRANSLATE_NOOP("TExifTags", "Orientated Correctly")},
                                     {2, QT_TRANSLATE_NOOP("TExifTags", "Horizontally Flipped")},
                                     {3, QT_TRANSLATE_NOOP("TExifTags", "Offset by 180°")},
                                     {4, QT_TRANSLATE_NOOP("TExifTags", "Vertically Flipped")},
                                     {5, QT_TRANSLATE_NOOP("TExifTags", "Flipped Horiz. and Offset 90° CCW")},
                                     {6, QT_TRANSLATE_NOOP("TExifTags", "Offset by 90° CCW")},
                                     {7, QT_TRANSLATE_NOOP("TExifTags", "Flipped Horiz. and Offset 90° CW")},
                                     {8, QT_TRANSLATE_NOOP("TExifTags", "Offset by 90° Clockwise")}});
    case 14: return ExposureTime(p);
    case 15: return p.ShutterSpeedText;
    case 16:
        return Named(p.ExposureProgram, {{1, QT_TRANSLATE_NOOP("TExifTags", "Manual")},
                                         {2, QT_TRANSLATE_NOOP("TExifTags", "Normal")},
                                         {3, QT_TRANSLATE_NOOP("TExifTags", "Aperture Priority")},
                                         {4, QT_TRANSLATE_NOOP("TExifTags", "Shutter Priority")},
                                         {5, QT_TRANSLATE_NOOP("TExifTags", "Creative Program")},
                                         {6, QT_TRANSLATE_NOOP("TExifTags", "Action Program")},
                                         {7, QT_TRANSLATE_NOOP("TExifTags", "Portrait Mode")},
                                         {8, QT_TRANSLATE_NOOP("TExifTags", "Landscape Mode")}});
    case 17: return p.FNumberText;
    case 18: return p.ApertureText;
    case 19: return p.MaxApertureText;
    case 20: return p.IsoSpeed == 0 || p.IsoSpeed == -1 ? QString() : QString::number(p.IsoSpeed);
    // Zero has a meaning of its own here and must be tested before Number, which would turn it
    // into an empty string.
    case 21: return p.DigitalZoomRatio == 0 ? QCoreApplication::translate("TExifTags", "None") : Number(p.DigitalZoomRatio);
    case 22:
        return Named(p.SceneCaptureType, {{0, QT_TRANSLATE_NOOP("TExifTags", "Standard")}, {1, QT_TRANSLATE_NOOP("TExifTags", "Landscape")}, {2, QT_TRANSLATE_NOOP("TExifTags", "Portrait")}, {3, QT_TRANSLATE_NOOP("TExifTags", "Night scene")}});
    case 23:
        return Named(p.MeteringMode, {{1, QT_TRANSLATE_NOOP("TExifTags", "Average")},
                                      {2, QT_TRANSLATE_NOOP("TExifTags", "Center-weighted Average")},
                                      {3, QT_TRANSLATE_NOOP("TExifTags", "Spot")},
                                      {4, QT_TRANSLATE_NOOP("TExifTags", "Multi-Spot")},
                                      {5, QT_TRANSLATE_NOOP("TExifTags", "Multi-Segment")},
                                      {6, QT_TRANSLATE_NOOP("TExifTags", "Partial")}});
    case 24:
        return Named(p.LightSource, {{1, QT_TRANSLATE_NOOP("TExifTags", "Daylight")},
                                     {2, QT_TRANSLATE_NOOP("TExifTags", "Flourescent")},
                                     {3, QT_TRANSLATE_NOOP("TExifTags", "Tungsten")},
                                     {10, QT_TRANSLATE_NOOP("TExifTags", "Flash")},
                                     {17, QT_TRANSLATE_NOOP("TExifTags", "Standard Light A")},
                                     {18, QT_TRANSLATE_NOOP("TExifTags", "Standard Light B")},
                                     {19, QT_TRANSLATE_NOOP("TExifTags", "Standard Light C")},
                                     {20, QT_TRANSLATE_NOOP("TExifTags", "D55")},
                                     {21, QT_TRANSLATE_NOOP("TExifTags", "D65")},
                                     {22, QT_TRANSLATE_NOOP("TExifTags", "D75")}});
    case 25:
        return Named(p.Flash, {{0, QT_TRANSLATE_NOOP("TExifTags", "Not Used")},
                               {1, QT_TRANSLATE_NOOP("TExifTags", "Fired")},
                               {5, QT_TRANSLATE_NOOP("TExifTags", "Fired, No Strobe Return")},
                               {7, QT_TRANSLATE_NOOP("TExifTags", "Fired, with Strobe Return")}});
    // The test for a positive value hides every negative number, not just the markers that Number
    // knows.
    case 26: return p.FocalLength > 0 ? Number(p.FocalLength, " mm") : QString();
    case 27: return WholeAbove(p.FocalLengthIn35mmFilm, 0, " mm");
    case 28: return Named(p.ColorSpace, {{1, QT_TRANSLATE_NOOP("TExifTags", "RGB")}, {65535, QT_TRANSLATE_NOOP("TExifTags", "Uncalibrated")}});
    case 29: return Named(p.SensingMethod, {{2, QT_TRANSLATE_NOOP("TExifTags", "Single Chip Color Area")}});
    case 30: return Named(p.SceneType, {{1, QT_TRANSLATE_NOOP("TExifTags", "Directly Photographed")}});
    case 31: return Named(p.YCbCrPositioning, {{1, QT_TRANSLATE_NOOP("TExifTags", "Centered")}, {2, QT_TRANSLATE_NOOP("TExifTags", "Data Point")}});
    case 32: return Number(p.BrightnessValue);
    case 33: return Number(p.ExposureBiasValue);
    case 34: return Named(p.ExposureMode, {{0, QT_TRANSLATE_NOOP("TExifTags", "Auto exposure")}, {1, QT_TRANSLATE_NOOP("TExifTags", "Manual exposure")}, {2, QT_TRANSLATE_NOOP("TExifTags", "Auto bracket")}});
    case 35: return Named(p.WhiteBalance, {{0, QT_TRANSLATE_NOOP("TExifTags", "Auto white balance")}, {1, QT_TRANSLATE_NOOP("TExifTags", "Manual white balance")}});
    case 36:
        return Named(p.GainControl, {{0, QT_TRANSLATE_NOOP("TExifTags", "None")},
                                     {1, QT_TRANSLATE_NOOP("TExifTags", "Low gain up")},
                                     {2, QT_TRANSLATE_NOOP("TExifTags", "High gain up")},
                                     {3, QT_TRANSLATE_NOOP("TExifTags", "Low gain down")},
                                     {4, QT_TRANSLATE_NOOP("TExifTags", "High gain down")}});
    case 37: return Named(p.Contrast, contrast);
    case 38: return Named(p.Saturation, {{0, QT_TRANSLATE_NOOP("TExifTags", "Normal")}, {1, QT_TRANSLATE_NOOP("TExifTags", "Low saturation")}, {2, QT_TRANSLATE_NOOP("TExifTags", "High saturation")}});
    case 39: return Named(p.Sharpness, contrast);
    case 40: return Number(p.Gamma);
    case 41: return FocalPlaneResolution(p);
    case 42: return Named(p.FileSource, {{3, QT_TRANSLATE_NOOP("TExifTags", "Digital Still Camera")}});
    case 43: return Number(p.ExposureIndex);
    // Indexes 44 and 45 have the same label: this one names a coded distance range, the next gives
    // a distance in metres.
    case 44: return Named(p.SubjectDistanceRange, {{1, QT_TRANSLATE_NOOP("TExifTags", "Macro")}, {2, QT_TRANSLATE_NOOP("TExifTags", "Close view")}, {3, QT_TRANSLATE_NOOP("TExifTags", "Distant view")}});
    case 45: return p.SubjectDistance > 0 ? Number(p.SubjectDistance, " m") : QString();
    case 46: return SubjectArea(p.SubjectArea);
    case 47:
        // A coordinate of -1 counts as missing, and one missing coordinate hides both. Zero is a
        // valid position, so 0 and 0 give "0,0".
        if (p.SubjectLocationX == -1 || p.SubjectLocationY == -1)
            return {};
        return QString::number(p.SubjectLocationX) + QLatin1Char(',') + QString::number(p.SubjectLocationY);
    case 48: return Text(p.LensMake);
    case 49: return Text(p.LensModel);
    case 50: return Text(p.LensSerialNumber);
    case 51: return Text(p.CameraOwnerName);
    case 52: return Text(p.BodySerialNumber);
    case 53: return p.LatitudeText;
    case 54: return p.LongitudeText;
    case 55: return Altitude(p);
    case 56: return Direction(p.GpsImgDirection, p.GpsImgDirectionRef);
    case 57: return Direction(p.GpsTrack, p.GpsTrackRef);
    case 58: return Speed(p);
    case 59: return GpsDateTime(p);
    case 60: return Text(p.GpsSatellites);
    case 61: return Text(p.GpsVersion);
    case 62: return p.XPTitle;
    case 63: return p.XPComment;
    case 64: return p.XPAuthor;
    case 65: return p.XPKeywords;
    case 66: return p.XPSubject;
    case 67: return WholeAbove(p.Rating, -1);
    case 68: return Text(p.RelatedSoundFile);
    case 69: return Text(p.FlashPixVersion);
    case 70: return Text(p.ExifVersion);
    case 71: return p.InteropVersion;
    default: return {};
    }
}

} // namespace

// The range check comes before the array access, so a negative or too large index gives an empty
// name instead of reading outside the table.
QString ExifTagName(int index)
{
    return index >= 0 && index < ExifTagCount ? QCoreApplication::translate("TExifTags", TagNames[index]) : QString();
}

// The entry point for values. An index without a case gives an empty string, the same as a tag
// with nothing to show, so a caller cannot tell the two apart.
QString FormatExifTag(const TExifParams& params, int index)
{
    // An exception while formatting one tag ends here as an empty value, so it does not reach the
    // caller or stop the remaining tags from being formatted.
    try {
        return Format(params, index).trimmed();
    } catch (...) {
        return {};
    }
}

// Returns false and leaves value untouched unless the whole text is a valid date with an optional
// time. On success value holds the clock reading as written, labelled UTC.
bool ParseExifDateTime(const QString& text, QDateTime& value)
{
    // One or two digits are accepted for each field after the year, and both the time and its
    // seconds may be left out. "2021:3:5 7:45" matches, but a leading space or an hour without
    // minutes does not. The pattern is static so that it is built only once.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,4}):(\d{1,2}):(\d{1,2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    // A group that took no part in the match is captured as an empty string and converts to 0, so
    // a date without a time means midnight, and missing seconds mean 0.
    const auto field = [&match](int n) { return match.captured(n).toInt(); };
    const QDate date(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    // The pattern checks only digit counts, so 2021:13:40 or 25:70 gets this far. The time needs
    // its own test because QDateTime replaces an invalid time with midnight when the date is
    // valid, which would hide the error.
    if (!date.isValid() || !time.isValid())
        return false;
    value = QDateTime(date, time, Qt::UTC);
    return true;
}
