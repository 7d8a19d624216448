/*
 * Removes an image by address, keeping the others in order.
 */
#include "engine/dgroup.h"

#include <algorithm>

bool TDGroup::Remove(TDImage* image)
{
    const auto it = std::find(Members.begin(), Members.end(), image);
    if (it == Members.end())
        return false;
    Members.erase(it);
    return true;
}
