/*
 * Tests a file's folder, name, size and times against the user's filter rules, and loads and saves
 * those rules in the registry. Matches picks one of two ways to combine the same rule tests: in
 * one mode a single active rule is enough, in the other all active rules must hold. A rule takes
 * part only when its flag is set or, for folders and extensions, when its list is not empty.
 * Matches does not look at Enabled, so that check is up to the caller.
 */
#include "store/filter.h"

#include "base/direntry.h"
#include "base/filetime.h"
#include "base/pathutils.h"
#include "base/registry.h"
#include "base/wordmatch.h"
#include "store/registryroot.h"
#include "store/settings.h"
#include "store/settingsvalues.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace SettingsValues;

namespace {

QString FoldersKey()
{
    return RegistryRoot + u"FiltFolders"_s;
}

// The extension of a file name in lower case with its dot; empty when the name has none.
QString LowerExtension(const QString& name)
{
    // The last dot counts: "a.tar.GZ" gives ".gz", and ".hidden" is all extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

// Cuts at the same last dot as LowerExtension: "a.tar.gz" gives "a.tar", and ".hidden" gives an
// empty name.
QString NameWithoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// False for an empty list, so a word rule that is switched on without words holds for no file.
bool AnyWordMatches(const QStringList& words, const QString& subject)
{
    return std::any_of(words.begin(), words.end(),
                       [&subject](const QString& word) { return WordMatches(subject, word); });
}

// threshold × unit in bytes; a product beyond 64 bits saturates.
int64_t SizeInBytes(int64_t threshold, TFilter::TSizeUnit unit)
{
    // 5 with KBytes gives 5 * 1024 = 5120.
    const int64_t factor = unit == TFilter::MBytes ? 1048576 : unit == TFilter::KBytes ? 1024 : 1;
    int64_t bytes = 0;
    // The builtin returns true when the product does not fit. The factor is positive, so the sign
    // of the threshold tells which end was passed.
    if (__builtin_mul_overflow(threshold, factor, &bytes))
        return threshold < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return bytes;
}

// The registry keeps thresholds as 32-bit integers.
int32_t StoredThreshold(int64_t threshold)
{
    // 5000000000 is stored as 2147483647, so a larger threshold comes back reduced after Save and
    // Load.
    return int32_t(std::clamp<int64_t>(threshold, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

TFilter::TSizeUnit SizeUnitFrom(int32_t value)
{
    // Checked before the cast, so that a damaged or foreign registry number becomes Bytes instead
    // of an enum value without a meaning.
    return value == TFilter::KBytes || value == TFilter::MBytes ? TFilter::TSizeUnit(value) : TFilter::Bytes;
}

TFilter::TTimeKind TimeKindFrom(int32_t value)
{
    // Same guard as for the size unit, here falling back to CreationTime.
    return value == TFilter::LastWriteTime || value == TFilter::LastAccessTime ? TFilter::TTimeKind(value)
                                                                               : TFilter::CreationTime;
}

TFileTime FileTimeOfKind(const TDirEntry& entry, TFilter::TTimeKind kind)
{
    switch (kind) {
    case TFilter::LastWriteTime:
        return entry.WriteTime;
    case TFilter::LastAccessTime:
        return entry.AccessTime;
    default:
        return entry.CreationTime;
    }
}

// A date-time as milliseconds on one time line, so that two times in the same millisecond are equal. The
// whole part counts days, the fraction is the time of day even before day 0.
int64_t Milliseconds(TDateTime value)
{
    constexpr double MillisecondsPerDay = 86400000.0;
    const double days = std::trunc(value);
    // -1.25 is day -1 at 06:00: -86400000 + 0.25 * 86400000 = -64800000. Multiplying the whole
    // value would give -108000000, the wrong time of day. Rounding absorbs the small error of the
    // binary fraction.
    return std::llround(days * MillisecondsPerDay + std::fabs(value - days) * MillisecondsPerDay);
}

// The chosen file time of the entry in local time (a zero time is day 0), in milliseconds.
int64_t LocalMilliseconds(const TDirEntry& entry, TFilter::TTimeKind kind)
{
    return Milliseconds(FileTimeToLocalDateTime(FileTimeOfKind(entry, kind)));
}

} // namespace

void TFilter::Load(TRegistry& registry)
{
    const QString key = TSettings::SettingsKey();
    // Taken once and passed to both date reads, so that the two limits cannot receive different
    // values of now.
    const TDateTime now = NowDateTime();
    Folders = ReadList(registry, FoldersKey(), TListEntries::Folders);
    // A stored number other than IncludeOnlyMatches counts as ExcludeMatches.
    Mode = registry.ReadInteger(key, u"FilterMode"_s, ExcludeMatches) == IncludeOnlyMatches
               ? IncludeOnlyMatches
               : ExcludeMatches;
    Enabled = registry.ReadBool(key, u"EnableFilter"_s, false);
    SetExcludeExt(registry.ReadString(key, u"FiltExcludeExt"_s, QString()).trimmed());
    DoNotMarkSmallerFileSize = registry.ReadBool(key, u"FiltDoNotMarkSmallerFileSize"_s, false);
    SmallerFileSize = registry.ReadInteger(key, u"FiltSmallerFileSize"_s, 0);
    SmallerFileSizeType = SizeUnitFrom(registry.ReadInteger(key, u"FiltSmallerFileSizeType"_s, Bytes));
    DoNotMarkBiggerFileSize = registry.ReadBool(key, u"FiltDoNotMarkBiggerFileSize"_s, false);
    BiggerFileSize = registry.ReadInteger(key, u"FiltBiggerFileSize"_s, 0);
    BiggerFileSizeType = SizeUnitFrom(registry.ReadInteger(key, u"FiltBiggerFileSizeType"_s, Bytes));
    DoNotMarkOlderFiles = registry.ReadBool(key, u"FiltDoNotMarkOlderFiles"_s, false);
    // Two value names are passed for each date, but Save writes only the one ending in 64.
    OlderFilesDate64 = ReadDateTime(registry, key, u"FiltOlderFilesDate64"_s, u"FiltOlderFilesDate"_s, now);
    DoNotMarkNewerFiles = registry.ReadBool(key, u"FiltDoNotMarkNewerFiles"_s, false);
    NewerFilesDate64 = ReadDateTime(registry, key, u"FiltNewerFilesDate64"_s, u"FiltNewerFilesDate"_s, now);
    DoNotMarkFileNames = registry.ReadBool(key, u"FiltDoNotMarkFileNames"_s, false);
    DoNotMarkFolderNames = registry.ReadBool(key, u"FiltDoNotMarkFolderNames"_s, false);
    SetExcludeFileNameWords(registry.ReadString(key, u"FiltExcludeFileNameWords"_s, QString()).trimmed());
    SetExcludeFolderNameWords(registry.ReadString(key, u"FiltExcludeFolderNameWords"_s, QString()).trimmed());
    DateOlderType = TimeKindFrom(registry.ReadInteger(key, u"FilterDateOlderType"_s, CreationTime));
    DateNewerType = TimeKindFrom(registry.ReadInteger(key, u"FilterDateNewerType"_s, CreationTime));
}

// Writes the value names that Load reads, so a renamed value must change in both. Mode, units and
// time kinds are stored as their enum numbers; renumbering those enums would change the meaning of
// settings already saved.
void TFilter::Save(TRegistry& registry) const
{
    const QString key = TSettings::SettingsKey();
    WriteList(registry, FoldersKey(), Folders);
    registry.WriteInteger(key, u"FilterMode"_s, Mode);
    registry.WriteBool(key, u"EnableFilter"_s, Enabled);
    registry.WriteString(key, u"FiltExcludeExt"_s, excludeExt.Text());
    registry.WriteBool(key, u"FiltDoNotMarkSmallerFileSize"_s, DoNotMarkSmallerFileSize);
    registry.WriteInteger(key, u"FiltSmallerFileSize"_s, StoredThreshold(SmallerFileSize));
    registry.WriteInteger(key, u"FiltSmallerFileSizeType"_s, SmallerFileSizeType);
    registry.WriteBool(key, u"FiltDoNotMarkBiggerFileSize"_s, DoNotMarkBiggerFileSize);
    registry.WriteInteger(key, u"FiltBiggerFileSize"_s, StoredThreshold(BiggerFileSize));
    registry.WriteInteger(key, u"FiltBiggerFileSizeType"_s, BiggerFileSizeType);
    registry.WriteBool(key, u"FiltDoNotMarkOlderFiles"_s, DoNotMarkOlderFiles);
    registry.WriteFloat(key, u"FiltOlderFilesDate64"_s, OlderFilesDate64);
    registry.WriteBool(key, u"FiltDoNotMarkNewerFiles"_s, DoNotMarkNewerFiles);
    registry.WriteFloat(key, u"FiltNewerFilesDate64"_s, NewerFilesDate64);
    registry.WriteBool(key, u"FiltDoNotMarkFileNames"_s, DoNotMarkFileNames);
    registry.WriteBool(key, u"FiltDoNotMarkFolderNames"_s, DoNotMarkFolderNames);
    registry.WriteString(key, u"FiltExcludeFileNameWords"_s, excludeFileNameWords.Text());
    registry.WriteString(key, u"FiltExcludeFolderNameWords"_s, excludeFolderNameWords.Text());
    registry.WriteInteger(key, u"FilterDateOlderType"_s, DateOlderType);
    registry.WriteInteger(key, u"FilterDateNewerType"_s, DateNewerType);
}

void TFilter::SetExcludeExt(const QString& text)
{
    excludeExt.SetText(text);
}

void TFilter::SetExcludeFileNameWords(const QString& text)
{
    excludeFileNameWords.SetText(text);
}

void TFilter::SetExcludeFolderNameWords(const QString& text)
{
    excludeFolderNameWords.SetText(text);
}

bool TFilter::Matches(const QString& folder, const TDirEntry& entry) const
{
    return Mode == IncludeOnlyMatches ? MatchesAll(folder, entry) : MatchesAny(folder, entry);
}

bool TFilter::MatchesAny(const QString& folder, const TDirEntry& entry) const
{
    // With no rule active the result is false. Example: with the extension *.jpg and smaller than
    // 10 KB set, a 5 KB .png matches here by its size, but not in MatchesAll, where the extension
    // must fit too.
    return (FolderCriterionOn() && MatchesFolderCriterion(folder)) ||
           (ExtensionRuleOn() && MatchesExtension(entry.Name)) ||
           (DoNotMarkFileNames && MatchesFileName(entry.Name)) ||
           (DoNotMarkSmallerFileSize && IsSmaller(entry.Size)) ||
           (DoNotMarkBiggerFileSize && IsBigger(entry.Size)) || (DoNotMarkOlderFiles && IsOlder(entry)) ||
           (DoNotMarkNewerFiles && IsNewer(entry));
}

// The folder rule and the folder-name rule count as one rule here, as they share one result in the other
// mode: a file passes when it lies below a listed folder or its folder path holds a folder-name word.
// Counted as two rules they could never both hold, and a filter using both would scan nothing.
bool TFilter::MatchesAll(const QString& folder, const TDirEntry& entry) const
{
    // Each term reads "rule off, or rule holds", so inactive rules drop out and a filter with no
    // active rule matches every file.
    return (!FolderCriterionOn() || MatchesFolderCriterion(folder)) &&
           (!ExtensionRuleOn() || MatchesExtension(entry.Name)) &&
           (!DoNotMarkFileNames || MatchesFileName(entry.Name)) &&
           (!DoNotMarkSmallerFileSize || IsSmaller(entry.Size)) &&
           (!DoNotMarkBiggerFileSize || IsBigger(entry.Size)) && (!DoNotMarkOlderFiles || IsOlder(entry)) &&
           (!DoNotMarkNewerFiles || IsNewer(entry));
}

bool TFilter::FolderCriterionOn() const
{
    // The folder-name flag alone turns the criterion on, even while the folder list is empty.
    return !Folders.isEmpty() || DoNotMarkFolderNames;
}

bool TFilter::MatchesFolderCriterion(const QString& folder) const
{
    const bool belowListedFolder =
        std::any_of(Folders.begin(), Folders.end(), [&folder](const QString& listed) {
            // The closing delimiter makes the comparison end at a whole folder name: C:\Pics must
            // not take in C:\Pics2.
            return PathStartsWith(folder, WithTrailingDelimiter(listed));
        });
    // The words are tested against the whole folder path, so a word can match a parent folder as
    // well as the last one.
    return belowListedFolder || (DoNotMarkFolderNames && AnyWordMatches(excludeFolderNameWords.Items(), folder));
}

bool TFilter::ExtensionRuleOn() const
{
    // This rule has no flag of its own: an empty list means off, and so it cannot reject every
    // file in MatchesAll.
    return !excludeExt.Items().isEmpty();
}

bool TFilter::MatchesExtension(const QString& name) const
{
    // Items are compared as whole strings in the form "*.jpg", so "a.JPG" is looked up as "*.jpg"
    // and further wildcards in an item are not expanded. A name without a dot is looked up as "*"
    // alone.
    return excludeExt.Items().contains(u'*' + LowerExtension(name), Qt::CaseInsensitive);
}

bool TFilter::MatchesFileName(const QString& name) const
{
    // The extension is cut off first, so that a word such as "jpg" is not found in the extension
    // of every JPEG file.
    return AnyWordMatches(excludeFileNameWords.Items(), NameWithoutExtension(name));
}

// A threshold of 0 (or below) never holds: nothing is smaller than nothing.
bool TFilter::IsSmaller(int64_t size) const
{
    // The limit itself is not smaller: with 10 KB, 10239 bytes hold and 10240 do not.
    return SmallerFileSize > 0 && size < SizeInBytes(SmallerFileSize, SmallerFileSizeType);
}

bool TFilter::IsBigger(int64_t size) const
{
    // Also strict, so a file of exactly the limit is neither smaller nor bigger. Zero has no
    // special case here: with a threshold of 0 every file that is not empty is bigger.
    return size > SizeInBytes(BiggerFileSize, BiggerFileSizeType);
}

bool TFilter::IsOlder(const TDirEntry& entry) const
{
    // The file time is converted to local time, so OlderFilesDate64 must be local too. An entry
    // with a zero time counts as day 0 and is older than any later limit.
    return LocalMilliseconds(entry, DateOlderType) < Milliseconds(OlderFilesDate64);
}

bool TFilter::IsNewer(const TDirEntry& entry) const
{
    // Uses its own time kind, so one filter can test the creation time for one limit and the write
    // time for the other. A time in the same millisecond as the limit is not newer.
    return LocalMilliseconds(entry, DateNewerType) > Milliseconds(NewerFilesDate64);
}
