#pragma once

#include "engine/compareoptions.h"
#include "model/dimage.h"
#include "engine/pairmatch.h"

#include <cstdint>
#include <memory>
#include <vector>

class TCompareIndex;

// The images one compare stage works on, with the quick hashes of every image and variant laid out
// contiguously per slot so that a vectorised pre-filter can rule out most pairs before any signature
// is read. Built once per stage and shared (read-only) by all comparer tasks of the stage.
class TCompareList
{
public:
    // How the candidates of an image are found: by the pre-filter over every pair, through the index (when
    // it can serve the list at all), or whichever the list's signatures make cheaper.
    enum class TRoad { Chosen, PairByPair, Indexed };

    TCompareList(std::vector<std::shared_ptr<TDImage>> images, const TCompareOptions& options,
                 TRoad road = TRoad::Chosen);
    ~TCompareList();

    int Count() const { return static_cast<int>(images.size()); }
    TDImage* At(int index) const { return images[static_cast<size_t>(index)].get(); }
    const TCompareOptions& Options() const { return options; }

    // Writes into `out` (room for to - from entries) the indexes in [from, to) of the images that may
    // match `a`: those for which at least one switched-on try passes the quick pre-filter. Without the
    // pre-filter (thresholds below 90 percent) every index is a candidate. Returns the number written.
    // Only for a list without an index.
    int Candidates(const TDImage& a, int from, int to, int32_t* out) const;

    // Whether candidates come from the index.
    bool Indexed() const { return index != nullptr; }
    // Sets `out` to the indexes after `after`, ascending, of the images that may match `a`: those that
    // some try could bring to the threshold. Only for an indexed list.
    void IndexedCandidates(const TDImage& a, int after, std::vector<int32_t>& out) const;
    // Memory held by the index.
    size_t IndexBytes() const;

    // The (A slot, B slot) pairs of the tries in the order the comparer makes them.
    using TTry = TPairMatch::TTry;
    const std::vector<TTry>& Tries() const { return match.Tries(); }
    // The tries, the threshold and the confirmation of a match.
    const TPairMatch& Match() const { return match; }

private:
    std::vector<std::shared_ptr<TDImage>> images;
    TCompareOptions options;
    TPairMatch match;
    // hashes[slot][k]: quick hash of image k in that variant slot (only for slots a try reads).
    std::vector<TQuickHash> hashes[QuickHashSlots];
    bool usePrefilter;
    std::unique_ptr<const TCompareIndex> index;
};
