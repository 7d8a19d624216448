#include "engine/chunkhash.h"

#include "base/bytearraypool.h"
#include "base/murmurcrc32c.h"
#include "model/dimage.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t ChunkSeed = 32768;
// A chunk is read and hashed a piece at a time, so that the hash takes each piece from the processor's
// cache right after the kernel copied it there.
constexpr int64_t PieceSize = 131072;

int64_t ChunkLength(int k)
{
    return k == 0 ? FirstChunkSize : ChunkSize;
}

bool ChunkExists(const TDImage& image, int k)
{
    // Strictly less: a file of exactly 32768 bytes has chunk 0 only, since chunk 1 would start at
    // 32768.
    return ChunkOffset(k) < image.FileSize;
}

// One buffer of the pool for the length of a read; a private one should the pool ever run dry.
class TChunkBuffer
{
public:
    explicit TChunkBuffer(TByteArrayPool& pool) : pool(pool), data(pool.BufferSize() >= ChunkSize ? pool.Acquire() : nullptr)
    {
        if (!data) {
            spare.resize(ChunkSize);
            data = spare.data();
        }
    }
    ~TChunkBuffer()
    {
        // An empty spare means the buffer came from the pool and must go back.
        if (spare.empty())
            pool.Release(data);
    }
    TChunkBuffer(const TChunkBuffer&) = delete;
    TChunkBuffer& operator=(const TChunkBuffer&) = delete;

    uint8_t* Data() const { return data; }

private:
    TByteArrayPool& pool;
    uint8_t* data;
    std::vector<uint8_t> spare;
};

// Reads up to length bytes from where the file stands; the count read, -1 on a read error.
int64_t ReadFully(QFile& file, uint8_t* buffer, int64_t length)
{
    int64_t total = 0;
    while (total < length) {
        const qint64 read = file.read(reinterpret_cast<char*>(buffer) + total, length - total);
        if (read < 0)
            return -1;
        if (read == 0)
            break;
        total += read;
    }
    return total;
}

// Hashes up to length bytes at offset piece by piece into the run; the count read, -1 on a read error.
int64_t HashAt(QFile& file, int64_t offset, uint8_t* buffer, int64_t length, TMurmurCrc32c& run)
{
    if (!file.seek(offset))
        return -1;
    int64_t total = 0;
    while (total < length) {
        const int64_t wanted = std::min(PieceSize, length - total);
        const int64_t read = ReadFully(file, buffer, wanted);
        if (read < 0)
            return -1;
        run.Add(buffer, size_t(read));
        total += read;
        if (read < wanted)
            break;
    }
    return total;
}

} // namespace

int64_t ChunkOffset(int k)
{
    // Chunk 2, for example, starts at 1048576 + 32768 = 1081344.
    return k == 0 ? 0 : (int64_t(k) - 1) * ChunkSize + FirstChunkSize;
}

bool EnsureChunk(TDImage& image, TByteArrayPool& pool, int k)
{
    if (image.FileSize <= 0)
        return true;
    if (!ChunkExists(image, k))
        return false;
    if (image.ChunkMurmur.size() > size_t(k))
        return true;
    QFile file(image.FullName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const TChunkBuffer buffer(pool);
    for (int c = static_cast<int>(image.ChunkMurmur.size()); c <= k; ++c) {
        const int64_t wanted = ChunkLength(c);
        TMurmurCrc32c run(ChunkSeed, c == 0 ? ChunkSeed : image.ChunkCrc.back());
        const int64_t read = HashAt(file, ChunkOffset(c), buffer.Data(), wanted, run);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        image.ChunkMurmur.push_back(run.Murmur());
        image.ChunkCrc.push_back(run.Crc());
        if (read < wanted)
            break;
    }
    return image.ChunkMurmur.size() > size_t(k);
}

bool IsIdenticalTo(TDImage& a, TDImage& b, TByteArrayPool& pool)
{
    if (a.FileSize != b.FileSize)
        return false;
    if (a.FileSize <= 0)
        return true;
    for (int k = 0; ChunkExists(a, k); ++k) {
        // A file that cannot be read counts as different.
        if (!EnsureChunk(a, pool, k) || !EnsureChunk(b, pool, k))
            return false;
        if (a.ChunkMurmur[size_t(k)] != b.ChunkMurmur[size_t(k)] || a.ChunkCrc[size_t(k)] != b.ChunkCrc[size_t(k)])
            return false;
    }
    return true;
}
