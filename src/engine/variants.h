#pragma once

#include "engine/compareoptions.h"

#include <cstdint>
#include <vector>

class TSettings;

// The variant codes the settings switch on, in the order scans and the cache go through them:
// 90, 180, 270 degrees, horizontal flip, vertical flip, auto-crop.
std::vector<int> SwitchedOnVariants(const TSettings& settings);

// The signature job's mask bit of a variant code.
constexpr uint16_t VariantBit(int variant)
{
    return static_cast<uint16_t>(1u << variant);
}

// The main image and every switched-on variant.
uint16_t FullVariantMask(const std::vector<int>& variants);

// Threshold and variant switches of a visual compare.
TCompareOptions CompareOptionsOf(const TSettings& settings);
