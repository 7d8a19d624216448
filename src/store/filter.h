#pragma once

#include "base/datetime.h"

#include "store/wordlist.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TRegistry;
struct TDirEntry;

// The scan filter: decides for each file the finder is about to report whether it takes part in a scan.
// Eight rules (folders, folder-name words, extensions, file-name words, size below, size above, date before,
// date after) and a mode. Owned by the settings, which load and save it first; edited on the main thread,
// read by the scan thread without a lock while a scan runs.
class TFilter
{
public:
    enum TMode : uint8_t { ExcludeMatches = 0, IncludeOnlyMatches = 1 };
    // Units of the size thresholds.
    enum TSizeUnit : uint8_t { Bytes = 0, KBytes = 1, MBytes = 2 };
    // Which file time the date rules look at.
    enum TTimeKind : uint8_t { CreationTime = 0, LastWriteTime = 1, LastAccessTime = 2 };

    // Reads every value from the key "Settings" and the list key "FiltFolders"; missing values give the
    // defaults. Listed folders that no longer exist are dropped.
    void Load(TRegistry& registry);
    void Save(TRegistry& registry) const;

    // Whether the file (its folder with trailing "/" and its entry) matches in the current mode: in
    // ExcludeMatches at the first rule that holds, in IncludeOnlyMatches when every enabled rule holds (true
    // with none enabled). In both modes the folder rule and the folder-name rule are one rule: below a listed
    // folder, or a folder-name word matches the folder path.
    bool Matches(const QString& folder, const TDirEntry& entry) const;

    // The texts as typed, each with its list split at "|" (blanks do not split).
    const QString& ExcludeExt() const { return excludeExt.Text(); }
    const QStringList& ExtList() const { return excludeExt.Items(); }
    void SetExcludeExt(const QString& text);
    const QString& ExcludeFileNameWords() const { return excludeFileNameWords.Text(); }
    const QStringList& FileNameWordList() const { return excludeFileNameWords.Items(); }
    void SetExcludeFileNameWords(const QString& text);
    const QString& ExcludeFolderNameWords() const { return excludeFolderNameWords.Text(); }
    const QStringList& FolderNameWordList() const { return excludeFolderNameWords.Items(); }
    void SetExcludeFolderNameWords(const QString& text);

    bool Enabled = false;
    TMode Mode = ExcludeMatches;
    // Folders with trailing "/"; a file below any of them matches the folder rule.
    QStringList Folders;
    bool DoNotMarkSmallerFileSize = false;
    int64_t SmallerFileSize = 0;
    TSizeUnit SmallerFileSizeType = Bytes;
    bool DoNotMarkBiggerFileSize = false;
    int64_t BiggerFileSize = 0;
    TSizeUnit BiggerFileSizeType = Bytes;
    bool DoNotMarkOlderFiles = false;
    TDateTime OlderFilesDate64 = NowDateTime();
    TTimeKind DateOlderType = CreationTime;
    bool DoNotMarkNewerFiles = false;
    TDateTime NewerFilesDate64 = NowDateTime();
    TTimeKind DateNewerType = CreationTime;
    bool DoNotMarkFileNames = false;
    bool DoNotMarkFolderNames = false;

private:
    // The folder rule and the folder-name rule form one criterion: below a listed folder, or a folder-name
    // word matches the folder path.
    bool FolderCriterionOn() const;
    bool MatchesFolderCriterion(const QString& folder) const;
    bool MatchesExtension(const QString& name) const;
    bool ExtensionRuleOn() const;
    bool MatchesFileName(const QString& name) const;
    bool IsSmaller(int64_t size) const;
    bool IsBigger(int64_t size) const;
    bool IsOlder(const TDirEntry& entry) const;
    bool IsNewer(const TDirEntry& entry) const;
    bool MatchesAny(const QString& folder, const TDirEntry& entry) const;
    bool MatchesAll(const QString& folder, const TDirEntry& entry) const;

    TWordList excludeExt;
    TWordList excludeFileNameWords;
    TWordList excludeFolderNameWords;
};
