/*
 * Builds the rows of a side-by-side comparison of two files' facts, each with both texts and a
 * mark. Rows turns each fact into text, then marks it by text equality, by a numeric comparison or
 * by the compression rule, and appends the one-sided EXIF fields. Brief reuses the head of that
 * list, so the order of the rows matters to it. Nothing is kept between calls.
 */
#include "engine/comparefacts.h"

#include <QCoreApplication>

#include "base/filetime.h"
#include "base/textutils.h"
#include "engine/exiftags.h"
#include "engine/imagefacts.h"

namespace {

using TMark = TCompareFacts::TMark;
using TRow = TCompareFacts::TRow;

TMark Differs(const QString& left, const QString& right)
{
    // Two empty texts count as Same, while a value against an empty text is Differ.
    return left == right ? TMark::Same : TMark::Differ;
}

TRow TextRow(const QString& name, const QString& left, const QString& right)
{
    return {name, left, right, Differs(left, right)};
}

QString SizeText(const TImageFacts& facts)
{
    // A negative size means unknown and gives an empty text; 0 is still formatted as a size.
    return facts.FileSize < 0 ? QString() : FormatByteSize(facts.FileSize);
}

QString BitsPerPixelText(const TImageFacts& facts)
{
    const double bits = facts.BitsPerPixel();
    return bits < 0 ? QString() : QString::number(bits, 'f', 2);
}

QString DateText(const QDateTime& date)
{
    return date.isValid() ? LocaleDateTimeText(date) : QString();
}

// Lossless beats lossy; of two JPEGs the higher quality wins; otherwise the two only differ.
TMark CompressionMark(const TImageFacts& left, const TImageFacts& right)
{
    const QString l = left.CompressionText(), r = right.CompressionText();
    if (l == r)
        return TMark::Same;
    // The lossless flag decides only when both compression texts are known; with one empty, the
    // row can still fall through to Differ.
    if (left.Header.Lossless != right.Header.Lossless && !l.isEmpty() && !r.isEmpty())
        return left.Header.Lossless ? TMark::LeftBetter : TMark::RightBetter;
    if (left.Header.JpegQuality > 0 && right.Header.JpegQuality > 0 &&
        left.Header.JpegQuality != right.Header.JpegQuality)
        return TCompareFacts::HigherIsBetter(left.Header.JpegQuality, right.Header.JpegQuality);
    return TMark::Differ;
}

TRow NumberRow(const QString& name, const QString& left, const QString& right, double l, double r)
{
    TMark mark = TCompareFacts::HigherIsBetter(l, r);
    // Equal numbers can still stand beside different texts, so the texts then decide between Same
    // and Differ.
    if (mark == TMark::Same)
        mark = Differs(left, right);
    return {name, left, right, mark};
}

// Each EXIF field one file has and the other lacks; the file that has it is the better for it.
void AddOneSidedFields(const TImageFacts& left, const TImageFacts& right, std::vector<TRow>& rows)
{
    for (int tag = 0; tag < ExifTagCount; ++tag) {
        const QString l = FormatExifTag(left.Params, tag);
        const QString r = FormatExifTag(right.Params, tag);
        // Fields that both files have are skipped even when their values differ.
        if (l.isEmpty() == r.isEmpty())
            continue;
        rows.push_back({ExifTagName(tag), l, r, l.isEmpty() ? TMark::RightBetter : TMark::LeftBetter});
    }
}

} // namespace

TCompareFacts::TMark TCompareFacts::HigherIsBetter(double left, double right)
{
    // Two unknowns are Same even when unequal, such as -1 and -2; with only one unknown, -1
    // against 0, the known side wins.
    if (left == right || (left < 0 && right < 0))
        return TMark::Same;
    return left > right ? TMark::LeftBetter : TMark::RightBetter;
}

std::vector<TCompareFacts::TRow> TCompareFacts::Rows(const TImageFacts& left, const TImageFacts& right)
{
    std::vector<TRow> rows;
    rows.push_back(NumberRow(QCoreApplication::translate("TCompareFacts", "Dimensions"), left.DimensionsText(), right.DimensionsText(),
                             double(left.PixelCount()), double(right.PixelCount())));
    rows.push_back(TextRow(QCoreApplication::translate("TCompareFacts", "File Size"), SizeText(left), SizeText(right)));
    rows.push_back(TextRow(QCoreApplication::translate("TCompareFacts", "Format"), left.FormatText(), right.FormatText()));
    rows.push_back({QCoreApplication::translate("TCompareFacts", "Compression"), left.CompressionText(), right.CompressionText(),
                    CompressionMark(left, right)});
    rows.push_back(NumberRow(QCoreApplication::translate("TCompareFacts", "Bit Depth"), left.BitDepthText(), right.BitDepthText(),
                             left.Header.BitsPerChannel, right.Header.BitsPerChannel));
    // The mark uses the unrounded values: 2.001 against 2.004 shows 2.00 on both sides, yet is
    // RightBetter.
    rows.push_back(NumberRow(QCoreApplication::translate("TCompareFacts", "Bits per Pixel"), BitsPerPixelText(left), BitsPerPixelText(right),
                             left.BitsPerPixel(), right.BitsPerPixel()));
    rows.push_back(TextRow(QCoreApplication::translate("TCompareFacts", "Date Taken"), left.Params.DateTimeOriginal, right.Params.DateTimeOriginal));
    rows.push_back(TextRow(QCoreApplication::translate("TCompareFacts", "File Date"), DateText(left.FileDate), DateText(right.FileDate)));
    rows.push_back(TextRow(QCoreApplication::translate("TCompareFacts", "Camera"), left.Camera(), right.Camera()));
    AddOneSidedFields(left, right, rows);
    return rows;
}

std::vector<TCompareFacts::TRow> TCompareFacts::Brief(const TImageFacts& facts, const TImageFacts& other)
{
    std::vector<TRow> rows = Rows(facts, other);
    // Rows always yields its nine fixed rows, so this only cuts; the first three there must stay
    // dimensions, file size and format.
    rows.resize(3);
    // Rows has already marked against the empty or identical facts, so those marks are cleared
    // here.
    if (other.Path.isEmpty() || other.Path == facts.Path)
        for (TRow& row : rows)
            row.Mark = TMark::Same;
    return rows;
}
