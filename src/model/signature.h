#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class QIODevice;

// The visual signature of one image (or one rotated, flipped or cropped variant of it): the image reduced
// to a square of 4n x 4n pixels, cut into an n x n grid of 4 x 4 blocks, each cell the sum of its pixels'
// three colour bytes. Cells are stored row by row: cell (i, j) is at index i * n + j.
class TSignature
{
  public:
    // Largest cell value: 16 pixels of 3 bytes of 255.
    static constexpr uint16_t MaxCellValue = 16 * 3 * 255;

    // `resampleSize` is the side of the reduced image (48, 64, 96 or 128 pixels); the grid side is a
    // quarter of it. The values start at 0, and the signature is not built until it is built from a
    // bitmap, loaded, or its sums are updated.
    explicit TSignature(int resampleSize);

    // False for a signature that holds no image: such a signature must never be compared (a grid of
    // zeros would correlate as 1 with any other grid of zeros).
    bool IsBuilt() const { return built; }

    int GridSize() const { return gridSize; }
    int Count() const { return count; }
    const uint16_t* Values() const { return values.get(); }
    // Writable cells; call UpdateSums after changing them. Every value must stay at most MaxCellValue.
    uint16_t* Values() { return values.get(); }
    float Sum() const { return sum; }
    double SumOfSquares() const { return sumOfSquares; }
    double SquaredSumPerCount() const { return squaredSumPerCount; }

    // Fills the grid from a 24-bit bitmap of 4n x 4n pixels whose rows lie `stride` bytes apart. Only the
    // sum of each pixel's three bytes is used, so the channel order (RGB or BGR) does not matter.
    void BuildFromBitmap(const uint8_t* pixels, std::ptrdiff_t stride);

    // Recomputes Sum, SumOfSquares and SquaredSumPerCount from the values.
    void UpdateSums();

    // Stored form, little-endian: int32 Count, Count x uint16 values, float Sum, double SumOfSquares.
    // Save returns false when there is no device or the write falls short.
    bool SaveToStream(QIODevice* device) const;
    // Returns false, leaving the signature unchanged, when there is no device, the read falls short, the
    // stored count differs from this signature's, a stored value exceeds MaxCellValue or the stored Sum or
    // SumOfSquares is not that of the stored values (a damaged record).
    bool LoadFromStream(QIODevice* device);
    // Bytes of the stored form: 4 + 2 x Count + 12.
    int64_t StoredSize() const;
    // LoadFromStream from the stored form already in memory: size bytes at data.
    bool LoadFromBytes(const char* data, int64_t size);

    // Pearson correlation of the two grids in [-1, 1]; 1 when both sums of squares are equal, 0 when
    // either grid is flat but not both equal, and 0 for grids of different sizes.
    float Correlate(const TSignature& other) const;

  private:
    struct TAlignedFree
    {
        void operator()(uint16_t* pointer) const;
    };

    int gridSize;
    int count;
    std::unique_ptr<uint16_t[], TAlignedFree> values;
    float sum = 0;
    double sumOfSquares = 0;
    double squaredSumPerCount = 0;
    bool built = false;
};
