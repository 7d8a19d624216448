/*
 * Lines up two pictures by trying every combination of kept parts and symmetries. Find cuts each
 * picture, whole or inside its border, shrinks the cuts to small grey squares and correlates the
 * first's with eight turns and mirror images of the second's. The winner is kept as relative cuts
 * and a symmetry number, not as pixels. ApplyToFirst and ApplyToSecond repeat those steps on the
 * bitmaps they are given, through the same Cut and Transform that the search used, so a change to
 * either helper changes both.
 */
#include "engine/pairalignment.h"

#include "model/dimage.h"
#include "engine/variantsignatures.h"
#include "imaging/bitmap.h"
#include "imaging/imageprocessor.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <vector>

namespace {

// A square grid keeps its size under a quarter turn, so each symmetry of a cut gives 32 * 32 =
// 1024 values in comparable order.
constexpr int Side = 32;
// How much better a try must correlate than the pictures as stored to be taken.
constexpr double Margin = 0.02;
// Doubles as the sign for "nothing cut": InsideBorder returns exactly this value when it finds no
// border to cut.
const QRectF Whole(0, 0, 1, 1);

// Works on a copy, so the caller's bitmap stays whole for the next try.
TBitmap Cut(const TBitmap& bitmap, const QRectF& keep)
{
    TBitmap part = bitmap;
    if (keep == Whole)
        return part;
    // Rounding restores the edges that InsideBorder divided by the size. At width 100 an edge at
    // 29 is kept as 0.29, and 0.29 * 100 comes out just below 29 in doubles; truncating would move
    // the edge to 28.
    const TImageRect rect{int(std::lround(keep.left() * bitmap.Width())), int(std::lround(keep.top() * bitmap.Height())),
                          int(std::lround(keep.right() * bitmap.Width())),
                          int(std::lround(keep.bottom() * bitmap.Height()))};
    Crop(part, rect);
    return part;
}

std::vector<double> GreySquare(const TBitmap& bitmap)
{
    // Shrinking first leaves only 1024 pixels to convert, whatever the size of the picture.
    TBitmap square = ResampleNearest(bitmap, Side, Side);
    ConvertToGrey(square);
    std::vector<double> values;
    values.reserve(Side * Side);
    for (int y = 0; y < square.Height(); ++y)
        for (int x = 0; x < square.Width(); ++x)
            values.push_back(square.Pixel(x, y)[0]);
    return values;
}

// Subtracting the means and dividing by the spread makes the result, from -1 to 1, independent of
// overall brightness and contrast.
double Correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size() || a.empty())
        return -1;
    double meanA = 0, meanB = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        meanA += a[i];
        meanB += b[i];
    }
    meanA /= double(a.size());
    meanB /= double(b.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    // Two flat pictures are alike when their levels are.
    if (aa <= 0 || bb <= 0)
        return std::abs(meanA - meanB) < 8 ? 1 : 0;
    return ab / std::sqrt(aa * bb);
}

// The kept parts a try may use: the whole picture, and the part inside its border when it is framed.
std::vector<QRectF> KeptParts(const TBitmap& bitmap)
{
    // The whole picture comes first, so that Find meets the uncut try before the cut ones and
    // keeps it on a tie.
    std::vector<QRectF> parts{Whole};
    const QRectF inside = TPairAlignment::InsideBorder(bitmap);
    if (inside != Whole)
        parts.push_back(inside);
    return parts;
}

} // namespace

bool TPairAlignment::IsIdentity() const
{
    return Symmetry == 0 && KeepFirst == Whole && KeepSecond == Whole;
}

QString TPairAlignment::Description() const
{
    // RotateRightAngle turns counter-clockwise. Each symmetry is one whole phrase, so that a translation
    // may order its words freely.
    static const char* const turns[] = {
        "",
        QT_TRANSLATE_NOOP("TPairAlignment", "turned 90° counter-clockwise"),
        QT_TRANSLATE_NOOP("TPairAlignment", "turned 180°"),
        QT_TRANSLATE_NOOP("TPairAlignment", "turned 90° clockwise"),
        QT_TRANSLATE_NOOP("TPairAlignment", "mirrored"),
        QT_TRANSLATE_NOOP("TPairAlignment", "mirrored and turned 90° counter-clockwise"),
        QT_TRANSLATE_NOOP("TPairAlignment", "mirrored and turned 180°"),
        QT_TRANSLATE_NOOP("TPairAlignment", "mirrored and turned 90° clockwise")};
    // The range check keeps the index inside turns; symmetry 0 adds no phrase.
    QStringList parts;
    if (Symmetry > 0 && Symmetry < 8)
        parts << QCoreApplication::translate("TPairAlignment", turns[Symmetry]);
    if (KeepFirst != Whole)
        parts << QCoreApplication::translate("TPairAlignment", "border cut from the first");
    if (KeepSecond != Whole)
        parts << QCoreApplication::translate("TPairAlignment", "border cut from the second");
    return parts.join(QCoreApplication::translate("TPairAlignment", ", ", "between the parts of a description"));

}

QRectF TPairAlignment::InsideBorder(const TBitmap& bitmap)
{
    // An empty bitmap has no corner pixel to read and would make the divisions below divide by
    // zero.
    if (bitmap.IsEmpty())
        return Whole;
    const uint8_t* corner = bitmap.Pixel(0, 0);
    // The top left pixel gives the border colour, so a border of another colour than that corner
    // is not looked for.
    const TImageRect inside = DetectBorder(bitmap, TRgb{corner[0], corner[1], corner[2]}, BorderTolerance);
    const int w = bitmap.Width(), h = bitmap.Height();
    if (inside.Width() <= 0 || inside.Height() <= 0)
        return Whole;
    // A border counts only all round the picture, as the auto-crop variant takes it.
    const int least = std::min({inside.Left * 100 / w, (w - inside.Right) * 100 / w, inside.Top * 100 / h,
                                (h - inside.Bottom) * 100 / h});
    // The shares are whole percents rounded down, and the thinnest side decides: on a width of
    // 200, a left border of 5 gives 500 / 200 = 2.
    if (least < TDImage::LeastFrameShare)
        return Whole;
    return QRectF(double(inside.Left) / w, double(inside.Top) / h, double(inside.Width()) / w,
                  double(inside.Height()) / h);
}

// The mirroring must come before the turn, since the two orders give different pictures for
// quarter turns. Symmetry 5 mirrors, then turns by 5 % 4 = 1 quarter; 4 only mirrors.
void TPairAlignment::Transform(TBitmap& bitmap, int symmetry)
{
    if (symmetry >= 4)
        FlipHorizontal(bitmap);
    if (symmetry % 4)
        RotateRightAngle(bitmap, (symmetry % 4) * 90);
}

TPairAlignment TPairAlignment::Find(const TBitmap& first, const TBitmap& second)
{
    TPairAlignment best;
    if (first.IsEmpty() || second.IsEmpty())
        return best;
    // Below the least possible correlation of -1, so the first try is always taken.
    double bestScore = -2;
    double storedScore = -2;
    for (const QRectF& keepFirst : KeptParts(first)) {
        // Made once for each cut of the first picture and reused for up to 16 tries against the
        // second.
        const std::vector<double> a = GreySquare(Cut(first, keepFirst));
        for (const QRectF& keepSecond : KeptParts(second)) {
            // The symmetries are applied to this small square rather than to the full cut, which
            // keeps each try cheap.
            const TBitmap square = ResampleNearest(Cut(second, keepSecond), Side, Side);
            for (int symmetry = 0; symmetry < 8; ++symmetry) {
                TBitmap moved = square;
                Transform(moved, symmetry);
                const double score = Correlation(a, GreySquare(moved));
                if (symmetry == 0 && keepFirst == Whole && keepSecond == Whole)
                    storedScore = score;
                // Strictly greater, so among equal scores the earliest try wins: less cut, then
                // the lower symmetry.
                if (score > bestScore) {
                    bestScore = score;
                    best.Symmetry = symmetry;
                    best.KeepFirst = keepFirst;
                    best.KeepSecond = keepSecond;
                }
            }
        }
    }
    // With the stored pictures at 0.90, another try must score above 0.92. When the stored try is
    // itself the best, the default alignment is returned, which is the same thing.
    return bestScore > storedScore + Margin ? best : TPairAlignment();
}

void TPairAlignment::ApplyToFirst(TBitmap& first) const
{
    first = Cut(first, KeepFirst);
}

void TPairAlignment::ApplyToSecond(TBitmap& second) const
{
    // The cut is relative to the picture as stored, so it must be made before the turn moves the
    // sides.
    second = Cut(second, KeepSecond);
    Transform(second, Symmetry);
}
