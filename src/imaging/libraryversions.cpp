/*
 * Builds the list of decoder library names and versions, asking the libraries through their
 * version functions, except libjpeg-turbo, whose version comes from a macro in its header.
 */
#include "imaging/libraryversions.h"

#include <exiv2/exiv2.hpp>
#include <gdcmVersion.h>
#include <jconfig.h>
#include <libraw/libraw.h>
#include <png.h>
#include <vips/vips.h>

#define PELORIX_TEXT(x) #x
// The extra level expands the argument before it is quoted; PELORIX_TEXT alone would give the
// macro's name.
#define PELORIX_MACRO_TEXT(x) PELORIX_TEXT(x)

QStringList DecoderLibraryVersions()
{
    return {QStringLiteral("libvips ") + QString::fromUtf8(vips_version_string()),
            QStringLiteral("libjpeg-turbo " PELORIX_MACRO_TEXT(LIBJPEG_TURBO_VERSION)),
            QStringLiteral("libpng ") + QString::fromLatin1(png_get_libpng_ver(nullptr)),
            QStringLiteral("LibRaw ") + QString::fromUtf8(LibRaw::version()),
            QStringLiteral("Exiv2 ") + QString::fromUtf8(Exiv2::version()),
            QStringLiteral("GDCM ") + QString::fromUtf8(gdcm::Version::GetVersion())};
}
