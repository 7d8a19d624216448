#pragma once

#include <cstdint>

// Bit operations on a 32-bit set, bits numbered 0 to 31. A bit number outside that range names no bit:
// it is never set and changes nothing.

constexpr bool IsBitSet(std::uint32_t value, int bit)
{
    return bit >= 0 && bit < 32 && (value >> bit & 1u) != 0;
}

constexpr std::uint32_t SetBit(std::uint32_t value, int bit)
{
    return bit >= 0 && bit < 32 ? value | 1u << bit : value;
}

constexpr std::uint32_t ClearBit(std::uint32_t value, int bit)
{
    return bit >= 0 && bit < 32 ? value & ~(1u << bit) : value;
}
