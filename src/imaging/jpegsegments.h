#pragma once

#include <cstddef>
#include <cstdint>

// Calls visit(marker, segment, segmentSize, segmentOffset) for each marker segment of a JPEG before its first
// scan, in file order, until visit returns false. Stops where the marker chain breaks or a length runs past
// the bytes: a file cut short or damaged gives the segments before the damage.
template <typename Visit> void WalkJpegSegments(const uint8_t* data, size_t size, Visit visit)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return;
    size_t at = 2;
    while (at + 4 <= size && data[at] == 0xFF) {
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return;
        const size_t length = (size_t(data[at + 2]) << 8) | data[at + 3];
        if (length < 2 || length > size - at - 2)
            return;
        if (!visit(marker, data + at + 4, length - 2, at + 4))
            return;
        at += 2 + length;
    }
}
