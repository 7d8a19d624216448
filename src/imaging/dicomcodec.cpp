#include "imaging/dicomcodec.h"

#include "imaging/imagelimits.h"

#include <gdcmImageReader.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

int64_t SampleAt(const char* buffer, size_t index, const gdcm::PixelFormat& format)
{
    if (format.GetBitsAllocated() == 8) {
        const auto raw = reinterpret_cast<const uint8_t*>(buffer)[index];
        return format.GetPixelRepresentation() ? int64_t(int8_t(raw)) : int64_t(raw);
    }
    uint16_t raw;
    memcpy(&raw, buffer + index * 2, 2);
    return format.GetPixelRepresentation() ? int64_t(int16_t(raw)) : int64_t(raw);
}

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
    const int64_t span = std::max<int64_t>(1, high - low);
    bitmap.Resize(width, height);
    uint8_t* target = bitmap.Data();
    for (size_t i = 0; i < count; ++i, target += 3) {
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
    const int shift = format.GetBitsAllocated() == 16 ? std::max(0, int(format.GetBitsStored()) - 8) : 0;
    bitmap.Resize(width, height);
    uint8_t* target = bitmap.Data();
    for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            const size_t index = planar ? c * count + i : i * 3 + c;
            target[i * 3 + c] = static_cast<uint8_t>(std::clamp<int64_t>(SampleAt(buffer, index, format) >> shift, 0, 255));
        }
    }
}

// GDCM accepts a file that ends inside its pixel data (and pads the rest), so the last pixel-data element
// of little-endian data must end within the file. Encapsulated (compressed) data has no length to check.
bool PixelDataCutShort(const QByteArray& data)
{
    const qsizetype at = data.lastIndexOf(QByteArray("\xE0\x7F\x10\x00", 4));
    if (at < 0 || at + 12 > data.size())
        return false;
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData()) + at + 4;
    const bool explicitVr = (p[0] == 'O' && (p[1] == 'B' || p[1] == 'W')) || (p[0] == 'U' && p[1] == 'N');
    const uint8_t* lengthBytes = explicitVr ? p + 4 : p;
    const uint32_t length = lengthBytes[0] | (lengthBytes[1] << 8) | (lengthBytes[2] << 16) | (uint32_t(lengthBytes[3]) << 24);
    if (length == 0xFFFFFFFFu)
        return false;
    const int64_t end = at + 4 + (explicitVr ? 8 : 4) + int64_t(length);
    return end > data.size();
}

} // namespace

TDecodeOutcome DecodeDicom(const TDecodeRequest& request, TBitmap& bitmap)
{
    try {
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
        if ((samples != 1 && samples != 3) || (bits != 8 && bits != 16))
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: unsupported pixel format"));
        const size_t frameBytes = size_t(outcome.FullWidth) * outcome.FullHeight * samples * (bits / 8);
        const size_t length = image.GetBufferLength();
        if (length < frameBytes || length > size_t(MaxImageFileBytes) * 4)
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: pixel data does not match the image size"));
        if (PixelDataCutShort(request.Data))
            return TDecodeOutcome::Failure(QStringLiteral("DICOM: the pixel data is cut short"));
        std::vector<char> buffer(length);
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
        bitmap.Clear();
        return TDecodeOutcome::Failure(QStringLiteral("DICOM: ") + QString::fromUtf8(error.what()));
    }
}
