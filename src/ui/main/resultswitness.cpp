#include "ui/main/resultswitness.h"

#include "engine/dfinder.h"

#include <algorithm>

void TResultsWitness::Note(int64_t action, const TDFinder& finder)
{
    if (!SameResults(finder))
        actions.clear();
    actions.push_back(action);
    noMember = finder.Images.empty();
    member = noMember ? std::weak_ptr<TDImage>() : finder.Images.front();
}

bool TResultsWitness::Covers(int64_t action, const TDFinder& finder) const
{
    return SameResults(finder) && std::find(actions.begin(), actions.end(), action) != actions.end();
}

// A record of the results that is still alive (or, when the action left none, results still empty).
bool TResultsWitness::SameResults(const TDFinder& finder) const
{
    if (actions.empty())
        return false;
    return noMember ? finder.Images.empty() : !member.expired();
}
