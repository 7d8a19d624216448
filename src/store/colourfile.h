#pragma once

#include "model/picturecolour.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <functional>

// The colours of the pictures of one signature cache (with the share of each picture its border takes, that
// of its contrast in fine detail, and whether its signatures were made from an embedded thumbnail), in a file
// of its own beside the cache's ".idx" and ".dat" (named like them, ending in ".col"), so that those two stay
// exactly as they are. A record names the data-file offset of the picture's main signature record and the file
// size and last-write time it was made for; a later record of the same offset replaces an earlier one.
// Little-endian: the header "PLXC" and the version, then records of 36 bytes. A file of another version or
// with a damaged header starts anew, a torn last record is cut off; the pictures it lacks are decoded again.
class TColourFile
{
public:
    static constexpr uint32_t Version = 2;
    static constexpr int HeaderSize = 8;
    static constexpr int RecordSize = 36;

    struct TRecord
    {
        int64_t RecordOffset = 0;
        int64_t FileSize = 0;
        int64_t FileTime = 0;
        TPictureColour Colour;
        TPictureColour CropColour;
        uint8_t FrameShare = 0;
        bool FromEmbeddedImage = false; // the signatures were made from an embedded thumbnail or preview
        uint8_t FineDetail = 0;
    };

    // The colour file of a cache index file name.
    static QString NameOf(const QString& indexFileName);

    // Opens (creating) the file and hands every whole record to `take`, in file order. False when the file
    // cannot be opened or started anew.
    bool Open(const QString& fileName, const std::function<void(const TRecord&)>& take);
    // Empties the file down to its header.
    bool StartAnew();
    // Appends one record; false when the file is not open or the write fails.
    bool Append(const TRecord& record);
    void Close() { file.close(); }

    static QByteArray RecordBytes(const TRecord& record);
    static TRecord RecordOf(const char* bytes);

private:
    QFile file;
};
