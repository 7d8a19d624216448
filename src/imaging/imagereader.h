#pragma once

#include "imaging/bitmap.h"
#include "imaging/imageformat.h"

#include <QByteArray>
#include <QString>

enum class TLoadStatus {
    Ok,
    Corrupt,         // the file was read but does not decode (or decodes to nothing)
    AccessDenied,    // the file cannot be opened or read
    DecoderCrashed,  // the decoder worker died on the file
    DecoderTimedOut, // the decoder worker took longer than its limit and was stopped
    Cancelled,       // the caller's cancel flag stopped the decode (decodecancel.h)
};

// How a camera-raw file is decoded; other formats ignore it.
enum class TRawRoad {
    FullDecode,      // develop the raw data (no embedded image is used)
    EmbeddedPreview, // the largest embedded image; fails when the file has none
};

struct TLoadOptions
{
    // Decode at least this size where the format can decode at a reduced scale (JPEG DCT scaling,
    // WebP scaling, JPEG 2000 resolution levels, half-size raw); others are reduced
    // while decoding to the smallest integer fraction that still covers it. 0 x 0: full size.
    int RequestedWidth = 0;
    int RequestedHeight = 0;
    // Use the thumbnail embedded in the file when it has one that covers the requested size ("QuickLoad"):
    // a JPEG's EXIF thumbnail, a HEIF or AVIF thumbnail item.
    bool UseExifThumbnail = false;
    // Turn the picture upright by its EXIF orientation.
    bool AutoOrient = false;
    TRawRoad RawRoad = TRawRoad::FullDecode;
};

struct TLoadResult
{
    TLoadStatus Status = TLoadStatus::Corrupt;
    QString Message; // why it failed, with the decoder's own words
    TImageFormat Format = TImageFormat::Unknown;
    // The file's full pixel dimensions (not the possibly reduced bitmap's), sides swapped when
    // AutoOrient turned the picture by 90 degrees.
    int FullWidth = 0;
    int FullHeight = 0;
    int Orientation = 1;        // the EXIF orientation the file asks for (1 when none)
    bool FromThumbnail = false; // the bitmap is the embedded thumbnail

    bool Ok() const { return Status == TLoadStatus::Ok; }
};

// Decodes the first picture of a file into a 24-bit bitmap. Never throws; on failure the bitmap is
// empty. Thread-safe: each call has its own decoder state.
TLoadResult LoadImageFile(const QString& path, const TLoadOptions& options, TBitmap& bitmap);

// The same from bytes already in memory; fileName (which need not exist) gives the extension used when
// the content does not tell the format.
TLoadResult LoadImageData(const QByteArray& data, const QString& fileName, const TLoadOptions& options,
                          TBitmap& bitmap);

// The same from a file open for reading as descriptor (read from its current position); fileName gives
// the extension.
TLoadResult LoadImageDescriptor(int descriptor, const QString& fileName, const TLoadOptions& options,
                                TBitmap& bitmap);

// Identify only, for camera raw: the raw picture's dimensions (as stored) and its embedded images.
struct TRawInfo
{
    TLoadStatus Status = TLoadStatus::Corrupt;
    QString Message;
    int Width = 0;
    int Height = 0;
    int EmbeddedImageCount = 0;

    bool Ok() const { return Status == TLoadStatus::Ok; }
};

TRawInfo IdentifyRawFile(const QString& path);
TRawInfo IdentifyRawDescriptor(int descriptor, const QString& fileName);

// The name under which decoders that must open a file by name reach an open descriptor.
QString DescriptorPath(int descriptor);

