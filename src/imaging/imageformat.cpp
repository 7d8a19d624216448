/*
 * Decides which format a file belongs to from two independent sources: a table of extensions and a
 * chain of signature tests on the leading bytes. DetectImageFormat lets the bytes win except for
 * certain camera raw and Targa cases, while ContentRulesOutImage combines both sources to reject a
 * file early. The only state is lookup tables built on first use and not changed afterwards.
 * Lengths are checked before bytes are read, so short or empty input simply fails the tests.
 */
#include "imaging/imageformat.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtEndian>

#include <cstring>

namespace {

const QHash<QString, TImageFormat>& ExtensionTable()
{
    static const QHash<QString, TImageFormat> table = [] {
        // Keys are lower-case and without a dot, the form to which FormatFromExtension reduces its
        // argument before the lookup.
        QHash<QString, TImageFormat> t;
        const auto add = [&t](TImageFormat format, std::initializer_list<const char*> extensions) {
            for (const char* e : extensions)
                t.insert(QString::fromLatin1(e), format);
        };
        add(TImageFormat::Jpeg, {"jpg", "jpeg", "jpe", "jif", "jfif"});
        add(TImageFormat::Gif, {"gif"});
        add(TImageFormat::Png, {"png"});
        add(TImageFormat::Tiff, {"tif", "tiff", "fax", "g3n", "g3f", "xif"});
        add(TImageFormat::Jpeg2000, {"jp2", "j2k", "jpc", "j2c"});
        add(TImageFormat::Targa, {"tga", "targa", "vda", "icb", "vst", "pix"});
        add(TImageFormat::Pcx, {"pcx"});
        add(TImageFormat::Bmp, {"bmp", "dib", "rle"});
        add(TImageFormat::Wmf, {"wmf"});
        add(TImageFormat::Emf, {"emf"});
        add(TImageFormat::Ico, {"ico"});
        add(TImageFormat::Cur, {"cur"});
        // The file-type table spells the mask "*.wmbp"; the real extension is ".wbmp". Both are taken.
        add(TImageFormat::Wbmp, {"wmbp", "wbmp"});
        add(TImageFormat::Pnm, {"pxm", "ppm", "pgm", "pbm", "pnm"});
        add(TImageFormat::Psd, {"psd"});
        add(TImageFormat::Raw,
            {"crw", "cr2", "nef", "raw", "pef", "raf", "x3f", "bay", "orf", "srf", "mrw", "dcr", "sr2", "dng",
             "erf", "mef", "arw", "rw2", "kdc", "srw", "3fr", "k25", "cam", "nrw", "mos", "dc2", "rw1", "rwl",
             "ari", "iiq", "cr3", "fff", "cap", "eip", "dcs", "drf", "ptx", "pxn", "mdc", "obm"});
        add(TImageFormat::Dicom, {"dcm", "dicom", "dic", "v2"});
        add(TImageFormat::JpegXr, {"hdp", "wdp", "jxr"});
        add(TImageFormat::WebP, {"webp"});
        add(TImageFormat::Heic, {"heic", "heif", "hif"});
        add(TImageFormat::Avif, {"avif"});
        return t;
    }();
    return table;
}

// The size test comes first so that memcmp stays inside head. The length is passed explicitly
// because several signatures contain zero bytes, at which strlen would stop.
bool StartsWith(const QByteArray& head, const char* magic, int length, int offset = 0)
{
    return head.size() >= offset + length && memcmp(head.constData() + offset, magic, length) == 0;
}

// The caller must have checked that four bytes exist at offset. Assembling them singly makes
// alignment and host byte order irrelevant; the top byte is widened to unsigned first because 128
// or more shifted by 24 does not fit a signed int.
uint32_t ReadLe32(const QByteArray& head, int offset)
{
    const auto* p = reinterpret_cast<const uint8_t*>(head.constData()) + offset;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

// ISO base media files (HEIF, AVIF): the brands of the leading "ftyp" box decide.
TImageFormat FormatFromFileTypeBox(const QByteArray& head)
{
    if (!StartsWith(head, "ftyp", 4, 4))
        return TImageFormat::Unknown;
    // The size field precedes the type. At least 16 bytes are examined, so the major brand at
    // offset 8 is seen even when the field holds 0 or 1, and the bytes at hand set the upper
    // bound. A size of 24 makes the loop look at offsets 8, 12, 16 and 20.
    const int boxSize = static_cast<int>(qFromBigEndian<uint32_t>(head.constData()));
    const int end = qMin(qMax(boxSize, 16), static_cast<int>(head.size()));
    bool heif = false;
    for (int at = 8; at + 4 <= end; at += 4) {
        const QByteArray brand = head.mid(at, 4);
        // An AVIF brand wins wherever it stands, while a HEIF brand is only remembered: mif1
        // followed later by avif gives Avif.
        if (brand == "avif" || brand == "avis")
            return TImageFormat::Avif;
        if (brand == "heic" || brand == "heix" || brand == "hevc" || brand == "hevx" || brand == "heim" ||
            brand == "heis" || brand == "mif1" || brand == "msf1")
            heif = true;
    }
    return heif ? TImageFormat::Heic : TImageFormat::Unknown;
}

} // namespace

TImageFormat FormatFromExtension(const QString& extension)
{
    QString e = extension.toLower();
    if (e.startsWith(QLatin1Char('.')))
        e.remove(0, 1);
    return ExtensionTable().value(e, TImageFormat::Unknown);
}

// The first match wins, and the loosest test, PCX, comes last. Targa, Wbmp and Raw are never
// returned, so those formats can only come from the extension.
TImageFormat FormatFromContent(const QByteArray& head)
{
    if (StartsWith(head, "\xFF\xD8\xFF", 3))
        return TImageFormat::Jpeg;
    if (StartsWith(head, "\x89PNG\r\n\x1A\n", 8))
        return TImageFormat::Png;
    if (StartsWith(head, "GIF87a", 6) || StartsWith(head, "GIF89a", 6))
        return TImageFormat::Gif;
    if (StartsWith(head, "II\xBC", 3))
        return TImageFormat::JpegXr;
    // The number 42 ('*') marks classic TIFF and 43 ('+') BigTIFF, each in little-endian (II) and
    // big-endian (MM) order.
    if (StartsWith(head, "II*\0", 4) || StartsWith(head, "MM\0*", 4) || StartsWith(head, "II+\0", 4) ||
        StartsWith(head, "MM\0+", 4))
        return TImageFormat::Tiff;
    // The first form is the boxed JP2 file, the second a bare codestream.
    if (StartsWith(head, "\0\0\0\x0CjP  \r\n\x87\n", 12) || StartsWith(head, "\xFF\x4F\xFF\x51", 4))
        return TImageFormat::Jpeg2000;
    // RIFF is a general container, so the form type at offset 8 must match too.
    if (StartsWith(head, "RIFF", 4) && StartsWith(head, "WEBP", 4, 8))
        return TImageFormat::WebP;
    if (const TImageFormat boxed = FormatFromFileTypeBox(head); boxed != TImageFormat::Unknown)
        return boxed;
    if (StartsWith(head, "8BPS", 4))
        return TImageFormat::Psd;
    // The mark follows a 128-byte preamble, so head needs at least 132 bytes for this to match.
    if (StartsWith(head, "DICM", 4, 128))
        return TImageFormat::Dicom;
    // Two letters are weak evidence, so there must also be room for the 14-byte file header and
    // the four-byte size field after it.
    if (StartsWith(head, "BM", 2) && head.size() >= 18)
        return TImageFormat::Bmp;
    // Bytes 4 and 5 hold the image count. A count of zero blocks both icon tests.
    const bool iconCount = head.size() >= 6 && (head[4] != 0 || head[5] != 0);
    if (StartsWith(head, "\0\0\1\0", 4) && iconCount)
        return TImageFormat::Ico;
    if (StartsWith(head, "\0\0\2\0", 4) && iconCount)
        return TImageFormat::Cur;
    if (StartsWith(head, "\xD7\xCD\xC6\x9A", 4))
        return TImageFormat::Wmf;
    // The 44 bytes cover the mark at offset 40 and also meet ReadLe32's precondition.
    if (head.size() >= 44 && ReadLe32(head, 0) == 1 && StartsWith(head, " EMF", 4, 40))
        return TImageFormat::Emf;
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' &&
        QByteArray(" \t\r\n").contains(head[2]))
        return TImageFormat::Pnm;
    // One signature byte proves little, so the version and encoding bytes must be in range and a
    // full 128-byte header present.
    if (head.size() >= 128 && uint8_t(head[0]) == 0x0A && uint8_t(head[1]) <= 5 && uint8_t(head[2]) <= 1)
        return TImageFormat::Pcx;
    return TImageFormat::Unknown;
}

TImageFormat DetectImageFormat(const QByteArray& head, const QString& fileName)
{
    const TImageFormat byExtension = FormatFromExtension(QFileInfo(fileName).suffix());
    const TImageFormat byContent = FormatFromContent(head);
    // Any other signature still overrides the raw extension: a JPEG named photo.nef is decoded as
    // JPEG.
    if (byExtension == TImageFormat::Raw && (byContent == TImageFormat::Tiff || byContent == TImageFormat::Unknown))
        return TImageFormat::Raw;
    // Targa has no signature; its first bytes can look like an icon's.
    if (byExtension == TImageFormat::Targa && (byContent == TImageFormat::Cur || byContent == TImageFormat::Ico))
        return TImageFormat::Targa;
    return byContent != TImageFormat::Unknown ? byContent : byExtension;
}

bool ContentRulesOutImage(const QByteArray& head, const QString& fileName)
{
    // Extensions of formats without a signature (Targa, WBMP, WMF, camera raw, old DICOM, headerless
    // fax and DIB data) can hold anything, so only these decide.
    static const QSet<QString> signedExtensions = {
        "jpg", "jpeg", "jpe", "jif", "jfif", "gif",  "png",  "tif", "tiff", "jp2", "j2k",
        "jpc", "j2c",  "bmp", "pcx", "emf",  "ico",  "cur",  "ppm", "pgm",  "pbm", "pnm",
        "psd", "hdp",  "wdp", "jxr", "webp", "heic", "heif", "hif", "avif"};
    // Any known signature is enough to pass, so a PNG named photo.jpg is not ruled out. An empty
    // head with a listed extension is.
    return signedExtensions.contains(QFileInfo(fileName).suffix().toLower()) &&
           FormatFromContent(head) == TImageFormat::Unknown;
}

QString FormatName(TImageFormat format)
{
    // Indexed by the enumerator's value, so the names must keep the order and number of
    // TImageFormat. An enumerator inserted there without a name here shifts the later names and
    // makes the last one read past the array.
    static const char* const names[] = {"unknown", "JPEG", "GIF",  "PNG",     "TIFF",  "JPEG 2000", "Targa", "PCX",
                                        "BMP",     "WMF",  "EMF",  "ICO",     "CUR",   "WBMP",      "PNM",   "PSD",
                                        "camera RAW", "DICOM", "JPEG XR", "WebP", "HEIC", "AVIF"};
    return QString::fromLatin1(names[static_cast<int>(format)]);
}
