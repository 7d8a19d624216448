/*
 * Chooses which file of a group of duplicates to keep by running the enabled criteria in the order
 * of the user's list. Every criterion turns each remaining file into a key, and files with a
 * beaten key drop out, so a later criterion only decides among files the earlier ones tied. Facts
 * that need the file opened are read once, in parallel, and kept for later groups. The choice
 * records a reason for each step that dropped a file, and a margin can hold the result back when
 * the last such lead is too small.
 */
#include "engine/keepbest.h"

#include "base/filetime.h"
#include "base/parallelfor.h"
#include "model/dgroup.h"
#include "model/dimage.h"
#include "engine/exiftags.h"
#include "engine/grouporientation.h"
#include "engine/jpegquality.h"
#include "imaging/imageformat.h"
#include "imaging/workerdecode.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// One file's value under one criterion. Values are compared with the larger winning; an ascending criterion
// stores its values negated. A file whose value is not known is never set aside by that criterion.
struct TKey
{
    // Empty means not known, which differs from 0: a value of 0 can lose, an empty one cannot.
    std::optional<double> Value;
    QString Text;
    int Family = 0; // only files of one family compare (bytes per pixel: one format)
};

// The name under which a format is looked up in the user's format list, where camera raw files go
// by a name of their own.
QString ListFormatName(TImageFormat format)
{
    switch (format) {
    case TImageFormat::Raw: return QStringLiteral("RAW/DNG");
    default: return FormatName(format);
    }
}

TImageFormat FormatOf(const TDImage& image)
{
    // Goes by the extension alone, so asking for the format costs no file access.
    return FormatFromExtension(image.Ext);
}

bool IsCameraFormat(TImageFormat format)
{
    return format == TImageFormat::Raw || format == TImageFormat::Heic;
}

bool InsideAny(const QString& path, const QStringList& folders)
{
    return std::any_of(folders.begin(), folders.end(), [&path](QString folder) {
        folder = folder.trimmed();
        if (folder.isEmpty())
            return false;
        // The closing slash keeps "/photos/a" from matching "/photos/ab/x.jpg". The comparison is
        // case-sensitive.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return path.startsWith(folder);
    });
}

QString BaseName(const TDImage& image)
{
    // Cuts off as many characters as Ext has, so FileName must end in Ext.
    return image.FileName.left(image.FileName.size() - image.Ext.size());
}

// The markers before the first scan fit here even behind a large ICC profile or embedded preview.
QByteArray HeadOf(const QString& path)
{
    constexpr qint64 HeadBytes = 1 << 20;
    QFile file(path);
    // A file that cannot be opened gives no bytes, which later counts as an unknown JPEG quality
    // and not as an error.
    return file.open(QIODevice::ReadOnly) ? file.read(HeadBytes) : QByteArray();
}

QString DateText(const QDateTime& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// What the criteria need of the whole group.
struct TGroupView
{
    // Members and List are references, so a view must not outlive the group and the list it was
    // made from.
    const std::vector<TDImage*>& Members;
    const TKeepBestList& List;
    TGroupOrientation Orientation;
    bool HasCameraFormat;
};

// Any border all round counts here, even one too narrow to be compared as a frame: of two copies, the one
// without it is the original.
TKey BorderKey(const TDImage& image)
{
    // A picture without the vtAutoCrop signature counts as having no border. The share is negated
    // so that a smaller border wins: 5 percent gives -5 and loses to 0.
    const int share = image.SignatureOf(vtAutoCrop) ? image.FrameShare : 0;
    return {-double(share), share ? QStringLiteral("border %1 %").arg(share) : QStringLiteral("no border")};
}

TKey OrientationKey(const TGroupView& group, size_t k)
{
    // Without a majority no member can be called the odd one out, so all keys stay unknown and the
    // criterion drops nobody.
    if (group.Orientation.Majority() < 0 || group.Orientation.SymmetryOf(k) < 0)
        return {};
    const bool against = group.Orientation.AgainstMajority(k);
    return {against ? -1.0 : 0.0, against ? QStringLiteral("turned or mirrored") : QStringLiteral("lies as most")};
}

TKey CameraKey(const TGroupView& group, const TDImage& image)
{
    // Being a conversion only counts against a file when a camera original is in the same group;
    // otherwise this criterion has no say.
    if (!group.HasCameraFormat)
        return {};
    const TImageFormat format = FormatOf(image);
    return IsCameraFormat(format) ? TKey{1.0, QStringLiteral("camera format ") + ListFormatName(format)}
                                  : TKey{0.0, QStringLiteral("a conversion to ") + ListFormatName(format)};
}

TKey FormatKey(const TKeepBestList& list, const TDImage& image)
{
    const QString name = ListFormatName(FormatOf(image));
    // The place in the list, negated, is the value. With PNG before JPEG in the list, PNG gets 0,
    // JPEG -1 and a format not listed -2, so unlisted formats come last and tie with each other.
    qsizetype place = list.Formats.size();
    for (qsizetype i = 0; i < list.Formats.size(); ++i) {
        if (list.Formats[i].trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            place = i;
            break;
        }
    }
    return {-double(place), name};
}

TKey FolderKey(const TKeepBestList& list, const TDImage& image)
{
    // Preferred folders are tested first, so a file inside both kinds of folder counts as
    // preferred.
    if (InsideAny(image.Path, list.PreferredFolders))
        return {2.0, QStringLiteral("in a preferred folder")};
    if (InsideAny(image.Path, list.FoldersToEmpty))
        return {0.0, QStringLiteral("in a folder to empty")};
    return {1.0, QStringLiteral("in another folder")};
}

TKey NameKey(const TKeepBestList& list, const TDImage& image)
{
    const QString base = BaseName(image);
    // The first pattern found in the name gives the reason text; further matches do not lower the
    // value, so two marked names tie.
    for (const QString& pattern : list.NamePatterns) {
        if (!pattern.isEmpty() && base.contains(pattern, Qt::CaseInsensitive))
            return {0.0, QStringLiteral("name with \"%1\"").arg(pattern)};
    }
    return {1.0, QStringLiteral("name without copy marks")};
}

// A magnitude, negated when the smaller one wins.
TKey Measured(double value, bool ascending, const QString& text)
{
    return {ascending ? -value : value, text};
}

double Pixels(const TDImage& image)
{
    return double(image.Width) * image.Height;
}

TKey PixelsKey(const TKeepBestList::TStep& step, const TDImage& image)
{
    // Unknown dimensions must not look like the smallest picture, which would win under an
    // ascending step.
    if (Pixels(image) <= 0)
        return {};
    return Measured(Pixels(image), step.Ascending, QStringLiteral("%1 × %2").arg(image.Width).arg(image.Height));
}

TKey BytesPerPixelKey(const TKeepBestList::TStep& step, const TDImage& image)
{
    if (Pixels(image) <= 0)
        return {};
    const double value = double(image.FileSize) / Pixels(image);
    TKey key = Measured(value, step.Ascending,
                        QStringLiteral("%1 bytes per pixel").arg(QLocale::c().toString(value, 'f', 2)));
    // Formats compress differently, so the format becomes the family and a JPEG is only measured
    // against other JPEGs.
    key.Family = int(FormatOf(image));
    return key;
}

TKey SizeKey(const TKeepBestList::TStep& step, const TDImage& image)
{
    return Measured(double(image.FileSize), step.Ascending, QLocale::c().formattedDataSize(image.FileSize));
}

// Dates are ranked but not measured: any lead counts in full.
TKey DateKey(const TKeepBestList::TStep& step, const QDateTime& date, const QString& what)
{
    if (!date.isValid())
        return {};
    // Milliseconds serve to order the dates; their ratio means nothing, so the lead of a date is
    // not computed from them.
    return Measured(double(date.toMSecsSinceEpoch()), step.Ascending, what + DateText(date));
}

// Tells whether a criterion's values are magnitudes whose distance means something. Dates, places
// in a list and yes-or-no answers only rank.
bool Measures(TKeepCriterion criterion)
{
    switch (criterion) {
    case TKeepCriterion::NoBorder:
    case TKeepCriterion::Quality:
    case TKeepCriterion::Pixels:
    case TKeepCriterion::BytesPerPixel:
    case TKeepCriterion::FileSize: return true;
    default: return false;
    }
}

// How far a wins over b, in percent of the larger magnitude.
double Lead(TKeepCriterion criterion, double a, double b)
{
    // A ranked criterion counts as a full win, which passes any margin below 100.
    if (!Measures(criterion))
        return 100;
    // Absolute values make the result the same for negated, ascending keys. 12,000,000 against
    // 9,000,000 pixels is a lead of 25 percent; two zeros give 0 and avoid the division.
    const double larger = std::max(std::fabs(a), std::fabs(b));
    return larger > 0 ? 100 * std::fabs(a - b) / larger : 0;
}

QString JoinDistinct(const QStringList& texts)
{
    QStringList distinct = texts;
    distinct.removeDuplicates();
    return distinct.join(QStringLiteral(", "));
}

} // namespace

QString TKeepBest::TChoice::Text() const
{
    QStringList lines;
    // The steps are in the order they were applied, so the lines read as the course of the
    // decision.
    for (const TStepReason& step : Steps)
        lines << QStringLiteral("kept: %1; others: %2").arg(step.Kept, step.Others);
    if (!Decided)
        lines << QStringLiteral("kept: the first of the files every criterion ties");
    if (HeldBack)
        lines << QStringLiteral("nothing checked: the best file does not win by more than the margin");
    return lines.join(QLatin1Char('\n'));
}

TKeepBest::TKeepBest(const TKeepBestList& list) : list(list)
{
}

// A step that is listed but switched off does not count, so it causes no file to be read either.
bool TKeepBest::Uses(TKeepCriterion criterion) const
{
    return std::any_of(list.Steps.begin(), list.Steps.end(),
                       [criterion](const TKeepBestList::TStep& step) { return step.Enabled && step.Criterion == criterion; });
}

TKeepBest::TFileFacts TKeepBest::ReadFacts(const TDImage& image) const
{
    TFileFacts read;
    // Reading the head is worth its cost only for a JPEG under an enabled quality step. An
    // estimate of -1 is raised to 0, the value that Choose takes as not known.
    if (Uses(TKeepCriterion::Quality) && FormatOf(image) == TImageFormat::Jpeg)
        read.JpegQuality = std::max(0, TJpegQuality::Estimate(TJpegQuality::ReadTables(HeadOf(image.FullName()))));
    // Decoding the EXIF data is skipped unless one of the two criteria that use it is enabled.
    if (!Uses(TKeepCriterion::Exif) && !Uses(TKeepCriterion::DateTaken))
        return read;
    const TExifParams params = DecodeExifParams(image.FullName());
    if (!params.HasExif)
        return read;
    if (ParseExifDateTime(params.DateTimeOriginal.trimmed(), read.Taken))
        read.ExifNames << QStringLiteral("date taken");
    if (!params.Make.trimmed().isEmpty() || !params.Model.trimmed().isEmpty())
        read.ExifNames << QStringLiteral("camera");
    if (!params.LatitudeText.isEmpty())
        read.ExifNames << QStringLiteral("GPS");
    // The count runs from 0 to 3, one for each kind of information found, not for each tag in the
    // file.
    read.ExifFields = int(read.ExifNames.size());
    return read;
}

void TKeepBest::Read(const std::vector<const TDImage*>& images)
{
    std::vector<const TDImage*> unread;
    for (const TDImage* image : images) {
        // The cache is keyed by the image's address, so its entries hold only while the image
        // objects stay where they are.
        if (facts.find(image) == facts.end())
            unread.push_back(image);
    }
    std::vector<TFileFacts> read(unread.size());
    // Each worker writes only its own element of read, so no lock is needed. The shared cache is
    // filled afterwards on the calling thread, since inserting from several threads at once would
    // corrupt it.
    ParallelFor(unread.size(), [&](size_t k) { read[k] = ReadFacts(*unread[k]); });
    for (size_t k = 0; k < unread.size(); ++k)
        facts.emplace(unread[k], std::move(read[k]));
}

const TKeepBest::TFileFacts& TKeepBest::FactsOf(const TDImage& image)
{
    const auto found = facts.find(&image);
    if (found != facts.end())
        return found->second;
    // Covers an image that did not go through Read first; it is then read here, on the calling
    // thread.
    return facts.emplace(&image, ReadFacts(image)).first->second;
}

TKeepBest::TChoice TKeepBest::Choose(const TDGroup& group)
{
    TChoice choice;
    const std::vector<TDImage*>& members = group.Members;
    // With fewer than two files there is nothing to choose between, and the default choice goes
    // back.
    if (members.size() < 2)
        return choice;
    // Reads all members together before any key is asked for, so the lookups in keyOf find their
    // facts ready and do not open files one at a time.
    Read(std::vector<const TDImage*>(members.begin(), members.end()));
    const bool orientation = Uses(TKeepCriterion::Orientation);
    // The orientation work is spared by passing no members when the criterion is off. That view
    // must then not be asked about a member, and it is not, because keys are made for enabled
    // steps only.
    const TGroupView view{members, list, TGroupOrientation(orientation ? members : std::vector<TDImage*>()),
                          std::any_of(members.begin(), members.end(),
                                      [](const TDImage* image) { return IsCameraFormat(FormatOf(*image)); })};
    // Here k is the index in the group, not the position among the remaining candidates. The
    // step's direction matters only for pixels, bytes per pixel, file size and the two dates; the
    // other criteria have a fixed winner.
    const auto keyOf = [&](const TKeepBestList::TStep& step, size_t k) -> TKey {
        const TDImage& image = *members[k];
        switch (step.Criterion) {
        case TKeepCriterion::NoBorder: return BorderKey(image);
        case TKeepCriterion::Orientation: return OrientationKey(view, k);
        case TKeepCriterion::CameraFormat: return CameraKey(view, image);
        case TKeepCriterion::Quality: {
            const int quality = FactsOf(image).JpegQuality;
            return quality ? TKey{double(quality), QStringLiteral("JPEG quality %1").arg(quality)} : TKey{};
        }
        case TKeepCriterion::Exif: {
            const TFileFacts& read = FactsOf(image);
            return {double(read.ExifFields), read.ExifFields ? QStringLiteral("EXIF ") + read.ExifNames.join(QStringLiteral(", "))
                                                              : QStringLiteral("no EXIF")};
        }
        case TKeepCriterion::Pixels: return PixelsKey(step, image);
        case TKeepCriterion::Format: return FormatKey(list, image);
        case TKeepCriterion::BytesPerPixel: return BytesPerPixelKey(step, image);
        case TKeepCriterion::FileSize: return SizeKey(step, image);
        case TKeepCriterion::DateTaken: return DateKey(step, FactsOf(image).Taken, QStringLiteral("taken "));
        case TKeepCriterion::FileDate:
            return DateKey(step, FileTimeToQDateTime(image.FileTime).toLocalTime(), QStringLiteral("file date "));
        case TKeepCriterion::Folder: return FolderKey(list, image);
        case TKeepCriterion::Name: return NameKey(list, image);
        }
        return {};
    };

    // Candidates are indices into the group, kept in the group's order throughout, so that a final
    // tie falls to the earliest member.
    std::vector<size_t> candidates(members.size());
    for (size_t k = 0; k < candidates.size(); ++k)
        candidates[k] = k;
    for (const TKeepBestList::TStep& step : list.Steps) {
        if (!step.Enabled || candidates.size() < 2)
            continue;
        // Keys run parallel to candidates: keys[c] belongs to member candidates[c].
        std::vector<TKey> keys;
        for (const size_t k : candidates)
            keys.push_back(keyOf(step, k));
        // The best value of each family; a file is set aside when its family's best beats it.
        const auto bestOf = [&](int family) {
            std::optional<double> best;
            for (const TKey& key : keys) {
                if (key.Value && key.Family == family && (!best || *key.Value > *best))
                    best = key.Value;
            }
            return best;
        };
        std::vector<size_t> kept;
        QStringList keptTexts;
        QStringList others;
        std::optional<double> winner;
        std::optional<double> runnerUp;
        for (size_t c = 0; c < candidates.size(); ++c) {
            const TKey& key = keys[c];
            const std::optional<double> best = key.Value ? bestOf(key.Family) : std::nullopt;
            // Only a value strictly below its family's best drops out; ties and unknown values
            // stay. Descending by bytes per pixel, JPEGs of 1.9 and 1.2 with a PNG of 3.0 lose
            // only the 1.2.
            if (key.Value && *key.Value < *best) {
                others << key.Text;
                // Keeps the highest of the losing values, so that the lead is taken from the
                // closest rival and not from the weakest file.
                runnerUp = std::max(runnerUp.value_or(*key.Value), *key.Value);
                winner = best;
            } else {
                kept.push_back(candidates[c]);
                keptTexts << (key.Value ? key.Text : QStringLiteral("not known"));
            }
        }
        // A step that drops nobody leaves no reason and does not affect the final lead. Past this
        // point winner and runnerUp both hold a value, as each was set along with the first loser.
        if (others.isEmpty())
            continue;
        choice.Steps.push_back({step.Criterion, JoinDistinct(keptTexts), JoinDistinct(others),
                                Lead(step.Criterion, *winner, *runnerUp)});
        // The new list cannot be empty, because the holder of a family's best value is never
        // dropped; front() below relies on this.
        candidates = std::move(kept);
    }
    choice.Decided = candidates.size() == 1;
    const double lead = choice.Steps.empty() ? 0 : choice.Steps.back().Lead;
    // With a margin of 10, a last lead of 25 stands, while 8 or exactly 10 is held back, as is an
    // undecided tie. A margin of 0 turns this off, and a tie then keeps the first remaining file.
    choice.HeldBack = list.Margin > 0 && (!choice.Decided || lead <= list.Margin);
    // A null Kept means that no file was chosen, so callers must test it before use.
    choice.Kept = choice.HeldBack ? nullptr : members[candidates.front()];
    return choice;
}
