#pragma once

#include <cstddef>
#include <cstdint>

// The published SuperFastHash; string tables hash their keys with it. Zero bytes hash to 0.
uint32_t SuperFastHash(const void* data, size_t length);
