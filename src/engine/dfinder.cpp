/*
 * Gathers matching pairs into groups and sorts the groups. A reported pair is first checked
 * against the user's decisions, then joins a group under PairLock. While joinMatch is set, a
 * newcomer may also have to match the group's first member. Ending a stage raises its number,
 * which shuts out pairs reported with the old one.
 */
#include "engine/dfinder.h"

#include "engine/memberorder.h"
#include "engine/scanstate.h"
#include "engine/stableorder.h"

#include <algorithm>
#include <cmath>

TDFinder::TDFinder() = default;

TDFinder::~TDFinder() = default;

void TDFinder::Clear()
{
    TFinderData::Clear();
    ScanState().ClearErrorLists();
}

void TDFinder::AddPair(float similarity, TDImage* a, TDImage* b, bool shared)
{
    if (Decided.Decided(*a, *b))
        return;
    const std::lock_guard<std::mutex> lock(PairLock);
    AddPairLocked(similarity, a, b, shared);
}

void TDFinder::AddPair(float similarity, TDImage* a, TDImage* b, bool shared, uint64_t stage)
{
    if (Decided.Decided(*a, *b))
        return;
    const std::lock_guard<std::mutex> lock(PairLock);
    // Tested under the lock that EndCompareStage also takes, so the stage cannot end between this
    // test and the change to the groups.
    if (stage == compareStage.load())
        AddPairLocked(similarity, a, b, shared);
}

void TDFinder::ConfirmJoins(const TPairMatch& match)
{
    const std::lock_guard<std::mutex> lock(PairLock);
    joinMatch = match;
}

void TDFinder::EndCompareStage()
{
    const std::lock_guard<std::mutex> lock(PairLock);
    compareStage.fetch_add(1);
    joinMatch.reset();
    // The views are keyed by address: a later image could get the address of a freed one and meet
    // its views.
    firstViews.clear();
}

// The pair that brings an image to its group's first member was confirmed already.
bool TDFinder::MayJoin(const TDGroup& group, const TDImage& image)
{
    const TDImage* first = group.First();
    if (!joinMatch || !first)
        return true;
    // Bounded: the views of a few thousand first members at a time.
    constexpr size_t MostFirstViews = 4096;
    // A first member already held does not empty the cache, since it adds no entry.
    if (firstViews.size() >= MostFirstViews && firstViews.find(first) == firstViews.end())
        firstViews.clear();
    std::unique_ptr<TPictureViews>& views = firstViews[first];
    if (!views)
        views = std::make_unique<TPictureViews>(*first);
    return joinMatch->Matches(TPictureViews(image), *views);
}

// The caller holds PairLock. When both images have a group nothing changes, as groups are not
// merged: after A-B and C-D, the pair B-C leaves two groups. The order of the pairs therefore
// shapes the result.
void TDFinder::AddPairLocked(float similarity, TDImage* a, TDImage* b, bool shared)
{
    TDGroup* groupA = a->Group.load();
    TDGroup* groupB = b->Group.load();
    if (!groupA && !groupB) {
        a->Similarity = 1;
        b->Similarity = similarity;
        TDGroup* group = NewGroup();
        a->Group.store(group);
        // A shared B gets no group pointer, so it can still be appended to the groups of other
        // images.
        if (!shared)
            b->Group.store(group);
        group->Append(a);
        group->Append(b);
    } else if (groupA && !groupB) {
        if (!shared && groupA->First() != a && !MayJoin(*groupA, *b))
            return;
        b->Similarity = similarity;
        groupA->Append(b);
        if (!shared)
            b->Group.store(groupA);
    } else if (!groupA && groupB) {
        if (groupB->First() != b && !MayJoin(*groupB, *a))
            return;
        a->Similarity = similarity;
        groupB->Append(a);
        a->Group.store(groupB);
    }
}

void TDFinder::SortGroups(int key, bool descending)
{
    SortDescending = descending;
    if (key >= skFileName && key <= skSimilarity) {
        const TMemberOrder order(key);
        std::vector<TDImage*> firsts;
        firsts.reserve(Groups.size());
        for (auto& group : Groups) {
            // Members are sorted before the groups, because each group is then placed by its new
            // first member.
            Reorder(group->Members, order.StableOrder(group->Members, descending));
            firsts.push_back(group->First());
        }
        // Groups by their first members; an empty group has none and stays where the sort leaves it.
        Reorder(Groups, order.StableOrder(firsts, descending));
    } else if (key == skCreation) {
        std::stable_sort(Groups.begin(), Groups.end(),
                         [descending](const std::unique_ptr<TDGroup>& a, const std::unique_ptr<TDGroup>& b) {
                             // Descending swaps the operands; negating the result would make equal
                             // numbers less than each other, which the sort does not allow.
                             return descending ? b->GroupNumber < a->GroupNumber
                                               : a->GroupNumber < b->GroupNumber;
                         });
    }
}

