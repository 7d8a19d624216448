/*
 * Turns and mirrors a signature's grid by looking up, for each cell of the result, the source cell
 * it takes its value from.
 */
#include "engine/gridsymmetry.h"

#include "model/dimage.h"
#include "model/signature.h"

TSignature MovedSignature(const TSignature& source, int symmetry)
{
    const int n = source.GridSize();
    TSignature moved(4 * n);
    const uint16_t* in = source.Values();
    uint16_t* out = moved.Values();
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            out[i * n + j] = in[MovedCellSource(n, i, j, symmetry)];
    }
    moved.UpdateSums();
    return moved;
}

// For n = 3 and symmetry 1, cell (0, 0) takes source cell (0, 2), so 2 is returned.
int MovedCellSource(int n, int row, int column, int symmetry)
{
    int r = row;
    int c = symmetry >= 4 ? n - 1 - column : column;
    for (int q = 0; q < symmetry % 4; ++q) {
        const int turned = c;
        c = n - 1 - r;
        r = turned;
    }
    return r * n + c;
}

int SymmetryOfSlot(int slot)
{
    switch (slot) {
    case vtRotate90: return 1;
    case vtRotate180: return 2;
    case vtRotate270: return 3;
    case vtFlipH: return 4;
    // A mirror and a half turn together: the rows reverse, the columns stay.
    case vtFlipV: return 6;
    default: return 0;
    }
}
