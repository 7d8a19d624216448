#include "engine/comparer.h"

#include "engine/comparelist.h"
#include "engine/dfinder.h"
#include "engine/scanstate.h"
#include "model/signature.h"
#include "engine/similarity.h"

#include <array>
#include <vector>

namespace {

// Candidates are taken from the pre-filter in blocks, so a task needs no allocation.
constexpr int CandidateBlock = 1024;

} // namespace

TComparer::TComparer(TDFinder& finder, std::shared_ptr<TDImage> image,
                     std::shared_ptr<const TCompareList> list, int startIndex,
                     std::shared_ptr<TPairSequencer> sequencer)
    : finder(finder), Image(std::move(image)), list(std::move(list)), StartIndex(startIndex),
      sequencer(std::move(sequencer)), turn(*this->sequencer, *Image)
{
}

void TComparer::Execute(void* comparer)
{
    std::unique_ptr<TComparer> owned(static_cast<TComparer*>(comparer));
    owned->Run();
}

void TComparer::Run()
{
    if (ScanState().Aborted.load())
        return;
    TDImage& a = *Image;
    if (list->Indexed()) {
        std::vector<int32_t> candidates;
        list->IndexedCandidates(a, StartIndex, candidates);
        for (const int32_t k : candidates)
            CompareWith(a, *list->At(k));
    } else {
        std::array<int32_t, CandidateBlock> candidates;
        const int count = list->Count();
        for (int from = StartIndex + 1; from < count; from += CandidateBlock) {
            const int to = std::min(count, from + CandidateBlock);
            const int found = list->Candidates(a, from, to, candidates.data());
            for (int c = 0; c < found; ++c)
                CompareWith(a, *list->At(candidates[static_cast<size_t>(c)]));
        }
    }
    if (finder.SearchMode)
        finder.Position.fetch_add(1);
}

// A's own pairs reach the finder in its turn, so A's group may not be set yet; once A matched anything it is
// in a group by the time this pair is applied. A group already set was set by an earlier turn, so it is
// there at this pair's place in the order as well.
bool TComparer::SkipPair(const TDImage& a, const TDImage& b) const
{
    return ((turn.Matched() || a.Group.load()) && b.Group.load()) || b.Width == 0 || b.Height == 0 ||
           &a == &b || (a.CheckState == 1 && b.CheckState == 1 && a.FolderIndex == b.FolderIndex);
}

const TConfirmSide& TComparer::SideOf(const TDImage& a, int slot)
{
    std::unique_ptr<TConfirmSide>& side = sides[static_cast<size_t>(slot)];
    if (!side)
        side = std::make_unique<TConfirmSide>(*a.SignatureOf(slot), a.ColourOfSlot(slot), ShapeOfView(a, slot, 0));
    return *side;
}

void TComparer::CompareWith(TDImage& a, TDImage& b)
{
    if (SkipPair(a, b))
        return;
    const float t = list->Options().Threshold;
    const bool confirming = list->Match().Confirming();
    // Turns and flips keep a picture's contrast and colour: when those differ, only a try of the pictures with
    // their borders cut away can still be confirmed.
    const bool wholeLooksAgree = !confirming || LooksAgree(*a.Signature, a.Colour, *b.Signature, b.Colour);
    float d = 0;
    for (const TCompareList::TTry& attempt : list->Tries()) {
        if (!wholeLooksAgree && attempt.SlotA != vtAutoCrop && attempt.SlotB != vtAutoCrop)
            continue;
        const TSignature* x = a.SignatureOf(attempt.SlotA);
        const TSignature* y = b.SignatureOf(attempt.SlotB);
        if (!x || !y)
            continue;
        d = GuardedCorrelation(t, *x, *y, a.QuickHash[static_cast<size_t>(attempt.SlotA)],
                               b.QuickHash[static_cast<size_t>(attempt.SlotB)], d);
        if (!ReachesThreshold(t, d))
            continue;
        if (!confirming || list->Match().Confirms(a, attempt.SlotA, SideOf(a, attempt.SlotA), b, attempt.SlotB)) {
            turn.Add(b, d);
            return;
        }
        // A try that is not confirmed must not leave its similarity for the next try's pre-filter to keep.
        d = 0;
    }
}
