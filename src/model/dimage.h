#pragma once

#include "base/fileid.h"
#include "model/picturecolour.h"
#include "model/quickhash.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

struct TDirEntry;
class TDGroup;
class TSignature;

// Variant codes shared by signatures, quick-hash slots and cache keys.
enum TVariant : int {
    vtMain = 0,
    vtRotate90 = 1,
    vtRotate180 = 2,
    vtRotate270 = 3,
    vtFlipH = 4,
    vtFlipV = 5,
    vtAutoCrop = 8,
};
constexpr int QuickHashSlots = 9;

// One image file taking part in a scan.
class TDImage
{
public:
    // From a directory listing: folder (a trailing "/" is added when missing) and the entry.
    // resampleSize gives the grid of the main signature, created with the record.
    TDImage(const QString& folder, const TDirEntry& entry, int resampleSize);
    // From a full path (a relative one is taken from the working folder); a size or time of 0 is read from
    // the file system (a missing file: 0 and now).
    TDImage(const QString& fullPath, int resampleSize, int64_t size = 0, int64_t fileTime = 0);
    ~TDImage();
    TDImage(const TDImage&) = delete;
    TDImage& operator=(const TDImage&) = delete;

    QString FullName() const { return Path + FileName; }
    // Replaces the names after a rename or move; IsRaw stays as it was.
    void SetFullName(const QString& fullPath);

    // The signature slot of a variant code (main, rotations, flips, auto-crop); null for unused codes.
    std::unique_ptr<TSignature>* SignatureSlot(int variant);
    // The signature of a variant code when it has been built or loaded, else null: a signature that
    // holds no image takes part in no compare and is never stored.
    const TSignature* SignatureOf(int variant) const;
    // Whether the image can take part in a visual compare: its dimensions and main signature are known.
    bool IsComparable() const;

    // Whether an extension (lower case, with its dot) belongs to a camera-raw format.
    static bool IsRawExtension(const QString& ext);

    int64_t FileSize = 0;
    int64_t FileTime = 0;
    // The file's own last-write time as listed; the EXIF-date method puts the EXIF date into FileTime.
    int64_t WriteTime = 0;
    double ExifDate = 0; // the EXIF-date method's date: the camera's clock reading, no zone applied
    int64_t CreationTime = 0;
    int64_t AccessTime = 0;
    // The file's identity as the scan listed it; inode 0 when not known (a record built from a path alone,
    // or read from a project).
    TFileId FileId;
    int16_t NameLength = 0;
    int16_t PathLength = 0;
    uint8_t CheckState = 0;
    float Similarity = 0;
    // Read by comparers while AddPair writes it under the pair lock.
    std::atomic<TDGroup*> Group{nullptr};
    bool IsRaw = false;
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> ChunkMurmur;
    std::vector<uint32_t> ChunkCrc;
    std::unique_ptr<TSignature> Signature;
    std::unique_ptr<TSignature> Signature90;
    std::unique_ptr<TSignature> Signature180;
    std::unique_ptr<TSignature> Signature270;
    std::unique_ptr<TSignature> SignatureFlipH;
    std::unique_ptr<TSignature> SignatureFlipV;
    std::unique_ptr<TSignature> SignatureAutoCrop;
    int32_t FolderIndex = -1;
    QString FileName;
    QString Ext;
    QString Path;
    QString ExifValue;
    bool IsSample = false;
    bool ExcludedByFilter = false;
    bool ExcludedByFolder = false;
    std::array<TQuickHash, QuickHashSlots> QuickHash{};
    // The colour of the picture, and of the picture with its solid border cut away (the auto-crop variant).
    TPictureColour Colour;
    TPictureColour CropColour;
    // The narrowest side of a solid border all round the picture, in percent of the picture's side (0 without
    // one, or without auto-crop).
    uint8_t FrameShare = 0;
    // The signatures were made from a thumbnail or preview embedded in the file (QuickLoad), not the picture.
    bool FromEmbeddedImage = false;
    // The share of the picture's contrast in detail finer than a few pixels, in 255ths, as its signature's
    // decode saw it (TFineLook::DetailShareOf): high for text and drawn lines, low for photographs.
    uint8_t FineDetail = 0;
    // Auto-check left this image unchecked because it matches no file of its group that stays.
    bool KeptUnmatched = false;
    // Another member of its group is a shot of the same series (taken moments apart), not a copy.
    bool InSeries = false;

    // Whether the picture sits in a solid border all round, one that the auto-crop signature leaves out.
    bool IsFramed() const { return FrameShare >= LeastFrameShare && SignatureOf(vtAutoCrop); }
    // A border this wide is a frame, not the edge of a dark or plain picture.
    static constexpr int LeastFrameShare = 2;

    // The colour of the picture a signature slot was made from: turns and flips keep it.
    const TPictureColour& ColourOfSlot(int variant) const { return variant == vtAutoCrop ? CropColour : Colour; }

private:
    void SetNames(const QString& folder, const QString& fileName);
};
