#pragma once

#include "base/direntry.h"
#include "base/fileid.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <dirent.h>
#include <optional>

// Lists one folder in the order the file system returns its entries, with at most one stat call per entry:
// the kind of an entry comes from the listing itself, the size, times and attributes of a file from one
// statx relative to the open folder. The folder stays open for the life of the object. One thread at a time.
class TDirectoryReader
{
public:
    // Link: a symbolic link, not yet followed. Other: devices, pipes, sockets.
    enum class TKind { File, Folder, Link, Other };
    struct TEntry
    {
        // The name's bytes as the file system holds them.
        QByteArray Name;
        TKind Kind = TKind::Other;
        // Filled when the listing gave no kind and the entry had to be stat'ed to learn it.
        std::optional<TDirEntry> Status;
    };

    explicit TDirectoryReader(const QString& folder);
    ~TDirectoryReader();
    TDirectoryReader(const TDirectoryReader&) = delete;
    TDirectoryReader& operator=(const TDirectoryReader&) = delete;

    // False when the folder cannot be listed (missing, not a folder, access denied).
    bool IsOpen() const { return dir != nullptr; }
    // The errno of a folder that could not be opened; 0 when it is open.
    int Error() const { return error; }
    // The identity of the folder itself.
    TFileId Id() const { return id; }

    // The next entry other than "." and ".."; false at the end of the folder or on a read error.
    bool Next(TEntry& entry);
    // Whether a link entry finally leads to a folder.
    bool LeadsToFolder(const TEntry& entry) const;
    // Size, times and attributes of a file entry; every field but Name. False when the entry is gone or is
    // not a regular file any more.
    bool ReadFile(const TEntry& entry, TDirEntry& result) const;

private:
    // One statx of the entry itself (links not followed): its kind, and for a regular file its facts.
    std::optional<TDirEntry> Stat(const QByteArray& name, TKind& kind) const;

    DIR* dir = nullptr;
    int fd = -1;
    int error = 0;
    TFileId id;
};
