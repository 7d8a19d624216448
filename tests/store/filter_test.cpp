/*
 * Tests how TFilter stores its rules in the registry file and how Matches applies them to a folder
 * and a directory entry. The fixture points the configuration at a temporary folder, so the
 * storing tests write settings, save them and read them back with new objects. The matching tests
 * need no file: a table names the rules, one file and the expected answer in both filter modes.
 * Dates appear both as day counts and as file times, made from the same local clock readings.
 */
#include "base/datetime.h"
#include "base/direntry.h"
#include "base/filetime.h"
#include "base/registry.h"
#include "store/filter.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString Root = u"/Software/Quarnel/Pelorix/"_s;
// Built from Root, so it must stay below it: constants in one file are initialised from top to
// bottom.
const QString Key = Root + u"Settings"_s;
const QString FoldersKey = Root + u"FiltFolders"_s;

// Each test gets its own fixture object and with it a new, empty home folder, so nothing stored by
// one test reaches the next.
class FilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // Has to happen before a test creates a TRegistry, which would otherwise work on the
        // settings of the user running the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(u"cache"_s)));
    }

    // Returns the path with a closing slash, the form in which Load is expected to list folders.
    QString MakeFolder(const QString& name)
    {
        QDir().mkpath(home.filePath(name));
        return home.filePath(name) + u'/';
    }

    // Gives the raw text of the file, to check the stored form without going through TRegistry. A
    // file that cannot be opened gives an empty array, on which the searches for lines then fail.
    static QByteArray RegistryBytes()
    {
        QFile file(TRegistry::DefaultFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
};

} // namespace

TEST_F(FilterTest, EmptyRegistryGivesTheDefaults)
{
    // The default dates are the current time, which cannot be known exactly. Readings taken before
    // and after give the range they must fall in.
    const TDateTime before = NowDateTime();
    TFilter filter;
    TRegistry registry;
    filter.Load(registry);
    const TDateTime after = NowDateTime();

    EXPECT_FALSE(filter.Enabled);
    EXPECT_EQ(filter.Mode, TFilter::ExcludeMatches);
    EXPECT_TRUE(filter.Folders.isEmpty());
    EXPECT_TRUE(filter.ExtList().isEmpty());
    EXPECT_FALSE(filter.DoNotMarkSmallerFileSize || filter.DoNotMarkBiggerFileSize ||
                 filter.DoNotMarkOlderFiles || filter.DoNotMarkNewerFiles || filter.DoNotMarkFileNames ||
                 filter.DoNotMarkFolderNames);
    EXPECT_EQ(filter.SmallerFileSize, 0);
    EXPECT_EQ(filter.BiggerFileSizeType, TFilter::Bytes);
    EXPECT_EQ(filter.DateOlderType, TFilter::CreationTime);
    for (TDateTime date : {filter.OlderFilesDate64, filter.NewerFilesDate64}) {
        EXPECT_GE(date, before);
        EXPECT_LE(date, after);
    }
}

TEST_F(FilterTest, SaveWritesEveryValueUnderItsNameAndType)
{
    // This folder exists while "/second/" does not, which decides what is left after loading.
    const QString kept = MakeFolder(u"kept"_s);
    TFilter filter;
    filter.Enabled = true;
    filter.Mode = TFilter::IncludeOnlyMatches;
    filter.Folders = {kept, u"/second/"_s};
    filter.SetExcludeExt(u"*.png|*.gif"_s);
    filter.SetExcludeFileNameWords(u"copy of|thumb"_s);
    filter.SetExcludeFolderNameWords(u"cache"_s);
    filter.DoNotMarkSmallerFileSize = true;
    filter.SmallerFileSize = 100;
    filter.SmallerFileSizeType = TFilter::KBytes;
    filter.DoNotMarkBiggerFileSize = true;
    filter.BiggerFileSize = 5;
    filter.BiggerFileSizeType = TFilter::MBytes;
    filter.DoNotMarkOlderFiles = true;
    // Dates are days since 1899-12-30 with the time as a fraction: 43831.5 is noon on 2020-01-01,
    // and 44000.25 is 6:00 on 2020-06-18. Both are exact in binary, so they can be compared with
    // EXPECT_EQ later.
    filter.OlderFilesDate64 = 43831.5;
    filter.DateOlderType = TFilter::LastWriteTime;
    filter.DoNotMarkNewerFiles = true;
    filter.NewerFilesDate64 = 44000.25;
    filter.DateNewerType = TFilter::LastAccessTime;
    filter.DoNotMarkFileNames = true;
    filter.DoNotMarkFolderNames = true;
    {
        TRegistry registry;
        // An entry left from a longer list. Save has to clear the key first, or folder 7 would
        // stay beside 0 and 1.
        registry.WriteString(FoldersKey, u"7"_s, u"/stale/"_s);
        filter.Save(registry);
        ASSERT_TRUE(registry.Save());
    }

    using T = TRegistry::TValueType;
    // A new object, so the names and types checked here were read from the saved file.
    const TRegistry registry;
    EXPECT_EQ(registry.ValueNames(FoldersKey), QStringList({u"0"_s, u"1"_s}));
    const QStringList strings = {u"FiltExcludeExt"_s, u"FiltExcludeFileNameWords"_s,
                                 u"FiltExcludeFolderNameWords"_s};
    const QStringList binaries = {u"FiltOlderFilesDate64"_s, u"FiltNewerFilesDate64"_s};
    const QStringList integers = {u"FilterMode"_s,
                                  u"EnableFilter"_s,
                                  u"FiltDoNotMarkSmallerFileSize"_s,
                                  u"FiltSmallerFileSize"_s,
                                  u"FiltSmallerFileSizeType"_s,
                                  u"FiltDoNotMarkBiggerFileSize"_s,
                                  u"FiltBiggerFileSize"_s,
                                  u"FiltBiggerFileSizeType"_s,
                                  u"FiltDoNotMarkOlderFiles"_s,
                                  u"FiltDoNotMarkNewerFiles"_s,
                                  u"FiltDoNotMarkFileNames"_s,
                                  u"FiltDoNotMarkFolderNames"_s,
                                  u"FilterDateOlderType"_s,
                                  u"FilterDateNewerType"_s};
    QStringList expected = strings + binaries + integers;
    // The three groups are joined by type, so they need sorting to match the order in which
    // ValueNames returns them.
    expected.sort();
    EXPECT_EQ(registry.ValueNames(Key), expected);
    for (const QString& name : strings)
        EXPECT_EQ(registry.ValueType(Key, name), T::String) << name.toStdString();
    for (const QString& name : binaries)
        EXPECT_EQ(registry.ValueType(Key, name), T::Binary) << name.toStdString();
    for (const QString& name : integers)
        EXPECT_EQ(registry.ValueType(Key, name), T::Integer) << name.toStdString();

    const QByteArray bytes = RegistryBytes();
    // Put together at run time because the temporary folder has a different name on each run.
    const QByteArray folderLine = "\"0\": \"sz:" + QFile::encodeName(kept) + "\"";
    // Enumerations are stored as their number, so KBytes is 1 and MBytes is 2. Dates are the eight
    // bytes of the double, lowest first: 43831.5 is 0x40E566F000000000 and is written as
    // 00000000f066e540.
    for (const QByteArray& line :
         {folderLine, QByteArray("\"1\": \"sz:/second/\""), QByteArray("\"FilterMode\": \"dword:1\""),
          QByteArray("\"EnableFilter\": \"dword:1\""), QByteArray("\"FiltExcludeExt\": \"sz:*.png|*.gif\""),
          QByteArray("\"FiltExcludeFileNameWords\": \"sz:copy of|thumb\""),
          QByteArray("\"FiltSmallerFileSize\": \"dword:100\""),
          QByteArray("\"FiltSmallerFileSizeType\": \"dword:1\""),
          QByteArray("\"FiltBiggerFileSizeType\": \"dword:2\""),
          QByteArray("\"FiltOlderFilesDate64\": \"hex:00000000f066e540\""),
          QByteArray("\"FiltNewerFilesDate64\": \"hex:00000000087ce540\""),
          QByteArray("\"FilterDateOlderType\": \"dword:1\""),
          QByteArray("\"FilterDateNewerType\": \"dword:2\""),
          QByteArray("\"FiltDoNotMarkFolderNames\": \"dword:1\"")})
        EXPECT_TRUE(bytes.contains(line)) << line.constData();

    // Loaded back, only the folder that exists stays.
    TFilter reread;
    // Load needs a registry it may change, as it removes outdated values, so the const one above
    // will not do.
    TRegistry readRegistry;
    reread.Load(readRegistry);
    EXPECT_TRUE(reread.Enabled);
    EXPECT_EQ(reread.Mode, TFilter::IncludeOnlyMatches);
    EXPECT_EQ(reread.Folders, QStringList({kept}));
    EXPECT_EQ(reread.ExtList(), QStringList({u"*.png"_s, u"*.gif"_s}));
    EXPECT_EQ(reread.FileNameWordList(), QStringList({u"copy of"_s, u"thumb"_s}));
    EXPECT_EQ(reread.FolderNameWordList(), QStringList({u"cache"_s}));
    EXPECT_EQ(reread.SmallerFileSize, 100);
    EXPECT_EQ(reread.SmallerFileSizeType, TFilter::KBytes);
    EXPECT_EQ(reread.BiggerFileSize, 5);
    EXPECT_EQ(reread.BiggerFileSizeType, TFilter::MBytes);
    EXPECT_EQ(reread.OlderFilesDate64, 43831.5);
    EXPECT_EQ(reread.NewerFilesDate64, 44000.25);
    EXPECT_EQ(reread.DateOlderType, TFilter::LastWriteTime);
    EXPECT_EQ(reread.DateNewerType, TFilter::LastAccessTime);
    EXPECT_TRUE(reread.DoNotMarkSmallerFileSize && reread.DoNotMarkBiggerFileSize &&
                reread.DoNotMarkOlderFiles && reread.DoNotMarkNewerFiles && reread.DoNotMarkFileNames &&
                reread.DoNotMarkFolderNames);
}

TEST_F(FilterTest, LoadTrimsTextsTakesLegacyDatesAndStopsFoldersAtAGap)
{
    const QString first = MakeFolder(u"a"_s);
    const QString third = MakeFolder(u"c"_s);
    {
        TRegistry registry;
        registry.WriteString(FoldersKey, u"0"_s, first);
        // This folder was never created, so it is dropped from the list. Number 2 is missing
        // altogether, which ends the list before number 3 although that folder exists.
        registry.WriteString(FoldersKey, u"1"_s, home.filePath(u"gone"_s));
        registry.WriteString(FoldersKey, u"3"_s, third);
        // Only the blanks around the whole text go; the one inside "*.my ext" belongs to the mask.
        registry.WriteString(Key, u"FiltExcludeExt"_s, u"  *.png|*.my ext  "_s);
        // A date in the current form is present as well, to show that the packed one below wins
        // over it. In that one, 40 is the number of years since 1980, and 15 stands for 30 seconds
        // because DOS time counts in steps of two.
        registry.WriteFloat(Key, u"FiltOlderFilesDate64"_s, 40000.0);
        // 2020-05-17 13:45:30 as a packed DOS date and time.
        registry.WriteInteger(Key, u"FiltOlderFilesDate"_s,
                              int32_t(40U << 25 | 5U << 21 | 17U << 16 | 13U << 11 | 45U << 5 | 15U));
        // Neither 9 nor the 5 below is a valid choice.
        registry.WriteInteger(Key, u"FiltBiggerFileSizeType"_s, 9);
        registry.WriteInteger(Key, u"FilterMode"_s, 5);
        ASSERT_TRUE(registry.Save());
    }

    TFilter filter;
    TRegistry registry;
    filter.Load(registry);
    EXPECT_EQ(filter.Folders, QStringList({first}));
    EXPECT_EQ(filter.ExcludeExt(), u"*.png|*.my ext"_s);
    EXPECT_EQ(filter.ExtList(), QStringList({u"*.png"_s, u"*.my ext"_s}));
    EXPECT_DOUBLE_EQ(filter.OlderFilesDate64,
                     QDateTimeToDateTime(QDateTime(QDate(2020, 5, 17), QTime(13, 45, 30))));
    // The packed date is removed once it has been taken over, so it cannot override a date saved
    // later.
    EXPECT_FALSE(registry.ValueExists(Key, u"FiltOlderFilesDate"_s));
    // Values outside their range fall back to the first choice.
    EXPECT_EQ(filter.BiggerFileSizeType, TFilter::Bytes);
    EXPECT_EQ(filter.Mode, TFilter::ExcludeMatches);
}

TEST_F(FilterTest, ThresholdsBeyond32BitsAreStoredAtTheLimit)
{
    TFilter filter;
    // 2^40 has only zero bits in its lower half, so plain truncation would store 0 and change the
    // rule completely. Storing the nearest limit keeps the threshold very large or very low.
    filter.SmallerFileSize = int64_t(1) << 40;
    filter.BiggerFileSize = -(int64_t(1) << 40);
    TRegistry registry;
    filter.Save(registry);
    // The registry object is asked directly, without writing the file first.
    EXPECT_EQ(registry.ReadInteger(Key, u"FiltSmallerFileSize"_s, 0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(registry.ReadInteger(Key, u"FiltBiggerFileSize"_s, 0), std::numeric_limits<int32_t>::min());
}

TEST_F(FilterTest, SettingsLoadAndSaveTheFilterFirst)
{
    {
        // The block ends the life of this object, so the next one can only learn the filter from
        // what Save wrote.
        TSettings settings;
        settings.Filter().Enabled = true;
        settings.Filter().SetExcludeExt(u"*.png"_s);
        settings.Save();
    }
    const TSettings settings;
    EXPECT_TRUE(settings.Filter().Enabled);
    EXPECT_EQ(settings.Filter().ExtList(), QStringList({u"*.png"_s}));
    // The filter inside the settings uses the same key as a filter saved on its own.
    EXPECT_EQ(TRegistry().ReadInteger(Key, u"EnableFilter"_s, 0), 1);
}

namespace {

// A file time of the local clock reading.
TFileTime LocalFileTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    return QDateTimeToFileTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec)));
}

// The same local noon in both forms, as a day count for the rules and as a file time for the
// files. Computing them keeps the tests independent of the time zone.
const TDateTime Noon2020 = QDateTimeToDateTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
const TFileTime Noon2020Time = LocalFileTime(2020, 1, 1, 12, 0, 0, 0);

// One row of the table: Rules prepares a default filter, and the remaining fields describe the
// file and the two answers. A std::function takes the named helpers below as well as lambdas
// written in the row.
struct TMatchCase
{
    const char* Name;
    std::function<void(TFilter&)> Rules;
    QString Folder;
    QString File;
    int64_t Size;
    TFileTime Time; // creation, write and access time alike unless the rules say otherwise
    bool Exclude;   // Matches in mode "Exclude matches"
    bool Include;   // Matches in mode "Include only matches"
};

// One folder is given without a closing slash and one with it; both must cover the folder itself
// and what lies below. "/p/keeper/" must not match just because it begins with the same letters.
void Folders(TFilter& f)
{
    f.Folders = {u"/p/keep"_s, u"/q/"_s};
}

void FolderWords(TFilter& f)
{
    f.DoNotMarkFolderNames = true;
    f.SetExcludeFolderNameWords(u"thumb|*/r?w/*"_s);
}

void FoldersAndFolderWords(TFilter& f)
{
    Folders(f);
    FolderWords(f);
}

// Words are compared with the name without its extension. The mask therefore needs exactly four
// characters after the underscore, and "IMG_1234.jpg" fits as "IMG_1234".
void NameWords(TFilter& f)
{
    f.DoNotMarkFileNames = true;
    f.SetExcludeFileNameWords(u"Copy of|img_????"_s);
}

// The limit is 100 * 1024 = 102400 bytes and is not included: 102399 matches, 102400 does not.
void Below100KBytes(TFilter& f)
{
    f.DoNotMarkSmallerFileSize = true;
    f.SmallerFileSize = 100;
    f.SmallerFileSizeType = TFilter::KBytes;
}

// The limit is 2 * 1024 * 1024 = 2097152 bytes, and a match begins one byte above it.
void Above2MBytes(TFilter& f)
{
    f.DoNotMarkBiggerFileSize = true;
    f.BiggerFileSize = 2;
    f.BiggerFileSizeType = TFilter::MBytes;
}

// Times are compared in whole milliseconds, which are 10000 steps of 100 ns. A file written 9999
// steps after noon still counts as noon and is not older.
void WrittenBeforeNoon(TFilter& f)
{
    f.DoNotMarkOlderFiles = true;
    f.OlderFilesDate64 = Noon2020;
    f.DateOlderType = TFilter::LastWriteTime;
}

// The limit itself is left out here too: noon does not match, while noon plus 10000 steps, one
// millisecond, does.
void WrittenAfterNoon(TFilter& f)
{
    f.DoNotMarkNewerFiles = true;
    f.NewerFilesDate64 = Noon2020;
    f.DateNewerType = TFilter::LastWriteTime;
}

// Two separate criteria, so a file that meets just one of them gets different answers in the two
// modes.
void FoldersAndPng(TFilter& f)
{
    Folders(f);
    f.SetExcludeExt(u"*.png"_s);
}

} // namespace

TEST(Filter, RulesInBothModes)
{
    // In exclude mode one criterion that holds is enough; in include mode all criteria in use must
    // hold. With no rule at all, exclude therefore gives false and include true. A word rule that
    // is switched on without words is still in use but never holds, so both modes give false.
    const TFileTime t = Noon2020Time;
    const TMatchCase cases[] = {
        {"no rule", [](TFilter&) {}, u"/p/"_s, u"a.jpg"_s, 5, t, false, true},
        {"below a listed folder, any depth", Folders, u"/p/keep/x/y/"_s, u"a.jpg"_s, 5, t, true, true},
        {"the listed folder itself", Folders, u"/q/"_s, u"a.jpg"_s, 5, t, true, true},
        {"a sibling sharing the prefix", Folders, u"/p/keeper/"_s, u"a.jpg"_s, 5, t, false, false},
        {"paths keep their letter case", Folders, u"/P/KEEP/"_s, u"a.jpg"_s, 5, t, false, false},
        {"folder word", FolderWords, u"/p/Thumbnails/"_s, u"a.jpg"_s, 5, t, true, true},
        {"folder word as a mask", FolderWords, u"/p/raw/x/"_s, u"a.jpg"_s, 5, t, true, true},
        {"no folder word", FolderWords, u"/p/x/"_s, u"a.jpg"_s, 5, t, false, false},
        // The folder rule and the folder-name rule are one criterion in both modes.
        {"folders and folder words, only below the folder", FoldersAndFolderWords, u"/p/keep/"_s, u"a.jpg"_s,
         5, t, true, true},
        {"folders and folder words, only the word", FoldersAndFolderWords, u"/z/thumb/"_s, u"a.jpg"_s, 5, t,
         true, true},
        {"folders and folder words, neither", FoldersAndFolderWords, u"/z/"_s, u"a.jpg"_s, 5, t, false,
         false},
        {"folder-name rule on without words", [](TFilter& f) { f.DoNotMarkFolderNames = true; }, u"/p/"_s,
         u"a.jpg"_s, 5, t, false, false},
        {"extension in any case", [](TFilter& f) { f.SetExcludeExt(u"*.PNG|*.gif"_s); }, u"/p/"_s, u"a.png"_s,
         5, t, true, true},
        {"extension of the file in upper case", [](TFilter& f) { f.SetExcludeExt(u"*.png"_s); }, u"/p/"_s,
         u"A.PNG"_s, 5, t, true, true},
        {"other extension", [](TFilter& f) { f.SetExcludeExt(u"*.png"_s); }, u"/p/"_s, u"a.jpg"_s, 5, t,
         false, false},
        {"no extension", [](TFilter& f) { f.SetExcludeExt(u"*.png"_s); }, u"/p/"_s, u"README"_s, 5, t, false,
         false},
        {"file word inside the name", NameWords, u"/p/"_s, u"copy OF beach.jpg"_s, 5, t, true, true},
        {"file word as a mask", NameWords, u"/p/"_s, u"IMG_1234.jpg"_s, 5, t, true, true},
        {"file words do not see the extension",
         [](TFilter& f) {
             // Called for its switch; the word list it sets is replaced by the next line.
             NameWords(f);
             f.SetExcludeFileNameWords(u"jpg"_s);
         },
         u"/p/"_s, u"a.jpg"_s, 5, t, false, false},
        {"file-name rule on without words", [](TFilter& f) { f.DoNotMarkFileNames = true; }, u"/p/"_s,
         u"a.jpg"_s, 5, t, false, false},
        {"words are off while their switch is",
         [](TFilter& f) {
             // The words would fit this file and folder, but with both switches off they do not
             // count, so the answers are those of a filter without rules.
             f.SetExcludeFileNameWords(u"a"_s);
             f.SetExcludeFolderNameWords(u"p"_s);
         },
         u"/p/"_s, u"a.jpg"_s, 5, t, false, true},
        {"smaller than 100 KBytes", Below100KBytes, u"/p/"_s, u"a.jpg"_s, 102399, t, true, true},
        {"exactly 100 KBytes", Below100KBytes, u"/p/"_s, u"a.jpg"_s, 102400, t, false, false},
        {"smaller than 0 never holds", [](TFilter& f) { f.DoNotMarkSmallerFileSize = true; }, u"/p/"_s,
         u"a.jpg"_s, 0, t, false, false},
        {"bigger than 0", [](TFilter& f) { f.DoNotMarkBiggerFileSize = true; }, u"/p/"_s, u"a.jpg"_s, 1, t,
         true, true},
        {"an empty file is not bigger than 0", [](TFilter& f) { f.DoNotMarkBiggerFileSize = true; }, u"/p/"_s,
         u"a.jpg"_s, 0, t, false, false},
        {"bigger than 2 MBytes", Above2MBytes, u"/p/"_s, u"a.jpg"_s, 2097153, t, true, true},
        {"exactly 2 MBytes", Above2MBytes, u"/p/"_s, u"a.jpg"_s, 2097152, t, false, false},
        {"written a millisecond before the limit", WrittenBeforeNoon, u"/p/"_s, u"a.jpg"_s, 5,
         LocalFileTime(2020, 1, 1, 11, 59, 59, 999), true, true},
        {"written in the limit's millisecond", WrittenBeforeNoon, u"/p/"_s, u"a.jpg"_s, 5,
         Noon2020Time + 9999, false, false},
        {"written a millisecond after the limit", WrittenAfterNoon, u"/p/"_s, u"a.jpg"_s, 5,
         Noon2020Time + 10000, true, true},
        {"newer: the limit's millisecond", WrittenAfterNoon, u"/p/"_s, u"a.jpg"_s, 5, Noon2020Time, false,
         false},
        {"before the year 2000",
         [](TFilter& f) {
             // 36526 is 2000-01-01, and the file is from 2020. With no kind of time chosen, the
             // default, the creation time, is compared.
             f.DoNotMarkOlderFiles = true;
             f.OlderFilesDate64 = 36526;
         },
         u"/p/"_s, u"a.jpg"_s, 5, t, false, false},
        {"created a minute before the limit",
         [](TFilter& f) {
             // As DateOlderType is left alone, this also exercises the creation time, one minute
             // before noon.
             f.DoNotMarkOlderFiles = true;
             f.OlderFilesDate64 = Noon2020;
         },
         u"/p/"_s, u"a.jpg"_s, 5, LocalFileTime(2020, 1, 1, 11, 59, 0, 0), true, true},
        {"one rule of two holds", FoldersAndPng, u"/q/"_s, u"a.jpg"_s, 5, t, true, false},
        {"both rules hold", FoldersAndPng, u"/q/"_s, u"a.png"_s, 5, t, true, true},
    };
    for (const TMatchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new filter for each row, so rules from the row before cannot carry over.
        TFilter filter;
        c.Rules(filter);
        TDirEntry entry;
        entry.Name = c.File;
        entry.Size = c.Size;
        // With three equal times a row gives the same answer whichever time its rule looks at; the
        // choice between them has its own test below.
        entry.CreationTime = entry.WriteTime = entry.AccessTime = c.Time;
        filter.Mode = TFilter::ExcludeMatches;
        EXPECT_EQ(filter.Matches(c.Folder, entry), c.Exclude);
        // Only the mode changes between the two calls, so the same rules and file give both
        // answers.
        filter.Mode = TFilter::IncludeOnlyMatches;
        EXPECT_EQ(filter.Matches(c.Folder, entry), c.Include);
    }
}

TEST(Filter, DateRulesLookAtTheChosenTime)
{
    TDirEntry entry;
    entry.Name = u"a.jpg"_s;
    entry.CreationTime = 0; // not kept by the file system: counts as 1899-12-30
    // The write time lies after the limit and the access time before it, so a rule that looks at
    // the wrong one gives the opposite answer.
    entry.WriteTime = LocalFileTime(2021, 6, 1, 0, 0, 0, 0);
    entry.AccessTime = LocalFileTime(2019, 6, 1, 0, 0, 0, 0);
    TFilter filter;
    filter.DoNotMarkOlderFiles = true;
    filter.OlderFilesDate64 = Noon2020;
    // A creation time of 0 counts as older than the 2020 limit, so a file without one is caught by
    // such a rule.
    const std::pair<TFilter::TTimeKind, bool> kinds[] = {
        {TFilter::CreationTime, true}, {TFilter::LastWriteTime, false}, {TFilter::LastAccessTime, true}};
    for (const auto& [kind, older] : kinds) {
        filter.DateOlderType = kind;
        // The mode is still the default, in which Matches returns true when the date rule holds.
        EXPECT_EQ(filter.Matches(u"/p/"_s, entry), older) << int(kind);
    }
}
