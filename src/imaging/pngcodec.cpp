#include "imaging/pngcodec.h"

#include "imaging/imagelimits.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// Past these the per-image cost of libvips is small beside the decode itself; smaller files also keep
// clear of the limits on text chunks where libvips and libpng differ.
constexpr int64_t MaxDirectPixels = int64_t(4) << 20;
constexpr qsizetype MaxDirectBytes = qsizetype(4) << 20;

struct TSource
{
    const uint8_t* Data = nullptr;
    size_t Size = 0;
    size_t At = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length)
{
    auto* source = static_cast<TSource*>(png_get_io_ptr(png));
    if (length > source->Size - source->At)
        png_error(png, "cut short");
    std::memcpy(out, source->Data + source->At, length);
    source->At += length;
}

[[noreturn]] void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The reader and its info, freed together.
class TPngReader
{
public:
    TPngReader()
        : Png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)),
          Info(Png ? png_create_info_struct(Png) : nullptr)
    {
    }
    ~TPngReader() { png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr); }
    TPngReader(const TPngReader&) = delete;
    TPngReader& operator=(const TPngReader&) = delete;

    png_structp Png;
    png_infop Info;
};

// The expansions libvips asks of libpng (palettes and transparency chunks to channels, grey of fewer
// than eight bits to bytes), and 16-bit samples to eight. False when libpng fails.
bool ReadHeader(png_structp png, png_infop info, TSource& source)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, ReadFromMemory);
    png_read_info(png, info);
    const int colourType = png_get_color_type(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (colourType == PNG_COLOR_TYPE_GRAY)
        png_set_expand_gray_1_2_4_to_8(png);
    // libvips casts 16-bit samples to eight bits by dropping the low byte, as this does.
    png_set_strip_16(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytep* rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

// Transparency laid over white with libvips' arithmetic, so the bytes come out the same.
uint8_t OverWhite(uint8_t value, uint8_t alpha)
{
    return static_cast<uint8_t>(double(value) * alpha / 255.0 + double(255 * (255 - alpha)) / 255.0);
}

void ToRgb(const uint8_t* in, int channels, size_t pixels, uint8_t* out)
{
    for (size_t i = 0; i < pixels; ++i, in += channels, out += 3) {
        switch (channels) {
        case 1:
            out[0] = out[1] = out[2] = in[0];
            break;
        case 2:
            out[0] = out[1] = out[2] = OverWhite(in[0], in[1]);
            break;
        default:
            for (int c = 0; c < 3; ++c)
                out[c] = OverWhite(in[c], in[3]);
            break;
        }
    }
}

bool Takes(const TDecodeRequest& request, png_const_structp png, png_const_infop info, int width, int height)
{
    return !png_get_valid(png, info, PNG_INFO_eXIf) &&
           PixelCountAllowed(width, height) && int64_t(width) * height <= MaxDirectPixels &&
           ReductionFactor(width, height, request.RequestedWidth, request.RequestedHeight) < 2;
}

} // namespace

bool DecodePngDirect(const TDecodeRequest& request, TDecodeOutcome& outcome, TBitmap& bitmap)
{
    if (request.Data.size() > MaxDirectBytes)
        return false;
    TPngReader reader;
    if (!reader.Info)
        return false;
    TSource source{reinterpret_cast<const uint8_t*>(request.Data.constData()), size_t(request.Data.size())};
    if (!ReadHeader(reader.Png, reader.Info, source))
        return false;
    const int width = int(png_get_image_width(reader.Png, reader.Info));
    const int height = int(png_get_image_height(reader.Png, reader.Info));
    if (!Takes(request, reader.Png, reader.Info, width, height))
        return false;
    const int channels = png_get_channels(reader.Png, reader.Info);
    const size_t rowBytes = png_get_rowbytes(reader.Png, reader.Info);
    if (channels < 1 || channels > 4 || rowBytes != size_t(width) * channels)
        return false;
    bitmap.Resize(width, height);
    // Three channels decode straight into the bitmap, the others through a buffer.
    std::vector<uint8_t> expanded(channels == 3 ? 0 : rowBytes * height);
    uint8_t* pixels = channels == 3 ? bitmap.Data() : expanded.data();
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = pixels + y * rowBytes;
    if (!ReadRows(reader.Png, reader.Info, rows.data()) || png_get_valid(reader.Png, reader.Info, PNG_INFO_eXIf)) {
        bitmap.Clear();
        return false;
    }
    if (channels != 3)
        ToRgb(pixels, channels, size_t(width) * height, bitmap.Data());
    outcome = TDecodeOutcome{};
    outcome.Ok = true;
    outcome.FullWidth = width;
    outcome.FullHeight = height;
    return true;
}
