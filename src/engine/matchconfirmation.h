#pragma once

#include "model/picturecolour.h"

#include <array>

class TDImage;
class TSignature;

// The correlation of two signatures is blind to what makes many unrelated pictures alike at the size a
// signature sees: it ignores colour, it ignores contrast (a faint gradient correlates with a strong one), and
// for pictures with little detail it is carried by their smooth shading alone (two skies, two out-of-focus
// backgrounds). A pair the correlation matched counts only when these agree as well:
// - contrast: the spread of the two grids lies within a factor of each other;
// - colour: the pictures' mean colours (as shares of their brightness, so that a brighter copy keeps its
//   colour) lie close, unless one of them has no colour at all (a copy turned grey);
// - detail: with the smooth shading of each grid taken away (a fitted quadratic surface), what is left
//   correlates closely as well (two pictures that are nothing but smooth surfaces match only when their
//   shading is the same throughout, and never stand for each other);
// - shape: the signature is made of the picture squeezed to a square, so it cannot see the picture's shape;
//   a copy keeps it (a turned copy swaps its sides), two pictures of other shapes are two pictures.
//
// How closely the detail must agree: enough to call two files a match worth showing, or so closely that one
// file may stand for the other when auto-check marks it to go (distinct screenshots of one program, or two
// shots of one scene, agree in all but their finest detail).
enum class TConfirmation { Match, SamePicture };

// The part of the confirmation that turning or mirroring a picture leaves alone: its contrast and colour.
bool LooksAgree(const TSignature& x, const TPictureColour& xColour, const TSignature& y,
                const TPictureColour& yColour);

// What the confirmation reads of one signature, worked out once for an image compared with many: its
// coordinates on an orthonormal basis of the quadratic surfaces (the constant first) split its square length
// into mean, shading and detail, so two grids' detail correlates through their dot product alone. Holds the
// signature by reference.
struct TConfirmSide
{
    TConfirmSide(const TSignature& signature, const TPictureColour& colour, double shape);

    const TSignature& Signature;
    TPictureColour Colour;
    double Shape; // width over height of the picture as the grid shows it; 0 when not known
    double Variance;
    std::array<double, 6> Projection;
    double ShadingEnergy;
    double DetailEnergy;
    bool Smooth; // nothing but a smooth surface: no detail to compare
};

// The shape of the picture that the grid of an image's signature slot shows, turned or mirrored by `symmetry`
// (see MovedSignature): the image's width over its height, the other way round after an odd number of quarter
// turns. Not known (0) for the auto-crop slot of a framed picture, whose frame cut changes the shape (that
// of a picture without a frame counts as the whole picture), for raw files, whose recorded size may be the
// sensor's before the preview is turned and cut, and without dimensions.
double ShapeOfView(const TDImage& image, int slot, int symmetry);

// x and y: the signatures the correlation matched, with the colours of the pictures they were made from.
bool ConfirmsMatch(const TConfirmSide& x, const TConfirmSide& y, TConfirmation level = TConfirmation::Match);

