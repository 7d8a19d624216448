#include "engine/pairmatch.h"

#include "engine/dimage.h"
#include "engine/matchconfirmation.h"
#include "engine/signature.h"
#include "engine/similarity.h"

namespace {

// The turns and mirror images of a square grid.
constexpr int Symmetries = 8;

// The grid turned a quarter `symmetry % 4` times, mirrored first when `symmetry` is 4 or more. The signature
// job turns and flips the reduced square, whose 4 x 4 blocks move with it, so this is the signature of the
// turned or mirrored picture.
TSignature Moved(const TSignature& source, int symmetry)
{
    const int n = source.GridSize();
    TSignature moved(4 * n);
    const uint16_t* in = source.Values();
    uint16_t* out = moved.Values();
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            int r = i;
            int c = symmetry >= 4 ? n - 1 - j : j;
            for (int q = 0; q < symmetry % 4; ++q) {
                const int turned = c;
                c = n - 1 - r;
                r = turned;
            }
            out[i * n + j] = in[r * n + c];
        }
    }
    moved.UpdateSums();
    return moved;
}

// The symmetry of Moved that gives a variant slot's signature from the main one.
int SymmetryOf(int slot)
{
    switch (slot) {
    case vtRotate90: return 1;
    case vtRotate180: return 2;
    case vtRotate270: return 3;
    case vtFlipH: return 4;
    case vtFlipV: return 6;
    default: return 0;
    }
}

// A border all round at least this wide is a frame, not the edge of a dark or plain picture.
constexpr int LeastFrameShare = 2;
// Least correlation of what two frames hold.
constexpr float FramedLeastCorrelation = 0.8f;

// Whether the picture sits in a frame that the auto-crop signature leaves out.
bool IsFramed(const TDImage& image)
{
    return image.FrameShare >= LeastFrameShare && image.SignatureOf(vtAutoCrop);
}

} // namespace

TPairMatch::TPairMatch(const TCompareOptions& options) : threshold(options.Threshold), confirm(options.Confirm)
{
    tries.push_back({vtMain, vtMain});
    const auto addPair = [this](bool on, int variant) {
        if (on) {
            tries.push_back({vtMain, variant});
            tries.push_back({variant, vtMain});
        }
    };
    addPair(options.Rotate90, vtRotate90);
    addPair(options.Rotate180, vtRotate180);
    addPair(options.Rotate270, vtRotate270);
    if (options.FlipHorizontal)
        tries.push_back({vtMain, vtFlipH});
    if (options.FlipVertical)
        tries.push_back({vtMain, vtFlipV});
    addPair(options.AutoCrop, vtAutoCrop);
}

bool TPairMatch::Confirms(const TDImage& a, int slotA, const TDImage& b, int slotB) const
{
    if (!confirm)
        return true;
    const TSignature* x = a.SignatureOf(slotA);
    const TSignature* y = b.SignatureOf(slotB);
    if (!x || !y || !ConfirmsMatch(*x, a.ColourOfSlot(slotA), *y, b.ColourOfSlot(slotB)))
        return false;
    if (slotA == vtAutoCrop || slotB == vtAutoCrop || !IsFramed(a) || !IsFramed(b))
        return true;
    // Two pictures in frames alike correlate through their frames: what the frames hold must correlate too.
    // Where a frame ends is found afresh in every decode, so the pictures inside line up only roughly.
    const TSignature heldA = Moved(*a.SignatureOf(vtAutoCrop), SymmetryOf(slotA));
    const TSignature heldB = Moved(*b.SignatureOf(vtAutoCrop), SymmetryOf(slotB));
    return heldA.Correlate(heldB) >= FramedLeastCorrelation;
}

bool TPairMatch::Matches(const TDImage& a, const TDImage& b) const
{
    return AnySymmetryMatches(a, b, confirm, TConfirmation::Match);
}

bool TPairMatch::SamePicture(const TDImage& a, const TDImage& b) const
{
    return AnySymmetryMatches(a, b, true, TConfirmation::SamePicture);
}

bool TPairMatch::AnySymmetryMatches(const TDImage& a, const TDImage& b, bool confirmed, TConfirmation level) const
{
    // Framed pictures are compared by what their frames hold (see Confirms).
    const bool bothFramed = confirmed && IsFramed(a) && IsFramed(b);
    for (const int slotA : {int(vtMain), int(vtAutoCrop)}) {
        const TSignature* x = a.SignatureOf(slotA);
        if (!x)
            continue;
        for (const int slotB : {int(vtMain), int(vtAutoCrop)}) {
            const TSignature* y = b.SignatureOf(slotB);
            if (!y || y->Count() != x->Count() || (bothFramed && (slotA != vtAutoCrop || slotB != vtAutoCrop)))
                continue;
            for (int symmetry = 0; symmetry < Symmetries; ++symmetry) {
                const TSignature moved = Moved(*y, symmetry);
                if (ReachesThreshold(threshold, x->Correlate(moved)) &&
                    (!confirmed || ConfirmsMatch(*x, a.ColourOfSlot(slotA), moved, b.ColourOfSlot(slotB), level)))
                    return true;
            }
        }
    }
    return false;
}
