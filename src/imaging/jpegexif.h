#pragma once

#include <cstddef>
#include <cstdint>

// What the JPEG road needs from a file's EXIF block, found without a metadata library because it runs
// for every photo of a scan: the orientation and where the embedded thumbnail lies.
struct TJpegExifInfo
{
    int Orientation = 1;
    size_t ThumbnailOffset = 0; // from the start of the file
    size_t ThumbnailLength = 0;
};

TJpegExifInfo ScanJpegExif(const uint8_t* data, size_t size);

// True when an end-of-image marker follows the first scan: a file cut short lacks it, and libjpeg only
// warns about (and sometimes does not even notice) the missing rest.
bool JpegHasEndMarker(const uint8_t* data, size_t size);
