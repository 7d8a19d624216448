#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

// The quality a JPEG was saved at, told from its quantisation tables: the quality (1 to 100) of the
// libjpeg scaling of the standard tables that comes nearest to them. Encoders that scale the standard
// tables (libjpeg, libjpeg-turbo, ImageMagick, most cameras' firmware close to it) give their setting back.
class TJpegQuality
{
public:
    // Tables in natural (row by row) order, as the file's DQT segments give them: table 0 luminance,
    // table 1 chrominance.
    using TTable = std::array<uint16_t, 64>;

    // The tables of the DQT segments before the first frame's scan; none when the bytes are not a JPEG.
    static std::vector<TTable> ReadTables(const QByteArray& jpeg);
    // -1 without a table.
    static int Estimate(const std::vector<TTable>& tables);
    // The standard table (0 luminance, else chrominance) scaled to a quality.
    static TTable ScaledTable(int table, int quality);
};
