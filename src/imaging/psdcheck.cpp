/*
 * Checks whether a Photoshop file is long enough for its merged image, without decoding it. A
 * bounds-checked big-endian reader passes the header and three length-prefixed sections in file
 * order, then compares the bytes left with what the compression method calls for.
 */
#include "imaging/psdcheck.h"

#include <QtEndian>

namespace {

class TReader
{
public:
    explicit TReader(const QByteArray& data) : FData(data) {}

    bool Skip(int64_t count)
    {
        // A negative count arises when an eight-byte section length has its top bit set and is
        // cast to int64_t.
        if (count < 0 || FAt + count > FData.size())
            return false;
        FAt += count;
        return true;
    }

    // Big-endian: bytes 00 00 01 2C give 300. On failure both value and position stay as they
    // were.
    bool Read(int bytes, uint64_t& value)
    {
        if (FAt + bytes > FData.size())
            return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | uint8_t(FData.at(qsizetype(FAt + i)));
        FAt += bytes;
        return true;
    }

    int64_t Left() const { return FData.size() - FAt; }

private:
    const QByteArray& FData;
    int64_t FAt = 0;
};

} // namespace

bool PsdImageDataComplete(const QByteArray& data)
{
    TReader reader(data);
    uint64_t version = 0, channels = 0, height = 0, width = 0, depth = 0, length = 0, compression = 0;
    if (!reader.Skip(4) || !reader.Read(2, version) || !reader.Skip(6) || !reader.Read(2, channels) ||
        !reader.Read(4, height) || !reader.Read(4, width) || !reader.Read(2, depth) || !reader.Skip(2))
        return false;
    const int layerLengthBytes = version == 2 ? 8 : 4; // the large document format widens one length
    for (int section = 0; section < 3; ++section)
        if (!reader.Read(section == 2 ? layerLengthBytes : 4, length) || !reader.Skip(int64_t(length)))
            return false;
    if (!reader.Read(2, compression))
        return false;
    // Channels are stored one after another, so each has its own set of rows.
    const uint64_t rows = channels * height;
    // Rows are padded to whole bytes: 10 pixels of depth 1 take 2 bytes.
    if (compression == 0)
        return uint64_t(reader.Left()) >= rows * ((width * depth + 7) / 8);
    if (compression != 1)
        return true; // zip-compressed data has no size to check before decoding
    // Run-length data starts with a table of packed row sizes; reading it through leaves Left()
    // counting only the packed rows.
    const int countBytes = version == 2 ? 4 : 2;
    uint64_t total = 0;
    for (uint64_t row = 0; row < rows; ++row) {
        uint64_t count = 0;
        if (!reader.Read(countBytes, count))
            return false;
        total += count;
    }
    return uint64_t(reader.Left()) >= total;
}
