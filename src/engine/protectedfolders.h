#pragma once

#include <QString>

#include <cstdint>
#include <set>
#include <utility>

class TFinderData;

// The protected folders of a finder known by what they are (device and inode) rather than by how their
// paths are spelt, so that a file is found to lie in one whatever path leads to it: through a symbolic link
// to the folder, a protected folder named through a link, a bind mount.
class TProtectedFolders
{
public:
    // The folders as they are now: a protected folder that cannot be opened counts by its path alone.
    explicit TProtectedFolders(const TFinderData& finder);

    // Whether the open folder is a protected folder or lies below one. A folder whose parents cannot be
    // walked counts as protected while any folder is.
    bool Holds(int folder) const;

private:
    void Add(const QString& path);

    std::set<std::pair<uint64_t, uint64_t>> identities;
};
