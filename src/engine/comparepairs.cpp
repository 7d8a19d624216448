/*
 * Walks groups of images pair by pair and turns a decision into check marks. A group index and a
 * member index hold the place beside the two image pointers; a step that finds no further pair
 * leaves all four unchanged. Marking is static and does not move the place.
 */
#include "engine/comparepairs.h"

#include "model/dimage.h"

#include <algorithm>

namespace {

constexpr uint8_t Unchecked = 0;
// What a check box set by hand gives.
constexpr uint8_t Checked = 2;

void SetMark(TDImage& image, uint8_t state, std::vector<TDImage*>& changed)
{
    if (image.CheckState == state)
        return;
    image.CheckState = state;
    changed.push_back(&image);
}

} // namespace

TComparePairs::TComparePairs(std::vector<std::vector<TDImage*>> groups) : groups(std::move(groups)) {}

void TComparePairs::StartAt(TDImage* first, TDImage* second)
{
    left = first;
    right = second;
    // With no group found the indexes stay -1, so the next step starts at group 0. Only the second
    // image is looked up.
    group = member = -1;
    for (size_t g = 0; g < groups.size(); ++g) {
        const auto& members = groups[g];
        const auto at = std::find(members.begin(), members.end(), second);
        if (at == members.end())
            continue;
        group = int(g);
        member = int(at - members.begin());
        return;
    }
}

bool TComparePairs::StartGroup(int index)
{
    for (int g = index; g < int(groups.size()); ++g) {
        if (groups[size_t(g)].size() < 2)
            continue;
        group = g;
        member = 1;
        left = groups[size_t(g)][0];
        right = groups[size_t(g)][1];
        return true;
    }
    return false;
}

bool TComparePairs::NextPair()
{
    if (group >= 0 && member + 1 < int(groups[size_t(group)].size())) {
        ++member;
        left = groups[size_t(group)][0];
        right = groups[size_t(group)][size_t(member)];
        return true;
    }
    return NextGroup();
}

bool TComparePairs::NextGroup()
{
    return StartGroup(group + 1);
}

// Only the pointers change places: the next step puts a group's first file on the left again.
void TComparePairs::Swap()
{
    std::swap(left, right);
}

std::vector<TDImage*> TComparePairs::Apply(TDecision decision, TDImage& left, TDImage& right)
{
    std::vector<TDImage*> changed;
    SetMark(left, decision == TDecision::KeepRight ? Checked : Unchecked, changed);
    // KeepBoth matches neither test, so it clears both marks.
    SetMark(right, decision == TDecision::KeepLeft ? Checked : Unchecked, changed);
    return changed;
}
