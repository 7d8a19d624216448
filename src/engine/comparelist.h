#pragma once

#include "engine/compareoptions.h"
#include "engine/dimage.h"

#include <cstdint>
#include <memory>
#include <vector>

// The images one compare stage works on, with the quick hashes of every image and variant laid out
// contiguously per slot so that a vectorised pre-filter can rule out most pairs before any signature
// is read. Built once per stage and shared (read-only) by all comparer tasks of the stage.
class TCompareList
{
public:
    TCompareList(std::vector<std::shared_ptr<TDImage>> images, const TCompareOptions& options);

    int Count() const { return static_cast<int>(images.size()); }
    TDImage* At(int index) const { return images[static_cast<size_t>(index)].get(); }
    const TCompareOptions& Options() const { return options; }

    // Writes into `out` (room for to - from entries) the indexes in [from, to) of the images that may
    // match `a`: those for which at least one switched-on try passes the quick pre-filter. Without the
    // pre-filter (thresholds below 90 percent) every index is a candidate. Returns the number written.
    int Candidates(const TDImage& a, int from, int to, int32_t* out) const;

    // The (A slot, B slot) pairs of the tries in the order the comparer makes them.
    struct TTry
    {
        int SlotA;
        int SlotB;
    };
    const std::vector<TTry>& Tries() const { return tries; }

private:
    std::vector<std::shared_ptr<TDImage>> images;
    TCompareOptions options;
    std::vector<TTry> tries;
    // hashes[slot][k]: quick hash of image k in that variant slot (only for slots a try reads).
    std::vector<TQuickHash> hashes[QuickHashSlots];
    bool usePrefilter;
};
