#pragma once

#include "imaging/bitmap.h"
#include "imaging/exifparams.h"
#include "imaging/imagereader.h"

#include <QByteArray>
#include <QString>

#include <chrono>

// The program's road to a user's files: each call runs in one of the decoder worker processes the program
// shares among its threads (SharedDecoderPool), so a decoder that crashes or hangs costs only that file. The
// results are those of the in-process functions of the same names in imagereader.h and exifparams.h,
// except that a worker that dies gives TLoadStatus::DecoderCrashed, one that overruns its time limit
// TLoadStatus::DecoderTimedOut, and a decode the calling thread's cancel flag stopped (decodecancel.h)
// TLoadStatus::Cancelled.

TLoadResult DecodeImageFile(const QString& path, const TLoadOptions& options, TBitmap& bitmap);
// The bytes reach the worker as an anonymous memory file, which ImageMagick's policy refuses to open:
// the formats ImageMagick must be told by name (Targa, WBMP, CUR, WMF) decode only from files.
TLoadResult DecodeImageData(const QByteArray& data, const QString& fileName, const TLoadOptions& options,
                            TBitmap& bitmap);
TRawInfo DecodeRawInfo(const QString& path);
// Empty params when the worker fails.
TExifParams DecodeExifParams(const QString& path);
// DeskewAndResample of skewdetector.h (libvips does its turning and resampling). Status Ok with the square,
// Corrupt when nothing is left of the picture, or the worker's failure.
TLoadResult DeskewInWorker(const TBitmap& bitmap, int size, TBitmap& square);

constexpr std::chrono::seconds DefaultDecodeTimeLimit{30};
// The time one file may take; files above 256 MiB get that time once more for every further 256 MiB.
void SetDecodeTimeLimit(std::chrono::seconds limit);
std::chrono::milliseconds DecodeTimeLimitFor(int64_t fileSize);

// Lets the workers' server load the decoders while the caller does other work, ahead of the first decode.
void PrepareDecoders();

// The worker program: beside the running program (the build tree), else where it is installed.
QString DecoderProgram();
