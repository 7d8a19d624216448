#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32C (Castagnoli). The incoming value is inverted before and the result after, so passing the
// previous result continues a running CRC: Crc32c(Crc32c(0, a), b) == Crc32c(0, a + b).
// Uses the processor's CRC-32C instruction when it has one, chosen once at program start.
uint32_t Crc32c(uint32_t incoming, const void* data, size_t length);

// The two implementations behind Crc32c, named so that they can be compared and measured.
bool Crc32cHardwareAvailable();
// Only to be called when Crc32cHardwareAvailable().
uint32_t Crc32cHardware(uint32_t incoming, const void* data, size_t length);
uint32_t Crc32cSlicing8(uint32_t incoming, const void* data, size_t length);
