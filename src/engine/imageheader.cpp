/*
 * Works out how an image file stores its pixels from the bytes at its start. The format is
 * detected first, and it selects one small parser that fills in the compression, bit depth and
 * channels from fixed offsets, a walk over segments or a search for a tag. What a parser does not
 * find keeps the header's default, so callers can tell unknown from known.
 */
#include "engine/imageheader.h"

#include "engine/jpegquality.h"

#include <QFile>

namespace {

// Reading past either end gives 0, so the parsers can use fixed offsets on a file cut short
// without checking each one.
int Byte(const QByteArray& data, qsizetype at)
{
    return at >= 0 && at < data.size() ? static_cast<uint8_t>(data[at]) : 0;
}

int BigEndian16(const QByteArray& data, qsizetype at)
{
    return (Byte(data, at) << 8) | Byte(data, at + 1);
}

int LittleEndian16(const QByteArray& data, qsizetype at)
{
    return Byte(data, at) | (Byte(data, at + 1) << 8);
}

void ParseJpeg(const QByteArray& head, TImageHeader& header)
{
    header.JpegQuality = TJpegQuality::Estimate(TJpegQuality::ReadTables(head));
    // Skips the two-byte start marker, then steps from segment to segment until a frame header
    // gives the depth and channels.
    qsizetype at = 2;
    while (at + 9 < head.size() && Byte(head, at) == 0xFF) {
        const int marker = Byte(head, at + 1);
        // A marker may be preceded by any number of 0xFF fill bytes; moving on by one finds the
        // real marker code.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // The codes 0xC0 to 0xCF start a frame, except 0xC4 (Huffman tables), 0xC8 (reserved) and
        // 0xCC (arithmetic coding conditioning).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            const bool progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            header.Lossless = marker == 0xC3 || marker == 0xC7 || marker == 0xCB || marker == 0xCF;
            header.Compression = header.Lossless ? QStringLiteral("Lossless JPEG")
                                 : progressive   ? QStringLiteral("Progressive JPEG")
                                                 : QStringLiteral("Baseline JPEG");
            // After the marker and the length, two bytes each, comes the sample precision at 4;
            // height and width fill 5 to 8, and the component count is at 9.
            header.BitsPerChannel = Byte(head, at + 4);
            header.Channels = Byte(head, at + 9);
            return;
        }
        if (marker == 0xDA || marker == 0xD9)
            return;
        // The stored length counts its own two bytes but not the marker's, hence the extra 2.
        at += 2 + BigEndian16(head, at + 2);
    }
}

void ParsePng(const QByteArray& head, TImageHeader& header)
{
    // IHDR is the first chunk: bit depth at 24, colour type at 25.
    static constexpr int ChannelsOfType[] = {1, 0, 3, 1, 2, 0, 4};
    header.Compression = QStringLiteral("Deflate");
    header.Lossless = true;
    // 29 bytes are the 8-byte signature, the chunk's length and type (4 each) and the 13 bytes of
    // IHDR data.
    if (head.size() < 29 || head.mid(12, 4) != "IHDR")
        return;
    header.BitsPerChannel = Byte(head, 24);
    const int type = Byte(head, 25);
    // Types 1 and 5 do not exist in PNG and have 0 in the table, so they leave Channels unknown,
    // as does a type above 6.
    if (type <= 6 && ChannelsOfType[type] > 0)
        header.Channels = ChannelsOfType[type];
    if (type == 3)
        header.Compression = QStringLiteral("Deflate, palette");
}

void ParseBmp(const QByteArray& head, TImageHeader& header)
{
    const int bits = LittleEndian16(head, 28);
    const int compression = LittleEndian16(head, 30);
    header.Lossless = true;
    header.Compression = compression == 1 || compression == 2 ? QStringLiteral("RLE") : QStringLiteral("None");
    // From 24 bits up each channel has a byte, so 24 gives 3 channels and 32 gives 4.
    if (bits >= 24) {
        header.BitsPerChannel = 8;
        header.Channels = bits / 8;
    } else if (bits > 0) {
        header.BitsPerChannel = bits;
        header.Channels = 1;
    }
}

void ParseWebP(const QByteArray& head, TImageHeader& header)
{
    header.BitsPerChannel = 8;
    const QByteArray chunk = head.mid(12, 4);
    header.Lossless = chunk == "VP8L";
    header.Compression = header.Lossless ? QStringLiteral("WebP lossless") : QStringLiteral("WebP lossy");
    // VP8X is the extended container, whose picture data lies in a later chunk, so the lossless
    // tag is searched for in all the bytes read.
    if (chunk == "VP8X") {
        header.Lossless = head.indexOf("VP8L") > 0;
        header.Compression = header.Lossless ? QStringLiteral("WebP lossless") : QStringLiteral("WebP lossy");
    }
}

// HEIF keeps the bits of each channel in its "pixi" property and names the codec by its configuration box.
void ParseHeif(const QByteArray& head, TImageHeader& header)
{
    const qsizetype pixi = head.indexOf("pixi");
    if (pixi > 0) {
        // Behind the four letters of the tag come 4 bytes of version and flags, then the channel
        // count at 8 and the first channel's depth at 9. That one depth stands for all channels.
        header.Channels = Byte(head, pixi + 8);
        header.BitsPerChannel = Byte(head, pixi + 9);
    }
    header.Compression = head.indexOf("av1C") > 0 ? QStringLiteral("AV1") : QStringLiteral("HEVC");
}

void ParseGif(TImageHeader& header)
{
    header.Compression = QStringLiteral("LZW, palette");
    header.Lossless = true;
    header.BitsPerChannel = 8;
    header.Channels = 1;
}

} // namespace

TImageHeader TImageHeader::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.read(HeadBytes), path);
}

TImageHeader TImageHeader::Parse(const QByteArray& head, const QString& fileName)
{
    TImageHeader header;
    header.Format = DetectImageFormat(head, fileName);
    switch (header.Format) {
    case TImageFormat::Jpeg:
        ParseJpeg(head, header);
        break;
    case TImageFormat::Png:
        ParsePng(head, header);
        break;
    case TImageFormat::Bmp:
        ParseBmp(head, header);
        break;
    case TImageFormat::WebP:
        ParseWebP(head, header);
        break;
    case TImageFormat::Heic:
    case TImageFormat::Avif:
        ParseHeif(head, header);
        break;
    case TImageFormat::Gif:
        ParseGif(header);
        break;
    case TImageFormat::Raw:
        header.Compression = QStringLiteral("Camera raw");
        header.Lossless = true;
        break;
    // Other formats keep the detected format alone.
    default:
        break;
    }
    return header;
}
