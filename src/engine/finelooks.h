#pragma once

#include "engine/finelook.h"
#include "engine/pairmatch.h"

#include <QString>

#include <unordered_map>
#include <vector>

class TDImage;
class TPictureViews;

// The second looks of the pictures that need one (TFineLook::Needed), decoded again from their files for
// the purpose, through the decoder workers, and held while the groups are checked. A picture in a frame is
// looked at inside its frame, as its auto-crop signature sees it.
class TFineLooks
{
public:
    // Decodes each image that needs a look and has none yet, several at once, and reads its bytes' key
    // (TContentKey). A file that no longer decodes gets no look, so its matches stand as its signature made
    // them.
    void Gather(const std::vector<TDImage*>& images);

    // Whether b, turned by the symmetry, looks the same as a; true unless both need a look and have one.
    bool Agree(const TDImage& a, const TDImage& b, int symmetry) const;
    // The first way b lines up with a by their signatures (TPairMatch::Alignment) in which it looks the same.
    // Two pictures that both need a look are the same picture only when both have one and their files hold
    // the same bytes: a file that could not be decoded again must not let auto-check mark the other on its
    // signature alone, and the look cannot see a word or a digit changed for another of the same width, so
    // two screenshots that differ only there would pass for one another.
    std::optional<TPairMatch::TAlignment> Alignment(const TPairMatch& match, const TPictureViews& a,
                                                    const TPictureViews& b, TConfirmation level) const;

private:
    const TFineLook* LookOf(const TDImage& image) const;
    // Whether one of a and b may stand for the other: one needs no look, or both files are looked at and
    // hold the same bytes.
    bool MayStandFor(const TDImage& a, const TDImage& b) const;

    std::unordered_map<const TDImage*, TFineLook> looks;
    std::unordered_map<const TDImage*, QString> contentKeys; // empty when the file could not be read
};
