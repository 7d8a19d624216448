#pragma once

#include "engine/compareoptions.h"
#include "engine/matchconfirmation.h"

#include <functional>
#include <optional>
#include <vector>

class TDImage;
class TPictureViews;

// What makes two images of a visual compare a pair: the tries of their signatures that the variant switches
// turn on, the threshold, and whether a match must also be confirmed by colour, contrast and detail.
class TPairMatch
{
public:
    // The (A slot, B slot) of one try.
    struct TTry
    {
        int SlotA;
        int SlotB;
    };

    explicit TPairMatch(const TCompareOptions& options);

    // The tries in the order a comparer makes them: main against main, then each switched-on variant.
    const std::vector<TTry>& Tries() const { return tries; }
    float Threshold() const { return threshold; }
    bool Confirming() const { return confirm; }

    // Whether a try whose correlation reached the threshold is confirmed (always, with confirmation off);
    // aSide is a's side of the confirmation in slotA, made once (a comparer meets many b for one a).
    bool Confirms(const TDImage& a, int slotA, const TConfirmSide& aSide, const TDImage& b, int slotB) const;
    // Whether the two images show the same picture: a's upright picture, or a's with its border cut away,
    // reaches the threshold against b's (or b's cut) turned or mirrored in any of the eight ways, and is
    // confirmed. Wider than the tries on purpose: when B is C turned and C is A mirrored, B is A turned and
    // mirrored, though no switched-on try compares those two.
    bool Matches(const TPictureViews& a, const TPictureViews& b) const;

    // How b lines up with a where they match: a's slot, b's slot and the symmetry that turns b's onto a's.
    struct TAlignment
    {
        int SlotA;
        int SlotB;
        int Symmetry;
        float Similarity;
    };
    // The first way b lines up with a that Matches accepts (Match), or the same always confirmed and so
    // closely that b may go while a stays (SamePicture, what auto-check relies on), and that `accept` (when
    // given) takes as well; none when there is no such way.
    std::optional<TAlignment> Alignment(const TPictureViews& a, const TPictureViews& b, TConfirmation level,
                                        const std::function<bool(const TAlignment&)>& accept = {}) const;

    std::vector<TTry> tries;
    float threshold;
    bool confirm;
};
