#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TDFinder;
class TDImage;

// Remembers which journaled actions the window did on the results it shows, so that undo gives rows back
// only to those results: another scan or project frees the records this holds on to, and the actions done
// on the results before are forgotten then.
class TResultsWitness
{
public:
    // An action just done on the finder's results.
    void Note(int64_t action, const TDFinder& finder);
    // Whether the action was done on the results the finder holds now.
    bool Covers(int64_t action, const TDFinder& finder) const;

private:
    bool SameResults(const TDFinder& finder) const;

    std::vector<int64_t> actions;
    std::weak_ptr<TDImage> member;
    bool noMember = false;
};
