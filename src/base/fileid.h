#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>

// A file's identity on this machine (device and inode): one file or folder reached through several names,
// by symbolic links, hard links or bind mounts, has one identity.
struct TFileId
{
    uint64_t Device = 0;
    uint64_t Inode = 0;
    auto operator<=>(const TFileId&) const = default;
};

template <> struct std::hash<TFileId>
{
    size_t operator()(const TFileId& id) const noexcept
    {
        return std::hash<uint64_t>()(id.Inode * 0x9E3779B97F4A7C15ULL ^ id.Device);
    }
};

// The identity of the regular file a path leads to (links followed); nothing when it leads to none.
std::optional<TFileId> RegularFileId(const QString& path);
