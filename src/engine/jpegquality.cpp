/*
 * Estimates the quality setting of a JPEG by comparing its quantisation tables with the ones each
 * setting would produce. The tables are first collected from the segments ahead of the picture
 * data and put into row order. Each quality from 1 to 100 is then tried by scaling the standard
 * tables and summing the distances, and the nearest one wins. Since only the leading segments are
 * read, the start of a file is enough.
 */
#include "engine/jpegquality.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Natural index of the k-th coefficient in zigzag order, the order DQT segments store them in.
constexpr std::array<int, 64> ZigZag = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                        12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                        35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                        58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The JPEG standard's example tables (Annex K), natural order.
constexpr TJpegQuality::TTable Luminance = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                            14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                            18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                            49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr TJpegQuality::TTable Chrominance = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                              24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                              99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                              99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// Does not check the position: callers must keep it inside the data, unlike a lookup that gives 0
// beyond the end.
int Byte(const QByteArray& data, qsizetype at)
{
    return static_cast<uint8_t>(data[at]);
}

// Reads one DQT segment's tables into their slots.
void ReadSegment(const QByteArray& jpeg, qsizetype at, qsizetype end, std::vector<TJpegQuality::TTable>& tables)
{
    // One segment may hold several tables, each led by a byte with the precision in its high half
    // and the slot in its low bits. Non-zero precision means two bytes per value, so 128 bytes and
    // not 64.
    while (at < end) {
        const int precision = Byte(jpeg, at) >> 4;
        const size_t slot = Byte(jpeg, at) & 3;
        const qsizetype size = precision ? 128 : 64;
        ++at;
        // A table cut off by the end of the data is dropped whole; those read before it stay.
        if (at + size > end)
            return;
        // Slots skipped by the file are filled with zeros: if slot 1 comes first, slot 0 exists
        // but is all zero until it is read. A slot defined twice keeps the later table.
        if (tables.size() <= slot)
            tables.resize(slot + 1);
        for (size_t k = 0; k < 64; ++k) {
            const qsizetype pos = at + qsizetype(precision ? 2 * k : k);
            const int value = precision ? (Byte(jpeg, pos) << 8) | Byte(jpeg, pos + 1) : Byte(jpeg, pos);
            // The third value stored (k = 2) belongs at index 8, the start of the second row.
            tables[slot][size_t(ZigZag[k])] = static_cast<uint16_t>(value);
        }
        at += size;
    }
}

} // namespace

std::vector<TJpegQuality::TTable> TJpegQuality::ReadTables(const QByteArray& jpeg)
{
    std::vector<TTable> tables;
    if (jpeg.size() < 4 || Byte(jpeg, 0) != 0xFF || Byte(jpeg, 1) != 0xD8)
        return tables;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (Byte(jpeg, at) != 0xFF)
            break;
        const int marker = Byte(jpeg, at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // The tables the first scan uses are all defined before it.
        if (marker == 0xDA || marker == 0xD9)
            break;
        const qsizetype length = (Byte(jpeg, at + 2) << 8) | Byte(jpeg, at + 3);
        // The length includes its own two bytes, so a smaller one cannot be valid and the walk
        // stops with the tables found so far.
        if (length < 2)
            break;
        // Clipping to the data lets a segment that runs past the bytes read still give its
        // complete tables.
        const qsizetype end = std::min(jpeg.size(), at + 2 + length);
        if (marker == 0xDB)
            ReadSegment(jpeg, at + 4, end, tables);
        at += 2 + length;
    }
    return tables;
}

TJpegQuality::TTable TJpegQuality::ScaledTable(int table, int quality)
{
    const int q = std::clamp(quality, 1, 100);
    // Quality 50 gives scale 100, the standard table itself. Quality 75 gives 50, which turns 16
    // into (16 * 50 + 50) / 100 = 8; quality 25 gives 200 and turns it into 32.
    const int scale = q < 50 ? 5000 / q : 200 - 2 * q;
    const TTable& base = table == 0 ? Luminance : Chrominance;
    TTable scaled{};
    for (size_t i = 0; i < 64; ++i)
        scaled[i] = static_cast<uint16_t>(std::clamp((base[i] * scale + 50) / 100, 1, 255));
    return scaled;
}

int TJpegQuality::Estimate(const std::vector<TTable>& tables)
{
    if (tables.empty())
        return -1;
    int best = -1;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (int quality = 1; quality <= 100; ++quality) {
        int64_t distance = 0;
        // Tables past the second are ignored, and a file with a single table is judged by that one
        // alone.
        for (size_t t = 0; t < std::min<size_t>(tables.size(), 2); ++t) {
            const TTable scaled = ScaledTable(int(t), quality);
            for (size_t i = 0; i < 64; ++i)
                distance += std::abs(int(tables[t][i]) - int(scaled[i]));
        }
        // The strict comparison keeps the lowest quality when several are equally near.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = quality;
        }
    }
    return best;
}
