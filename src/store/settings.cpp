/*
 * Reads, keeps and writes the user's options, and answers the questions the rest of the program
 * asks of them. The constructor calls Load, which passes one registry object through the filter,
 * the file types and then the single values; Save goes the same way back, so names and defaults
 * have to agree between the two directions. FileTypeTable ties each image type to its bit, its
 * stored name and its file masks. The results of the codec tests are shared by the whole process
 * behind a mutex, whereas the options themselves have no lock here. ExcludedFromAutoCheck and
 * MatchesQuickCheck apply the stored rules to one image, the first stopping at the first rule that
 * hits, the second at the first that fails.
 */
#include "store/settings.h"

#include "base/errorbox.h"
#include "base/filetime.h"
#include "base/log.h"
#include "base/pathutils.h"
#include "base/powermanager.h"
#include "base/registry.h"
#include "base/wordmatch.h"
#include "store/filter.h"
#include "model/dimage.h"
#include "store/registryroot.h"
#include "store/settingsvalues.h"
#include "store/storage.h"

#include <QCoreApplication>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;
using namespace SettingsValues;

namespace {

// One row of the table. Type is used as a bit in FileTypes, so rows must not share bits.
struct TFileTypeInfo
{
    TFileType Type;
    // Also the name of the registry value holding the type's switch; with another name the user's
    // stored choice would no longer be found.
    QString Name;
    // Each mask is "*" plus the extension in lower case. IsImageFileName lowers only the file name
    // before its lookup, so a mask with a capital letter would never match there.
    QStringList Masks;
};

// In the order in which they are read and written: by bit, except that DICOM comes last.
const std::array<TFileTypeInfo, 21>& FileTypeTable()
{
    // Built on the first call and shared from then on; callers may keep references into it because
    // it is constant and lives until the program ends.
    static const std::array<TFileTypeInfo, 21> table = {{
        {itJPEG, u"itJPEG"_s, {u"*.jpg"_s, u"*.jpeg"_s, u"*.jpe"_s, u"*.jif"_s, u"*.jfif"_s}},
        {itGIF, u"itGIF"_s, {u"*.gif"_s}},
        {itPNG, u"itPNG"_s, {u"*.png"_s}},
        {itTIF, u"itTIF"_s, {u"*.tif"_s, u"*.tiff"_s, u"*.fax"_s, u"*.g3n"_s, u"*.g3f"_s, u"*.xif"_s}},
        {itJP2, u"itJP2"_s, {u"*.jp2"_s, u"*.j2k"_s, u"*.jpc"_s, u"*.j2c"_s}},
        {itTGA, u"itTGA"_s, {u"*.tga"_s, u"*.targa"_s, u"*.vda"_s, u"*.icb"_s, u"*.vst"_s, u"*.pix"_s}},
        {itPCX, u"itPCX"_s, {u"*.pcx"_s}},
        {itBMP, u"itBMP"_s, {u"*.bmp"_s, u"*.dib"_s, u"*.rle"_s}},
        {itWMF, u"itWMF"_s, {u"*.wmf"_s}},
        {itEMF, u"itEMF"_s, {u"*.emf"_s}},
        {itICO, u"itICO"_s, {u"*.ico"_s}},
        {itCUR, u"itCUR"_s, {u"*.cur"_s}},
        {itWBMP, u"itWBMP"_s, {u"*.wmbp"_s}},
        {itPXM, u"itPXM"_s, {u"*.pxm"_s, u"*.ppm"_s, u"*.pgm"_s, u"*.pbm"_s}},
        {itPSD, u"itPSD"_s, {u"*.psd"_s}},
        {itRAW,
         u"itRAW"_s,
         {u"*.crw"_s, u"*.cr2"_s, u"*.nef"_s, u"*.raw"_s, u"*.pef"_s, u"*.raf"_s, u"*.x3f"_s, u"*.bay"_s,
          u"*.orf"_s, u"*.srf"_s, u"*.mrw"_s, u"*.dcr"_s, u"*.sr2"_s, u"*.dng"_s, u"*.erf"_s, u"*.mef"_s,
          u"*.arw"_s, u"*.rw2"_s, u"*.kdc"_s, u"*.srw"_s, u"*.3fr"_s, u"*.k25"_s, u"*.cam"_s, u"*.nrw"_s,
          u"*.mos"_s, u"*.dc2"_s, u"*.rw1"_s, u"*.rwl"_s, u"*.ari"_s, u"*.iiq"_s, u"*.cr3"_s, u"*.fff"_s,
          u"*.cap"_s, u"*.eip"_s, u"*.dcs"_s, u"*.drf"_s, u"*.ptx"_s, u"*.pxn"_s, u"*.mdc"_s, u"*.obm"_s}},
        {itHDP, u"itHDP"_s, {u"*.hdp"_s, u"*.wdp"_s, u"*.jxr"_s}},
        {itWEBP, u"itWEBP"_s, {u"*.webp"_s}},
        {itHEIC, u"itHEIC"_s, {u"*.heic"_s, u"*.heif"_s, u"*.hif"_s}},
        {itAVIF, u"itAVIF"_s, {u"*.avif"_s}},
        {itDCM, u"itDCM"_s, {u"*.dcm"_s, u"*.dicom"_s, u"*.dic"_s, u"*.v2"_s}},
    }};
    return table;
}

// Types whose support is found out at run time; for the others CodecTest answers true without a
// test. TestAllCodecs and DropFailedCodecs list the same three types, so a type added here has to
// be added there too.
constexpr uint32_t CodecTestedTypes = itWEBP | itHEIC | itAVIF;

// State of the codec tests for the whole process. Working is a subset of Tested: a bit in Tested
// alone means the test ran and failed, a bit in neither means it has not run yet.
struct TCodecTests
{
    // Guards the three fields below; SetCodecTest and CodecTest take it before touching them.
    std::mutex Lock;
    // May be empty, in which case CodecTest counts the type as working.
    TSettings::TCodecTest Test;
    uint32_t Tested = 0;  // the types whose test has run
    uint32_t Working = 0; // of them, those that passed
};

// A function-local static is constructed on first use, under the language's own guard, so callers
// need no particular start-up order.
TCodecTests& CodecTests()
{
    static TCodecTests tests;
    return tests;
}

// Lists get a key of their own beside the Settings key rather than a value in it:
// "QuickCheckFolders" gives RegistryRoot followed by "QuickCheckFolders".
QString ListKey(const QString& name)
{
    return RegistryRoot + name;
}

// A warning switch is a string: "0" shows the warning, anything else hides it.
bool ReadHiddenFlag(const TRegistry& registry, const QString& name)
{
    return registry.ReadString(TSettings::SettingsKey(), name, u"0"_s) != u"0"_s;
}

// Hidden is written as "-1", which ReadHiddenFlag accepts because it compares with "0" only.
void WriteHiddenFlag(TRegistry& registry, const QString& name, bool hidden)
{
    registry.WriteString(TSettings::SettingsKey(), name, hidden ? u"-1"_s : u"0"_s);
}

// The threshold of a size rule in bytes from its number and unit (bytes, KBytes, MBytes); an unknown unit
// switches the rule off.
std::optional<int64_t> SizeThreshold(int number, int unit)
{
    // The number is widened to 64 bits before the multiplication: 3000 MBytes are 3145728000
    // bytes, more than a 32-bit int holds.
    switch (unit) {
    case 0:
        return number;
    case 1:
        return int64_t(number) * 1024;
    case 2:
        return int64_t(number) * 1048576;
    default:
        return std::nullopt;
    }
}

// The entry under which an extension list holds the image's extension, e.g. "*.jpg".
QString ExtensionEntry(const TDImage& image)
{
    // Relies on Ext carrying its leading dot; without it the entry would be "*jpg" and match
    // nothing in the list.
    return u'*' + image.Ext;
}

// Entries are compared as whole strings regardless of case, not expanded as patterns: ".JPG" finds
// "*.jpg", but an entry "*.jp*" does not cover it.
bool HoldsExtension(const QStringList& entries, const TDImage& image)
{
    return entries.contains(ExtensionEntry(image), Qt::CaseInsensitive);
}

// Names are matched without folder and extension.
bool AnyWordMatchesName(const QStringList& words, const TDImage& image)
{
    // Cuts off as many characters as Ext has, dot included: "photo.jpg" has 9, less 4 leaves
    // "photo". An empty word list yields false.
    const QString name = image.FileName.left(image.FileName.size() - image.Ext.size());
    return std::any_of(words.begin(), words.end(),
                       [&name](const QString& word) { return WordMatches(name, word); });
}

// Tests each word against the image's Path, without the file name; as above, an empty list yields
// false.
bool AnyWordMatchesFolder(const QStringList& words, const TDImage& image)
{
    return std::any_of(words.begin(), words.end(),
                       [&image](const QString& word) { return WordMatches(image.Path, word); });
}

// The after-scan actions that need the system.
constexpr int AfterScanLogOff = 3;
// These numbers are the stored values of AfterScan, so changing one would give existing settings
// another meaning.
constexpr int AfterScanStandBy = 4;
constexpr int AfterScanHibernate = 5;
constexpr int AfterScanShutDown = 6;

// Shared by log-off and shutdown. The text is translated at each call, so it follows the
// translator installed at that moment.
QString NoShutdownPermission()
{
    return QCoreApplication::translate(
        "TSettings", "You don't have permissions to log-off or shutdown the system!\r\nPlease change the after scan "
                     "setting.");
}

} // namespace

// The filter has to exist before the body runs, since Load uses it at once. Loading can also write
// to the registry file and show an error box, so constructing this object has visible effects.
TSettings::TSettings() : filter(std::make_unique<TFilter>())
{
    Load();
}

// Defined here, where the included header makes TFilter complete, as destroying the owned filter
// requires.
TSettings::~TSettings() = default;

// Parent key of the single values; the lists lie next to it, see ListKey.
QString TSettings::SettingsKey()
{
    return RegistryRoot + u"Settings"_s;
}

// Ends with "/", the form LoadValues also gives to a stored folder.
QString TSettings::DefaultCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/Quarnel/PELRX/"_s;
}

// Installs the function that tries out a codec and forgets earlier results, so that each type is
// tested again with the new function when next asked for.
void TSettings::SetCodecTest(TCodecTest test)
{
    TCodecTests& tests = CodecTests();
    const std::lock_guard<std::mutex> lock(tests.Lock);
    tests.Test = std::move(test);
    tests.Tested = tests.Working = 0;
}

// Runs the test for a type at most once per installed test function and answers from the stored
// bits afterwards. The mutex is not recursive, so a test function must not call CodecTest or
// SetCodecTest itself.
bool TSettings::CodecTest(TFileType type)
{
    if ((type & CodecTestedTypes) == 0)
        return true;
    TCodecTests& tests = CodecTests();
    // Held while a test runs: a second thread asking meanwhile waits for its answer.
    const std::lock_guard<std::mutex> lock(tests.Lock);
    if ((tests.Tested & type) == 0) {
        // Without a test function the type passes. That answer is recorded like a real one and
        // lasts until SetCodecTest clears it.
        if (!tests.Test || tests.Test(type))
            tests.Working |= type;
        // Set whether the test passed or failed, so a failing codec is not tried again at each
        // question.
        tests.Tested |= type;
    }
    return (tests.Working & type) != 0;
}

// Runs the outstanding tests now, so later questions are answered from the stored bits without
// waiting for a test. The results themselves are not needed here.
void TSettings::TestAllCodecs()
{
    for (const TFileType type : {itWEBP, itHEIC, itAVIF})
        CodecTest(type);
}

// Answers false only for an extension of a tested type whose test failed. A name without a dot, or
// with an extension that belongs to no tested type, gives true, so true does not mean that the
// file is an image.
bool TSettings::CodecDecodes(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return true;
    // Keeps the dot, as does the mask once its "*" is dropped: for "a.HEIC" the view ".HEIC" is
    // compared with ".heic".
    const QStringView extension = QStringView(fileName).mid(dot);
    for (const TFileTypeInfo& info : FileTypeTable()) {
        // Skipping the untested types here avoids comparing their masks, for which the answer
        // would be true anyway.
        if ((info.Type & CodecTestedTypes) == 0)
            continue;
        for (const QString& mask : info.Masks) {
            if (extension.compare(QStringView(mask).mid(1), Qt::CaseInsensitive) == 0)
                return CodecTest(info.Type);
        }
    }
    return true;
}

// Changes FileTypes in memory only; a later Save then stores the dropped types as off.
void TSettings::DropFailedCodecs()
{
    for (const TFileType type : {itWEBP, itHEIC, itAVIF}) {
        // The switch is looked at first, so no test is run for a type the user has turned off.
        if ((FileTypes & type) != 0 && !CodecTest(type))
            FileTypes &= ~uint32_t(type);
    }
}

// The three steps share one registry object, so whatever they change is written by the single Save
// at the end. A failure is only logged, and the values just read stay in use.
void TSettings::Load()
{
    TRegistry registry;
    filter->Load(registry);
    LoadFileTypes(registry);
    LoadValues(registry);
    // Only a JPEG switched on for want of any type, or a legacy date taken over, writes here.
    if (!registry.Save())
        LogLine(u"Settings could not be saved to "_s + registry.FilePath());
}

// Collects the switches into the FileTypes bits. A type without a stored switch counts as on, so
// with nothing stored the whole table is enabled.
void TSettings::LoadFileTypes(TRegistry& registry)
{
    FileTypes = 0;
    for (const TFileTypeInfo& info : FileTypeTable()) {
        if (registry.ReadBool(SettingsKey(), info.Name, true))
            FileTypes |= info.Type;
    }
    // With nothing but tested types on, whether JPEG must stand in depends on the tests.
    if ((FileTypes & ~CodecTestedTypes) == 0)
        DropFailedCodecs();
    // Keeps at least one type enabled. With only itWEBP on and its test failing, for example, the
    // bits drop to 0 and JPEG takes over, in memory and in the registry.
    if (FileTypes == 0) {
        FileTypes = itJPEG;
        registry.WriteBool(SettingsKey(), u"itJPEG"_s, true);
    }
}

namespace {

// Empty means no cache. A stored name that would lead out of the cache folder gives way to "Default".
QString ReadCacheName(TRegistry& registry, const QString& key)
{
    const QString name = registry.ReadString(key, u"CacheName"_s, u"Default"_s);
    // The empty name is let through before the validity check because it is a choice of its own,
    // not an error.
    if (name.isEmpty() || TStorage::IsValidCacheName(name))
        return name;
    // The stored name is not corrected here, so the message comes back at each Load until a Save
    // writes the replacement.
    ErrorBox::Show(
        QCoreApplication::translate("TSettings", "The stored cache name \"%1\" cannot be used, the cache "
                                                 "\"Default\" is used instead.\r\n%2")
            .arg(
            name, TStorage::CacheNameError(name)));
    return u"Default"_s;
}

} // namespace

// The last argument of each plain read is the default for a value not yet stored. Names must match
// those in SaveValues, or the option falls back to its default at the next start. The registry is
// writable because taking over a legacy date writes to it.
void TSettings::LoadValues(TRegistry& registry)
{
    const QString key = SettingsKey();
    // Taken once so that all four date limits without a stored value start from the same instant.
    const TDateTime now = NowDateTime();
    PerformAction = registry.ReadInteger(key, u"PerformAction"_s, 0);
    Columns = registry.ReadInteger(key, u"Columns"_s, 2147483647);
    ColumnsAutoSize = registry.ReadInteger(key, u"ColumnsAutoSize"_s, 2);
    Similarity = registry.ReadFloat(key, u"Similarity"_s, 95);
    Duration = registry.ReadInteger(key, u"Duration"_s, 1);
    MinimizeToTray = registry.ReadBool(key, u"MinimizeToTray"_s, false);
    LoadLastProject = registry.ReadBool(key, u"LoadLastProject"_s, true);
    ShowUserCheckedColor = registry.ReadBool(key, u"ShowUserCheckedColor"_s, true);
    ShowUserCheckedBold = registry.ReadBool(key, u"ShowUserCheckedBold"_s, false);
    EnableLog = registry.ReadBool(key, u"EnableLog"_s, false);
    RemoveSingleFileGroups = registry.ReadBool(key, u"RemoveSingleFileGroups"_s, false);
    MoveToFolder = registry.ReadString(key, u"MoveToFolder"_s, QString());
    Priority = registry.ReadInteger(key, u"Priority"_s, 2);
    Recurse = registry.ReadBool(key, u"Recurse"_s, true);
    Rotate90 = registry.ReadBool(key, u"Rotate90"_s, true);
    Rotate180 = registry.ReadBool(key, u"Rotate180"_s, true);
    Rotate270 = registry.ReadBool(key, u"Rotate270"_s, true);
    FlipHorizontal = registry.ReadBool(key, u"FlipHorizontal"_s, false);
    FlipVertical = registry.ReadBool(key, u"FlipVertical"_s, false);
    AutoSkew = registry.ReadBool(key, u"AutoSkew"_s, false);
    AutoCrop = registry.ReadBool(key, u"AutoCrop"_s, true);
    ConfirmMatches = registry.ReadBool(key, u"ConfirmMatches"_s, true);
    QuickCheckFolders = ReadList(registry, ListKey(u"QuickCheckFolders"_s), TListEntries::Folders);
    ProtectedFolders = ReadList(registry, ListKey(u"ProtectedFolders"_s), TListEntries::Any);
    LastFolder = registry.ReadString(key, u"LastFolder"_s, QString());
    PrecisionLevel = registry.ReadInteger(key, u"PrecisionLevel"_s, 1);
    FindMode = registry.ReadInteger(key, u"FindMode"_s, 0);
    CacheName = ReadCacheName(registry, key);
    // Goes through the setter, as the other word and extension lists do, so that the text and the
    // items the rules read from it change together.
    SetExcludeExt(registry.ReadString(key, u"ExcludeExt"_s, QString()).trimmed());
    AfterScan = registry.ReadInteger(key, u"AfterScan"_s, 0);
    CacheFolder = registry.ReadString(key, u"CacheFolder"_s, QString());
    // An empty folder would put the cache files into the root folder.
    if (CacheFolder.isEmpty())
        CacheFolder = DefaultCacheFolder();
    // Has to follow the check for an empty value, since adding the slash first would turn an empty
    // folder into "/" and the default would not be used.
    if (!CacheFolder.endsWith(u'/'))
        CacheFolder += u'/';
    EnableSidecars = registry.ReadBool(key, u"EnableSidecars"_s, false);
    SetSidecarExts(registry.ReadString(key, u"SidecarExts"_s, QString()));
    DoNotMarkSmallerFileSize = registry.ReadBool(key, u"DoNotMarkSmallerFileSize"_s, false);
    SmallerFileSize = registry.ReadInteger(key, u"SmallerFileSize"_s, 0);
    SmallerFileSizeType = registry.ReadInteger(key, u"SmallerFileSizeType"_s, 0);
    DoNotMarkBiggerFileSize = registry.ReadBool(key, u"DoNotMarkBiggerFileSize"_s, false);
    BiggerFileSize = registry.ReadInteger(key, u"BiggerFileSize"_s, 0);
    BiggerFileSizeType = registry.ReadInteger(key, u"BiggerFileSizeType"_s, 0);
    DoNotMarkOlderFiles = registry.ReadBool(key, u"DoNotMarkOlderFiles"_s, false);
    // The first name is the current entry, the second the legacy one. SaveValues writes only the
    // names ending in 64; the other three dates work likewise.
    OlderFilesDate64 = ReadDateTime(registry, key, u"OlderFilesDate64"_s, u"OlderFilesDate"_s, now);
    DoNotMarkNewerFiles = registry.ReadBool(key, u"DoNotMarkNewerFiles"_s, false);
    NewerFilesDate64 = ReadDateTime(registry, key, u"NewerFilesDate64"_s, u"NewerFilesDate"_s, now);
    DoNotMarkFileNames = registry.ReadBool(key, u"DoNotMarkFileNames"_s, false);
    DoNotMarkFolders = registry.ReadBool(key, u"DoNotMarkFolders"_s, false);
    SetExcludeFileNameWords(registry.ReadString(key, u"ExcludeFileNameWords"_s, QString()).trimmed());
    SetQuickCheckExt(registry.ReadString(key, u"QuickCheckExt"_s, QString()).trimmed());
    QuickCheckSmallerFiles = registry.ReadBool(key, u"QuickCheckSmallerFiles"_s, false);
    QuickCheckSmallerFileSize = registry.ReadInteger(key, u"QuickCheckSmallerFileSize"_s, 0);
    QuickCheckSmallerFileSizeType = registry.ReadInteger(key, u"QuickCheckSmallerFileSizeType"_s, 0);
    QuickCheckBiggerFiles = registry.ReadBool(key, u"QuickCheckBiggerFiles"_s, false);
    QuickCheckBiggerFileSize = registry.ReadInteger(key, u"QuickCheckBiggerFileSize"_s, 0);
    QuickCheckBiggerFileSizeType = registry.ReadInteger(key, u"QuickCheckBiggerFileSizeType"_s, 0);
    QuickCheckOlderFiles = registry.ReadBool(key, u"QuickCheckOlderFiles"_s, false);
    QuickCheckOlderFilesDate64 =
        ReadDateTime(registry, key, u"QuickCheckOlderFilesDate64"_s, u"QuickCheckOlderFilesDate"_s, now);
    QuickCheckNewerFiles = registry.ReadBool(key, u"QuickCheckNewerFiles"_s, false);
    QuickCheckNewerFilesDate64 =
        ReadDateTime(registry, key, u"QuickCheckNewerFilesDate64"_s, u"QuickCheckNewerFilesDate"_s, now);
    QuickCheckFileNamesBool = registry.ReadBool(key, u"QuickCheckFileNamesBool"_s, false);
    SetQuickCheckFileNameWords(registry.ReadString(key, u"QuickCheckFileNameWords"_s, QString()).trimmed());
    DeleteEmptyFolders = registry.ReadBool(key, u"DeleteEmptyFolders"_s, false);
    QuickLoad = registry.ReadBool(key, u"QuickLoad"_s, false);
    HideMoveWarningMsg = ReadHiddenFlag(registry, u"HideMoveWarningMsg"_s);
    HideDelWholeGroupWarningMsg = ReadHiddenFlag(registry, u"HideDelWholeGroupWarningMsg"_s);
    HideTrashWarningMsg = ReadHiddenFlag(registry, u"HideTrashWarningMsg"_s);
    KeepFolderStructure = registry.ReadBool(key, u"KeepFolderStructure"_s, true);
    SymbolicLinks = registry.ReadBool(key, u"SymbolicLinks"_s, false);
    EXIFTagIndex = registry.ReadInteger(key, u"EXIFTagIndex"_s, 0);
    AutoCheckType = registry.ReadInteger(key, u"AutoCheckType"_s, 3);
    AdjustOrientation = registry.ReadBool(key, u"AdjustOrientation"_s, true);
    PreserveGroupOrder = registry.ReadBool(key, u"PreserveGroupOrder"_s, true);
    LightroomCatalogs = ReadList(registry, ListKey(u"LightroomCatalogs"_s), TListEntries::Files);
    HideLightroomWarningMsg = ReadHiddenFlag(registry, u"HideLightroomWarningMsg"_s);
    AutoShrink = registry.ReadBool(key, u"AutoShrink"_s, true);
    AutoStretch = registry.ReadBool(key, u"AutoStretch"_s, true);
    SmoothResize = registry.ReadBool(key, u"SmoothResize"_s, true);
    AutoShrinkLarge = registry.ReadBool(key, u"AutoShrinkLarge"_s, false);
    AutoStretchLarge = registry.ReadBool(key, u"AutoStretchLarge"_s, false);
    SmoothResizeLarge = registry.ReadBool(key, u"SmoothResizeLarge"_s, false);
    // A stored 0 or negative limit is raised to 1, so code using the limit can count on a positive
    // number.
    DecoderTimeLimit = std::max(1, registry.ReadInteger(key, u"DecoderTimeLimit"_s, 30));
}

// Gathers everything in one registry object and writes it with a single Save at the end. The
// caller does not learn of a failure, which goes to the log only.
void TSettings::Save() const
{
    TRegistry registry;
    filter->Save(registry);
    SaveFileTypes(registry);
    SaveValues(registry);
    if (!registry.Save())
        LogLine(u"Settings could not be saved to "_s + registry.FilePath());
}

// Types that are off are written too: leaving them out would switch them on again at the next
// Load, where a missing value means on.
void TSettings::SaveFileTypes(TRegistry& registry) const
{
    for (const TFileTypeInfo& info : FileTypeTable())
        registry.WriteBool(SettingsKey(), info.Name, (FileTypes & info.Type) != 0);
}

// Counterpart of LoadValues: a new option needs a line in both, with the same name and the same
// kind of value.
void TSettings::SaveValues(TRegistry& registry) const
{
    const QString key = SettingsKey();
    registry.WriteInteger(key, u"PerformAction"_s, PerformAction);
    registry.WriteInteger(key, u"Columns"_s, Columns);
    registry.WriteInteger(key, u"ColumnsAutoSize"_s, ColumnsAutoSize);
    registry.WriteFloat(key, u"Similarity"_s, Similarity);
    registry.WriteInteger(key, u"Duration"_s, Duration);
    registry.WriteBool(key, u"MinimizeToTray"_s, MinimizeToTray);
    registry.WriteBool(key, u"LoadLastProject"_s, LoadLastProject);
    registry.WriteBool(key, u"ShowUserCheckedColor"_s, ShowUserCheckedColor);
    registry.WriteBool(key, u"ShowUserCheckedBold"_s, ShowUserCheckedBold);
    registry.WriteBool(key, u"EnableLog"_s, EnableLog);
    registry.WriteBool(key, u"RemoveSingleFileGroups"_s, RemoveSingleFileGroups);
    registry.WriteInteger(key, u"Priority"_s, Priority);
    registry.WriteBool(key, u"Recurse"_s, Recurse);
    registry.WriteString(key, u"MoveToFolder"_s, MoveToFolder);
    registry.WriteBool(key, u"Rotate90"_s, Rotate90);
    registry.WriteBool(key, u"Rotate180"_s, Rotate180);
    registry.WriteBool(key, u"Rotate270"_s, Rotate270);
    registry.WriteBool(key, u"FlipHorizontal"_s, FlipHorizontal);
    registry.WriteBool(key, u"FlipVertical"_s, FlipVertical);
    registry.WriteBool(key, u"AutoSkew"_s, AutoSkew);
    registry.WriteBool(key, u"AutoCrop"_s, AutoCrop);
    registry.WriteBool(key, u"ConfirmMatches"_s, ConfirmMatches);
    WriteList(registry, ListKey(u"QuickCheckFolders"_s), QuickCheckFolders);
    WriteList(registry, ListKey(u"ProtectedFolders"_s), ProtectedFolders);
    registry.WriteString(key, u"LastFolder"_s, LastFolder);
    registry.WriteInteger(key, u"PrecisionLevel"_s, PrecisionLevel);
    registry.WriteInteger(key, u"FindMode"_s, FindMode);
    registry.WriteString(key, u"CacheName"_s, CacheName);
    // The list's text is stored, not its items; LoadValues hands it to SetExcludeExt, which
    // rebuilds the items from it.
    registry.WriteString(key, u"ExcludeExt"_s, excludeExt.Text());
    registry.WriteBool(key, u"DoNotMarkSmallerFileSize"_s, DoNotMarkSmallerFileSize);
    registry.WriteInteger(key, u"SmallerFileSize"_s, SmallerFileSize);
    registry.WriteInteger(key, u"SmallerFileSizeType"_s, SmallerFileSizeType);
    registry.WriteBool(key, u"DoNotMarkBiggerFileSize"_s, DoNotMarkBiggerFileSize);
    registry.WriteInteger(key, u"BiggerFileSize"_s, BiggerFileSize);
    registry.WriteInteger(key, u"BiggerFileSizeType"_s, BiggerFileSizeType);
    registry.WriteBool(key, u"DoNotMarkOlderFiles"_s, DoNotMarkOlderFiles);
    registry.WriteFloat(key, u"OlderFilesDate64"_s, OlderFilesDate64);
    registry.WriteBool(key, u"DoNotMarkNewerFiles"_s, DoNotMarkNewerFiles);
    registry.WriteFloat(key, u"NewerFilesDate64"_s, NewerFilesDate64);
    registry.WriteBool(key, u"DoNotMarkFileNames"_s, DoNotMarkFileNames);
    registry.WriteBool(key, u"DoNotMarkFolders"_s, DoNotMarkFolders);
    registry.WriteString(key, u"ExcludeFileNameWords"_s, excludeFileNameWords.Text());
    registry.WriteInteger(key, u"AfterScan"_s, AfterScan);
    registry.WriteString(key, u"CacheFolder"_s, CacheFolder);
    registry.WriteBool(key, u"EnableSidecars"_s, EnableSidecars);
    registry.WriteString(key, u"SidecarExts"_s, sidecarExts.Text());
    registry.WriteString(key, u"QuickCheckExt"_s, quickCheckExt.Text());
    registry.WriteBool(key, u"QuickCheckSmallerFiles"_s, QuickCheckSmallerFiles);
    registry.WriteInteger(key, u"QuickCheckSmallerFileSize"_s, QuickCheckSmallerFileSize);
    registry.WriteInteger(key, u"QuickCheckSmallerFileSizeType"_s, QuickCheckSmallerFileSizeType);
    registry.WriteBool(key, u"QuickCheckBiggerFiles"_s, QuickCheckBiggerFiles);
    registry.WriteInteger(key, u"QuickCheckBiggerFileSize"_s, QuickCheckBiggerFileSize);
    registry.WriteInteger(key, u"QuickCheckBiggerFileSizeType"_s, QuickCheckBiggerFileSizeType);
    registry.WriteBool(key, u"QuickCheckOlderFiles"_s, QuickCheckOlderFiles);
    registry.WriteFloat(key, u"QuickCheckOlderFilesDate64"_s, QuickCheckOlderFilesDate64);
    registry.WriteBool(key, u"QuickCheckNewerFiles"_s, QuickCheckNewerFiles);
    registry.WriteFloat(key, u"QuickCheckNewerFilesDate64"_s, QuickCheckNewerFilesDate64);
    registry.WriteBool(key, u"QuickCheckFileNamesBool"_s, QuickCheckFileNamesBool);
    registry.WriteString(key, u"QuickCheckFileNameWords"_s, quickCheckFileNameWords.Text());
    registry.WriteBool(key, u"DeleteEmptyFolders"_s, DeleteEmptyFolders);
    registry.WriteBool(key, u"QuickLoad"_s, QuickLoad);
    WriteHiddenFlag(registry, u"HideMoveWarningMsg"_s, HideMoveWarningMsg);
    WriteHiddenFlag(registry, u"HideDelWholeGroupWarningMsg"_s, HideDelWholeGroupWarningMsg);
    WriteHiddenFlag(registry, u"HideTrashWarningMsg"_s, HideTrashWarningMsg);
    registry.WriteBool(key, u"KeepFolderStructure"_s, KeepFolderStructure);
    registry.WriteBool(key, u"SymbolicLinks"_s, SymbolicLinks);
    registry.WriteInteger(key, u"EXIFTagIndex"_s, EXIFTagIndex);
    registry.WriteInteger(key, u"AutoCheckType"_s, AutoCheckType);
    registry.WriteBool(key, u"AdjustOrientation"_s, AdjustOrientation);
    registry.WriteBool(key, u"PreserveGroupOrder"_s, PreserveGroupOrder);
    WriteList(registry, ListKey(u"LightroomCatalogs"_s), LightroomCatalogs);
    WriteHiddenFlag(registry, u"HideLightroomWarningMsg"_s, HideLightroomWarningMsg);
    registry.WriteBool(key, u"AutoShrink"_s, AutoShrink);
    registry.WriteBool(key, u"AutoStretch"_s, AutoStretch);
    registry.WriteBool(key, u"SmoothResize"_s, SmoothResize);
    registry.WriteBool(key, u"AutoShrinkLarge"_s, AutoShrinkLarge);
    registry.WriteBool(key, u"AutoStretchLarge"_s, AutoStretchLarge);
    registry.WriteBool(key, u"SmoothResizeLarge"_s, SmoothResizeLarge);
    registry.WriteInteger(key, u"DecoderTimeLimit"_s, DecoderTimeLimit);
}

// Maps level 0 to 48, 1 to 64, 2 to 96 and 3 to 128. A stored level outside that range acts like
// level 1, which is also the default.
int TSettings::ResampleSize() const
{
    switch (PrecisionLevel) {
    case 0:
        return 48;
    case 2:
        return 96;
    case 3:
        return 128;
    default:
        return 64;
    }
}

// Asks whether the program knows the extension at all, whichever types are switched on and
// whatever the codec tests say.
bool TSettings::IsImageFileName(const QString& name)
{
    // Collected from the table once, on the first call, so that later calls cost a single hash
    // lookup.
    static const QSet<QString> masks = [] {
        QSet<QString> all;
        for (const TFileTypeInfo& info : FileTypeTable())
            all.unite(QSet<QString>(info.Masks.begin(), info.Masks.end()));
        return all;
    }();
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Photo.JPEG" becomes "*.jpeg" and is found; a name without a dot is refused before the
    // lookup.
    return dot >= 0 && masks.contains(u'*' + name.mid(dot).toLower());
}

// Replaces the contents of masks with those of the enabled types, in table order. It goes by
// FileTypes alone, so types with a failed codec are left out only if DropFailedCodecs has run
// before.
void TSettings::FillFileMasks(QStringList& masks) const
{
    masks.clear();
    for (const TFileTypeInfo& info : FileTypeTable()) {
        if (FileTypes & info.Type)
            masks.append(info.Masks);
    }
}

void TSettings::SetExcludeExt(const QString& text)
{
    excludeExt.SetText(text);
}

void TSettings::SetExcludeFileNameWords(const QString& text)
{
    excludeFileNameWords.SetText(text);
}

void TSettings::SetQuickCheckExt(const QString& text)
{
    quickCheckExt.SetText(text);
}

void TSettings::SetQuickCheckFileNameWords(const QString& text)
{
    quickCheckFileNameWords.SetText(text);
}

void TSettings::SetSidecarExts(const QString& text)
{
    sidecarExts.SetText(text);
}

// An index outside the list, negative ones included, gives an empty string, so callers can count
// up until they get one.
QString TSettings::GetSidecarExt(int AIndex) const
{
    return sidecarExts.Items().value(AIndex);
}

// The rules are alternatives: one hit is enough to keep the image from being marked, and with no
// rule active the result is false.
bool TSettings::ExcludedFromAutoCheck(const TDImage& image) const
{
    // This rule has no switch of its own; an empty list turns it off.
    if (HoldsExtension(excludeExt.Items(), image))
        return true;
    if (DoNotMarkFileNames && AnyWordMatchesName(excludeFileNameWords.Items(), image))
        return true;
    // Folders are tested against the file name words, there being no list of their own, and only
    // while the file name rule is on as well.
    if (DoNotMarkFileNames && DoNotMarkFolders && AnyWordMatchesFolder(excludeFileNameWords.Items(), image))
        return true;
    if (DoNotMarkSmallerFileSize && SmallerFileSize > 0) {
        const std::optional<int64_t> threshold = SizeThreshold(SmallerFileSize, SmallerFileSizeType);
        // The limit itself is not excluded: with 100 KBytes the threshold is 102400, so a file of
        // 102399 bytes is excluded and one of 102400 is not.
        if (threshold && image.FileSize < *threshold)
            return true;
    }
    if (DoNotMarkBiggerFileSize && BiggerFileSize > 0) {
        const std::optional<int64_t> threshold = SizeThreshold(BiggerFileSize, BiggerFileSizeType);
        if (threshold && image.FileSize > *threshold)
            return true;
    }
    // The file time is converted to local time first, as the limit is a local date; a file dated
    // exactly at the limit is excluded by neither date rule.
    if (DoNotMarkOlderFiles && FileTimeToLocalDateTime(image.FileTime) < OlderFilesDate64)
        return true;
    if (DoNotMarkNewerFiles && FileTimeToLocalDateTime(image.FileTime) > NewerFilesDate64)
        return true;
    return false;
}

// The active rules must all hold, unlike in ExcludedFromAutoCheck, where one suffices. Each active
// rule sets enabled and returns false as soon as the image fails it.
bool TSettings::MatchesQuickCheck(const TDImage& image) const
{
    bool enabled = false;
    if (!QuickCheckFolders.isEmpty()) {
        enabled = true;
        // Within this rule one matching folder is enough; the same goes for the extensions and
        // words below.
        const bool inFolder =
            std::any_of(QuickCheckFolders.begin(), QuickCheckFolders.end(),
                        [&image](const QString& folder) { return PathStartsWith(image.Path, folder); });
        if (!inFolder)
            return false;
    }
    if (!quickCheckExt.Items().isEmpty()) {
        enabled = true;
        if (!HoldsExtension(quickCheckExt.Items(), image))
            return false;
    }
    // Needs both the switch and at least one word. Switched on with an empty list the rule is
    // inactive, rather than failing each image.
    if (QuickCheckFileNamesBool && !quickCheckFileNameWords.Items().isEmpty()) {
        enabled = true;
        if (!AnyWordMatchesName(quickCheckFileNameWords.Items(), image))
            return false;
    }
    const std::optional<int64_t> smaller =
        SizeThreshold(QuickCheckSmallerFileSize, QuickCheckSmallerFileSizeType);
    // A size of 0 disables the rule, since no file can be smaller than that and nothing would ever
    // match.
    if (QuickCheckSmallerFiles && QuickCheckSmallerFileSize > 0 && smaller) {
        enabled = true;
        // The file must be strictly smaller: for 50 KBytes the threshold is 51200, and a file of
        // exactly that size fails.
        if (image.FileSize >= *smaller)
            return false;
    }
    // A bigger-than rule of 0 is allowed: it matches every non-empty file.
    const std::optional<int64_t> bigger =
        SizeThreshold(QuickCheckBiggerFileSize, QuickCheckBiggerFileSizeType);
    if (QuickCheckBiggerFiles && bigger) {
        enabled = true;
        if (image.FileSize <= *bigger)
            return false;
    }
    if (QuickCheckOlderFiles) {
        enabled = true;
        // Strictly older is required, so a file dated exactly at the limit fails; the newer rule
        // below treats its own limit the same way.
        if (!(FileTimeToLocalDateTime(image.FileTime) < QuickCheckOlderFilesDate64))
            return false;
    }
    if (QuickCheckNewerFiles) {
        enabled = true;
        if (!(FileTimeToLocalDateTime(image.FileTime) > QuickCheckNewerFilesDate64))
            return false;
    }
    // Still false when no rule was active, so an empty set of conditions matches no image instead
    // of matching all.
    return enabled;
}

// Tells whether the chosen after-scan action can be carried out, without starting it. An empty
// message stands for success; quiet suppresses only the error box, not the false result.
bool TSettings::CheckAfterScanAction(bool quiet) const
{
    QString message;
    switch (AfterScan) {
    case AfterScanLogOff:
        // Log-off asks only whether the power manager can be reached, while the other actions ask
        // for their specific ability.
        if (!TPowerManager::Reachable())
            message = NoShutdownPermission();
        break;
    case AfterScanShutDown:
        if (!TPowerManager::CanPowerOff())
            message = NoShutdownPermission();
        break;
    case AfterScanStandBy:
        if (!TPowerManager::CanSuspend())
            message = u"Stand-by is not supported on this system!\r\nPlease change the after scan setting."_s;
        break;
    case AfterScanHibernate:
        if (!TPowerManager::CanHibernate())
            message =
                QCoreApplication::translate("TSettings", "Hibernate is not supported on this system!\r\nPlease "
                                                         "change the after scan setting.");
        break;
    // The remaining values, unknown ones included, ask nothing of the system here and pass.
    default:
        break;
    }
    if (message.isEmpty())
        return true;
    if (!quiet)
        ErrorBox::Show(message);
    return false;
}
