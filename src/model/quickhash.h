#pragma once

#include <cstddef>
#include <cstdint>

// The 128-bit gradient hash of an image's 9 x 9 grey thumbnail. Two zero words mean "not known yet".
struct TQuickHash
{
    uint64_t First = 0;  // row gradients: 64 bits
    uint64_t Second = 0; // column gradients: 56 bits, the top 8 bits stay 0

    bool IsKnown() const { return First != 0 || Second != 0; }
    bool operator==(const TQuickHash&) const = default;
};

// Side of the square bitmap the quick hash is computed on.
inline constexpr int QuickBitmapSize = 9;

// Hash of a 9 x 9 24-bit bitmap already turned grey (the first byte of each pixel is read).
TQuickHash ComputeQuickHash(const uint8_t* pixels, std::ptrdiff_t stride);
