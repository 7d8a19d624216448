#pragma once

#include <cstdint>

class TByteArrayPool;
class TDImage;

// Files are compared chunk by chunk: chunk 0 is the first 32768 bytes, every further chunk the next
// 1048576 bytes. Each image keeps the MurmurHash3 of every chunk read so far and the running CRC-32C of
// the chunks up to it, so that two files are read only as far as they agree and a hash once computed
// serves every other pair of the same file.
constexpr int64_t FirstChunkSize = 32768;
constexpr int64_t ChunkSize = 1048576;

// Byte offset where chunk k starts.
int64_t ChunkOffset(int k);

// Makes sure the hashes of chunks 0 to k exist. True when they do (or the file is empty); false when chunk
// k lies beyond the end of the file or the file cannot be read. Reads into one buffer from the pool.
bool EnsureChunk(TDImage& image, TByteArrayPool& pool, int k);

// Whether the two files have the same size and the same chunk hashes, reading no further than needed.
bool IsIdenticalTo(TDImage& a, TDImage& b, TByteArrayPool& pool);
