/*
 * Opens the compare window and answers its requests about the grid. Groups turns the grid's rows
 * into lists of images, and CheckChanged and KeptBoth pass the window's decisions on to the rows
 * and to OnKeptBoth.
 */
#include "ui/main/comparelauncher.h"

#include "model/dgroup.h"
#include "model/dimage.h"
#include "ui/dialogs/compareform.h"
#include "ui/main/gridrows.h"

#include <QWidget>

#include <algorithm>

TCompareLauncher::TCompareLauncher(TGridRows& rows, QWidget* window) : QObject(window), rows(rows), window(window) {}

// Pointers taken from Form() before this call are invalid after it.
void TCompareLauncher::Open(TDImage* left, TDImage* right)
{
    // The groups may have changed since the last opening: a new window reads them again.
    delete form;
    form = new TCompareForm(*this, window);
    form->Open(left, right);
}

std::vector<std::vector<TDImage*>> TCompareLauncher::Groups() const
{
    std::vector<std::vector<TDImage*>> groups;
    const TDGroup* current = nullptr;
    for (int row = 0; row < rows.RowCount(); ++row) {
        TDImage* image = rows.ImageAt(row);
        const TDGroup* group = image ? image->Group.load() : nullptr;
        if (group == nullptr)
            continue;
        // Only neighbouring rows are joined: groups A, A, B, A give three lists. Skipped rows do
        // not end a run.
        if (group != current || groups.empty())
            groups.emplace_back();
        current = group;
        groups.back().push_back(image);
    }
    // Each group's first file leads its pairs, wherever the list's order puts it.
    for (auto& members : groups) {
        const TDGroup* group = members.front()->Group.load();
        // The rotation keeps the others in order: b, c, a with a first becomes a, b, c. A first
        // file not in the list changes nothing.
        const auto first = std::find(members.begin(), members.end(), group->First());
        if (first != members.end())
            std::rotate(members.begin(), first, first + 1);
    }
    return groups;
}

void TCompareLauncher::CheckChanged(TDImage* image)
{
    rows.CheckChanged(rows.RowOf(image));
}

void TCompareLauncher::KeptBoth(TDImage* left, TDImage* right)
{
    // Calling an empty std::function would throw.
    if (OnKeptBoth)
        OnKeptBoth(left, right);
}
