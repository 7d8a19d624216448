#pragma once

#include "model/dimage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TSignature;

// An exact index of the signatures of a compare list that finds, for an image A, every list image that
// one of the tries could match, without looking at most of the others.
//
// The Pearson correlation of two grids is u . v for their centred grids scaled to unit length (u and v),
// and |u - v|^2 = 2 - 2 (u . v). The orthonormal 2-D cosine transform keeps lengths, so the distance over a
// few of its low-frequency coefficients is a lower bound of |u - v|: a try can reach threshold t only when
// that distance is within sqrt(2 - 2 t), widened by the rounding of the correlation and of the stored
// coefficients. Photos keep most of their energy in the low frequencies, so unrelated photos lie far apart
// there. Flat grids cannot be scaled (they correlate as 0) and, like any two grids, match only through
// equal sums of squares, which a sorted table of every sum finds.
class TCompareIndex
{
public:
    using TTries = std::vector<std::pair<int, int>>; // (A slot, B slot) of each try

    // Indexes the B slots of the tries for threshold t. Null when the index cannot serve this list (the
    // threshold leaves no radius to prune with, the grids differ in size, or stored sums do not belong to
    // their grid) or when, judged from a sample, it would hand more than `maxPassRate` of the pairs on.
    static std::unique_ptr<TCompareIndex> Build(const std::vector<std::shared_ptr<TDImage>>& images,
                                                const TTries& tries, float t, double maxPassRate);
    ~TCompareIndex();

    // Appends to `out`, ascending and each once, the list indexes after `after` whose image one of the tries
    // may match with `a`. Every other image fails every try.
    void Candidates(const TDImage& a, int after, std::vector<int32_t>& out) const;

    // Memory held by the index.
    size_t Bytes() const;

private:
    class TSlotIndex;
    struct TBasis;
    struct TQuery;

    TCompareIndex(int gridSize, const TTries& tries, float t);
    // The points of a sample of main signatures.
    std::vector<std::array<int16_t, 16>>
    SampledPoints(const std::vector<std::shared_ptr<TDImage>>& images) const;
    // Share of pairs of the sample that lie within the radius: near 1 for grids without low-frequency
    // structure (noise), where the index cannot pay.
    double PassRate(const std::vector<std::array<int16_t, 16>>& sample) const;
    TQuery QueryOf(const TSignature& x) const;
    // Appends the ids after `after` in the slot that a try with the query on A's side may match; with
    // `nearOnly`, only those its point finds (a search with the same sums of squares found the rest).
    void Search(const TQuery& query, const TSlotIndex& slot, int after, std::vector<int32_t>& out,
                bool nearOnly = false) const;

    TTries tries;
    std::unique_ptr<TBasis> basis;
    int32_t radiusSquared;
    // Every list image's turned signatures are its main one turned, and all six tries of turns are on.
    bool turnsMirror = false;
    // The tries include A's main against B's main.
    bool mainTry = false;
    // On the flat scan with the quick pre-filter on, each image's quick hash of every slot (QuickHashSlots a
    // row): a candidate that passes no try's quick test could not match, and is left out here, where its
    // hashes lie together, rather than by the comparer.
    std::vector<TQuickHash> quickHashes;
    std::array<std::unique_ptr<TSlotIndex>, QuickHashSlots> slots;
};
