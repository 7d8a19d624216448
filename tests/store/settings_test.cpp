/*
 * Exercises TSettings end to end: each test fills a registry file in a temporary folder or leaves
 * it absent, constructs TSettings, which loads at once, and compares its fields, the answers of
 * its methods or the file after Save. Control runs from TRegistry writes through TRegistry::Save
 * into the constructor, and back through TSettings::Save into a fresh TRegistry, so a result is
 * judged from what was stored and not from memory. The fixture redirects the config and cache
 * folders before any settings exist. The codec test, the error box handler and the fake logind are
 * shared by the whole process, so the tests that change them put them back. The last two tests are
 * tables in which each row switches on a few rules, builds one image and states the expected
 * verdict.
 */
#include "base/errorbox.h"
#include "base/filetime.h"
#include "base/registry.h"
#include "model/dimage.h"
#include "fakelogind.h"
#include "store/settings.h"
#include "store/settingsvalues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Ends in a slash so that a key name can be appended directly, as the list tests do with
// "QuickCheckFolders" and "LightroomCatalogs". It has to stand above Key, which is built from it
// during static initialisation in the order of definition.
const QString Root = u"/Software/Quarnel/Pelorix/"_s;
const QString Key = Root + u"Settings"_s;

// The 21 names match the 21 low bits that the default FileTypes is expected to have set. Each is
// stored as a separate integer value, so a new type needs a name here and a wider mask in the
// defaults test.
const QStringList FileTypeNames = {u"itJPEG"_s, u"itGIF"_s,  u"itPNG"_s, u"itTIF"_s, u"itJP2"_s, u"itTGA"_s,
                                   u"itPCX"_s,  u"itBMP"_s,  u"itWMF"_s, u"itEMF"_s, u"itICO"_s, u"itCUR"_s,
                                   u"itWBMP"_s, u"itPXM"_s,  u"itPSD"_s, u"itRAW"_s, u"itDCM"_s, u"itHDP"_s,
                                   u"itWEBP"_s, u"itHEIC"_s, u"itAVIF"_s};

// Packs a local date and time into the 32-bit DOS layout: 7 bits of year since 1980, 4 of month, 5
// of day, 5 of hour, 6 of minute and 5 of seconds halved. Nothing is range-checked, which lets the
// tests build impossible dates: month 13 and hour 25 still fit their fields. Years from 2044 on
// would set the top bit and turn negative when cast to int32_t.
uint32_t DosDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // Seconds are kept in steps of two: 30 is stored as 15 and 58 as 29, while 31 would come back
    // as 30. The tests therefore use even seconds where they compare a converted time.
    return uint32_t(year - 1980) << 25 | uint32_t(month) << 21 | uint32_t(day) << 16 | uint32_t(hour) << 11 |
           uint32_t(minute) << 5 | uint32_t(second / 2);
}

// Googletest constructs a new fixture for each test, so each one gets its own empty home folder
// and no registry file is carried from one test to the next.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on with a folder
        // that could not be created.
        ASSERT_TRUE(home.isValid());
        // Both variables must be set before the first TSettings or TRegistry of a test is built,
        // otherwise the paths would point at the real user's folders. encodeName gives the bytes
        // the file system uses, as the environment holds bytes and not QString text.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(u"cache"_s)));
        // The codec test is static and outlives every TSettings object. Clearing it on the way in
        // and again in TearDown keeps one test's HEIC failure from deciding the file types of the
        // next.
        TSettings::SetCodecTest(nullptr);
    }
    void TearDown() override { TSettings::SetCodecTest(nullptr); }

    // Creates the folder below home and returns its path with a trailing slash, the form the list
    // test expects to find again in QuickCheckFolders.
    QString MakeFolder(const QString& name)
    {
        QDir().mkpath(home.filePath(name));
        return home.filePath(name) + u'/';
    }

    // The folder and all files in it are removed when the fixture is destroyed, which happens
    // after TearDown.
    QTemporaryDir home;
};

} // namespace

TEST_F(SettingsTest, EmptyRegistryYieldsDefaultsAndWritesNothing)
{
    // The default dates are the current time, so they cannot be compared with a constant. Readings
    // taken before and after construction bracket them.
    const double before = NowDateTime();
    const TSettings settings;
    const double after = NowDateTime();

    // 1 shifted left by 21, minus 1, is 2097151: bits 0 to 20 set, which means every file type is
    // on.
    EXPECT_EQ(settings.FileTypes, (1u << 21) - 1);
    // The path lies below the XDG_CACHE_HOME set in SetUp and already ends in a slash.
    EXPECT_EQ(settings.CacheFolder, home.filePath(u"cache"_s) + u"/Quarnel/PELRX/"_s);
    EXPECT_EQ(settings.Columns, 2147483647);
    EXPECT_EQ(settings.ColumnsAutoSize, 2);
    EXPECT_EQ(settings.Similarity, 95.0);
    EXPECT_EQ(settings.Priority, 2);
    EXPECT_EQ(settings.PrecisionLevel, 1);
    EXPECT_EQ(settings.AutoCheckType, 3);
    EXPECT_EQ(settings.CacheName, u"Default"_s);
    EXPECT_TRUE(settings.LoadLastProject);
    EXPECT_TRUE(settings.Rotate270);
    EXPECT_FALSE(settings.FlipVertical);
    EXPECT_TRUE(settings.ConfirmMatches);
    EXPECT_FALSE(settings.HideMoveWarningMsg);
    EXPECT_FALSE(settings.HideTrashWarningMsg);
    EXPECT_TRUE(settings.QuickCheckFolders.isEmpty());
    for (double date : {settings.OlderFilesDate64, settings.NewerFilesDate64,
                        settings.QuickCheckOlderFilesDate64, settings.QuickCheckNewerFilesDate64}) {
        // The bounds are inclusive because construction can finish within one tick of the clock,
        // leaving all three readings equal.
        EXPECT_GE(date, before);
        EXPECT_LE(date, after);
    }
    // Loading defaults must not create the registry file. The constructor does write in other
    // situations, such as when no file type is on or when an old date value is found, so this pins
    // down the plain case.
    EXPECT_FALSE(QFile::exists(TRegistry::DefaultFilePath()));
}

TEST_F(SettingsTest, SaveWritesEveryValueUnderItsNameAndType)
{
    // One warning flag is turned on so that the saved file holds both stored forms, "sz:0" for off
    // and "sz:-1" for on, which the text comparison at the end looks for.
    TSettings settings;
    settings.HideDelWholeGroupWarningMsg = true;
    settings.Save();

    using T = TRegistry::TValueType;
    // Four of these are booleans that are nevertheless stored as text; their form is checked in
    // WarningFlagsAreStrings. Moving one to the integer list would change the format of existing
    // registry files.
    const QStringList strings = {u"MoveToFolder"_s,
                                 u"LastFolder"_s,
                                 u"CacheName"_s,
                                 u"ExcludeExt"_s,
                                 u"ExcludeFileNameWords"_s,
                                 u"CacheFolder"_s,
                                 u"SidecarExts"_s,
                                 u"QuickCheckExt"_s,
                                 u"QuickCheckFileNameWords"_s,
                                 u"HideMoveWarningMsg"_s,
                                 u"HideDelWholeGroupWarningMsg"_s,
                                 u"HideTrashWarningMsg"_s,
                                 u"HideLightroomWarningMsg"_s};
    // Doubles are stored as their 8 raw bytes, so they survive a round trip without decimal
    // rounding.
    const QStringList binaries = {u"Similarity"_s, u"OlderFilesDate64"_s, u"NewerFilesDate64"_s,
                                  u"QuickCheckOlderFilesDate64"_s, u"QuickCheckNewerFilesDate64"_s};
    // Plain booleans such as Recurse are stored as integers too, next to the real numbers.
    const QStringList integers = {u"PerformAction"_s,
                                  u"Columns"_s,
                                  u"ColumnsAutoSize"_s,
                                  u"Duration"_s,
                                  u"MinimizeToTray"_s,
                                  u"LoadLastProject"_s,
                                  u"ShowUserCheckedColor"_s,
                                  u"ShowUserCheckedBold"_s,
                                  u"EnableLog"_s,
                                  u"RemoveSingleFileGroups"_s,
                                  u"Priority"_s,
                                  u"Recurse"_s,
                                  u"Rotate90"_s,
                                  u"Rotate180"_s,
                                  u"Rotate270"_s,
                                  u"FlipHorizontal"_s,
                                  u"FlipVertical"_s,
                                  u"AutoSkew"_s,
                                  u"AutoCrop"_s,
                                  u"ConfirmMatches"_s,
                                  u"PrecisionLevel"_s,
                                  u"FindMode"_s,
                                  u"DoNotMarkSmallerFileSize"_s,
                                  u"SmallerFileSize"_s,
                                  u"SmallerFileSizeType"_s,
                                  u"DoNotMarkBiggerFileSize"_s,
                                  u"BiggerFileSize"_s,
                                  u"BiggerFileSizeType"_s,
                                  u"DoNotMarkOlderFiles"_s,
                                  u"DoNotMarkNewerFiles"_s,
                                  u"DoNotMarkFileNames"_s,
                                  u"DoNotMarkFolders"_s,
                                  u"AfterScan"_s,
                                  u"EnableSidecars"_s,
                                  u"QuickCheckSmallerFiles"_s,
                                  u"QuickCheckSmallerFileSize"_s,
                                  u"QuickCheckSmallerFileSizeType"_s,
                                  u"QuickCheckBiggerFiles"_s,
                                  u"QuickCheckBiggerFileSize"_s,
                                  u"QuickCheckBiggerFileSizeType"_s,
                                  u"QuickCheckOlderFiles"_s,
                                  u"QuickCheckNewerFiles"_s,
                                  u"QuickCheckFileNamesBool"_s,
                                  u"DeleteEmptyFolders"_s,
                                  u"QuickLoad"_s,
                                  u"KeepFolderStructure"_s,
                                  u"SymbolicLinks"_s,
                                  u"EXIFTagIndex"_s,
                                  u"AutoCheckType"_s,
                                  u"AdjustOrientation"_s,
                                  u"PreserveGroupOrder"_s,
                                  u"AutoShrink"_s,
                                  u"AutoStretch"_s,
                                  u"SmoothResize"_s,
                                  u"AutoShrinkLarge"_s,
                                  u"AutoStretchLarge"_s,
                                  u"SmoothResizeLarge"_s,
                                  u"DecoderTimeLimit"_s};

    // The scan filter writes its own values, "EnableFilter" among them; their types are its tests' concern.
    const QStringList filterNames = {u"FilterMode"_s,
                                     u"EnableFilter"_s,
                                     u"FiltExcludeExt"_s,
                                     u"FiltDoNotMarkSmallerFileSize"_s,
                                     u"FiltSmallerFileSize"_s,
                                     u"FiltSmallerFileSizeType"_s,
                                     u"FiltDoNotMarkBiggerFileSize"_s,
                                     u"FiltBiggerFileSize"_s,
                                     u"FiltBiggerFileSizeType"_s,
                                     u"FiltDoNotMarkOlderFiles"_s,
                                     u"FiltOlderFilesDate64"_s,
                                     u"FiltDoNotMarkNewerFiles"_s,
                                     u"FiltNewerFilesDate64"_s,
                                     u"FiltDoNotMarkFileNames"_s,
                                     u"FiltDoNotMarkFolderNames"_s,
                                     u"FiltExcludeFileNameWords"_s,
                                     u"FiltExcludeFolderNameWords"_s,
                                     u"FilterDateOlderType"_s,
                                     u"FilterDateNewerType"_s};

    const TRegistry registry;
    // The comparison is for exact equality, so a value added to, removed from or renamed in Save
    // fails here until the matching list is changed. That also proves that the old date names
    // without "64" are not written.
    QStringList expected = strings + binaries + integers + FileTypeNames + filterNames;
    // ValueNames is compared as a sorted list, so the order in which the names are grouped above
    // does not matter.
    expected.sort();
    EXPECT_EQ(registry.ValueNames(Key), expected);
    for (const QString& name : strings)
        EXPECT_EQ(registry.ValueType(Key, name), T::String) << name.toStdString();
    // The size is compared instead of the type: the empty default would give 0, so a missing value
    // or one that is not binary fails as well.
    for (const QString& name : binaries)
        EXPECT_EQ(registry.ReadBinary(Key, name, QByteArray()).size(), 8) << name.toStdString();
    for (const QString& name : integers + FileTypeNames)
        EXPECT_EQ(registry.ValueType(Key, name), T::Integer) << name.toStdString();

    // Reads the raw text because the checks above go through TRegistry, which would hide a change
    // of the file format made alike in its reader and its writer.
    QFile file(TRegistry::DefaultFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The similarity of 95.0 is 0x4057C00000000000 as a double; written lowest byte first it
    // becomes 0000000000c05740. Integers appear in decimal after "dword:", so the largest 32-bit
    // value is written as 2147483647.
    for (const char* line : {"\"Similarity\": \"hex:0000000000c05740\"", "\"Columns\": \"dword:2147483647\"",
                             "\"HideMoveWarningMsg\": \"sz:0\"", "\"HideDelWholeGroupWarningMsg\": \"sz:-1\"",
                             "\"itWBMP\": \"dword:1\""})
        EXPECT_TRUE(bytes.contains(line)) << line;
}

TEST_F(SettingsTest, NoFileTypeLoadsJpegAndWritesItAtOnce)
{
    // All types are stored as off, which differs from an empty registry, where missing values
    // count as on.
    TRegistry registry;
    for (const QString& name : FileTypeNames)
        registry.WriteBool(Key, name, false);
    ASSERT_TRUE(registry.Save());

    // Save is not called in this test. The stored itJPEG seen below can thus only come from the
    // constructor, which repairs the selection and writes it back.
    const TSettings settings;
    EXPECT_EQ(settings.FileTypes, uint32_t(itJPEG));
    const TRegistry reread;
    EXPECT_EQ(reread.ValueType(Key, u"itJPEG"_s), TRegistry::TValueType::Integer);
    // The defaults passed here are the opposite of the expected values, 0 against 1 and 1 against
    // 0, so a missing value cannot pass for a stored one.
    EXPECT_EQ(reread.ReadInteger(Key, u"itJPEG"_s, 0), 1);
    EXPECT_EQ(reread.ReadInteger(Key, u"itGIF"_s, 1), 0);
}

TEST_F(SettingsTest, CodecTestsRunOnlyWhenAskedAndOnceEach)
{
    // Records the order of the calls, which shows both which types are tested and that no type is
    // tested twice.
    std::vector<TFileType> tested;
    TSettings::SetCodecTest([&tested](TFileType type) {
        tested.push_back(type);
        return type != itHEIC;
    });
    TSettings settings;
    // With every type on, construction asks no codec and leaves HEIC on even though its test would
    // fail. The answer is fetched only when something needs it.
    EXPECT_TRUE(tested.empty());
    EXPECT_NE(settings.FileTypes & itHEIC, 0u);

    // The type follows from the last extension, regardless of case. "c.hif" shares the HEIC result
    // of the first name, "f.heic.png" counts as PNG, and "heic" without a dot has no extension.
    // Names whose type is not tested simply give true.
    for (const auto& [name, decodes] : std::vector<std::pair<QString, bool>>{
             {u"a/b.HEIC"_s, false}, {u"c.hif"_s, false}, {u"d.webp"_s, true}, {u"e.jpg"_s, true},
             {u"heic"_s, true}, {u"f.heic.png"_s, true}})
        EXPECT_EQ(TSettings::CodecDecodes(name), decodes) << name.toStdString();
    // Six names led to two calls: HEIC and WEBP ran once each, and JPEG and PNG not at all.
    EXPECT_EQ(tested, std::vector<TFileType>({itHEIC, itWEBP}));
    // Only AVIF is still open at this point, so the earlier results are reused and the list grows
    // by a single entry.
    TSettings::TestAllCodecs();
    EXPECT_EQ(tested, std::vector<TFileType>({itHEIC, itWEBP, itAVIF}));
}

TEST_F(SettingsTest, OnlyFailedTestedTypesLoadJpeg)
{
    TRegistry registry;
    // HEIC is the one type stored as on. Dropping it would leave nothing to search for.
    for (const QString& name : FileTypeNames)
        registry.WriteBool(Key, name, name == u"itHEIC"_s);
    ASSERT_TRUE(registry.Save());
    TSettings::SetCodecTest([](TFileType type) { return type != itHEIC; });
    // DropFailedCodecs is not called here, so the constructor itself has to consult the codec test
    // when the selection depends on it, and falls back to JPEG once HEIC fails.
    EXPECT_EQ(TSettings().FileTypes, uint32_t(itJPEG));
}

TEST_F(SettingsTest, FailedCodecTestTurnsTheTypeOffAndSaveWritesFalse)
{
    TSettings::SetCodecTest([](TFileType type) { return type != itHEIC; });
    TSettings settings;
    // Construction left HEIC on; this call is what removes the bits of failed types from
    // FileTypes. Types whose test succeeds, here WEBP and AVIF, keep their bits.
    settings.DropFailedCodecs();
    EXPECT_EQ(settings.FileTypes & itHEIC, 0u);
    EXPECT_NE(settings.FileTypes & itWEBP, 0u);
    EXPECT_NE(settings.FileTypes & itAVIF, 0u);
    settings.Save();

    const TRegistry registry;
    // The default of 7 is neither 0 nor 1, so the check fails if Save leaves the value out instead
    // of writing false.
    EXPECT_EQ(registry.ReadInteger(Key, u"itHEIC"_s, 7), 0);
    EXPECT_EQ(registry.ReadInteger(Key, u"itWEBP"_s, 7), 1);
}

TEST_F(SettingsTest, FileMasksFollowTheBits)
{
    TSettings settings;
    settings.FileTypes = itJPEG | itWBMP | itHEIC;
    // The old entry must vanish: FillFileMasks replaces the content of the list and does not
    // append to it.
    QStringList masks = {u"stale"_s};
    settings.FillFileMasks(masks);
    // The masks of one type stay together, and the types follow each other in the order JPEG,
    // WBMP, HEIC.
    EXPECT_EQ(masks, QStringList({u"*.jpg"_s, u"*.jpeg"_s, u"*.jpe"_s, u"*.jif"_s, u"*.jfif"_s, u"*.wmbp"_s,
                                  u"*.heic"_s, u"*.heif"_s, u"*.hif"_s}));
    settings.FileTypes = itRAW;
    settings.FillFileMasks(masks);
    // The same list is passed again, so 40 counts the raw masks alone; had the nine earlier ones
    // stayed, there would be 49.
    EXPECT_EQ(masks.size(), 40);
}

TEST_F(SettingsTest, CacheFolderGainsATrailingSlash)
{
    TRegistry registry;
    registry.WriteString(Key, u"CacheFolder"_s, u"/data/cache"_s);
    ASSERT_TRUE(registry.Save());
    // Code that appends a file name to CacheFolder relies on the slash, so a stored path without
    // one is completed on load.
    EXPECT_EQ(TSettings().CacheFolder, u"/data/cache/"_s);
}

TEST_F(SettingsTest, StoredCacheNameThatLeavesTheCacheFolderGivesWayToDefault)
{
    // An ordinary name and an empty one load unchanged and without a message. A name that would
    // lead out of the cache folder, by "../" or as ".." itself, is replaced by "Default" and
    // reported.
    const struct
    {
        QString stored;
        QString loaded;
        bool shown;
    } cases[] = {{u"Mine"_s, u"Mine"_s, false},
                 {QString(), QString(), false},
                 {u"../escaped"_s, u"Default"_s, true},
                 {u".."_s, u"Default"_s, true}};
    QStringList shown;
    // The handler collects the messages in place of the error box, which lets the test count them.
    ErrorBox::SetHandler([&shown](const QString& text) { shown.append(text); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        shown.clear();
        TRegistry registry;
        registry.WriteString(Key, u"CacheName"_s, c.stored);
        ASSERT_TRUE(registry.Save());
        EXPECT_EQ(TSettings().CacheName, c.loaded);
        // A fatal check, because shown[0] is read below and would be out of range on an empty
        // list.
        ASSERT_EQ(shown.size(), c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_TRUE(
                shown[0].startsWith(u"The stored cache name \""_s + c.stored + u"\" cannot be used"_s));
        }
    }
    // The handler holds a reference to the local list, so it has to be taken out before that list
    // goes away.
    ErrorBox::SetHandler(nullptr);
}

// Each of the four dates may exist twice: as a double under a name ending in "64" and as a packed
// DOS value under the old name. A valid old value wins over the double, an unusable one leaves the
// double alone, and the old value is deleted either way.
TEST_F(SettingsTest, LegacyDosDatesReplaceTheDateAndAreDeleted)
{
    struct TCase
    {
        int32_t Legacy;
        bool Replaces;
    };
    const double stored = 40000.25;
    const uint32_t valid = DosDateTime(2020, 5, 17, 13, 45, 30);
    const double converted = QDateTimeToDateTime(QDateTime(QDate(2020, 5, 17), QTime(13, 45, 30)));
    // The rows cover a valid date, zero for "not set", month 13 and hour 25. The last two fit
    // their bit fields, so they are rejected only when the unpacked date and time are checked.
    for (const TCase& c : {TCase{int32_t(valid), true}, TCase{0, false},
                           TCase{int32_t(DosDateTime(2020, 13, 1, 0, 0, 0)), false},
                           TCase{int32_t(DosDateTime(2020, 1, 1, 25, 0, 0)), false}}) {
        SCOPED_TRACE(c.Legacy);
        TRegistry registry;
        for (const char* name :
             {"OlderFilesDate", "NewerFilesDate", "QuickCheckOlderFilesDate", "QuickCheckNewerFilesDate"}) {
            // Both forms are stored together, so the outcome shows which one takes precedence and
            // not merely which one exists.
            registry.WriteFloat(Key, QString::fromLatin1(name) + u"64"_s, stored);
            registry.WriteInteger(Key, QString::fromLatin1(name), c.Legacy);
        }
        ASSERT_TRUE(registry.Save());

        const TSettings settings;
        const double expected = c.Replaces ? converted : stored;
        EXPECT_DOUBLE_EQ(settings.OlderFilesDate64, expected);
        EXPECT_DOUBLE_EQ(settings.NewerFilesDate64, expected);
        EXPECT_DOUBLE_EQ(settings.QuickCheckOlderFilesDate64, expected);
        EXPECT_DOUBLE_EQ(settings.QuickCheckNewerFilesDate64, expected);
        // Read before Save is called, which shows that loading alone removes the old values from
        // the file, including those that were rejected.
        const TRegistry reread;
        EXPECT_FALSE(reread.ValueExists(Key, u"OlderFilesDate"_s));
        EXPECT_FALSE(reread.ValueExists(Key, u"QuickCheckNewerFilesDate"_s));
        // Saving never brings the old value back.
        settings.Save();
        EXPECT_FALSE(TRegistry().ValueExists(Key, u"NewerFilesDate"_s));
    }
}

TEST_F(SettingsTest, DosDateTimeFields)
{
    const QDateTime expected(QDate(1999, 12, 31), QTime(23, 59, 58));
    // 58 seconds are packed as 29 and doubled again, so this even value comes back without loss.
    EXPECT_DOUBLE_EQ(SettingsValues::DosDateTimeToDateTime(DosDateTime(1999, 12, 31, 23, 59, 58)).value(),
                     QDateTimeToDateTime(expected));
    // 2001 is not a leap year, so 29 February fits the bit fields but is no date, and the result
    // is empty instead of being moved to 1 March.
    EXPECT_FALSE(SettingsValues::DosDateTimeToDateTime(DosDateTime(2001, 2, 29, 0, 0, 0)).has_value());
}

TEST_F(SettingsTest, ListsStopAtTheFirstGapAndDropWhatIsGone)
{
    const QString first = MakeFolder(u"a"_s);
    const QString second = MakeFolder(u"b"_s);
    const QString fourth = MakeFolder(u"d"_s);
    const QString catalog = home.filePath(u"c.lrcat"_s);
    // Opening for writing is enough to create an empty file, and the temporary QFile closes it at
    // the end of the statement.
    QFile(catalog).open(QIODevice::WriteOnly);

    TRegistry registry;
    // Entries are named by consecutive numbers from 0. Number 2 is missing, so reading ends there
    // and the folder under 3 is not loaded although it exists.
    registry.WriteString(Root + u"QuickCheckFolders"_s, u"0"_s, first);
    registry.WriteString(Root + u"QuickCheckFolders"_s, u"1"_s, second);
    registry.WriteString(Root + u"QuickCheckFolders"_s, u"3"_s, fourth);
    // A missing file under 0 and a folder under 1 are dropped without ending the list, since the
    // catalog under 2 is still found. The empty text under 3 and the repeated path under 4 add
    // nothing.
    registry.WriteString(Root + u"LightroomCatalogs"_s, u"0"_s, home.filePath(u"gone.lrcat"_s));
    registry.WriteString(Root + u"LightroomCatalogs"_s, u"1"_s, first);
    registry.WriteString(Root + u"LightroomCatalogs"_s, u"2"_s, catalog);
    registry.WriteString(Root + u"LightroomCatalogs"_s, u"3"_s, QString());
    registry.WriteString(Root + u"LightroomCatalogs"_s, u"4"_s, catalog);
    ASSERT_TRUE(registry.Save());

    TSettings settings;
    EXPECT_EQ(settings.QuickCheckFolders, QStringList({first, second}));
    EXPECT_EQ(settings.LightroomCatalogs, QStringList({catalog}));

    settings.Save();
    const TRegistry reread;
    // Save renumbers what was loaded from 0 and clears the rest: the folder under 3 is gone, and
    // the catalog moves from 2 to 0. Stale numbers left behind could otherwise join the list again
    // at the next load.
    EXPECT_EQ(reread.ValueNames(Root + u"QuickCheckFolders"_s), QStringList({u"0"_s, u"1"_s}));
    EXPECT_EQ(reread.ReadString(Root + u"QuickCheckFolders"_s, u"1"_s, QString()), second);
    EXPECT_EQ(reread.ValueNames(Root + u"LightroomCatalogs"_s), QStringList({u"0"_s}));
    EXPECT_EQ(reread.ReadString(Root + u"LightroomCatalogs"_s, u"0"_s, QString()), catalog);
}

TEST_F(SettingsTest, ResampleSizeFromPrecisionLevel)
{
    TSettings settings;
    // Levels 0 to 3 have sizes of their own. Values outside that range, such as 7 or -1 from a
    // damaged registry, give 64, the size of the default level 1.
    const std::pair<int, int> cases[] = {{0, 48}, {1, 64}, {2, 96}, {3, 128}, {7, 64}, {-1, 64}};
    for (const auto& [level, size] : cases) {
        settings.PrecisionLevel = level;
        EXPECT_EQ(settings.ResampleSize(), size) << level;
    }
}

TEST_F(SettingsTest, ValuesRoundTripThroughTheRegistry)
{
    TSettings settings;
    settings.QuickCheckSmallerFileSize = 500;
    settings.Similarity = 87.5;
    // Has more digits than a short decimal text would keep. The exact comparison below holds
    // because the raw bytes are stored.
    settings.OlderFilesDate64 = 45000.123456789;
    // Letters outside ASCII and a blank check that the text encoding of the registry file loses
    // nothing.
    settings.MoveToFolder = u"/mnt/Ünïcode folder/"_s;
    settings.FileTypes = itPNG | itDCM;
    settings.ConfirmMatches = false;
    settings.Save();

    const TSettings reread;
    EXPECT_EQ(reread.QuickCheckSmallerFileSize, 500);
    EXPECT_EQ(reread.Similarity, 87.5);
    EXPECT_EQ(reread.OlderFilesDate64, 45000.123456789);
    EXPECT_EQ(reread.MoveToFolder, u"/mnt/Ünïcode folder/"_s);
    EXPECT_EQ(reread.FileTypes, uint32_t(itPNG | itDCM));
    EXPECT_FALSE(reread.ConfirmMatches);
    EXPECT_EQ(TRegistry().ValueType(Key, u"QuickCheckSmallerFileSize"_s), TRegistry::TValueType::Integer);
}

TEST_F(SettingsTest, WordTextsSplitAtBarsOnly)
{
    TRegistry registry;
    // The blanks at both ends are removed and the one inside "my photo" is kept, because only a
    // bar separates words.
    registry.WriteString(Key, u"ExcludeFileNameWords"_s, u"  my photo|dsc  "_s);
    registry.WriteString(Key, u"QuickCheckExt"_s, u"*.jpg|*.png"_s);
    registry.WriteString(Key, u"SidecarExts"_s, u"xmp| exf"_s);
    ASSERT_TRUE(registry.Save());

    TSettings settings;
    EXPECT_EQ(settings.ExcludeFileNameWords(), u"my photo|dsc"_s);
    EXPECT_EQ(settings.ExcludeFileNameWordsList(), QStringList({u"my photo"_s, u"dsc"_s}));
    EXPECT_EQ(settings.QuickCheckExtList(), QStringList({u"*.jpg"_s, u"*.png"_s}));
    EXPECT_EQ(settings.GetSidecarExt(0), u"xmp"_s);
    // Sidecar extensions are not trimmed, so the blank after the bar stays part of the second one.
    // An index past the end gives an empty string, which lets a caller stop there.
    EXPECT_EQ(settings.GetSidecarExt(1), u" exf"_s);
    EXPECT_EQ(settings.GetSidecarExt(2), QString());

    // An empty part between two bars is skipped. Likewise, an empty text gives an empty list and
    // not a list with one empty word, which matters to rules that ask whether there are words at
    // all.
    settings.SetExcludeExt(u"*.gif||*.bmp"_s);
    EXPECT_EQ(settings.ExcludeExtList(), QStringList({u"*.gif"_s, u"*.bmp"_s}));
    settings.SetQuickCheckFileNameWords(QString());
    EXPECT_TRUE(settings.QuickCheckFileNameWordsList().isEmpty());
}

TEST_F(SettingsTest, WarningFlagsAreStrings)
{
    // Three stored forms are loaded: the text "0" for off, another text for on, and an integer of
    // the wrong type.
    TRegistry registry;
    registry.WriteString(Key, u"HideMoveWarningMsg"_s, u"0"_s);
    registry.WriteString(Key, u"HideDelWholeGroupWarningMsg"_s, u"yes"_s);
    registry.WriteInteger(Key, u"HideLightroomWarningMsg"_s, 1);
    ASSERT_TRUE(registry.Save());

    TSettings settings;
    EXPECT_FALSE(settings.HideMoveWarningMsg);
    EXPECT_TRUE(settings.HideDelWholeGroupWarningMsg);
    // An integer is not the stored form: it reads as the default, shown.
    EXPECT_FALSE(settings.HideLightroomWarningMsg);

    settings.HideMoveWarningMsg = true;
    settings.Save();
    // Save brings all three into the standard form: "yes" becomes "-1", and the integer is
    // replaced by the text "0". ReadString is given an empty default, so a value still stored as
    // an integer would not pass.
    const TRegistry reread;
    EXPECT_EQ(reread.ReadString(Key, u"HideMoveWarningMsg"_s, QString()), u"-1"_s);
    EXPECT_EQ(reread.ReadString(Key, u"HideDelWholeGroupWarningMsg"_s, QString()), u"-1"_s);
    EXPECT_EQ(reread.ReadString(Key, u"HideLightroomWarningMsg"_s, QString()), u"0"_s);
}

TEST_F(SettingsTest, AfterScanActionNeedsLogind)
{
    // Running and Answer describe the fake logind, and an empty Message means that the action is
    // allowed.
    struct TCase
    {
        int AfterScan;
        QString Answer;
        bool Running;
        QString Message;
    };
    const QString permission =
        u"You don't have permissions to log-off or shutdown the system!\r\nPlease change the after scan setting."_s;
    const QString standBy =
        u"Stand-by is not supported on this system!\r\nPlease change the after scan setting."_s;
    const QString hibernate =
        u"Hibernate is not supported on this system!\r\nPlease change the after scan setting."_s;
    // Actions 0 to 2 pass even without logind. Action 3 needs it running but ignores its answers,
    // while 4 to 6 also need a favourable one. "challenge" counts as favourable, because logind
    // can then ask for authentication; "no" and "na" do not. The message depends on the action
    // alone, so a stopped logind and a refusal read the same to the user.
    const TCase cases[] = {
        {0, u"no"_s, false, QString()},       {1, u"no"_s, false, QString()},
        {2, u"no"_s, false, QString()},       {3, u"no"_s, true, QString()},
        {3, u"yes"_s, false, permission},     {4, u"yes"_s, true, QString()},
        {4, u"challenge"_s, true, QString()}, {4, u"no"_s, true, standBy},
        {4, u"yes"_s, false, standBy},        {5, u"yes"_s, true, QString()},
        {5, u"na"_s, true, hibernate},        {6, u"yes"_s, true, QString()},
        {6, u"no"_s, true, permission},       {6, u"yes"_s, false, permission},
    };
    QStringList shown;
    ErrorBox::SetHandler([&shown](const QString& text) { shown.append(text); });
    TSettings settings;
    for (const TCase& c : cases) {
        // The outer QString turns the concatenation into a real string first, since the plus
        // operator may yield a string builder that has no toStdString.
        SCOPED_TRACE(
            QString(QString::number(c.AfterScan) + u' ' + c.Answer + u' ' + QString::number(c.Running))
                .toStdString());
        TFakeLogind::Instance().SetRunning(c.Running);
        TFakeLogind::Instance().SetAllAnswers(c.Answer);
        // A single TSettings serves all rows, because the check reads AfterScan and asks logind
        // anew on each call.
        settings.AfterScan = c.AfterScan;
        shown.clear();
        // The argument true asks for the verdict without a message. This call comes first so that
        // the empty list proves its silence before the second call may fill it.
        EXPECT_EQ(settings.CheckAfterScanAction(true), c.Message.isEmpty());
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(settings.CheckAfterScanAction(false), c.Message.isEmpty());
        EXPECT_EQ(shown, c.Message.isEmpty() ? QStringList() : QStringList({c.Message}));
    }
    // The fake is shared with other tests, which expect a running logind.
    TFakeLogind::Instance().SetRunning(true);
    ErrorBox::SetHandler(nullptr);
}

namespace {

// One image and the rules to test it against; the rules start from the defaults, all switched off.
struct TRuleCase
{
    const char* Title;
    // Applied to a fresh TSettings for each row, so a rule set in one row cannot influence the
    // next.
    std::function<void(TSettings&)> Rules;
    QString FullPath;
    int64_t Size;
    QDateTime Date; // local; invalid for a record whose time is zero
    bool Expected;
};

// Builds an image that carries only what the rules look at: path, size and time. An invalid date
// becomes a FileTime of 0, the mark of a record without a time, instead of being passed to the
// conversion.
std::unique_ptr<TDImage> MakeImage(const TRuleCase& c)
{
    auto image = std::make_unique<TDImage>(c.FullPath, 64, 1, 1);
    image->FileSize = c.Size;
    image->FileTime = c.Date.isValid() ? QDateTimeToFileTime(c.Date) : 0;
    return image;
}

// The limit used by all date rows, with neighbours one millisecond before and after it. They show
// that the comparisons are strict and that milliseconds are not cut off.
const QDateTime Day2020(QDate(2020, 1, 1), QTime(0, 0));
const QDateTime Before2020(QDate(2019, 12, 31), QTime(23, 59, 59, 999));
const QDateTime After2020(QDate(2020, 1, 1), QTime(0, 0, 0, 1));
// Default-constructed and therefore invalid, which MakeImage turns into a file time of 0.
const QDateTime Zero;
// 3000 times 1048576. This is above 2147483647, so a size limit computed in signed 32-bit
// arithmetic would overflow and the rows for 3000 MBytes would fail.
constexpr int64_t MBytes3000 = 3145728000;

} // namespace

// ExcludedFromAutoCheck excludes an image as soon as one active rule applies. Extensions and names
// compare without regard to case, and size and date limits are strict, so an image exactly on a
// limit is not excluded.
TEST_F(SettingsTest, ExclusionRules)
{
    const TDateTime limit = QDateTimeToDateTime(Day2020);
    const TRuleCase cases[] = {
        {"no rule", [](TSettings&) {}, u"/p/a.jpg"_s, 5, Zero, false},
        {"extension, any case", [](TSettings& s) { s.SetExcludeExt(u"*.png|*.JPG"_s); }, u"/p/a.jpg"_s, 5,
         Day2020, true},
        {"other extension", [](TSettings& s) { s.SetExcludeExt(u"*.png"_s); }, u"/p/a.jpg"_s, 5, Day2020,
         false},
        {"name mask",
         [](TSettings& s) {
             s.DoNotMarkFileNames = true;
             // Each question mark stands for one character: "dsc0001" has four after "dsc" and
             // fits. The first word "x" does not, so one fitting word in the list is enough.
             s.SetExcludeFileNameWords(u"x|DSC????"_s);
         },
         u"/p/dsc0001.JPG"_s, 5, Day2020, true},
        {"name longer than mask",
         [](TSettings& s) {
             s.DoNotMarkFileNames = true;
             // "dsc00012" has five characters after "dsc". The mask has to cover the whole name,
             // otherwise its first seven characters would already match.
             s.SetExcludeFileNameWords(u"DSC????"_s);
         },
         u"/p/dsc00012.jpg"_s, 5, Day2020, false},
        {"extension is not part of the name",
         [](TSettings& s) {
             s.DoNotMarkFileNames = true;
             // The words are compared with "a", the name without its extension. Extensions have
             // their own list, set through SetExcludeExt.
             s.SetExcludeFileNameWords(u"jpg"_s);
         },
         u"/p/a.jpg"_s, 5, Day2020, false},
        {"words while the name rule is off", [](TSettings& s) { s.SetExcludeFileNameWords(u"a"_s); },
         u"/p/a.jpg"_s, 5, Day2020, false},
        {"folder word without full path",
         [](TSettings& s) {
             s.DoNotMarkFileNames = true;
             // Only the file name is searched here, so the folder "Holiday" goes unnoticed until
             // DoNotMarkFolders is on as well, as in the next row.
             s.SetExcludeFileNameWords(u"holiday"_s);
         },
         u"/p/Holiday/a.jpg"_s, 5, Day2020, false},
        {"folder word with full path",
         [](TSettings& s) {
             s.DoNotMarkFileNames = s.DoNotMarkFolders = true;
             s.SetExcludeFileNameWords(u"holiday"_s);
         },
         u"/p/Holiday/a.jpg"_s, 5, Day2020, true},
        {"smaller than 100 KBytes",
         [](TSettings& s) {
             s.DoNotMarkSmallerFileSize = true;
             s.SmallerFileSize = 100;
             // Unit 1 multiplies by 1024, so the limit is 102400 bytes; 102399 lies below it and
             // 102400, in the next row, does not.
             s.SmallerFileSizeType = 1;
         },
         u"/p/a.jpg"_s, 102399, Day2020, true},
        {"exactly 100 KBytes",
         [](TSettings& s) {
             s.DoNotMarkSmallerFileSize = true;
             s.SmallerFileSize = 100;
             s.SmallerFileSizeType = 1;
         },
         u"/p/a.jpg"_s, 102400, Day2020, false},
        {"smaller with an unknown unit",
         [](TSettings& s) {
             s.DoNotMarkSmallerFileSize = true;
             s.SmallerFileSize = 100;
             // An unknown unit disables the rule. With unit 0, 1 or 2 the file of one byte would
             // be below the limit.
             s.SmallerFileSizeType = 3;
         },
         u"/p/a.jpg"_s, 1, Day2020, false},
        {"bigger than 3000 MBytes",
         [](TSettings& s) {
             s.DoNotMarkBiggerFileSize = true;
             s.BiggerFileSize = 3000;
             s.BiggerFileSizeType = 2;
         },
         u"/p/a.jpg"_s, MBytes3000 + 1, Day2020, true},
        {"exactly 3000 MBytes",
         [](TSettings& s) {
             s.DoNotMarkBiggerFileSize = true;
             s.BiggerFileSize = 3000;
             s.BiggerFileSizeType = 2;
         },
         u"/p/a.jpg"_s, MBytes3000, Day2020, false},
        {"bigger than 0 excludes nothing",
         [](TSettings& s) {
             s.DoNotMarkBiggerFileSize = true;
             // A limit of 0 switches the rule off, since it would otherwise exclude every file
             // that is not empty. MatchesQuickCheck treats the same limit differently.
             s.BiggerFileSize = 0;
         },
         u"/p/a.jpg"_s, 1000, Day2020, false},
        {"older", [&](TSettings& s) { s.DoNotMarkOlderFiles = true, s.OlderFilesDate64 = limit; },
         u"/p/a.jpg"_s, 5, Before2020, true},
        {"not older", [&](TSettings& s) { s.DoNotMarkOlderFiles = true, s.OlderFilesDate64 = limit; },
         u"/p/a.jpg"_s, 5, Day2020, false},
        {"zero date is older",
         [&](TSettings& s) { s.DoNotMarkOlderFiles = true, s.OlderFilesDate64 = limit; }, u"/p/a.jpg"_s, 5,
         Zero, true},
        {"newer by a millisecond",
         [&](TSettings& s) { s.DoNotMarkNewerFiles = true, s.NewerFilesDate64 = limit; }, u"/p/a.jpg"_s, 5,
         After2020, true},
        {"zero date is not newer",
         [&](TSettings& s) { s.DoNotMarkNewerFiles = true, s.NewerFilesDate64 = limit; }, u"/p/a.jpg"_s, 5,
         Zero, false},
    };
    // No registry file is written in this test, so each new TSettings starts from the defaults.
    for (const TRuleCase& c : cases) {
        SCOPED_TRACE(c.Title);
        TSettings settings;
        c.Rules(settings);
        // The temporary image lives until the end of the full expression, long enough for the call
        // that takes it by reference.
        EXPECT_EQ(settings.ExcludedFromAutoCheck(*MakeImage(c)), c.Expected);
    }
}

// MatchesQuickCheck works the other way round from the exclusion rules: all active criteria must
// hold together, and with none active nothing matches. A switch that is on but has no usable value
// does not count as a criterion, so it cannot select every image by accident.
TEST_F(SettingsTest, QuickCheckCriteria)
{
    const TDateTime limit = QDateTimeToDateTime(Day2020);
    // Lying below one of the folders is enough, at any depth. The comparison respects case, so
    // "/P/a/" is a different folder, unlike extensions and words, which ignore case.
    const auto folder = [](TSettings& s) { s.QuickCheckFolders = {u"/x/"_s, u"/p/a/"_s}; };
    const TRuleCase cases[] = {
        {"no criterion matches nothing", [](TSettings&) {}, u"/p/a.jpg"_s, 5, Day2020, false},
        {"below a folder", folder, u"/p/a/b/c.jpg"_s, 5, Day2020, true},
        {"outside the folders", folder, u"/p/b/c.jpg"_s, 5, Day2020, false},
        {"folders compare as the file system does", folder, u"/P/a/c.jpg"_s, 5, Day2020, false},
        {"folder holds, extension fails",
         [&](TSettings& s) {
             folder(s);
             // The image lies below "/p/a/" but has the wrong extension, so one criterion that
             // fails outweighs one that holds.
             s.SetQuickCheckExt(u"*.png"_s);
         },
         u"/p/a/c.jpg"_s, 5, Day2020, false},
        {"folder and extension hold",
         [&](TSettings& s) {
             folder(s);
             s.SetQuickCheckExt(u"*.png|*.JPG"_s);
         },
         u"/p/a/c.jpg"_s, 5, Day2020, true},
        {"name switch without words is no criterion", [](TSettings& s) { s.QuickCheckFileNamesBool = true; },
         u"/p/a.jpg"_s, 5, Day2020, false},
        {"a blank does not split words",
         [](TSettings& s) {
             s.QuickCheckFileNamesBool = true;
             // "photo" contains neither "my photo" nor "dsc". Were the text split at the blank,
             // the word "photo" would match.
             s.SetQuickCheckFileNameWords(u"my photo|dsc"_s);
         },
         u"/p/photo.jpg"_s, 5, Day2020, false},
        {"word with a blank",
         [](TSettings& s) {
             s.QuickCheckFileNamesBool = true;
             // The word is found inside "My Photo 1", so a word without wildcards need not cover
             // the whole name.
             s.SetQuickCheckFileNameWords(u"my photo|dsc"_s);
         },
         u"/p/My Photo 1.jpg"_s, 5, Day2020, true},
        {"smaller than 0 is no criterion", [](TSettings& s) { s.QuickCheckSmallerFiles = true; },
         u"/p/a.jpg"_s, 0, Day2020, false},
        {"smaller than 100 bytes",
         [](TSettings& s) {
             s.QuickCheckSmallerFiles = true;
             // The unit is left at its default, which counts in bytes: 99 is below the limit and
             // 100, in the next row, is not.
             s.QuickCheckSmallerFileSize = 100;
         },
         u"/p/a.jpg"_s, 99, Day2020, true},
        {"not smaller than 100 bytes",
         [](TSettings& s) {
             s.QuickCheckSmallerFiles = true;
             s.QuickCheckSmallerFileSize = 100;
         },
         u"/p/a.jpg"_s, 100, Day2020, false},
        {"bigger than 0 bytes", [](TSettings& s) { s.QuickCheckBiggerFiles = true; }, u"/p/a.jpg"_s, 1,
         Day2020, true},
        {"empty file is not bigger than 0", [](TSettings& s) { s.QuickCheckBiggerFiles = true; },
         u"/p/a.jpg"_s, 0, Day2020, false},
        {"bigger than 3000 MBytes",
         [](TSettings& s) {
             s.QuickCheckBiggerFiles = true;
             s.QuickCheckBiggerFileSize = 3000;
             // Unit 2 gives a limit of 3145728000 bytes, which only the file with one byte more
             // exceeds.
             s.QuickCheckBiggerFileSizeType = 2;
         },
         u"/p/a.jpg"_s, MBytes3000 + 1, Day2020, true},
        {"exactly 3000 MBytes",
         [](TSettings& s) {
             s.QuickCheckBiggerFiles = true;
             s.QuickCheckBiggerFileSize = 3000;
             s.QuickCheckBiggerFileSizeType = 2;
         },
         u"/p/a.jpg"_s, MBytes3000, Day2020, false},
        {"unknown unit is no criterion",
         [](TSettings& s) {
             s.QuickCheckBiggerFiles = true;
             // The size stays 0, and one byte is bigger than 0, so the row would match if an
             // unknown unit were read as bytes.
             s.QuickCheckBiggerFileSizeType = 5;
         },
         u"/p/a.jpg"_s, 1, Day2020, false},
        {"zero date is older",
         [&](TSettings& s) { s.QuickCheckOlderFiles = true, s.QuickCheckOlderFilesDate64 = limit; },
         u"/p/a.jpg"_s, 5, Zero, true},
        {"same date is not older",
         [&](TSettings& s) { s.QuickCheckOlderFiles = true, s.QuickCheckOlderFilesDate64 = limit; },
         u"/p/a.jpg"_s, 5, Day2020, false},
        {"newer", [&](TSettings& s) { s.QuickCheckNewerFiles = true, s.QuickCheckNewerFilesDate64 = limit; },
         u"/p/a.jpg"_s, 5, After2020, true},
        {"older and newer at once fails",
         [&](TSettings& s) {
             s.QuickCheckOlderFiles = s.QuickCheckNewerFiles = true;
             // With one limit for both, no time can be older and newer at once. The image is newer
             // and fails on the other criterion, which shows that the two are joined by "and".
             s.QuickCheckOlderFilesDate64 = s.QuickCheckNewerFilesDate64 = limit;
         },
         u"/p/a.jpg"_s, 5, After2020, false},
    };
    for (const TRuleCase& c : cases) {
        SCOPED_TRACE(c.Title);
        TSettings settings;
        c.Rules(settings);
        EXPECT_EQ(settings.MatchesQuickCheck(*MakeImage(c)), c.Expected);
    }
}
