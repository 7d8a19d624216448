#pragma once

#include <QString>

#include <cstdint>

class TByteArrayPool;
class TDImage;

// What a file is, by its bytes, whatever its name and folder: the key under which "not a duplicate"
// decisions are kept. It is the identical-files method's own test of sameness (size, the CRC-32C of every
// byte and the MurmurHash3 of every chunk, folded into one), so it serves every compare method and does
// not depend on the precision, the decoders or a cache. Text: "size-crc-murmur", size in decimal, the two
// hashes in 8 lower-case hexadecimal digits.
class TContentKey
{
public:
    // Reads the whole file (or what its chunk hashes do not cover yet). Empty when it cannot be read or
    // its size is no longer the size the image record holds.
    static QString Of(TDImage& image, TByteArrayPool& pool);
    // The file size a key names; -1 for a text that is no key.
    static int64_t SizeOf(const QString& key);
};
