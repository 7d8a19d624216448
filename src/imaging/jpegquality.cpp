/*
 * Estimates the quality a JPEG was saved with. FromFile reads the head of the file and passes it
 * to FromData, which collects the quantisation tables from the segments before the first scan. It
 * then scales the standard tables to each quality from 1 to 100 and keeps the one with the
 * smallest summed difference.
 */
#include "imaging/jpegquality.h"

#include "imaging/jpegsegments.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

// The markers before the first scan fit here even behind a large ICC profile or embedded preview.
constexpr qint64 HeadBytes = 1 << 20;

// The example tables of the JPEG standard (Annex K), in the zigzag order of a DQT segment.
constexpr std::array<std::array<uint8_t, 64>, 2> StandardTables = {{
    {16, 11, 12, 14, 12, 10, 16, 14, 13, 14, 18, 17, 16, 19, 24, 40, 26, 24, 22, 22, 24, 49,
     35, 37, 29, 40, 58, 51, 61, 60, 57, 51, 56, 55, 64, 72, 92, 78, 64, 68, 87, 69, 55, 56,
     80, 109, 81, 87, 95, 98, 103, 104, 103, 62, 77, 113, 121, 112, 100, 120, 92, 101, 103, 99},
    {17, 18, 18, 24, 21, 24, 47, 26, 26, 47, 99, 66, 56, 66, 99, 99, 99, 99, 99, 99, 99, 99,
     99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
     99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
}};

// Present tells a table that was never defined from one whose values are zero.
struct TTables
{
    std::array<std::array<int, 64>, 2> Values{};
    std::array<bool, 2> Present{};
};

// Reads one DQT segment's tables 0 and 1; false when the segment is malformed.
bool ReadDqt(const uint8_t* p, size_t length, TTables& tables)
{
    size_t at = 0;
    while (at < length) {
        const int precision = p[at] >> 4;
        const int id = p[at] & 15;
        const size_t entryBytes = precision ? 2 : 1;
        // One segment may hold several tables, each an id byte followed by 64 or 128 bytes. The
        // loop condition keeps at below length, so the unsigned subtraction cannot wrap.
        if (precision > 1 || length - at - 1 < 64 * entryBytes)
            return false;
        ++at;
        for (int i = 0; i < 64; ++i) {
            const int value = precision ? (p[at] << 8) | p[at + 1] : p[at];
            // Tables with higher ids are not stored, but their bytes must still be stepped over to
            // reach the next table.
            if (id < 2)
                tables.Values[size_t(id)][size_t(i)] = value;
            at += entryBytes;
        }
        if (id < 2)
            tables.Present[size_t(id)] = true;
    }
    return true;
}

TTables ReadTables(const uint8_t* data, size_t size)
{
    TTables tables;
    // A malformed DQT ends the walk, yet tables completed before it stay usable. A later table
    // with the same id replaces the earlier one.
    WalkJpegSegments(data, size, [&tables](uint8_t marker, const uint8_t* segment, size_t segmentSize, size_t) {
        return marker != 0xDB || ReadDqt(segment, segmentSize, tables);
    });
    return tables;
}

int Distance(const TTables& tables, int quality)
{
    int distance = 0;
    for (int table = 0; table < 2; ++table) {
        // A missing table adds nothing, so a greyscale file is judged by its luminance table
        // alone.
        if (!tables.Present[size_t(table)])
            continue;
        for (int i = 0; i < 64; ++i)
            distance += std::abs(tables.Values[size_t(table)][size_t(i)] - TJpegQuality::ScaledEntry(table, i, quality));
    }
    return distance;
}

} // namespace

int TJpegQuality::ScaledEntry(int table, int index, int quality)
{
    // Quality must be at least 1, as it divides here. For the first luminance entry, 16, quality
    // 75 gives scale 50 and (16 * 50 + 50) / 100 = 8.
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    const int value = (StandardTables[size_t(table)][size_t(index)] * scale + 50) / 100;
    // Quality 100 has scale 0, which would make every entry 0; the clamp lifts them to 1.
    return std::clamp(value, 1, 255);
}

int TJpegQuality::FromData(const uint8_t* data, size_t size)
{
    const TTables tables = ReadTables(data, size);
    if (!tables.Present[0] && !tables.Present[1])
        return 0;
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int quality = 1; quality <= 100; ++quality) {
        const int distance = Distance(tables, quality);
        // The highest quality of equal distance: the coarse tables of low qualities repeat.
        if (distance <= bestDistance) {
            best = quality;
            bestDistance = distance;
        }
    }
    return best;
}

int TJpegQuality::FromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(HeadBytes);
    return FromData(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()));
}
