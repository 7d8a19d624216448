#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A 24-bit bitmap: Height rows of Width pixels, each pixel three bytes in the order red, green, blue,
// rows packed back to back from the top row down (no padding; the stride is Width * 3).
class TBitmap
{
public:
    TBitmap() = default;
    TBitmap(int width, int height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool IsEmpty() const { return FWidth <= 0 || FHeight <= 0; }
    int Stride() const { return FWidth * 3; }

    // Reallocates to the given size; the pixels are zero (black).
    void Resize(int width, int height);
    void Clear() { Resize(0, 0); }
    void Fill(uint8_t red, uint8_t green, uint8_t blue);

    uint8_t* Scanline(int y) { return FPixels.data() + static_cast<size_t>(y) * Stride(); }
    const uint8_t* Scanline(int y) const { return FPixels.data() + static_cast<size_t>(y) * Stride(); }
    uint8_t* Pixel(int x, int y) { return Scanline(y) + x * 3; }
    const uint8_t* Pixel(int x, int y) const { return Scanline(y) + x * 3; }
    uint8_t* Data() { return FPixels.data(); }
    const uint8_t* Data() const { return FPixels.data(); }
    size_t ByteCount() const { return FPixels.size(); }

    bool operator==(const TBitmap& other) const = default;

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<uint8_t> FPixels;
};
