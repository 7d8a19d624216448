#pragma once

#include <QString>

#include <optional>
#include <vector>

class TRegistry;

// The column layout of a grid: each column's visual position and width and the sorted column with its
// direction. Stored as 32-bit integers in a subkey of the program's registry key:
// "Position<i>" and "Width<i>" for each column i, "SortColumn" (-1 when no column is sorted) and
// "SortDescending" (0 or 1).
struct TGridLayout
{
    std::vector<int> Positions;
    std::vector<int> Widths;
    int SortColumn = -1;
    bool SortDescending = false;

    // The stored layout of a grid of columnCount columns; nothing when a value is missing or the positions
    // are not each position once, or the sorted column is not a column.
    static std::optional<TGridLayout> Load(const TRegistry& registry, const QString& subKey, int columnCount);
    void Save(TRegistry& registry, const QString& subKey) const;
};
