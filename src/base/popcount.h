#pragma once

#include <cstdint>

// Population count (number of set bits). The dispatched entry points use the fastest method this
// processor offers, chosen once during static initialisation, before main() runs; no static
// initialiser elsewhere may call them. Every method gives the same result.

int PopCount64(uint64_t value);

// Bits set in a 128-bit value given as two words, in one call: the quick-hash distance is one such count.
int PopCount128(uint64_t low, uint64_t high);

// The methods themselves, for tests and benchmarks. Hardware needs the popcnt instruction,
// NibbleShuffle needs SSSE3; Portable runs anywhere.
int PopCount64Hardware(uint64_t value);
int PopCount64NibbleShuffle(uint64_t value);
int PopCount64Portable(uint64_t value);

bool HasHardwarePopCount();
bool HasNibbleShuffle();
