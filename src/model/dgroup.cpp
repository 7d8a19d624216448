/*
 * Removes images from a duplicate group and tells whether two of them match directly, comparing
 * pointers and ignoring the order within a pair.
 */
#include "model/dgroup.h"

#include <algorithm>

bool TDGroup::Remove(TDImage* image)
{
    const auto it = std::find(Members.begin(), Members.end(), image);
    if (it == Members.end())
        return false;
    Members.erase(it);
    // Pairs with the removed image go too, or Match would still report them.
    std::erase_if(Matches, [image](const std::pair<const TDImage*, const TDImage*>& pair) {
        return pair.first == image || pair.second == image;
    });
    return true;
}

bool TDGroup::Match(const TDImage* a, const TDImage* b) const
{
    return std::any_of(Matches.begin(), Matches.end(), [&](const std::pair<const TDImage*, const TDImage*>& pair) {
        return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    });
}
