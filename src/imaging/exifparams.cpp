/*
 * Gathers a file's dimensions and metadata into one TExifParams. The extension of the file name
 * picks the reader: HEIC and AVIF go through libheif, which hands over the raw EXIF block for
 * exiv2 to parse, and other formats go to exiv2 directly. Both ways end in FillFromExif, which
 * reads the tags through TExifView and then builds the display texts from the numbers it has just
 * stored. A missing tag becomes a fallback value, while a standard exception on either way
 * discards what was gathered so far.
 */
#include "imaging/exifparams.h"

#include "imaging/imageformat.h"

#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>
#include <mutex>

namespace {

// Looks up tags by key and answers with a fallback when one is missing, so that FillFromExif can
// assign field after field without testing each tag.
class TExifView
{
public:
    explicit TExifView(const Exiv2::ExifData& data) : FData(data) {}

    // A tag without components counts as missing, so a non-null result has at least component 0.
    // The pointer leads into the viewed data. ExifKey throws on a key exiv2 does not know, so one
    // misspelt key would cost the caller the whole result.
    const Exiv2::Exifdatum* Find(const char* key) const
    {
        const auto it = FData.findKey(Exiv2::ExifKey(key));
        return it == FData.end() || it->count() == 0 ? nullptr : &*it;
    }

    QString Text(const char* key) const
    {
        const Exiv2::Exifdatum* datum = Find(key);
        if (!datum)
            return QString();
        // comment() gives the bare text, where toString() would put the character-set label in
        // front of it.
        if (const auto* comment = dynamic_cast<const Exiv2::CommentValue*>(&datum->value()))
            return QString::fromStdString(comment->comment());
        return QString::fromStdString(datum->toString());
    }

    // Gives one component of the tag, or the missing value when the tag is absent, has too few
    // components or is a rational with a zero denominator.
    double Number(const char* key, double missing, long index = 0) const
    {
        const Exiv2::Exifdatum* datum = Find(key);
        if (!datum || index >= static_cast<long>(datum->count()))
            return missing;
        // Rationals are divided here in double, since toFloat would round them to single
        // precision: 28/10 gives 2.8, 0/0 counts as missing.
        if (datum->typeId() == Exiv2::unsignedRational || datum->typeId() == Exiv2::signedRational) {
            const Exiv2::Rational r = datum->toRational(index);
            return r.second == 0 ? missing : double(r.first) / r.second;
        }
        return datum->toFloat(index);
    }

    // The index picks one component, so the two numbers of SubjectLocation can be read by separate
    // calls.
    int Integer(const char* key, int missing = -1, long index = 0) const
    {
        const Exiv2::Exifdatum* datum = Find(key);
        return datum && index < static_cast<long>(datum->count()) ? static_cast<int>(datum->toLong(index)) : missing;
    }

    // Copies the value as raw bytes. The byte order given to copy matters only for components
    // wider than one byte.
    std::string Bytes(const char* key) const
    {
        const Exiv2::Exifdatum* datum = Find(key);
        if (!datum)
            return std::string();
        std::string bytes(datum->size(), '\0');
        datum->copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::littleEndian);
        return bytes;
    }

    // Windows' XP tags hold UTF-16 little-endian text in a byte array.
    QString WindowsText(const char* key) const
    {
        const std::string bytes = Bytes(key);
        // Halving the size turns bytes into UTF-16 units and drops an odd last byte. The
        // terminating zeros are counted in the size, so they are cut off below.
        QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()), qsizetype(bytes.size() / 2));
        while (text.endsWith(QChar(0)))
            text.chop(1);
        return text;
    }

    // Version fields are four characters ("0230"); the GPS version is four numbers.
    QString VersionText(const char* key) const
    {
        const std::string bytes = Bytes(key);
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    }

private:
    const Exiv2::ExifData& FData;
};

// Up to ten significant digits without trailing zeros: 72 gives "72" and 2.5 gives "2.5".
QString Shortest(double value)
{
    return QString::number(value, 'g', 10);
}

// "1/200" below a second, the number of seconds otherwise.
QString ExposureText(double seconds)
{
    // The -1 of a missing exposure time ends here too and gives an empty text.
    if (seconds <= 0)
        return QString();
    if (seconds < 1)
        return QStringLiteral("1/") + QString::number(std::lround(1 / seconds));
    // Rounded to one decimal: 2.54 gives "2.5" and 30 gives "30".
    return Shortest(std::round(seconds * 10) / 10);
}

// One decimal is always shown, so 8 gives "F8.0"; zero and the -1 of a missing tag give an empty
// text.
QString FNumberText(double f)
{
    return f > 0 ? QStringLiteral("F") + QString::number(f, 'f', 1) : QString();
}

// Degrees, minutes and seconds with the hemisphere: 51° 30' 26.46" N.
QString CoordinateText(const TExifView& exif, const char* key, const char* refKey, double& signedDegrees)
{
    // Only the degrees decide whether there is a coordinate; absent minutes and seconds count as
    // 0. Without degrees, signedDegrees is left as the caller had it.
    const double degrees = exif.Number(key, -1, 0);
    const double minutes = exif.Number(key, 0, 1);
    const double seconds = exif.Number(key, 0, 2);
    if (degrees < 0)
        return QString();
    const QString ref = exif.Text(refKey).trimmed();
    // 51, 30 and 26.46 add up to 51.50735. South and west make the number negative, while the text
    // keeps the positive value and shows the letter.
    const double total = degrees + minutes / 60 + seconds / 3600;
    signedDegrees = ref == QLatin1String("S") || ref == QLatin1String("W") ? -total : total;
    // The total is split anew because files may store fractions in degrees or minutes: 51 degrees
    // and 30.441 minutes also come out as 51° 30' 26.46".
    const int wholeDegrees = static_cast<int>(total);
    const double restMinutes = (total - wholeDegrees) * 60;
    const int wholeMinutes = static_cast<int>(restMinutes);
    const double restSeconds = (restMinutes - wholeMinutes) * 60;
    return QStringLiteral("%1° %2' %3\" %4")
        .arg(wholeDegrees)
        .arg(wholeMinutes)
        .arg(restSeconds, 0, 'f', 2)
        .arg(ref)
        .trimmed();
}

// Leaves Width and Height to the callers, which know them from the container. With no EXIF at all,
// the fields keep their defaults and HasExif stays false. The display texts at the end are derived
// from the numbers read before them, so they must stay last.
void FillFromExif(const Exiv2::ExifData& data, TExifParams& p)
{
    if (data.empty())
        return;
    p.HasExif = true;
    const TExifView e(data);
    p.ImageDescription = e.Text("Exif.Image.ImageDescription");
    p.UserComment = e.Text("Exif.Photo.UserComment");
    p.Make = e.Text("Exif.Image.Make");
    p.Model = e.Text("Exif.Image.Model");
    p.Artist = e.Text("Exif.Image.Artist");
    p.Copyright = e.Text("Exif.Image.Copyright");
    p.Software = e.Text("Exif.Image.Software");
    p.DateTime = e.Text("Exif.Image.DateTime");
    p.DateTimeOriginal = e.Text("Exif.Photo.DateTimeOriginal");
    p.DateTimeDigitized = e.Text("Exif.Photo.DateTimeDigitized");
    p.XResolution = e.Number("Exif.Image.XResolution", -1);
    p.YResolution = e.Number("Exif.Image.YResolution", -1);
    p.ResolutionUnit = e.Integer("Exif.Image.ResolutionUnit");
    p.Orientation = e.Integer("Exif.Image.Orientation");
    p.ExposureTime = e.Number("Exif.Photo.ExposureTime", -1);
    p.ShutterSpeedValue = e.Number("Exif.Photo.ShutterSpeedValue", -1);
    p.ExposureProgram = e.Integer("Exif.Photo.ExposureProgram");
    p.FNumber = e.Number("Exif.Photo.FNumber", -1);
    p.ApertureValue = e.Number("Exif.Photo.ApertureValue", -1);
    p.MaxApertureValue = e.Number("Exif.Photo.MaxApertureValue", -1);
    p.IsoSpeed = e.Integer("Exif.Photo.ISOSpeedRatings");
    p.DigitalZoomRatio = e.Number("Exif.Photo.DigitalZoomRatio", -1);
    p.SceneCaptureType = e.Integer("Exif.Photo.SceneCaptureType");
    p.MeteringMode = e.Integer("Exif.Photo.MeteringMode");
    p.LightSource = e.Integer("Exif.Photo.LightSource");
    p.Flash = e.Integer("Exif.Photo.Flash");
    p.FocalLength = e.Number("Exif.Photo.FocalLength", -1);
    p.FocalLengthIn35mmFilm = e.Integer("Exif.Photo.FocalLengthIn35mmFilm");
    p.ColorSpace = e.Integer("Exif.Photo.ColorSpace");
    p.SensingMethod = e.Integer("Exif.Photo.SensingMethod");
    p.SceneType = e.Integer("Exif.Photo.SceneType");
    p.YCbCrPositioning = e.Integer("Exif.Image.YCbCrPositioning");
    // Brightness and exposure bias can really be -1, so -1000 marks them as missing.
    p.BrightnessValue = e.Number("Exif.Photo.BrightnessValue", -1000);
    p.ExposureBiasValue = e.Number("Exif.Photo.ExposureBiasValue", -1000);
    p.Gamma = e.Number("Exif.Photo.Gamma", -1);
    p.ExposureIndex = e.Number("Exif.Photo.ExposureIndex", -1);
    p.ExposureMode = e.Integer("Exif.Photo.ExposureMode");
    p.WhiteBalance = e.Integer("Exif.Photo.WhiteBalance");
    p.GainControl = e.Integer("Exif.Photo.GainControl");
    p.Contrast = e.Integer("Exif.Photo.Contrast");
    p.Saturation = e.Integer("Exif.Photo.Saturation");
    p.Sharpness = e.Integer("Exif.Photo.Sharpness");
    p.FocalPlaneXResolution = e.Number("Exif.Photo.FocalPlaneXResolution", -1);
    p.FocalPlaneResolutionUnit = e.Integer("Exif.Photo.FocalPlaneResolutionUnit");
    p.FileSource = e.Integer("Exif.Photo.FileSource");
    p.SubjectDistanceRange = e.Integer("Exif.Photo.SubjectDistanceRange");
    p.SubjectDistance = e.Number("Exif.Photo.SubjectDistance", -1);
    // EXIF gives a subject area two to four numbers (point, circle or rectangle), so a tag that
    // claims more is read only up to the fourth.
    if (const Exiv2::Exifdatum* area = e.Find("Exif.Photo.SubjectArea"))
        for (long i = 0; i < static_cast<long>(area->count()) && i < 4; ++i)
            p.SubjectArea.append(static_cast<int>(area->toLong(i)));
    p.SubjectLocationX = e.Integer("Exif.Photo.SubjectLocation", -1, 0);
    p.SubjectLocationY = e.Integer("Exif.Photo.SubjectLocation", -1, 1);
    p.LensMake = e.Text("Exif.Photo.LensMake");
    p.LensModel = e.Text("Exif.Photo.LensModel");
    p.LensSerialNumber = e.Text("Exif.Photo.LensSerialNumber");
    p.CameraOwnerName = e.Text("Exif.Photo.CameraOwnerName");
    p.BodySerialNumber = e.Text("Exif.Photo.BodySerialNumber");

    p.LatitudeText = CoordinateText(e, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", p.GpsLatitude);
    p.LongitudeText = CoordinateText(e, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", p.GpsLongitude);
    // Missing GPS numbers read as 0 rather than -1, so a zero here does not prove that the tag was
    // present.
    p.GpsAltitude = e.Number("Exif.GPSInfo.GPSAltitude", 0);
    p.GpsAltitudeRef = e.Integer("Exif.GPSInfo.GPSAltitudeRef");
    p.GpsImgDirection = e.Number("Exif.GPSInfo.GPSImgDirection", 0);
    p.GpsImgDirectionRef = e.Text("Exif.GPSInfo.GPSImgDirectionRef");
    p.GpsTrack = e.Number("Exif.GPSInfo.GPSTrack", 0);
    p.GpsTrackRef = e.Text("Exif.GPSInfo.GPSTrackRef");
    p.GpsSpeed = e.Number("Exif.GPSInfo.GPSSpeed", 0);
    p.GpsSpeedRef = e.Text("Exif.GPSInfo.GPSSpeedRef");
    p.GpsDateStamp = e.Text("Exif.GPSInfo.GPSDateStamp");
    p.GpsHour = e.Number("Exif.GPSInfo.GPSTimeStamp", 0, 0);
    p.GpsMinute = e.Number("Exif.GPSInfo.GPSTimeStamp", 0, 1);
    p.GpsSecond = e.Number("Exif.GPSInfo.GPSTimeStamp", 0, 2);
    p.GpsSatellites = e.Text("Exif.GPSInfo.GPSSatellites");
    if (const std::string version = e.Bytes("Exif.GPSInfo.GPSVersionID"); version.size() == 4)
        p.GpsVersion = QStringLiteral("%1.%2.%3.%4").arg(int(version[0])).arg(int(version[1])).arg(int(version[2])).arg(int(version[3]));

    p.XPTitle = e.WindowsText("Exif.Image.XPTitle");
    p.XPComment = e.WindowsText("Exif.Image.XPComment");
    p.XPAuthor = e.WindowsText("Exif.Image.XPAuthor");
    p.XPKeywords = e.WindowsText("Exif.Image.XPKeywords");
    p.XPSubject = e.WindowsText("Exif.Image.XPSubject");
    p.Rating = e.Integer("Exif.Image.Rating");
    p.RelatedSoundFile = e.Text("Exif.Photo.RelatedSoundFile");
    p.FlashPixVersion = e.VersionText("Exif.Photo.FlashpixVersion");
    p.ExifVersion = e.VersionText("Exif.Photo.ExifVersion");
    p.InteropVersion = e.VersionText("Exif.Iop.InteroperabilityVersion");

    // One number is enough when both axes agree or the vertical one is missing: 300 and 300 give
    // "300", 300 and 150 give "300 x 150".
    if (p.XResolution > 0)
        p.ResolutionText = p.YResolution > 0 && p.YResolution != p.XResolution
                               ? Shortest(p.XResolution) + QStringLiteral(" x ") + Shortest(p.YResolution)
                               : Shortest(p.XResolution);
    p.ExposureTimeText = ExposureText(p.ExposureTime);
    // Shutter speed is stored as a base-2 logarithm (APEX): a value of 7 means 2^-7 seconds and is
    // shown as "1/128".
    if (p.ShutterSpeedValue != -1)
        p.ShutterSpeedText = ExposureText(std::pow(2.0, -p.ShutterSpeedValue));
    p.FNumberText = FNumberText(p.FNumber);
    // Apertures are logarithmic too, with the f-number as 2^(value/2): 3 gives 2.83, shown as
    // "F2.8". Zero is a real value, F1.0, so only negative ones are left out.
    if (p.ApertureValue >= 0)
        p.ApertureText = FNumberText(std::pow(2.0, p.ApertureValue / 2));
    if (p.MaxApertureValue >= 0)
        p.MaxApertureText = FNumberText(std::pow(2.0, p.MaxApertureValue / 2));
}

// exiv2 0.27 finds no EXIF in HEIC files, so HEIF and AVIF go through libheif: the size of the primary
// image and its "Exif" block, which starts with the offset of the TIFF header.
void ReadHeif(const QString& path, TExifParams& p)
{
    // The smart pointer frees the context on each early return and when exiv2 throws further down.
    std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), heif_context_free);
    if (!context || heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr).code != heif_error_Ok)
        return;
    heif_image_handle* raw = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &raw).code != heif_error_Ok)
        return;
    // Declared after the context, so the handle is released before the context it came from.
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(raw, heif_image_handle_release);
    // The size is stored before any metadata is looked for, so a picture without EXIF still
    // reports its dimensions.
    p.Width = heif_image_handle_get_width(handle.get());
    p.Height = heif_image_handle_get_height(handle.get());
    heif_item_id id = 0;
    // There is room for one ID, so only the first "Exif" block is used.
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), "Exif", &id, 1) < 1)
        return;
    const size_t size = heif_image_handle_get_metadata_size(handle.get(), id);
    std::vector<uint8_t> block(size);
    if (size < 4 || heif_image_handle_get_metadata(handle.get(), id, block.data()).code != heif_error_Ok)
        return;
    // The first four bytes are a big-endian offset counted from their own end: 0, 0, 0, 6 gives 4
    // + 6 = 10. The size test above makes sure that those four bytes exist.
    const size_t offset = 4 + ((size_t(block[0]) << 24) | (block[1] << 16) | (block[2] << 8) | block[3]);
    // Keeps the start inside the block and the length passed to the decoder above zero.
    if (offset >= size)
        return;
    Exiv2::ExifData exif;
    Exiv2::ExifParser::decode(exif, block.data() + offset, static_cast<uint32_t>(size - offset));
    FillFromExif(exif, p);
}

// A file read under another path (a descriptor through /proc) answers exiv2 with its own name, since
// exiv2 knows a Targa file only by its extension.
class TNamedFileIo : public Exiv2::FileIo
{
public:
    // The base class opens and reads the real path; only path() answers with the given name.
    TNamedFileIo(const std::string& path, std::string name) : Exiv2::FileIo(path), Name(std::move(name)) {}
    std::string path() const override { return Name; }

private:
    std::string Name;
};

void ReadWithExiv2(const QString& path, const QString& fileName, TExifParams& p)
{
    // The AutoPtr hands the file object over to exiv2, so nothing is deleted here.
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(
        new TNamedFileIo(QFile::encodeName(path).toStdString(), QFile::encodeName(fileName).toStdString())));
    // Opened from an IO object, a file of a type exiv2 does not recognise gives a null image
    // instead of an exception.
    if (!image.get())
        return;
    // Must come first: the dimensions and EXIF data are filled in by this call.
    image->readMetadata();
    p.Width = image->pixelWidth();
    p.Height = image->pixelHeight();
    FillFromExif(image->exifData(), p);
}

} // namespace

TExifParams ReadExifParams(const QString& path)
{
    return ReadExifParams(path, path);
}

TExifParams ReadExifParams(const QString& path, const QString& fileName)
{
    // Calls arriving from other threads during the first one wait here until the set-up is done.
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); // a damaged file is our result, not console noise
        Exiv2::XmpParser::initialize();                // must run once before threads use exiv2
    });
    TExifParams params;
    try {
        // The format comes from the file name, since the path may be a descriptor's and have no
        // extension.
        const TImageFormat format = FormatFromExtension(QFileInfo(fileName).suffix());
        if (format == TImageFormat::Heic || format == TImageFormat::Avif)
            ReadHeif(path, params);
        else
            ReadWithExiv2(path, fileName, params);
    } catch (const std::exception&) {
        // Dimensions may already be stored when the EXIF block fails to parse; starting afresh
        // keeps a half-filled result from the caller.
        params = TExifParams();
    }
    return params;
}
