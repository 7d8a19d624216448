#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The quality (1 to 100, on the usual libjpeg scale) a JPEG was saved with, estimated from its quantisation
// tables: the quality whose scaled standard tables lie nearest to the file's own. Reads only the markers
// before the first scan; never decodes pixels.
class TJpegQuality
{
public:
    // 0 when the bytes are no JPEG or carry no quantisation table before their first scan.
    static int FromData(const uint8_t* data, size_t size);
    // The same for a file's first bytes; 0 when it cannot be read.
    static int FromFile(const QString& path);

    // The standard table (0 luminance, 1 chrominance, in zigzag order as a file stores it) scaled to a quality.
    static int ScaledEntry(int table, int index, int quality);
};
