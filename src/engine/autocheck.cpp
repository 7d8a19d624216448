#include "engine/autocheck.h"

#include "base/filetime.h"
#include "engine/dfinder.h"
#include "engine/keepbest.h"
#include "model/dgroup.h"
#include "model/dimage.h"
#include "store/settings.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using TImages = std::vector<TDImage*>;

constexpr double MillisecondsPerDay = 86400000.0;

bool IsExempt(const TDImage& image)
{
    return image.ExcludedByFilter || image.ExcludedByFolder;
}

void Check(TDImage& image)
{
    image.CheckState = 1;
}

// A file date in local time, in whole milliseconds, so that dates equal to the millisecond tie.
int64_t DateKey(const TDImage& image)
{
    return std::llround(FileTimeToLocalDateTime(image.FileTime) * MillisecondsPerDay);
}

int64_t LatestDateKey()
{
    static const int64_t key = std::llround(QDate(1899, 12, 30).daysTo(QDate(9999, 1, 1)) * MillisecondsPerDay);
    return key;
}

int64_t Area(const TDImage& image)
{
    return int64_t(image.Width) * image.Height;
}

// One way to rank a group's images: each image's key, worked out once, and which direction is better.
struct TRanking
{
    TRanking(const TImages& images, int64_t (*keyOf)(const TDImage&), bool higherIsBetter)
        : HigherIsBetter(higherIsBetter)
    {
        Keys.reserve(images.size());
        for (const TDImage* image : images)
            Keys.push_back(keyOf(*image));
    }

    bool Better(int64_t key, int64_t best) const { return HigherIsBetter ? key > best : key < best; }

    std::vector<int64_t> Keys; // in group order
    bool HigherIsBetter;
};

int64_t SizeKey(const TDImage& image)
{
    return image.FileSize;
}
int64_t NameKey(const TDImage& image)
{
    return image.NameLength;
}
int64_t PathKey(const TDImage& image)
{
    return image.PathLength;
}

// The best key over every image of the group, exempt or not (the size rules).
int64_t BestOfAll(const TRanking& ranking)
{
    int64_t best = ranking.Keys.front();
    for (const int64_t key : ranking.Keys)
        if (ranking.Better(key, best))
            best = key;
    return best;
}

// The best key over the images that are not exempt, starting from a value every key may beat.
int64_t BestOfCandidates(const TImages& images, const TRanking& ranking, int64_t start)
{
    int64_t best = start;
    for (size_t i = 0; i < images.size(); ++i)
        if (!IsExempt(*images[i]) && ranking.Better(ranking.Keys[i], best))
            best = ranking.Keys[i];
    return best;
}

// How the images tied at the best key are treated when some images of the group are exempt.
enum class TTie {
    // The size rules: the tied images are all checked only when exemptions outnumber them.
    Size,
    // The other rules: any exemption checks every tied image, the exempt images being the ones that stay.
    Generic,
};

// Checks the images ranked worse than best and, of those tied at best, all but the last (or all of them, as
// tie says).
void KeyPass(const TImages& images, int exempt, const TRanking& ranking, int64_t best, TTie tie)
{
    const int n = static_cast<int>(images.size());
    int tied = 0;
    for (size_t i = 0; i < images.size(); ++i)
        tied += !IsExempt(*images[i]) && ranking.Keys[i] == best;
    const bool tieCondition = exempt > (tie == TTie::Size ? tied : 0);
    int checked = 0;
    int seen = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        TDImage* image = images[i];
        if (image->ExcludedByFilter)
            continue;
        const bool room = checked < n - 1;
        const int64_t key = ranking.Keys[i];
        const bool worse = key != best && !ranking.Better(key, best);
        if (room && worse && !image->ExcludedByFolder) {
            Check(*image);
            ++checked;
        } else if ((room || (tied == 1 && exempt > 0)) && !ranking.Better(key, best) && !image->ExcludedByFolder) {
            if (key == best) {
                ++seen;
                if (seen < tied || (tied >= seen && tieCondition))
                    Check(*image);
            } else {
                Check(*image);
                ++checked;
            }
        }
    }
}

// The size rules rank by the best file size of the whole group.
void SizePass(const TImages& images, int exempt, bool largestIsBest)
{
    const TRanking ranking(images, SizeKey, largestIsBest);
    KeyPass(images, exempt, ranking, BestOfAll(ranking), TTie::Size);
}

// The generic rules rank by the best key of the images that are not exempt.
void GenericPass(const TImages& images, int exempt, int64_t (*keyOf)(const TDImage&), bool higherIsBetter,
                 int64_t start)
{
    const TRanking ranking(images, keyOf, higherIsBetter);
    KeyPass(images, exempt, ranking, BestOfCandidates(images, ranking, start), TTie::Generic);
}

// Checks the images of smaller area and, among those of the largest area, the smaller files and all but the
// last of the largest files.
void AreaPass(const TImages& images, int exempt)
{
    const int n = static_cast<int>(images.size());
    int64_t bestArea = 0;
    for (const TDImage* image : images)
        bestArea = std::max(bestArea, Area(*image));
    int64_t bestSize = 0;
    for (const TDImage* image : images)
        if (Area(*image) == bestArea)
            bestSize = std::max(bestSize, image->FileSize);
    int tied = 0;
    int tiedBestSize = 0;
    for (const TDImage* image : images) {
        if (!IsExempt(*image) && Area(*image) == bestArea) {
            ++tied;
            tiedBestSize += image->FileSize == bestSize;
        }
    }
    int checked = 0;
    int seen = 1;
    int seenBestSize = 1;
    for (TDImage* image : images) {
        if (image->ExcludedByFilter)
            continue;
        const bool room = checked < n - 1;
        const int64_t area = Area(*image);
        if (room && area < bestArea && !image->ExcludedByFolder) {
            Check(*image);
            ++checked;
        } else if ((room || (tied == 1 && exempt > 0)) && area <= bestArea && !image->ExcludedByFolder) {
            if (area < bestArea) {
                Check(*image);
                ++checked;
            } else if (tied > 1 && (seen < tied || (tied >= seen && exempt > 0))) {
                if (tiedBestSize > 1 && seenBestSize < tiedBestSize && image->FileSize == bestSize) {
                    Check(*image);
                    ++seen;
                    ++seenBestSize;
                } else if (image->FileSize < bestSize) {
                    Check(*image);
                    ++seen;
                }
            }
        }
    }
}

bool SameDimensions(const TImages& images)
{
    const TDImage* first = images.front();
    return std::all_of(images.begin(), images.end(), [first](const TDImage* image) {
        return image->Width == first->Width && image->Height == first->Height;
    });
}

} // namespace

TAutoCheck::TAutoCheck(int rule, const TSettings& settings, const TDFinder& finder, TKeepBestList keepList)
    : rule(rule), settings(settings), finder(finder)
{
    if (rule == acKeepBest)
        keepBest = std::make_unique<TKeepBest>(keepList);
}

TAutoCheck::~TAutoCheck() = default;

const QStringList& TAutoCheck::RuleTexts()
{
    static const QStringList texts = {
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Do not autocheck any images")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Smaller dimensions")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Smaller file sizes if dimensions are equal")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Smaller dimensions or smaller file sizes if dimensions are equal")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Smaller file sizes regardless of dimensions")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Larger file sizes regardless of dimensions")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Older dates")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Newer dates")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Longer file names")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Shorter file names")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Shorter paths")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Longer paths")),
        QStringLiteral(QT_TRANSLATE_NOOP("TAutoCheck", "Keep the best copy")),
    };
    return texts;
}

int TAutoCheck::RuleFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    const int number = trimmed.toInt(&isNumber);
    if (isNumber)
        return number >= 0 && number < RuleTexts().size() ? number : -1;
    if (trimmed.compare(QLatin1String("best"), Qt::CaseInsensitive) == 0)
        return acKeepBest;
    for (int i = 0; i < RuleTexts().size(); ++i)
        if (RuleTexts()[i].compare(trimmed, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TAutoCheck::AllowedForIdenticalFiles(int rule)
{
    return rule != acSmallerSizes && rule != acLargerSizes;
}

bool TAutoCheck::ExclusionActive(const TSettings& settings)
{
    return !settings.ExcludeExt().isEmpty() ||
           (settings.DoNotMarkFileNames && !settings.ExcludeFileNameWords().isEmpty()) ||
           settings.DoNotMarkSmallerFileSize || settings.DoNotMarkBiggerFileSize || settings.DoNotMarkOlderFiles ||
           settings.DoNotMarkNewerFiles;
}

bool TAutoCheck::AllFoldersExcluded(const TDFinder& finder)
{
    return !finder.Folders.empty() &&
           std::all_of(finder.Folders.begin(), finder.Folders.end(), [&finder](const TScanFolder& folder) {
               return finder.FolderHasFlag(folder.Path, ffExcludedFromAutoCheck) != 0 || finder.IsProtected(folder.Path);
           });
}

void TAutoCheck::MarkGroup(TDGroup& group) const
{
    group.KeepReason.clear();
    group.KeepDecidedBy.clear();
    if (group.Members.empty())
        return;
    const TDImage* protectedCopy = OnlyProtectedCopy(group);
    QStringList ruleKeeps;
    if (protectedCopy) {
        // The rule's own choice, as if nothing were protected, to tell the user when it differs.
        MarkByRule(group, false);
        if (protectedCopy->CheckState != 0) {
            for (const TDImage* image : group.Members) {
                if (image->CheckState == 0)
                    ruleKeeps << image->FullName();
            }
        }
        group.KeepReason.clear();
        group.KeepDecidedBy.clear();
    }
    MarkByRule(group, true);
    if (!ruleKeeps.isEmpty()) {
        const QString note = QStringLiteral("The protected copy %1 is not the best by this rule, which keeps %2.")
                                 .arg(protectedCopy->FullName(), ruleKeeps.join(QStringLiteral(", ")));
        group.KeepReason = group.KeepReason.isEmpty() ? note : group.KeepReason + QLatin1Char('\n') + note;
    }
}

// The one member of the group in a protected folder; null when none or several are.
const TDImage* TAutoCheck::OnlyProtectedCopy(const TDGroup& group) const
{
    const TDImage* found = nullptr;
    for (const TDImage* image : group.Members) {
        if (finder.IsProtected(image->Path)) {
            if (found)
                return nullptr;
            found = image;
        }
    }
    return found;
}

void TAutoCheck::MarkByRule(TDGroup& group, bool honourProtection) const
{
    const TImages& images = group.Members;
    int exempt = 0;
    for (TDImage* image : images) {
        image->CheckState = 0;
        image->KeptUnmatched = false;
        image->ExcludedByFilter = settings.ExcludedFromAutoCheck(*image);
        image->ExcludedByFolder = finder.FolderHasFlag(image->Path, ffExcludedFromAutoCheck) != 0 ||
                                  (honourProtection && finder.IsProtected(image->Path));
        exempt += IsExempt(*image);
    }
    const bool sameDims = SameDimensions(images);
    switch (rule) {
    case acSmallerDimensions:
        if (!sameDims)
            AreaPass(images, exempt);
        break;
    case acSmallerSizesIfSameDimensions:
        if (sameDims)
            SizePass(images, exempt, true);
        break;
    case acSmallerDimensionsOrSizes:
        if (sameDims)
            SizePass(images, exempt, true);
        else
            AreaPass(images, exempt);
        break;
    case acSmallerSizes:
        SizePass(images, exempt, true);
        break;
    case acLargerSizes:
        SizePass(images, exempt, false);
        break;
    case acOlderDates:
        GenericPass(images, exempt, DateKey, true, 0);
        break;
    case acNewerDates:
        GenericPass(images, exempt, DateKey, false, LatestDateKey());
        break;
    case acLongerNames:
        GenericPass(images, exempt, NameKey, false, 65535);
        break;
    case acShorterNames:
        GenericPass(images, exempt, NameKey, true, 0);
        break;
    case acShorterPaths:
        GenericPass(images, exempt, PathKey, true, 0);
        break;
    case acLongerPaths:
        GenericPass(images, exempt, PathKey, false, 32767);
        break;
    case acKeepBest:
        KeepBestPass(group);
        break;
    default:
        break;
    }
    KeepUnmatched(group);
}

// Every file but the best is checked, the exempt ones aside; nothing when the guard holds the group back.
void TAutoCheck::KeepBestPass(TDGroup& group) const
{
    const TKeepBest::TChoice choice = keepBest->Choose(group);
    group.KeepReason = choice.Text();
    if (choice.Decided && !choice.Steps.empty())
        group.KeepDecidedBy = TKeepBestList::Name(choice.Steps.back().Criterion);
    if (!choice.Kept)
        return;
    for (TDImage* image : group.Members) {
        if (image != choice.Kept && !IsExempt(*image))
            Check(*image);
    }
}

// A file the rule keeps can take the place of a checked one only when it shows the same picture: whatever
// the rule says, a checked file that no kept file matches is kept as well. A file kept only for that reason
// stands for no other: among many pictures that look nearly alike, each stays unless the rule's own choice
// is its copy.
void TAutoCheck::KeepUnmatched(const TDGroup& group)
{
    if (!group.MatchesKnown)
        return;
    std::vector<TDImage*> unmatched;
    for (TDImage* image : group.Members) {
        if (image->CheckState == 1 && !HasMatchThatStays(group, *image))
            unmatched.push_back(image);
    }
    for (TDImage* image : unmatched) {
        image->CheckState = 0;
        image->KeptUnmatched = true;
    }
}

bool TAutoCheck::HasMatchThatStays(const TDGroup& group, const TDImage& image)
{
    return std::any_of(group.Members.begin(), group.Members.end(), [&](const TDImage* other) {
        return other != &image && other->CheckState == 0 && group.Match(other, &image);
    });
}

int TAutoCheck::CheckedWithoutMatch(const TDFinder& finder)
{
    int count = 0;
    for (const auto& group : finder.Groups) {
        if (!group->MatchesKnown)
            continue;
        for (const TDImage* image : group->Members)
            count += image->CheckState != 0 && !HasMatchThatStays(*group, *image);
    }
    return count;
}

void TAutoCheck::MarkGroups() const
{
    if (keepBest) {
        std::vector<const TDImage*> images;
        for (const auto& group : finder.Groups) {
            if (group->Count() > 1)
                images.insert(images.end(), group->Members.begin(), group->Members.end());
        }
        keepBest->Read(images);
    }
    for (const auto& group : finder.Groups)
        MarkGroup(*group);
}
