/*
 * Builds a text key from a file's size and chunk hashes, and reads the size back out of such a
 * text. The size on disk must match the image record before its chunk hashes are used. An empty
 * key means failure; an empty file still gets a real one, 0-00000000-00000000.
 */
#include "engine/contentkey.h"

#include "base/murmurhash3.h"
#include "engine/chunkhash.h"
#include "model/dimage.h"

#include <QFileInfo>

#include <vector>

namespace {

constexpr uint32_t FoldSeed = 32768;

int LastChunk(int64_t size)
{
    // The -1 keeps an exact fit from opening another chunk: FirstChunkSize + ChunkSize bytes end
    // in chunk 1, one byte more in chunk 2.
    return size <= FirstChunkSize ? 0 : int(1 + (size - FirstChunkSize - 1) / ChunkSize);
}

QString Hex8(uint32_t value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

} // namespace

QString TContentKey::Of(TDImage& image, TByteArrayPool& pool)
{
    const QFileInfo file(image.FullName());
    if (!file.isFile() || file.size() != image.FileSize)
        return {};
    uint32_t crc = 0;
    uint32_t fold = 0;
    if (image.FileSize > 0) {
        if (!EnsureChunk(image, pool, LastChunk(image.FileSize)))
            return {};
        std::vector<uint8_t> bytes;
        bytes.reserve(image.ChunkMurmur.size() * 4);
        for (const uint32_t value : image.ChunkMurmur) {
            // Lowest byte first, whatever the machine's own order.
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(uint8_t(value >> shift));
        }
        crc = image.ChunkCrc.back();
        fold = MurmurHash3(bytes.data(), bytes.size(), FoldSeed);
    }
    return QString::number(image.FileSize) + QLatin1Char('-') + Hex8(crc) + QLatin1Char('-') + Hex8(fold);
}

int64_t TContentKey::SizeOf(const QString& key)
{
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    bool ok = false;
    const int64_t size = dash > 0 ? key.left(dash).toLongLong(&ok) : -1;
    return ok && size >= 0 ? size : -1;
}
