// libFuzzer target of the image reader: the first byte picks the file name (and so the extension that
// decides when the content does not), the rest is the file. Build with -DPELORIX_BUILD_FUZZ=ON and clang.
#include "imaging/imagereader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const names[] = {"f.jpg", "f.png", "f.gif", "f.tif", "f.jp2", "f.tga", "f.pcx", "f.bmp",
                                        "f.wmf", "f.emf", "f.ico", "f.cur", "f.wbmp", "f.ppm", "f.psd", "f.dng",
                                        "f.dcm", "f.jxr", "f.webp", "f.heic", "f.avif"};
    if (size < 1)
        return 0;
    const char* name = names[data[0] % (sizeof(names) / sizeof(names[0]))];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    TLoadOptions options;
    options.RequestedWidth = data[0] & 0x80 ? 64 : 0;
    options.RequestedHeight = options.RequestedWidth;
    options.AutoOrient = true;
    options.UseExifThumbnail = data[0] & 0x40;
    TBitmap bitmap;
    LoadImageData(bytes, QString::fromLatin1(name), options, bitmap);
    return 0;
}
