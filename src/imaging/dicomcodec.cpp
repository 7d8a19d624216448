/*
 * Turns the first frame of a DICOM file into an 8-bit, three-channel bitmap. The raw bytes are
 * walked for sound element headers before GDCM parses them; then the image size, the sample layout
 * and the length of the pixel data are checked, and only after that is a buffer allocated and
 * filled. One-sample pictures go through a contrast stretch, three-sample ones are scaled by bit
 * depth alone. Both converters read through one sample accessor, which relies on the earlier check
 * that samples are 8 or 16 bits wide.
 */
#include "imaging/dicomcodec.h"

#include "imaging/imagelimits.h"

#include <gdcmImageReader.h>

#include <QList>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

// The index counts samples, not bytes. Widening to 64 bits lets callers subtract and multiply
// signed and unsigned samples alike.
int64_t SampleAt(const char* buffer, size_t index, const gdcm::PixelFormat& format)
{
    // A non-zero pixel representation means two's complement: the byte 0xFF reads as -1 then, and
    // as 255 otherwise.
    if (format.GetBitsAllocated() == 8) {
        const auto raw = reinterpret_cast<const uint8_t*>(buffer)[index];
        return format.GetPixelRepresentation() ? int64_t(int8_t(raw)) : int64_t(raw);
    }
    // Copied rather than read through a cast pointer, since the char buffer promises no 16-bit
    // alignment.
    uint16_t raw;
    memcpy(&raw, buffer + index * 2, 2);
    return format.GetPixelRepresentation() ? int64_t(int16_t(raw)) : int64_t(raw);
}

// Takes two passes: the first finds the darkest and brightest sample, the second maps that range
// onto 0 to 255. Needs at least one pixel, because sample 0 seeds the range.
void GreyToBitmap(const char* buffer, int width, int height, const gdcm::PixelFormat& format, bool inverted,
                  TBitmap& bitmap)
{
    const size_t count = size_t(width) * height;
    int64_t low = SampleAt(buffer, 0, format);
    int64_t high = low;
    for (size_t i = 1; i < count; ++i) {
        const int64_t v = SampleAt(buffer, i, format);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // At least 1, so a picture of one single value does not divide by zero; it comes out all 0, or
    // all 255 when inverted.
    const int64_t span = std::max<int64_t>(1, high - low);
    bitmap.Resize(width, height);
    uint8_t* target = bitmap.Data();
    for (size_t i = 0; i < count; ++i, target += 3) {
        // With low -1000 and high 1000, a sample of 0 gives 1000 * 255 / 2000 = 127.
        int64_t v = (SampleAt(buffer, i, format) - low) * 255 / span;
        if (inverted)
            v = 255 - v;
        target[0] = target[1] = target[2] = static_cast<uint8_t>(v);
    }
}

void ColourToBitmap(const char* buffer, int width, int height, const gdcm::PixelFormat& format, bool planar,
                    TBitmap& bitmap)
{
    const size_t count = size_t(width) * height;
    // Keeps the top 8 of the stored bits: 12 stored bits shift by 4, so 4095 becomes 255. Fewer
    // than 8 stored bits are not shifted.
    const int shift = format.GetBitsAllocated() == 16 ? std::max(0, int(format.GetBitsStored()) - 8) : 0;
    bitmap.Resize(width, height);
    uint8_t* target = bitmap.Data();
    for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            // Planar data holds all of one colour before the next. In a picture of 2 pixels, green
            // of pixel 1 is at 1 * 2 + 1 = 3 when planar and at 1 * 3 + 1 = 4 when interleaved.
            const size_t index = planar ? c * count + i : i * 3 + c;
            // Negative signed samples end at 0, and values above the stored bit depth at 255,
            // instead of wrapping in the cast.
            target[i * 3 + c] = static_cast<uint8_t>(std::clamp<int64_t>(SampleAt(buffer, index, format) >> shift, 0, 255));
        }
    }
}

// GDCM accepts a file that ends inside its pixel data (and pads the rest), so the last pixel-data element
// of little-endian data must end within the file. Encapsulated (compressed) data has no length to check.
bool PixelDataCutShort(const QByteArray& data)
{
    // The tag (7FE0,0010) in little-endian order. The explicit 4 is needed because the last byte
    // is zero and would otherwise end the string early.
    const qsizetype at = data.lastIndexOf(QByteArray("\xE0\x7F\x10\x00", 4));
    // Twelve bytes is the longest header read below, so this one check covers both forms.
    if (at < 0 || at + 12 > data.size())
        return false;
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData()) + at + 4;
    // With an explicit representation, two letters and two reserved bytes come before the 32-bit
    // length; without one, the length follows the tag directly.
    const bool explicitVr = (p[0] == 'O' && (p[1] == 'B' || p[1] == 'W')) || (p[0] == 'U' && p[1] == 'N');
    const uint8_t* lengthBytes = explicitVr ? p + 4 : p;
    const uint32_t length = lengthBytes[0] | (lengthBytes[1] << 8) | (lengthBytes[2] << 16) | (uint32_t(lengthBytes[3]) << 24);
    if (length == 0xFFFFFFFFu)
        return false;
    // An explicit element at 1000 with length 5000 ends at 1000 + 4 + 8 + 5000 = 6012, so a file
    // of 6000 bytes is cut short.
    const int64_t end = at + 4 + (explicitVr ? 8 : 4) + int64_t(length);
    return end > data.size();
}

// GDCM allocates each element's declared length before reading it (a few bytes claiming gigabytes cost
// gigabytes), and the Debian build aborts the process on a value representation it does not know. So the
// top-level elements are walked first: each must have a known representation where it is explicit (always
// in the file-meta group 0002) and a defined length that fits in the file. The walk ends at the first
// element of undefined length (a sequence or compressed pixel data).
bool TopLevelElementsSound(const QByteArray& data)
{
    static const QList<QByteArray> shortForms = {"AE", "AS", "AT", "CS", "DA", "DS", "DT", "FL", "FD", "IS",
                                                 "LO", "LT", "PN", "SH", "SL", "SS", "ST", "TM", "UI", "UL", "US"};
    static const QList<QByteArray> longForms = {"OB", "OD", "OF", "OL", "OW", "SQ", "UC", "UN", "UR", "UT"};
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    // Neither reader checks bounds; the loop condition and the 12-byte check below must come
    // before each use.
    const auto u16 = [bytes](int64_t at) { return uint32_t(bytes[at] | (bytes[at + 1] << 8)); };
    const auto u32 = [bytes](int64_t at) {
        return uint32_t(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16)) | (uint32_t(bytes[at + 3]) << 24);
    };
    const auto isUpper = [](uint8_t c) { return c >= 'A' && c <= 'Z'; };
    // A file with the 128-byte preamble and its "DICM" mark starts its elements at 132; without
    // the mark the walk starts at the first byte.
    int64_t at = data.size() >= 132 && memcmp(bytes + 128, "DICM", 4) == 0 ? 132 : 0;
    while (at + 8 <= data.size()) {
        const bool metaGroup = u16(at) == 0x0002;
        // Decided anew for each element: two capital letters after the tag are taken as a
        // representation, anything else as the low bytes of a 32-bit length.
        const bool explicitVr = isUpper(bytes[at + 4]) && isUpper(bytes[at + 5]);
        if (metaGroup && !explicitVr)
            return false;
        int64_t header = 8;
        uint32_t length = u32(at + 4);
        if (explicitVr) {
            const QByteArray vr(reinterpret_cast<const char*>(bytes + at + 4), 2);
            if (longForms.contains(vr)) {
                if (at + 12 > data.size())
                    return false;
                // The long forms have two reserved bytes and then a 32-bit length; the short forms
                // fit a 16-bit length into the first 8 bytes.
                header = 12;
                length = u32(at + 8);
            } else if (shortForms.contains(vr)) {
                length = u16(at + 6);
            } else {
                return false;
            }
        }
        if (length == 0xFFFFFFFFu)
            return true;
        // Summed in 64 bits, so a length near 4 GiB cannot wrap round and appear to fit.
        if (at + header + int64_t(length) > data.size())
            return false;
        // Moves on by at least 8 bytes even for an empty element, so the loop ends.
        at += header + length;
    }
    return true;
}

} // namespace

TDecodeOutcome DecodeDicom(const TDecodeRequest& request, TBitmap& bitmap)
{
    try {
        if (!TopLevelElementsSound(request.Data))
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: malformed data elements"));
        std::istringstream stream(std::string(request.Data.constData(), static_cast<size_t>(request.Data.size())));
        gdcm::ImageReader reader;
        reader.SetStream(stream);
        if (!reader.Read())
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: not a readable DICOM image"));
        const gdcm::Image& image = reader.GetImage();
        const unsigned int* dimensions = image.GetDimensions();
        TDecodeOutcome outcome;
        outcome.FullWidth = static_cast<int>(dimensions[0]);
        outcome.FullHeight = static_cast<int>(dimensions[1]);
        if (!PixelCountAllowed(outcome.FullWidth, outcome.FullHeight))
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: bad image size"));
        const gdcm::PixelFormat format = image.GetPixelFormat();
        const int samples = format.GetSamplesPerPixel();
        const int bits = format.GetBitsAllocated();
        // Both converters depend on this: SampleAt knows two sample widths, and ColourToBitmap
        // reads three samples per pixel.
        if ((samples != 1 && samples != 3) || (bits != 8 && bits != 16))
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: unsupported pixel format"));
        // In 64 bits on every build: four file limits are 2^32, which a 32-bit size_t wraps to zero.
        const int64_t frameBytes = int64_t(outcome.FullWidth) * outcome.FullHeight * samples * (bits / 8);
        // Covers all frames, so it may exceed one frame: 512 x 512 with 16-bit grey needs 524288
        // bytes, and ten such frames give 5242880.
        const int64_t length = static_cast<int64_t>(image.GetBufferLength());
        if (length < frameBytes || length > MaxImageFileBytes * 4)
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: pixel data does not match the image size"));
        if (PixelDataCutShort(request.Data))
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: the pixel data is cut short"));
        // Sized by the full length, not by frameBytes, because GDCM writes every frame; the
        // converters then read just the first.
        std::vector<char> buffer(static_cast<size_t>(length));
        if (!image.GetBuffer(buffer.data()))
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: cannot decode the pixel data"));
        if (samples == 1) {
            const bool inverted =
                image.GetPhotometricInterpretation() == gdcm::PhotometricInterpretation::MONOCHROME1;
            GreyToBitmap(buffer.data(), outcome.FullWidth, outcome.FullHeight, format, inverted, bitmap);
        } else {
            ColourToBitmap(buffer.data(), outcome.FullWidth, outcome.FullHeight, format,
                           image.GetPlanarConfiguration() == 1, bitmap);
        }
        outcome.Ok = !bitmap.IsEmpty();
        return outcome;
    } catch (const std::exception& error) {
        // A conversion may have been interrupted after the bitmap was resized, so no half-filled
        // picture is left behind.
        bitmap.Clear();
        return TDecodeOutcome::Failure(QStringLiteral("DICOM: ") + QString::fromUtf8(error.what()));
    }
}
