#pragma once

#include <cstdint>

// Population count (number of set bits). Every method gives the same result.

using TPopCount64Function = int (*)(uint64_t value);
using TPopCount128Function = int (*)(uint64_t low, uint64_t high);

// The dispatched entry points are function pointers, so that a call on the compare phase's hot path costs
// one indirect jump. They start at the portable method and are switched once to the fastest method this
// processor offers during static initialisation, before main() runs; never assign them elsewhere.
extern TPopCount64Function PopCount64;
// Bits set in a 128-bit value given as two words, in one call: the quick-hash distance is one such count.
extern TPopCount128Function PopCount128;

// The methods themselves, for tests and benchmarks. Hardware needs the popcnt instruction,
// NibbleShuffle needs SSSE3; Portable runs anywhere.
int PopCount64Hardware(uint64_t value);
int PopCount64NibbleShuffle(uint64_t value);
int PopCount64Portable(uint64_t value);
int PopCount128Hardware(uint64_t low, uint64_t high);
int PopCount128NibbleShuffle(uint64_t low, uint64_t high);
int PopCount128Portable(uint64_t low, uint64_t high);

bool HasHardwarePopCount();
bool HasNibbleShuffle();
