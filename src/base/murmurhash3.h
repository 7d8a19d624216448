#pragma once

#include <cstddef>
#include <cstdint>

// The published MurmurHash3, 32-bit x86 variant.
uint32_t MurmurHash3(const void* data, size_t length, uint32_t seed);
