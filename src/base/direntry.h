#pragma once

#include "base/fileid.h"

#include <QString>

#include <cstdint>

// One file as a directory listing reports it: name and the values its single stat call gave.
// Times are FILETIMEs (100-ns ticks since 1601-01-01 UTC); a creation time the file system
// does not keep is 0. Hidden: the name starts with "."; read-only: this process may not write the file
// by its permission bits. Id: the identity of the file itself.
struct TDirEntry
{
    QString Name;
    int64_t Size = 0;
    int64_t WriteTime = 0;
    int64_t CreationTime = 0;
    int64_t AccessTime = 0;
    bool Hidden = false;
    bool ReadOnly = false;
    TFileId Id;
};
