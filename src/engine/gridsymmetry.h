#pragma once

class TSignature;

// The turns and mirror images of a signature's square grid. The signature job turns and flips the reduced
// square, whose 4 x 4 blocks move with it, so a grid moved here is the signature of the turned or mirrored
// picture.
constexpr int GridSymmetries = 8;

// The grid turned a quarter `symmetry % 4` times, mirrored first when `symmetry` is 4 or more.
TSignature MovedSignature(const TSignature& source, int symmetry);

// Where the cell (row, column) of an n x n square so moved comes from, as row * n + column of the source.
int MovedCellSource(int n, int row, int column, int symmetry);

// The symmetry that gives a variant slot's signature from the main one (0 for the main and auto-crop slots).
int SymmetryOfSlot(int slot);
