/*
 * Turns a grid column into sort keys and returns positions, leaving the rows themselves where they
 * are. Check state and group number are compared here as integers; other columns go to the member
 * order, which sees only the images.
 */
#include "ui/main/roworder.h"

#include "engine/dfinder.h"
#include "engine/stableorder.h"

namespace {

// Compares instead of subtracting, so values far apart cannot overflow: 3 and 7 give -1.
template <typename T>
int Sign(T a, T b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// The columns 1 to 6 are the finder's sort keys of the same numbers.
TRowOrder::TRowOrder(int column) : column(column), members(column)
{
}

std::vector<uint32_t> TRowOrder::StableOrder(const std::vector<TResultRows::TRow>& rows,
                                             bool descending) const
{
    if (column == TResultRows::colCheck || column == TResultRows::colGroup) {
        std::vector<int> keys;
        keys.reserve(rows.size());
        for (const TResultRows::TRow& row : rows)
            keys.push_back(column == TResultRows::colCheck ? int(row.Image->CheckState)
                                                           : row.Group->GroupNumber);
        return ::StableOrder(
            std::move(keys), [](int a, int b) { return Sign(a, b); }, descending);
    }
    // The images keep the order of the rows, so a position in the result is valid for both lists.
    std::vector<TDImage*> images;
    images.reserve(rows.size());
    for (const TResultRows::TRow& row : rows)
        images.push_back(row.Image);
    return members.StableOrder(images, descending);
}
