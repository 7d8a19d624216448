#include "engine/secondlook.h"

#include "engine/dfinder.h"
#include "engine/finelook.h"
#include "engine/finelooks.h"
#include "engine/gridsymmetry.h"
#include "engine/pairmatch.h"
#include "engine/pictureviews.h"
#include "engine/scanstate.h"
#include "model/dgroup.h"
#include "model/dimage.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace SecondLook {

namespace {

bool NeedsLook(const TDImage& image)
{
    return TFineLook::Needed(image.FineDetail);
}

// The pictures to look at again: the members that need a look in the groups whose first member does.
std::vector<TDImage*> Judged(const TDFinder& finder)
{
    std::vector<TDImage*> judged;
    for (const std::unique_ptr<TDGroup>& group : finder.Groups) {
        if (!group->First() || !NeedsLook(*group->First()))
            continue;
        for (TDImage* member : group->Members) {
            if (NeedsLook(*member))
                judged.push_back(member);
        }
    }
    return judged;
}

struct TNewGroup
{
    std::unique_ptr<TPictureViews> FirstViews;
    std::vector<std::pair<TDImage*, float>> Members; // with their similarity to the first
};

// The leavers of one group, in their order, gathered by the first of the new groups whose first they match.
std::vector<TNewGroup> Regroup(const std::vector<TDImage*>& leavers, const TPairMatch& match,
                               const TFineLooks& looks)
{
    std::vector<TNewGroup> made;
    for (TDImage* leaver : leavers) {
        const TPictureViews views(*leaver);
        bool placed = false;
        for (TNewGroup& group : made) {
            if (const auto alignment = looks.Alignment(match, *group.FirstViews, views, TConfirmation::Match)) {
                group.Members.emplace_back(leaver, alignment->Similarity);
                placed = true;
                break;
            }
        }
        if (!placed) {
            TNewGroup& group = made.emplace_back();
            group.FirstViews = std::make_unique<TPictureViews>(*leaver);
            group.Members.emplace_back(leaver, 1.0f);
        }
    }
    return made;
}

void Leave(TDImage& image, const TDGroup& group)
{
    if (image.Group.load() == &group) {
        image.Group.store(nullptr);
        image.Similarity = 0;
    }
}

// Whether a member still belongs with the first: it lines up with the first (or the first with it) by their
// signatures in a way in which it looks the same. A member that joined otherwise (a pair each way round of
// which only one reaches the threshold) is compared by its look in every turn.
bool StaysWith(const TPairMatch& match, const TFineLooks& looks, const TPictureViews& first,
               const TPictureViews& member)
{
    if (looks.Alignment(match, first, member, TConfirmation::Match) ||
        looks.Alignment(match, member, first, TConfirmation::Match))
        return true;
    if (match.Alignment(first, member, TConfirmation::Match) || match.Alignment(member, first, TConfirmation::Match))
        return false;
    for (int symmetry = 0; symmetry < GridSymmetries; ++symmetry) {
        if (looks.Agree(first.Image(), member.Image(), symmetry))
            return true;
    }
    return false;
}

// Keeps the members that look like the first; returns those that do not.
std::vector<TDImage*> Sift(TDGroup& group, const TPairMatch& match, const TFineLooks& looks)
{
    const TPictureViews firstViews(*group.First());
    std::vector<TDImage*> kept{group.First()};
    std::vector<TDImage*> leavers;
    for (size_t k = 1; k < group.Members.size(); ++k) {
        TDImage* member = group.Members[k];
        if (StaysWith(match, looks, firstViews, TPictureViews(*member)))
            kept.push_back(member);
        else
            leavers.push_back(member);
    }
    group.Members = std::move(kept);
    return leavers;
}

} // namespace

void SplitGroups(TDFinder& finder, const TPairMatch& match, bool regroup, TFineLooks& looks)
{
    const std::vector<TDImage*> judged = Judged(finder);
    if (judged.empty())
        return;
    looks.Gather(judged);
    if (ScanState().Aborted.load())
        return;
    const size_t existing = finder.Groups.size();
    std::vector<TDGroup*> sifted;
    for (size_t g = 0; g < existing; ++g) {
        TDGroup& group = *finder.Groups[g];
        if (!group.First() || !NeedsLook(*group.First()))
            continue;
        const std::vector<TDImage*> leavers = Sift(group, match, looks);
        if (leavers.empty())
            continue;
        sifted.push_back(&group);
        for (TDImage* leaver : leavers)
            Leave(*leaver, group);
        if (!regroup || leavers.size() < 2)
            continue;
        for (const TNewGroup& made : Regroup(leavers, match, looks)) {
            if (made.Members.size() < 2)
                continue;
            TDGroup* newGroup = finder.NewGroup();
            for (const auto& [member, similarity] : made.Members) {
                newGroup->Append(member);
                member->Similarity = similarity;
                member->Group.store(newGroup);
            }
        }
    }
    // A group that kept only its first member is no group.
    std::vector<const TDGroup*> emptied;
    for (TDGroup* group : sifted) {
        if (group->Count() == 1) {
            Leave(*group->First(), *group);
            emptied.push_back(group);
        }
    }
    std::erase_if(finder.Groups, [&](const std::unique_ptr<TDGroup>& group) {
        return std::find(emptied.begin(), emptied.end(), group.get()) != emptied.end();
    });
}

} // namespace SecondLook
