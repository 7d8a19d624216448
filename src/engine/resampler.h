#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class TBitmap;
class TDFinder;
class TDImage;
struct TLoadResult;

// Variant mask bits of the signature job (1 << variant code).
constexpr uint16_t vmMain = 1;
constexpr uint16_t vmRotate90 = 2;
constexpr uint16_t vmRotate180 = 4;
constexpr uint16_t vmRotate270 = 8;
constexpr uint16_t vmFlipH = 16;
constexpr uint16_t vmFlipV = 32;
constexpr uint16_t vmAutoCrop = 256;

struct TResampleOptions
{
    int Size = 64;          // the resample square's side: 48, 64, 96 or 128
    bool QuickLoad = false; // embedded thumbnails and previews where a file has them
    bool AutoSkew = false;  // straighten scanned documents first
};

// The signature job: turns one image file into its dimensions, main and variant signatures and quick
// hashes, and stores them in the open signature cache. Created on the producing thread, which pre-reads
// the file into the system's cache; run once on a pool worker.
//
// The job builds into a record of its own and shows its results (the image's fields, the progress, the
// corrupt list, the log) only while the stage it was made in is open, so that a job the pool gave up
// changes nothing that the scan, a later scan or the results can see. The image gets dimensions only
// together with a built main signature.
class TResampler
{
public:
    // The image is shared so that it outlives a job the pool has given up; the job reads it here only.
    TResampler(TDFinder& finder, std::shared_ptr<TDImage> image, uint16_t variants, const TResampleOptions& options);
    ~TResampler();

    void Run();

    // Thread-pool entry: runs the job and frees it; nothing escapes to the pool.
    static void Execute(void* job);

private:
    bool PreRead();
    bool Load(TBitmap& bitmap);
    void ReportDecoderFailure(const TLoadResult& result);
    bool Reduce(TBitmap& loaded, TBitmap& square);
    void SaveToCache();
    void ReportCorrupt();
    void Publish();
    void Show(const std::function<void()>& action) const;

    TDFinder& finder;
    // The scan's record, written only through Publish.
    std::shared_ptr<TDImage> Image;
    // The job's own record, holding the names, size and time of the image and what the job builds.
    std::unique_ptr<TDImage> Work;
    uint16_t Variants;
    TResampleOptions options;
    uint8_t checkState = 0;
    int32_t folderIndex = -1;
    // A decode of this file overran its time limit: the file is listed as timed out, not as corrupt.
    bool timedOut = false;
    // The cache open when the job was made: a late job never writes into a later scan's cache.
    uint64_t cacheGeneration;
    uint64_t stage;
};
