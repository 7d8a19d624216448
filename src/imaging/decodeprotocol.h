#pragma once

#include "imaging/bitmap.h"
#include "imaging/exifparams.h"
#include "imaging/imagereader.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>

// What the scan asks a decoder worker and what the worker answers. The file itself travels as an open
// descriptor beside the job, so the worker never opens a user's file by name.
enum class TDecodeKind : uint8_t {
    Load,        // LoadImageFile
    IdentifyRaw, // IdentifyRawFile
    ReadExif,    // ReadExifParams
    Deskew,      // DeskewAndResample of the job's bitmap; no file travels with it
};

struct TDecodeJob
{
    TDecodeKind Kind = TDecodeKind::Load;
    QString FileName; // the file's name: its extension decides where the content does not
    TLoadOptions Options; // a Deskew job's square side is RequestedWidth
    TBitmap Bitmap{};     // the picture a Deskew job turns and reduces
};

struct TDecodeAnswer
{
    TLoadResult Load;
    TBitmap Bitmap;
    TRawInfo Raw;
    TExifParams Exif;
};

QByteArray EncodeJob(const TDecodeJob& job);
bool DecodeJob(const QByteArray& bytes, TDecodeJob& job);
// Only the part of the answer that belongs to the kind travels.
QByteArray EncodeAnswer(TDecodeKind kind, const TDecodeAnswer& answer);
bool DecodeAnswer(const QByteArray& bytes, TDecodeKind kind, TDecodeAnswer& answer);

enum class TReceived {
    Ok,
    Closed,   // the other side is gone (or sent something that is no message)
    TimedOut, // nothing complete arrived before the deadline
};

// One message on a local stream socket: its length, then its bytes, with at most one descriptor
// passed beside it (-1: none).
bool SendMessage(int socket, const QByteArray& payload, int descriptor);
// descriptor (may be null) receives a passed descriptor or -1; a deadline of max() waits for ever.
TReceived ReceiveMessage(int socket, QByteArray& payload, int* descriptor,
                         std::chrono::steady_clock::time_point deadline);
