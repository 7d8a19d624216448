#pragma once

#include <vector>

class TDImage;

// The results list as the compare view sees it: its groups in the order shown, and the news that a decision
// changed an image's check mark.
class TCompareHost
{
public:
    virtual ~TCompareHost() = default;

    // Each group's images in list order, the first one first.
    virtual std::vector<std::vector<TDImage*>> Groups() const = 0;
    virtual void CheckChanged(TDImage* image) = 0;
    // "Keep Both": the user says the two are not duplicates, which later scans remember.
    virtual void KeptBoth(TDImage* left, TDImage* right) = 0;
};
