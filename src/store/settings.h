#pragma once

#include "base/datetime.h"

#include "store/wordlist.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TDImage;
class TFilter;
class TRegistry;

// One bit per image file type of the scan; each has its registry value and its file masks.
enum TFileType : uint32_t {
    itJPEG = 1,
    itGIF = 2,
    itPNG = 4,
    itTIF = 8,
    itJP2 = 16,
    itTGA = 32,
    itPCX = 64,
    itBMP = 128,
    itWMF = 256,
    itEMF = 512,
    itICO = 1024,
    itCUR = 2048,
    itWBMP = 4096,
    itPXM = 8192,
    itPSD = 16384,
    itRAW = 32768,
    itDCM = 65536,
    itHDP = 131072,
    itWEBP = 262144,
    itHEIC = 524288,
    itAVIF = 1048576,
};

// Every user option of the program, kept in the registry key "/Software/Quarnel/Pelorix/Settings" and its
// list keys. Created, changed and saved on the main thread; a running scan only reads it.
class TSettings
{
public:
    // Whether this system decodes WebP, HEIC or AVIF; the imaging layer installs it.
    using TCodecTest = std::function<bool(TFileType type)>;

    // Loads every value.
    TSettings();
    ~TSettings();

    // The scan filter loads and saves its values first.
    void Load();
    // Writes every value, changed or not.
    void Save() const;

    // The scan filter, created and freed with the settings. Its switch is the registry's "EnableFilter".
    TFilter& Filter() { return *filter; }
    const TFilter& Filter() const { return *filter; }

    static QString SettingsKey();
    // The local cache folder + "Quarnel/PELRX/".
    static QString DefaultCacheFolder();

    // The test starts a decoder worker, so each type is tested the first time it is asked and the answer
    // kept; loading the settings tests nothing unless only tested types are on.
    static void SetCodecTest(TCodecTest test);
    // True for the types without a test and while no test is installed.
    static bool CodecTest(TFileType type);
    // Runs every test not run yet (off the main thread, so that the window need not wait for a worker).
    static void TestAllCodecs();
    // False for a file of a tested type whose test fails: the scan leaves it out as if its type were off.
    static bool CodecDecodes(const QString& fileName);
    // Switches off the types in FileTypes whose test fails.
    void DropFailedCodecs();
    // Whether a file name carries the extension of one of the file types the program reads (any type,
    // switched on or not).
    static bool IsImageFileName(const QString& name);

    // The resample size in pixels from PrecisionLevel: 0 -> 48, 2 -> 96, 3 -> 128, else 64.
    int ResampleSize() const;
    // Clears the list and adds the masks ("*.jpg", ...) of every type in FileTypes.
    void FillFileMasks(QStringList& masks) const;

    // Whether the exclusion rules forbid auto-check to check the image.
    bool ExcludedFromAutoCheck(const TDImage& image) const;
    // Whether the image meets every enabled quick-check criterion (false when none is enabled).
    bool MatchesQuickCheck(const TDImage& image) const;
    // Whether the system can carry out AfterScan; when not, and unless quiet, the reason goes to the
    // error box.
    bool CheckAfterScanAction(bool quiet) const;

    // The word and extension texts as typed, with their lists split at "|".
    const QString& ExcludeExt() const { return excludeExt.Text(); }
    const QStringList& ExcludeExtList() const { return excludeExt.Items(); }
    void SetExcludeExt(const QString& text);
    const QString& ExcludeFileNameWords() const { return excludeFileNameWords.Text(); }
    const QStringList& ExcludeFileNameWordsList() const { return excludeFileNameWords.Items(); }
    void SetExcludeFileNameWords(const QString& text);
    const QString& QuickCheckExt() const { return quickCheckExt.Text(); }
    const QStringList& QuickCheckExtList() const { return quickCheckExt.Items(); }
    void SetQuickCheckExt(const QString& text);
    const QString& QuickCheckFileNameWords() const { return quickCheckFileNameWords.Text(); }
    const QStringList& QuickCheckFileNameWordsList() const { return quickCheckFileNameWords.Items(); }
    void SetQuickCheckFileNameWords(const QString& text);
    const QString& SidecarExts() const { return sidecarExts.Text(); }
    void SetSidecarExts(const QString& text);
    // The sidecar extension at AIndex (from 0) exactly as typed; empty past the end.
    QString GetSidecarExt(int AIndex) const;

    // Every field below is set by Load, each to its stored value or its default.

    // The file-type bit set (TFileType bits).
    uint32_t FileTypes{};

    int PerformAction{};
    int Columns{};
    int ColumnsAutoSize{};
    double Similarity{};
    int Duration{};
    bool MinimizeToTray{};
    bool LoadLastProject{};
    bool ShowUserCheckedColor{};
    bool ShowUserCheckedBold{};
    bool EnableLog{};
    bool RemoveSingleFileGroups{};
    QString MoveToFolder;
    int Priority{};
    bool Recurse{};
    bool Rotate90{};
    bool Rotate180{};
    bool Rotate270{};
    bool FlipHorizontal{};
    bool FlipVertical{};
    bool AutoSkew{};
    bool AutoCrop{};
    // A pair that correlates must also agree in colour, contrast and detail.
    bool ConfirmMatches{};
    QStringList QuickCheckFolders;
    // Folders marked "Protected" in the folder list, remembered so that they come back protected when listed
    // again; kept whether or not they exist now (a disk not mounted keeps its protection).
    QStringList ProtectedFolders;
    QString LastFolder;
    int PrecisionLevel{};
    int FindMode{};
    QString CacheName;
    int AfterScan{};
    QString CacheFolder;
    bool EnableSidecars{};
    bool DoNotMarkSmallerFileSize{};
    int SmallerFileSize{};
    int SmallerFileSizeType{};
    bool DoNotMarkBiggerFileSize{};
    int BiggerFileSize{};
    int BiggerFileSizeType{};
    bool DoNotMarkOlderFiles{};
    TDateTime OlderFilesDate64{};
    bool DoNotMarkNewerFiles{};
    TDateTime NewerFilesDate64{};
    bool DoNotMarkFileNames{};
    bool DoNotMarkFolders{};
    bool QuickCheckSmallerFiles{};
    int QuickCheckSmallerFileSize{};
    int QuickCheckSmallerFileSizeType{};
    bool QuickCheckBiggerFiles{};
    int QuickCheckBiggerFileSize{};
    int QuickCheckBiggerFileSizeType{};
    bool QuickCheckOlderFiles{};
    TDateTime QuickCheckOlderFilesDate64{};
    bool QuickCheckNewerFiles{};
    TDateTime QuickCheckNewerFilesDate64{};
    bool QuickCheckFileNamesBool{};
    bool DeleteEmptyFolders{};
    bool QuickLoad{};
    // The warning switches: true when the warning is hidden.
    bool HideMoveWarningMsg{};
    bool HideDelWholeGroupWarningMsg{};
    // The question before Perform sends the checked files to the trash.
    bool HideTrashWarningMsg{};
    bool KeepFolderStructure{};
    // "Replace Checked Files with Hard Links" makes symbolic links instead.
    bool SymbolicLinks{};
    int EXIFTagIndex{};
    int AutoCheckType{};
    bool AdjustOrientation{};
    bool PreserveGroupOrder{};
    QStringList LightroomCatalogs;
    bool HideLightroomWarningMsg{};
    bool AutoShrink{};
    bool AutoStretch{};
    bool SmoothResize{};
    bool AutoShrinkLarge{};
    bool AutoStretchLarge{};
    bool SmoothResizeLarge{};
    // Seconds one file may take to decode before its worker is stopped (more for very large files).
    int DecoderTimeLimit{30};

private:
    void LoadFileTypes(TRegistry& registry);
    void LoadValues(TRegistry& registry);
    void SaveFileTypes(TRegistry& registry) const;
    void SaveValues(TRegistry& registry) const;

    TWordList excludeExt;
    TWordList excludeFileNameWords;
    TWordList quickCheckExt;
    TWordList quickCheckFileNameWords;
    TWordList sidecarExts;
    std::unique_ptr<TFilter> filter;
};
