/*
 * Changes the check states of the images behind the result rows. Nearly all commands go through
 * SetState, which reports a real change, and the loops gather those reports so that a caller can
 * tell whether anything has to be updated. The state lives in the image, not in the row, so
 * CheckAllExceptFirstInGroup can work on the finder's groups without any rows.
 */
#include "ui/main/checkcommands.h"

#include "engine/dfinder.h"
#include "store/settings.h"
#include "ui/main/resultrows.h"

// The row must be a valid index with an image, since it is dereferenced at once.
bool TCheckCommands::SetState(int row, int state) const
{
    TDImage& image = *rows.Row(row).Image;
    if (image.CheckState == state)
        return false;
    image.CheckState = static_cast<uint8_t>(state);
    return true;
}

bool TCheckCommands::SelectionHasUserChecked(const std::vector<int>& selected) const
{
    // Only 2 counts here; another nonzero state is not the user's mark.
    for (int row : selected)
        if (rows.Row(row).Image->CheckState == 2)
            return true;
    return false;
}

bool TCheckCommands::CheckAllExceptExcluded(const TSettings& settings, const TDFinder& finder) const
{
    bool changed = false;
    for (int row = 0; row < rows.Count(); ++row) {
        const TDImage& image = *rows.Row(row).Image;
        const bool exempt = settings.ExcludedFromAutoCheck(image) ||
                            finder.FolderHasFlag(image.Path, ffExcludedFromAutoCheck) != 0 ||
                            finder.IsProtected(image.Path);
        // Exempt rows are set to 0, not skipped, so a check they already had is removed. The |=
        // runs SetState for each row, where a short-circuiting || would stop after the first
        // change.
        changed |= SetState(row, exempt ? 0 : 2);
    }
    return changed;
}

bool TCheckCommands::SetStates(const std::vector<int>& selected, int state) const
{
    bool changed = false;
    for (int row : selected)
        changed |= SetState(row, state);
    return changed;
}

bool TCheckCommands::SetAllStates(int state) const
{
    bool changed = false;
    for (int row = 0; row < rows.Count(); ++row)
        changed |= SetState(row, state);
    return changed;
}

bool TCheckCommands::CheckRows(const std::vector<int>& selected) const
{
    return SetStates(selected, 2);
}

bool TCheckCommands::CheckFolderImages(const QString& folder, bool wholeTree) const
{
    bool changed = false;
    for (int row = 0; row < rows.Count(); ++row) {
        const QString& path = rows.Row(row).Image->Path;
        // Path is compared with the folder as a whole. The trailing "/" matters for the tree:
        // "/a/b/" takes in "/a/b/c/" but not "/a/bc/".
        const bool inFolder = wholeTree ? path.startsWith(folder, Qt::CaseInsensitive)
                                        : path.compare(folder, Qt::CaseInsensitive) == 0;
        if (inFolder)
            changed |= SetState(row, 2);
    }
    return changed;
}

bool TCheckCommands::UncheckRows(const std::vector<int>& selected) const
{
    return SetStates(selected, 0);
}

bool TCheckCommands::UncheckAllRows() const
{
    return SetAllStates(0);
}

bool TCheckCommands::InvertRows(const std::vector<int>& selected) const
{
    bool changed = false;
    // A row listed twice would be flipped twice and end as checked or unchecked, so the selection
    // should name each row once.
    for (int row : selected)
        changed |= SetState(row, rows.Row(row).Image->CheckState != 0 ? 0 : 2);
    return changed;
}

bool TCheckCommands::CheckAllRows() const
{
    return SetAllStates(2);
}

std::vector<int> TCheckCommands::QuickCheckRows(const TSettings& settings) const
{
    std::vector<int> matching;
    // The indexes come out in ascending order and hold only until the rows are rebuilt.
    for (int row = 0; row < rows.Count(); ++row)
        if (settings.MatchesQuickCheck(*rows.Row(row).Image))
            matching.push_back(row);
    return matching;
}

bool TCheckCommands::SetQuickCheckStates(const TSettings& settings, int state) const
{
    return SetStates(QuickCheckRows(settings), state);
}

void TCheckCommands::CheckAllExceptFirstInGroup(TDFinder& finder)
{
    // This writes the states directly and reports no change, so the caller has to refresh in any
    // case.
    for (const auto& group : finder.Groups)
        for (TDImage* image : group->Members)
            image->CheckState = image == group->First() ? 0 : 2;
}
