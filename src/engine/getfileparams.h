#pragma once

#include <cstdint>
#include <memory>

class QString;
class TDFinder;
class TDImage;
struct TExifParams;

// The file-parameters task of the non-visual compare methods: reads one file's header (no pixels) for
// its dimensions and, for the EXIF methods, the value that is compared. Created on the scan thread, run
// once on a pool worker.
class TGetFileParams
{
public:
    // The image is shared so that it outlives a task the pool has given up; such a task writes nothing
    // once the finder's stage has moved on.
    // A task that counts no progress reads the dimensions of an image already compared.
    TGetFileParams(TDFinder& finder, std::shared_ptr<TDImage> image, int findMode, int exifTagIndex,
                   bool countsProgress = true);

    void Run();

    // Thread-pool entry: runs the task and frees it; nothing escapes to the pool.
    static void Execute(void* task);

    // Fills ExifValue, ExifDate and FileTime of the EXIF-date method from the original date-time (or the
    // date-time when that is empty); leaves them unchanged when neither parses.
    static void SetExifDate(TDImage& image, const TExifParams& params);
    // The file time SetExifDate would give the file at path, or 0 when it has no usable date.
    static int64_t ExifDateFileTime(const QString& path);
    // Fills ExifValue of the EXIF-tag method when the tag has a value.
    static void SetExifTag(TDImage& image, const TExifParams& params, int exifTagIndex);

private:
    TDFinder& finder;
    std::shared_ptr<TDImage> Image;
    int findMode;
    int exifTagIndex;
    bool countsProgress;
    uint64_t stage;
};
