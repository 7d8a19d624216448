#pragma once

#include "base/directoryreader.h"
#include "base/direntry.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <set>

class TFilter;

// Which special files the finder reports. Hidden files are those whose name starts with "."; no file is a
// system file here; read-only files are always reported and folders never.
enum TAttrOption { ffReadOnly, ffHidden, ffSystem, ffVolumeID, ffDirectory, ffArchive };
using TAttributes = std::bitset<6>;

// Walks folders and reports every regular file whose extension is in the mask list, level by level: a
// folder's subfolders are queued before its files are read. A folder reached a second time through another
// path (a symbolic link, a bind mount) is not walked again, so no file is reported twice and link loops end.
// Symbolic links to files are not reported. Runs on the calling thread, callbacks included; not reentrant.
class TFindFile
{
public:
    // Called before the files of each folder are read, with the folder (trailing "/") and the size of Files;
    // setting abort stops the walk before that folder's files.
    using TNewPathEvent =
        std::function<void(TFindFile& sender, const QString& folder, qsizetype fileCount, bool& abort)>;
    // Called for each accepted file with its folder (trailing "/") and its entry.
    using TNewFileEvent = std::function<void(const QString& folder, const TDirEntry& entry)>;
    // Called instead for a file that would be reported, or a folder that would be walked, that the program
    // cannot use: its name is no text Qt can hold (IsTextName), its path is longer than the system's limit
    // (MaxPathBytes), or the folder cannot be listed (other than by being gone). path is the folder and the
    // name (escaped by EscapedName where it is no text), a folder's with a trailing "/"; reason says why, in
    // a few words, and for a folder that its files were not scanned.
    using TUnreadableEvent = std::function<void(const QString& path, bool isFolder, const QString& reason)>;

    // The longest path in bytes the system takes, without its terminating zero.
    static constexpr qsizetype MaxPathBytes = PATH_MAX - 1;

    // Read-only, hidden, system and archive.
    static TAttributes DefaultAttributes();

    // Walks Folders in order, each whole before the next, or Directory when Folders is empty: a tree walk
    // when Recurse is set, else the folder alone. Clears Files and the abort flag first. File-system errors
    // only leave folders out; exceptions from the callbacks reach the caller.
    void Execute();

    // The masks: "*" and an extension with its dot ("*.jpg"), "*.*" for every name. Kept in lower case,
    // sorted and without duplicates; an empty list reports nothing.
    void SetFilters(const QStringList& masks);
    const QStringList& Filters() const { return filters; }

    bool Recurse = false;
    QString Directory;
    QStringList Folders;
    // Full paths of the accepted files, filled only while OnNewFileEvent is not set.
    QStringList Files;
    TAttributes Attributes = DefaultAttributes();
    TNewPathEvent OnNewPath;
    TNewFileEvent OnNewFileEvent;
    TUnreadableEvent OnUnreadable;

    // Set through OnNewPath; stops the walk.
    bool Abort = false;
    // When set and enabled, asked about every file that passed the masks (in its mode).
    const TFilter* Filter = nullptr;
    // Leave out files of 0 bytes.
    bool SkipEmptyFiles = false;

    // For a file a list names (a catalog) rather than a walk: whether the walk would report it (a regular
    // file, not a link, that passes the masks, the attributes, SkipEmptyFiles and the filter); when it
    // would, entry holds its name and facts.
    bool AcceptsListedFile(const QString& path, TDirEntry& entry);
    // Closes the folder AcceptsListedFile keeps open for the next file of a list.
    void EndListedFiles();

private:
    // A file entry whose name passed the masks, waiting for the folder's files to be read.
    struct TCandidate
    {
        TDirectoryReader::TEntry Entry;
        QString Name;
        bool IsText = true;
    };

    void WalkTree(const QString& root);
    // Reads one folder (trailing "/"); with a queue, its subfolders are appended to it first.
    void ReadFolder(const QString& folder, std::deque<QString>* queue);
    void QueueSubfolder(const QString& folder, const QString& name, bool isLink,
                        std::deque<QString>& queue) const;
    bool FollowsLink(const QString& folder, const QString& path, const QString& target) const;
    bool AcceptsName(const QString& name) const;
    bool PassesFilter(const QString& folder, const TDirEntry& entry) const;
    void Report(const QString& folder, const TDirEntry& entry);
    void ReportUnreadableName(const QString& folder, const QByteArray& name, bool isFolder);
    void ReportUnreadable(const QString& path, bool isFolder, const QString& reason);

    QStringList filters;
    bool acceptsAll = false;
    // The folders this run walks, with trailing "/".
    QStringList roots;
    // Folders read so far in this run.
    std::set<TFileId> readFolders;
    // The folder of the last listed file, kept open for the next: lists name many files of one folder.
    std::unique_ptr<TDirectoryReader> listedFolder;
    QString listedFolderPath;
};
