/*
 * Files of known content and size are hashed chunk by chunk and compared for identity through
 * those hashes. The hashes stay on each image, so their number afterwards shows how far a file had
 * to be read. All reads borrow their buffers from one pool shared within a test.
 */
#include "base/bytearraypool.h"
#include "base/crc32c.h"
#include "base/murmurhash3.h"
#include "engine/chunkhash.h"
#include "model/dimage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ChunkHashTest : public ::testing::Test
{
protected:
    // A file of size bytes of a fixed pattern, with the byte at flipAt (if any) changed.
    std::unique_ptr<TDImage> File(const QString& name, int64_t size, int64_t flipAt = -1)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        // The pattern must not repeat from chunk to chunk. With i * 7 alone it would repeat every
        // 256 bytes and the full chunks would start alike; i / 251 shifts it, so byte 0 is 0 but
        // byte 32768 is 130.
        for (int64_t i = 0; i < size; ++i)
            bytes[qsizetype(i)] = char((i * 7 + i / 251) & 0xFF);
        // Flipping the lowest bit always gives a different byte, whatever the pattern put there. A
        // negative position leaves the file unchanged.
        if (flipAt >= 0)
            bytes[qsizetype(flipAt)] = char(bytes[qsizetype(flipAt)] ^ 0x01);
        const QString path = sandbox.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return std::make_unique<TDImage>(path, 48, size, 1);
    }

    QTemporaryDir sandbox;
    TByteArrayPool pool{1, size_t(ChunkSize)};
};

} // namespace

TEST_F(ChunkHashTest, ChunkLayoutAndRunningHashes)
{
    const struct
    {
        // The sizes sit on and just past each chunk border: 32768 bytes still fit the first chunk,
        // and one byte more needs a second.
        int64_t size;
        size_t chunks;
    } cases[] = {{1, 1}, {32768, 1}, {32769, 2}, {32768 + 1048576, 2}, {32768 + 1048576 + 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto image = File(QStringLiteral("f%1").arg(c.size), c.size);
        // Asking for the last chunk alone must fill in all those before it too. Asking for one
        // past the end fails and adds no entry.
        EXPECT_TRUE(EnsureChunk(*image, pool, int(c.chunks) - 1));
        EXPECT_FALSE(EnsureChunk(*image, pool, int(c.chunks)));
        ASSERT_EQ(image->ChunkMurmur.size(), c.chunks);
        ASSERT_EQ(image->ChunkCrc.size(), c.chunks);

        QFile file(image->FullName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // This value is carried through the loop, so the CRC of chunk k covers the file from its
        // start to the end of that chunk. The Murmur hash starts afresh from its seed for each
        // chunk.
        uint32_t crc = 32768;
        for (size_t k = 0; k < c.chunks; ++k) {
            // The last chunk may be short, as mid() stops at the end of the data: for 32769 bytes
            // the second chunk is a single byte.
            const QByteArray chunk = bytes.mid(ChunkOffset(int(k)), k == 0 ? FirstChunkSize : ChunkSize);
            crc = Crc32c(crc, chunk.constData(), size_t(chunk.size()));
            EXPECT_EQ(image->ChunkMurmur[k], MurmurHash3(chunk.constData(), size_t(chunk.size()), 32768));
            EXPECT_EQ(image->ChunkCrc[k], crc);
        }
    }
    EXPECT_EQ(ChunkOffset(2), 32768 + 1048576);
}

TEST_F(ChunkHashTest, EmptyFilesAreIdenticalWithoutReading)
{
    auto a = File(QStringLiteral("a"), 0);
    auto b = File(QStringLiteral("b"), 0);
    // Chunk 0 of an empty file counts as present although no hash is stored for it.
    EXPECT_TRUE(EnsureChunk(*a, pool, 0));
    EXPECT_TRUE(IsIdenticalTo(*a, *b, pool));
    EXPECT_TRUE(a->ChunkMurmur.empty());
}

TEST_F(ChunkHashTest, ReadsOnlyAsFarAsTheFilesAgree)
{
    const int64_t size = 32768 + 2 * 1048576 + 5; // four chunks
    auto original = File(QStringLiteral("original"), size);
    auto copy = File(QStringLiteral("copy"), size);
    // A change in the last byte shows only in the fourth chunk, so all four get hashed; a change
    // in byte 0 settles it after one.
    auto lastByte = File(QStringLiteral("last"), size, size - 1);
    auto firstByte = File(QStringLiteral("first"), size, 0);

    EXPECT_TRUE(IsIdenticalTo(*original, *copy, pool));
    EXPECT_FALSE(IsIdenticalTo(*original, *lastByte, pool));
    EXPECT_EQ(lastByte->ChunkMurmur.size(), 4u);
    EXPECT_FALSE(IsIdenticalTo(*original, *firstByte, pool));
    EXPECT_EQ(firstByte->ChunkMurmur.size(), 1u);

    // Differing sizes settle the answer before any chunk is hashed.
    auto shorter = File(QStringLiteral("shorter"), size - 1);
    EXPECT_FALSE(IsIdenticalTo(*original, *shorter, pool));
    EXPECT_TRUE(shorter->ChunkMurmur.empty());
    // Every buffer went back to the pool.
    EXPECT_NE(pool.Acquire(), nullptr);
    EXPECT_NE(pool.Acquire(), nullptr);
}

TEST_F(ChunkHashTest, UnreadableFileIsNeverIdentical)
{
    auto a = File(QStringLiteral("a"), 100);
    auto b = File(QStringLiteral("b"), 100);
    // The file goes after its image was made with the same size as the other, so size cannot
    // decide and the failed read has to.
    QFile::remove(b->FullName());
    EXPECT_FALSE(EnsureChunk(*b, pool, 0));
    EXPECT_FALSE(IsIdenticalTo(*a, *b, pool));
}
