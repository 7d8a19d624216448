#pragma once

#include <QString>

#include <vector>

class TDFinder;
class TResultRows;
class TSettings;

// The manual check commands of the results list. Each sets the check state of rows' images to 2 (checked
// by the user) or 0 and tells whether any state changed; rows are given by their indexes.
class TCheckCommands
{
public:
    explicit TCheckCommands(const TResultRows& rows) : rows(rows) {}

    // Whether a selected row's image is checked by the user.
    bool SelectionHasUserChecked(const std::vector<int>& selected) const;
    // Every row: checked unless the exclusion settings or its folder's flag protect the image.
    bool CheckAllExceptExcluded(const TSettings& settings, const TDFinder& finder) const;
    bool CheckRows(const std::vector<int>& selected) const;
    // The rows whose image lies in folder (with its trailing "/"), or anywhere below it for wholeTree;
    // letter case is ignored. Other rows keep their state.
    bool CheckFolderImages(const QString& folder, bool wholeTree) const;
    bool UncheckRows(const std::vector<int>& selected) const;
    bool UncheckAllRows() const;
    // Checked rows (by either hand) become unchecked, the others checked by the user.
    bool InvertRows(const std::vector<int>& selected) const;
    bool CheckAllRows() const;

    // The quick check: the rows whose image meets the settings' quick-check criteria, and setting their
    // state (2 or 0); other rows keep theirs.
    std::vector<int> QuickCheckRows(const TSettings& settings) const;
    bool SetQuickCheckStates(const TSettings& settings, int state) const;
    // In every group of the finder the first image unchecked, every other one checked by the user. The
    // rows show the new states once rebuilt.
    static void CheckAllExceptFirstInGroup(TDFinder& finder);

private:
    bool SetState(int row, int state) const;
    bool SetStates(const std::vector<int>& selected, int state) const;
    bool SetAllStates(int state) const;

    const TResultRows& rows;
};
