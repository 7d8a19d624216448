// libFuzzer target of the decoder worker's job: the first byte picks the file name (and so the extension
// that decides when the content does not) and the job, the rest is the file, handed over as a descriptor
// as the scan hands it to the worker. PELORIX_FUZZ_ROAD (jpeg, vips, magick, qt, raw, dicom, jxr, emf)
// keeps the names to one decoder road. Build with -DPELORIX_BUILD_FUZZ=ON and clang.
#include "imaging/decodeserver.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct TRoad
{
    const char* Name;
    std::vector<const char*> Files;
};

const TRoad Roads[] = {
    {"jpeg", {"f.jpg"}},
    {"vips", {"f.png", "f.gif", "f.tif", "f.jp2", "f.webp", "f.heic", "f.avif"}},
    {"magick", {"f.tga", "f.pcx", "f.ico", "f.cur", "f.wbmp", "f.psd", "f.wmf"}},
    {"qt", {"f.bmp", "f.ppm"}},
    {"raw", {"f.dng"}},
    {"dicom", {"f.dcm"}},
    {"jxr", {"f.jxr"}},
    {"emf", {"f.emf"}},
};

std::vector<const char*> Names()
{
    std::vector<const char*> names;
    const char* chosen = std::getenv("PELORIX_FUZZ_ROAD");
    for (const TRoad& road : Roads) {
        if (!chosen || std::strcmp(chosen, road.Name) == 0)
            names.insert(names.end(), road.Files.begin(), road.Files.end());
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<const char*> names = Names();
    if (size < 1 || names.empty())
        return 0;
    TDecodeJob job;
    job.FileName = QString::fromLatin1(names[data[0] % names.size()]);
    job.Kind = data[0] & 0x20 ? TDecodeKind::ReadExif : data[0] & 0x10 ? TDecodeKind::IdentifyRaw : TDecodeKind::Load;
    job.Options.RequestedWidth = data[0] & 0x80 ? 64 : 0;
    job.Options.RequestedHeight = job.Options.RequestedWidth;
    job.Options.AutoOrient = true;
    job.Options.UseExifThumbnail = data[0] & 0x40;
    job.Options.RawRoad = data[0] & 0x08 ? TRawRoad::EmbeddedPreview : TRawRoad::FullDecode;
    const int file = memfd_create("fuzz", MFD_CLOEXEC);
    if (file < 0 || write(file, data + 1, size - 1) != static_cast<ssize_t>(size - 1) || lseek(file, 0, SEEK_SET) != 0)
        std::abort();
    AnswerDecodeJob(job, file);
    close(file);
    return 0;
}
