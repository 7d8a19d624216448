#pragma once

#include <vector>

class TDImage;

// The pairs the compare view goes through, group by group in the order the results list shows them: in
// each group its first file against each other member. Also what a decision on a pair does to the check
// marks, as the user would set them by hand (checked: marked for deletion).
class TComparePairs
{
public:
    enum class TDecision { KeepLeft, KeepRight, KeepBoth };

    // Each group's members in list order, the first one first.
    explicit TComparePairs(std::vector<std::vector<TDImage*>> groups);

    // Starts at any two images: the pair of a group when both are in one, else the two as they are.
    void StartAt(TDImage* left, TDImage* right);
    TDImage* Left() const { return left; }
    TDImage* Right() const { return right; }

    // The group's first file against its next member, else the first pair of the next group; false at the
    // end of the list (the pair stays).
    bool NextPair();
    bool NextGroup();
    // Swaps the two sides.
    void Swap();

    // Sets the check marks of the pair; the images whose mark changed.
    static std::vector<TDImage*> Apply(TDecision decision, TDImage& left, TDImage& right);

private:
    bool StartGroup(int index);

    std::vector<std::vector<TDImage*>> groups;
    int group = -1;
    int member = -1;
    TDImage* left = nullptr;
    TDImage* right = nullptr;
};
