#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The positions 0 to n - 1 of n keys in a stable sort by compare (negative, zero or positive as a comes
// before, with or after b); descending reverses the comparison, so equal keys keep their order either way.
// The keys are sorted beside their positions in one block, so a long sort does not visit the records they
// came from at every comparison.
template <typename Key, typename Compare>
std::vector<uint32_t> StableOrder(std::vector<Key> keys, Compare compare, bool descending)
{
    struct TItem
    {
        Key Value;
        uint32_t Position;
    };
    std::vector<TItem> items;
    items.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        items.push_back({std::move(keys[i]), uint32_t(i)});
    // A merge sort: some orders (the similarities) are not transitive in their equality.
    std::stable_sort(items.begin(), items.end(), [&compare, descending](const TItem& a, const TItem& b) {
        return descending ? compare(b.Value, a.Value) < 0 : compare(a.Value, b.Value) < 0;
    });
    std::vector<uint32_t> positions;
    positions.reserve(items.size());
    for (const TItem& item : items)
        positions.push_back(item.Position);
    return positions;
}

// The items in the order of positions (from StableOrder).
template <typename T>
void Reorder(std::vector<T>& items, const std::vector<uint32_t>& positions)
{
    std::vector<T> reordered;
    reordered.reserve(items.size());
    for (uint32_t position : positions)
        reordered.push_back(std::move(items[position]));
    items = std::move(reordered);
}
