/*
 * Decodes a JPEG XR held in memory into a 24-bit bitmap through jxrlib's C interface. The order is
 * fixed: stream, decoder, header checks, then a converter that pulls pixels from the decoder into
 * a padded scratch buffer, from which the rows are copied tightly into the bitmap. Each jxrlib
 * call that returns a code is checked, and a negative one ends the decode with a message naming
 * the step.
 */
#include "imaging/jxrcodec.h"

#include "imaging/imagelimits.h"

#include <JXRGlue.h>

#include <vector>

namespace {

// Releases the jxrlib objects of one decode in every case.
struct TJxrObjects
{
    WMPStream* Stream = nullptr;
    PKImageDecode* Decoder = nullptr;
    PKCodecFactory* Factory = nullptr;
    PKFormatConverter* Converter = nullptr;

    // Users go before what they use: the converter reads from the decoder, and the decoder from
    // the stream. A member still null was not reached before the decode ended and is skipped.
    ~TJxrObjects()
    {
        if (Converter)
            Converter->Release(&Converter);
        if (Decoder)
            Decoder->Release(&Decoder);
        if (Factory)
            Factory->Release(&Factory);
        if (Stream)
            Stream->Close(&Stream);
    }
};

TDecodeOutcome JxrFailure(const char* step, ERR code)
{
    return TDecodeOutcome::Failure(QStringLiteral("JPEG XR: %1 failed (%2)").arg(QLatin1String(step)).arg(code));
}

} // namespace

TDecodeOutcome DecodeJpegXr(const TDecodeRequest& request, TBitmap& bitmap)
{
    try {
        TJxrObjects jxr;
        // jxrlib reads through the stream only; the cast drops const for its C interface.
        ERR code = CreateWS_Memory(&jxr.Stream, const_cast<char*>(request.Data.constData()),
                                   static_cast<size_t>(request.Data.size()));
        if (code < 0)
            return JxrFailure("opening", code);
        if ((code = PKImageDecode_Create_WMP(&jxr.Decoder)) < 0)
            return JxrFailure("creating the decoder", code);
        if ((code = jxr.Decoder->Initialize(jxr.Decoder, jxr.Stream)) < 0)
            return JxrFailure("reading the header", code);
        // jxrlib decodes a stream cut short into garbage without a word, so the coded image must be whole.
        const WmpDEMisc& misc = jxr.Decoder->WMP.wmiDEMisc;
        // Both fields are 32 bits wide, so the sum is made in 64 bits to keep it from wrapping:
        // offset 200 and 1000 coded bytes need a file of at least 1200.
        if (uint64_t(misc.uImageOffset) + misc.uImageByteCount > uint64_t(request.Data.size()))
            return TDecodeOutcome::Failure(QStringLiteral("JPEG XR: the file is cut short"));
        I32 width = 0;
        I32 height = 0;
        jxr.Decoder->GetSize(jxr.Decoder, &width, &height);
        TDecodeOutcome outcome;
        outcome.FullWidth = width;
        outcome.FullHeight = height;
        // Has to come before the scratch buffer, whose size follows from these header values.
        if (!PixelCountAllowed(width, height))
            return TDecodeOutcome::Failure(QStringLiteral("JPEG XR: bad image size"));
        if ((code = PKCreateCodecFactory(&jxr.Factory, WMP_SDK_VERSION)) < 0)
            return JxrFailure("creating the codec factory", code);
        if ((code = jxr.Factory->CreateFormatConverter(&jxr.Converter)) < 0)
            return JxrFailure("creating the converter", code);
        if ((code = jxr.Converter->Initialize(jxr.Converter, jxr.Decoder, nullptr, GUID_PKPixelFormat24bppRGB)) < 0)
            return JxrFailure("choosing 24-bit RGB", code);
        // The decoder writes whole macroblocks of 16 rows, so the scratch buffer is padded.
        const U32 stride = static_cast<U32>((width * 3 + 15) / 16 * 16);
        // Height 100 is rounded up to 112 rows and gets 16 spare ones, 128 in all.
        std::vector<U8> scratch(size_t(stride) * ((height + 15) / 16 * 16 + 16));
        PKRect rect = {0, 0, width, height};
        if ((code = jxr.Converter->Copy(jxr.Converter, &rect, scratch.data(), stride)) < 0)
            return JxrFailure("decoding", code);
        bitmap.Resize(width, height);
        // The scratch rows carry stride padding, so only width * 3 bytes of each are taken.
        for (int y = 0; y < height; ++y)
            memcpy(bitmap.Scanline(y), scratch.data() + size_t(y) * stride, size_t(width) * 3);
        outcome.Ok = true;
        return outcome;
    } catch (const std::exception& error) {
        // The exception may come after Resize, so a half-filled bitmap is emptied; jxr has already
        // been released by unwinding.
        bitmap.Clear();
        return TDecodeOutcome::Failure(QStringLiteral("JPEG XR: ") + QString::fromUtf8(error.what()));
    }
}
