/*
 * Finds how each comparable member of a group lies relative to the first, as the symmetry whose
 * views correlate best, then takes the commonest symmetry as the group's own, so that a member
 * lying otherwise can be told apart.
 */
#include "engine/grouporientation.h"

#include "model/dimage.h"
#include "engine/gridsymmetry.h"
#include "engine/pictureviews.h"

#include <algorithm>
#include <array>

namespace {

// Below this the pictures are not taken to be one, whichever way they lie.
constexpr float LeastCorrelation = 0.5f;
// A turned view must beat the upright one by this much: many pictures look nearly alike mirrored.
constexpr float TurnMargin = 0.002f;

int BestSymmetry(const TPictureViews& first, const TPictureViews& other)
{
    int best = -1;
    float bestCorrelation = LeastCorrelation;
    for (int symmetry = 0; symmetry < GridSymmetries; ++symmetry) {
        for (size_t i = 0; i < first.Slots().size(); ++i) {
            for (size_t j = 0; j < other.Slots().size(); ++j) {
                const float correlation =
                    first.View(int(i), 0).Signature.Correlate(other.View(int(j), symmetry).Signature);
                // The first match need only pass 0.5; a later one must win by the margin as well.
                // After 0.900 upright, 0.901 turned is passed over and 0.903 is taken.
                if (correlation > bestCorrelation + (best < 0 ? 0.0f : TurnMargin)) {
                    best = symmetry;
                    bestCorrelation = correlation;
                }
            }
        }
    }
    return best;
}

} // namespace

TGroupOrientation::TGroupOrientation(const std::vector<TDImage*>& members) : symmetries(members.size(), -1)
{
    // Without a comparable first member all symmetries stay -1, and AgainstMajority is false for
    // every member.
    if (members.empty() || !members.front()->IsComparable())
        return;
    const TPictureViews first(*members.front());
    symmetries[0] = 0;
    for (size_t k = 1; k < members.size(); ++k) {
        if (members[k]->IsComparable())
            symmetries[k] = BestSymmetry(first, TPictureViews(*members[k]));
    }
    std::array<int, GridSymmetries> counts{};
    for (const int symmetry : symmetries) {
        if (symmetry >= 0)
            ++counts[size_t(symmetry)];
    }
    // Two members that lie differently give counts of 1 and 1: on such a tie no majority is set.
    const auto most = std::max_element(counts.begin(), counts.end());
    if (std::count(counts.begin(), counts.end(), *most) == 1)
        majority = int(most - counts.begin());
}

bool TGroupOrientation::AgainstMajority(size_t member) const
{
    return majority >= 0 && symmetries[member] >= 0 && symmetries[member] != majority;
}
