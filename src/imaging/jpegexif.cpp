/*
 * Walks a JPEG's marker chain in memory to find the orientation and embedded thumbnail, and to
 * tell whether the picture data reaches an end marker. ScanJpegExif steps from segment to segment
 * and hands the first EXIF block to ReadExifBlock, which reads its TIFF directories through
 * TTiffView. Damaged input raises no error: the walk stops and the caller gets what was found so
 * far, or the defaults.
 */
#include "imaging/jpegexif.h"

#include <cstring>

namespace {

class TTiffView
{
public:
    TTiffView(const uint8_t* data, size_t size) : FData(data), FSize(size)
    {
        FValid = size >= 8 && ((data[0] == 'I' && data[1] == 'I') || (data[0] == 'M' && data[1] == 'M'));
        FLittle = FValid && data[0] == 'I';
    }

    bool Valid() const { return FValid; }
    // Subtracting instead of adding keeps a huge offset from wrapping round: with FSize 100 and
    // offset 90, length 10 fits and 11 does not.
    bool Has(size_t offset, size_t length) const { return offset <= FSize && length <= FSize - offset; }

    // U16 and U32 check no bounds; the caller has to establish the range first, through Has or
    // Valid.
    uint32_t U16(size_t offset) const
    {
        const uint8_t* p = FData + offset;
        return FLittle ? p[0] | (p[1] << 8) : (p[0] << 8) | p[1];
    }

    uint32_t U32(size_t offset) const
    {
        const uint8_t* p = FData + offset;
        return FLittle ? p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24)
                       : (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    }

    // Calls visit(tag, valueOffset) for each entry of the IFD at offset; returns the next IFD's offset.
    template <typename F> uint32_t WalkIfd(uint32_t offset, F visit) const
    {
        if (!Has(offset, 2))
            return 0;
        const uint32_t count = U16(offset);
        // Covers the 12-byte entries and the four-byte link behind them: two entries need 28 bytes
        // after the count.
        if (!Has(offset + 2, size_t(count) * 12 + 4))
            return 0;
        for (uint32_t i = 0; i < count; ++i) {
            const size_t entry = offset + 2 + size_t(i) * 12;
            visit(U16(entry), U16(entry + 2), entry + 8);
        }
        return U32(offset + 2 + size_t(count) * 12);
    }

private:
    const uint8_t* FData;
    size_t FSize;
    bool FValid = false;
    bool FLittle = true;
};

void ReadExifBlock(const uint8_t* tiff, size_t size, size_t tiffOffsetInFile, TJpegExifInfo& info)
{
    const TTiffView view(tiff, size);
    if (!view.Valid())
        return;
    // Type 3 is a 16-bit value at the front of the four-byte field: big-endian 00 06 00 00 gives 6
    // through U16 but 393216 through U32.
    const auto value = [&view](uint32_t type, size_t at) { return type == 3 ? view.U16(at) : view.U32(at); };
    const uint32_t ifd1 = view.WalkIfd(view.U32(4), [&](uint32_t tag, uint32_t type, size_t at) {
        if (tag == 0x0112 && type == 3)
            info.Orientation = static_cast<int>(view.U16(at));
    });
    if (ifd1 == 0)
        return;
    uint32_t thumbOffset = 0;
    uint32_t thumbLength = 0;
    view.WalkIfd(ifd1, [&](uint32_t tag, uint32_t type, size_t at) {
        if (tag == 0x0201)
            thumbOffset = value(type, at);
        else if (tag == 0x0202)
            thumbLength = value(type, at);
    });
    if (thumbOffset > 0 && thumbLength > 0 && view.Has(thumbOffset, thumbLength)) {
        // TIFF offsets count from the TIFF header, so with the header at file offset 12 a
        // thumbnail at 500 lies at 512.
        info.ThumbnailOffset = tiffOffsetInFile + thumbOffset;
        info.ThumbnailLength = thumbLength;
    }
}

} // namespace

// Offset of the first start-of-scan marker, or 0 when the marker chain breaks before one.
static size_t FirstScanOffset(const uint8_t* data, size_t size)
{
    size_t at = 2;
    while (at + 4 <= size && data[at] == 0xFF) {
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xDA)
            return at;
        // The segment length includes its own two bytes but not the marker: length 16 moves on by
        // 18.
        at += 2 + ((size_t(data[at + 2]) << 8) | data[at + 3]);
    }
    return 0;
}

bool JpegHasEndMarker(const uint8_t* data, size_t size)
{
    const size_t scan = FirstScanOffset(data, size);
    if (scan == 0)
        return false;
    // Searching backwards tolerates bytes appended after the marker; stopping at the scan keeps an
    // embedded thumbnail's own end marker from counting.
    for (size_t at = size - 1; at > scan + 1; --at)
        if (data[at] == 0xD9 && data[at - 1] == 0xFF)
            return true;
    return false;
}

TJpegExifInfo ScanJpegExif(const uint8_t* data, size_t size)
{
    TJpegExifInfo info;
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return info;
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            break;
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;
        const size_t length = (size_t(data[at + 2]) << 8) | data[at + 3];
        // A length below 2 would make segmentSize wrap round.
        if (length < 2 || at + 2 + length > size)
            break;
        const uint8_t* segment = data + at + 4;
        const size_t segmentSize = length - 2;
        if (marker == 0xE1 && segmentSize > 6 && memcmp(segment, "Exif\0\0", 6) == 0) {
            ReadExifBlock(segment + 6, segmentSize - 6, at + 4 + 6, info);
            break;
        }
        at += 2 + length;
    }
    // ReadExifBlock stores the tag's value unchecked, so values outside 1 to 8 become 1, upright,
    // here.
    if (info.Orientation < 1 || info.Orientation > 8)
        info.Orientation = 1;
    return info;
}
