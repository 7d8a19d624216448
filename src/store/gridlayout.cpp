/*
 * Stores a grid's column layout in the registry and reads it back, one pair of values per column
 * plus the sort state. A column without its stored pair makes Load refuse the whole layout, so the
 * caller gets either a complete layout or nothing.
 */
#include "store/gridlayout.h"

#include "base/registry.h"
#include "store/registryroot.h"

#include <algorithm>

namespace {

QString KeyOf(const QString& subKey)
{
    return RegistryRoot + subKey;
}

QString PositionName(int column)
{
    return QStringLiteral("Position%1").arg(column);
}

QString WidthName(int column)
{
    return QStringLiteral("Width%1").arg(column);
}

} // namespace

std::optional<TGridLayout> TGridLayout::Load(const TRegistry& registry, const QString& subKey, int columnCount)
{
    const QString key = KeyOf(subKey);
    TGridLayout layout;
    for (int column = 0; column < columnCount; ++column) {
        // The type check comes before the reads, so the defaults passed to ReadInteger below do
        // not stand in for a missing value.
        if (registry.ValueType(key, PositionName(column)) != TRegistry::TValueType::Integer ||
            registry.ValueType(key, WidthName(column)) != TRegistry::TValueType::Integer)
            return std::nullopt;
        layout.Positions.push_back(registry.ReadInteger(key, PositionName(column), column));
        layout.Widths.push_back(std::max(0, registry.ReadInteger(key, WidthName(column), 0)));
    }
    // A sorted copy shows whether each position occurs once: {2, 0, 1} sorts to 0, 1, 2 and
    // passes, while {0, 0, 2} has 0 at index 1 and is refused.
    std::vector<int> sorted = layout.Positions;
    std::sort(sorted.begin(), sorted.end());
    for (int position = 0; position < columnCount; ++position) {
        if (sorted[size_t(position)] != position)
            return std::nullopt;
    }
    layout.SortColumn = registry.ReadInteger(key, QStringLiteral("SortColumn"), -1);
    if (layout.SortColumn < -1 || layout.SortColumn >= columnCount)
        return std::nullopt;
    layout.SortDescending = registry.ReadBool(key, QStringLiteral("SortDescending"), false);
    return layout;
}

void TGridLayout::Save(TRegistry& registry, const QString& subKey) const
{
    const QString key = KeyOf(subKey);
    // Widths is indexed by the size of Positions, so both need one entry per column.
    for (size_t column = 0; column < Positions.size(); ++column) {
        registry.WriteInteger(key, PositionName(int(column)), Positions[column]);
        registry.WriteInteger(key, WidthName(int(column)), Widths[column]);
    }
    registry.WriteInteger(key, QStringLiteral("SortColumn"), SortColumn);
    registry.WriteBool(key, QStringLiteral("SortDescending"), SortDescending);
}
