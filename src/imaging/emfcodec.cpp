#include "imaging/emfcodec.h"

#include "imaging/vipscodec.h"

#include <emf2svg.h>

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace {

using TEmf2Svg = decltype(&emf2svg);

// libemf2svg brings libuemf, which exports functions named like libwmf's (wmf_free and others). Linked
// into the process, they would capture libwmf's own calls when ImageMagick renders a WMF, and crash it.
// So the converter is loaded privately (RTLD_LOCAL): its names stay out of the global scope.
TEmf2Svg Converter()
{
    static TEmf2Svg convert = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        if (void* library = dlopen("libemf2svg.so.1", RTLD_NOW | RTLD_LOCAL))
            convert = reinterpret_cast<TEmf2Svg>(dlsym(library, "emf2svg"));
    });
    return convert;
}

} // namespace

TDecodeOutcome DecodeEmf(const TDecodeRequest& request, TBitmap& bitmap)
{
    const TEmf2Svg convert = Converter();
    if (!convert)
        return TDecodeOutcome::Failure(QStringLiteral("EMF: libemf2svg cannot be loaded"));
    generatorOptions options{};
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    char* svg = nullptr;
    size_t svgLength = 0;
    QByteArray contents = request.Data; // the converter takes a mutable buffer
    const int converted = convert(contents.data(), static_cast<size_t>(contents.size()), &svg, &svgLength, &options);
    const QByteArray document = svg ? QByteArray(svg, static_cast<qsizetype>(svgLength)) : QByteArray();
    free(svg);
    if (!converted || document.isEmpty())
        return TDecodeOutcome::Failure(QStringLiteral("EMF: not a readable metafile"));
    TDecodeOutcome outcome = DecodeSvgWithVips(document, request.RequestedWidth, request.RequestedHeight, bitmap);
    if (!outcome.Ok)
        outcome.Message = QStringLiteral("EMF: ") + outcome.Message;
    return outcome;
}
