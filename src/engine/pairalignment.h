#pragma once

#include <QRectF>
#include <QString>

class TBitmap;

// How the second picture of a pair lines up with the first: the turn or mirror image of it, and the border
// cut from either, that bring the two closest. Found on small grey copies of both, so it costs little at any
// size, and applied to the pictures as decoded at any scale (the cuts are relative rectangles).
class TPairAlignment
{
public:
    // The grid symmetry applied to the second picture after its cut: turned a quarter `Symmetry % 4` times
    // counter-clockwise, mirrored left to right first when 4 or more.
    int Symmetry = 0;
    // The parts of each picture that are kept, relative to its stored size.
    QRectF KeepFirst{0, 0, 1, 1};
    QRectF KeepSecond{0, 0, 1, 1};

    bool IsIdentity() const;
    // What was done to the second picture and the first to line them up ("turned 90° clockwise, border cut from
    // the second"); empty when nothing.
    QString Description() const;

    // The alignment whose try correlates best; the pictures as stored unless another try is clearly better.
    static TPairAlignment Find(const TBitmap& first, const TBitmap& second);

    void ApplyToFirst(TBitmap& first) const;
    void ApplyToSecond(TBitmap& second) const;
    // A symmetry applied to a bitmap.
    static void Transform(TBitmap& bitmap, int symmetry);
    // The part of a picture inside a solid border all round it, relative to its size; the whole picture
    // without one.
    static QRectF InsideBorder(const TBitmap& bitmap);
};
