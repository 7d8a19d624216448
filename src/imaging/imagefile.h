#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Files are read in blocks of this size; the first block decides whether the rest is worth reading.
constexpr qint64 ImageFileBlock = 131072;

enum class TImageFileRead {
    Ok,
    Unreadable, // a read failed
    NotAnImage, // the first block shows no image of a format the file's name allows; nothing more was read
};

// Reads the open file from its current position to its end in blocks, appending to data (none: the
// bytes are dropped, which only pulls the file into the system's cache). fileName gives the extension
// for ContentRulesOutImage. message says why a read failed.
TImageFileRead ReadImageFile(QIODevice& file, const QString& fileName, QByteArray* data, QString& message);
