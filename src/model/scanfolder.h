#pragma once

#include <QString>

#include <cstdint>
#include <utility>

// Folder flag bits of a scan folder.
constexpr int ffExcludedFromAutoCheck = 0;
constexpr int ffSelfScanDisabled = 1;
// Its files are never trashed, deleted, moved or replaced by links; copies may be made.
constexpr int ffProtected = 2;

struct TScanFolder
{
    TScanFolder() = default;
    TScanFolder(QString path, uint32_t flags) : Path(std::move(path)), Flags(flags) {}

    QString Path; // with a trailing "/"
    uint32_t Flags = 0;
    // The folder a scan walks for this entry: Path with a symbolic link at its end followed (trailing "/").
    // Set by the scan thread when a scan starts; the walk reports files under it.
    QString WalkedPath;

    // Whether a path lies in this folder, under the name it was listed by or the one the walk reads.
    bool Contains(const QString& path) const;
};
