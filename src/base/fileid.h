#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

// A file's identity on this machine (device and inode): one file or folder reached through several names,
// by symbolic links, hard links or bind mounts, has one identity.
struct TFileId
{
    uint64_t Device = 0;
    uint64_t Inode = 0;
    auto operator<=>(const TFileId&) const = default;
};

// The identity of the regular file a path leads to (links followed); nothing when it leads to none.
std::optional<TFileId> RegularFileId(const QString& path);
