#pragma once

#include <cstddef>
#include <vector>

class TDImage;

// How a group's pictures lie against one another, from their signatures: each member's turn or mirror
// image (a grid symmetry) against the first member, and which of them most members share.
class TGroupOrientation
{
public:
    explicit TGroupOrientation(const std::vector<TDImage*>& members);

    // The symmetry that lays the first member's picture over this member's; -1 when not known (no
    // signatures, as after a project opened without its cache, or no symmetry that correlates).
    int SymmetryOf(size_t member) const { return symmetries[member]; }
    // The symmetry more members share than any other; -1 when none does (two pictures each lying its own way).
    int Majority() const { return majority; }
    // Whether the member lies otherwise than the majority; false when either is not known.
    bool AgainstMajority(size_t member) const;

private:
    std::vector<int> symmetries;
    int majority = -1;
};
