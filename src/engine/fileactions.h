#pragma once

#include "base/folderhandle.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TDFinder;
class TDGroup;
class TDImage;
class TActionJournal;
class TTrashJournal;
class TProtectedFolders;
enum class TJournalSource : int;
struct stat;

// What is done to the checked files; the values are the settings' PerformAction. Link replaces a file by a
// link to a byte-identical file of its group that stays unchecked.
enum class TFileAction : int { Trash = 0, Delete = 1, Move = 2, Copy = 3, Link = 4 };

// Whether an action takes the file away from its place (everything but a copy).
constexpr bool RemovesFile(TFileAction action)
{
    return action != TFileAction::Copy;
}

struct TFileActionOptions
{
    TFileAction Action = TFileAction::Trash;
    QString Destination; // move and copy: an absolute folder
    // Move and copy: each file keeps its folders below the scan folder that holds it (a file outside every
    // scan folder keeps its whole folder path).
    bool KeepFolderStructure = true;
    // Trash, delete and move: folders that this run leaves empty are removed, up to but never including the
    // scan folder that holds them.
    bool DeleteEmptyFolders = false;
    // Files beside an image with its name and one of these extensions (any letter case, without the dot)
    // go with it.
    QStringList SidecarExts;
    // The user agreed to act on the last remaining file of a group; without it such a file is skipped.
    bool WholeGroupConfirmed = false;
    // Nothing changes; the report says what would be done.
    bool DryRun = false;
    // Link: symbolic links (to the kept file's path) instead of hard links.
    bool SymbolicLinks = false;
    // When set (and not a dry run), every file acted on is written to this journal as one action; a file
    // the journal cannot record is left as it is.
    TActionJournal* Journal = nullptr;
    TJournalSource Source{};
};

// What happened to one file.
struct TFileActionResult
{
    enum TOutcome { Done, Skipped, Failed };
    TOutcome Outcome = Done;
    QString Path;
    QString Target;  // where it went (trash, move, copy)
    QString Message; // why it was skipped or failed; notes on its sidecars
    // One line for a log: "trashed: PATH -> TARGET", "skipped: PATH: MESSAGE" and so on.
    QString Text(TFileAction action, bool dryRun) const;
    // "trashed", "deleted", "moved", "copied"; "would trash" and so on for a dry run.
    static QString Verb(TFileAction action, bool dryRun);
};

// Carries out a file action on images of a finder, one file at a time, so that no file is lost by accident:
// a file is acted on only while it is still the file the scan saw (a regular file of the same size and
// modification time, and the same device and inode when the scan knew them), found through its folder with
// no link followed that the scan did not follow; the last remaining copy of a group is kept unless the caller
// confirmed, and only a member that passes the same test counts as a copy; move and copy never overwrite (a
// clash gets the next free name "name (1).ext", "name (2).ext", ...) and never write outside the destination
// folder; a copy gets its name only once it is whole and synced; a move to another file system copies,
// checks the size, syncs and only then removes the original; a file that cannot go to the trash stays where
// it is. A file in a protected folder (known by what the folder is, whatever path leads to it) is never
// trashed, deleted, moved or replaced by a link, whatever its check mark says. A link replaces a file only
// after its bytes were compared with the kept file's just before: the link is made under a temporary name in
// the file's folder and then exchanged with the file.
// Afterwards the images whose files were trashed, deleted, moved or linked leave their groups and the finder;
// images that failed stay as they were, checked.
class TFileActions
{
public:
    TFileActions(TDFinder& finder, TFileActionOptions options);
    ~TFileActions();
    TFileActions(TFileActions&&) noexcept;

    // The images to act on: every checked member of a group, each once, in group order.
    static std::vector<TDImage*> CheckedImages(const TDFinder& finder);
    // Whether the action would touch every member of some group (the whole-group warning).
    static bool TouchesWholeGroup(const TDFinder& finder, const std::vector<TDImage*>& images);

    // Act and then Finish.
    void Run(const std::vector<TDImage*>& images, const std::atomic<bool>* stop = nullptr,
             const std::function<void(const TFileActionResult&)>& onResult = {});
    // Acts on the images in order; stop is checked before each file. onResult, when set, hears each result.
    // It only reads the finder's records, so a window may go on showing them meanwhile.
    void Act(const std::vector<TDImage*>& images, const std::atomic<bool>* stop = nullptr,
             const std::function<void(const TFileActionResult&)>& onResult = {});
    // Removes the folders the run emptied (when asked to) and takes the images acted on out of the finder's
    // groups (dropping groups left empty) and frees them: nothing may hold on to those records afterwards.
    void Finish();

    const std::vector<TFileActionResult>& Results() const { return results; }
    int DoneCount() const;
    // Files skipped or failed.
    int ProblemCount() const;
    bool Stopped() const { return stopped; }
    // The journal's id of this run's action; 0 without a journal.
    int64_t JournalAction() const { return journalAction; }

private:
    // A file to place: its name in an open folder, and its state when it was checked.
    struct TSourceFile
    {
        int Folder;
        const QString& Name;
        const struct stat& Status;
    };

    TFileActionResult ActOn(TDImage& image);
    bool LinkToKept(const TDImage& image, int folder, const struct stat& status, TFileActionResult& result);
    const TDImage* KeptCopyOf(const TDImage& image, const struct stat& self, TFolderHandle& folder,
                              struct stat& status) const;
    bool JournalStart(const TDImage& image, const QString& path, bool sidecar, int64_t& file);
    QString JournalProblem() const;
    bool JournalEnd(int64_t file, bool done, const QString& target);
    TTrashJournal* Journal();
    bool IsLastCopy(const TDImage& image, const struct stat& self) const;
    bool TargetSubfolder(const TDImage& image, QString& subfolder) const;
    const QString* ScanFolderOf(const QString& folder) const;
    TFolderHandle OpenTargetFolder(const QString& subfolder, QString& error);
    bool PlaceFile(const TSourceFile& source, const QString& subfolder, const QString& name, bool move,
                   QString& target, QString& error);
    void HandleSidecars(const TDImage& image, int folder, const QString& subfolder, TFileActionResult& result);
    void RemoveEmptyFolders();
    void RemoveActedImages();

    TDFinder& finder;
    TFileActionOptions options;
    std::unordered_map<const TDImage*, std::vector<TDGroup*>> groupsOf;
    // The files of the scan's images: never taken for another image's sidecar (a JPEG beside its raw file is
    // an image of its own, protected by its group).
    QSet<QString> imageFiles;
    std::unordered_set<const TDImage*> acted;
    std::vector<TDImage*> actedInOrder;
    std::vector<QString> emptiedFolders;
    std::vector<TFileActionResult> results;
    std::unique_ptr<TProtectedFolders> protectedFolders;
    TFolderHandle destination;
    std::unique_ptr<TTrashJournal> journal;
    int64_t journalAction = 0;
    bool stopped = false;
};
