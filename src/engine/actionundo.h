#pragma once

#include "engine/actionjournal.h"

#include <QString>

#include <vector>

class TDFinder;

// Takes back a journaled trash or move: each file goes from the trash (its info file removed too) or the
// destination back to the place it had, in the reverse order of the action, only while the file there is
// still the one the action put there (a regular file of the same size, modification time, device and
// inode) and never over a file that has taken its old place; a folder the action emptied and removed is
// made again, and a file moved to another file system is copied back as the move copied it. Deletions cannot be taken back, and copies are left alone: they took nothing away.
class TActionUndo
{
public:
    struct TResult
    {
        bool Restored = false;
        TJournalFile File;
        QString Message; // why it was not put back
        // "restored: TARGET -> PATH" or "not restored: PATH: MESSAGE".
        QString Text() const;
    };

    explicit TActionUndo(TActionJournal& journal);

    // Whether undo takes back this kind of action at all.
    static bool Undoes(TFileAction action) { return action == TFileAction::Trash || action == TFileAction::Move; }

    // Puts back what the action did and marks it undone (also when some files could not go back: they are
    // listed and stay where they are). False when the action is not one undo takes back.
    bool Run(const TJournalAction& action);

    const std::vector<TResult>& Results() const { return results; }
    int RestoredCount() const;
    int RefusedCount() const;

    // Gives the restored images (not their sidecars) back to the finder, unchecked: each joins the group of
    // its old number, or a new group of that number when the group is gone.
    void ReturnToFinder(TDFinder& finder, int resampleSize) const;

private:
    TResult Restore(const TJournalFile& file, TFileAction action) const;

    TActionJournal& journal;
    std::vector<TResult> results;
};
