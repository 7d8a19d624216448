#include "engine/protectedfolders.h"

#include "base/bitops.h"
#include "model/finderdata.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Deeper than any real folder tree; a walk this long is going round in circles.
constexpr int MaxDepth = 4096;

std::pair<uint64_t, uint64_t> IdentityOf(const struct stat& status)
{
    return {uint64_t(status.st_dev), uint64_t(status.st_ino)};
}

} // namespace

TProtectedFolders::TProtectedFolders(const TFinderData& finder)
{
    for (const TScanFolder& folder : finder.Folders) {
        if (IsBitSet(folder.Flags, ffProtected)) {
            Add(folder.Path);
            Add(folder.WalkedPath);
        }
    }
    for (const QString& folder : finder.ProtectedFolders)
        Add(folder);
}

void TProtectedFolders::Add(const QString& path)
{
    struct stat status;
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode))
        identities.insert(IdentityOf(status));
}

bool TProtectedFolders::Holds(int folder) const
{
    if (identities.empty())
        return false;
    // O_PATH: a parent the user may not list can still be walked through.
    int current = ::openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat status;
    bool walked = current >= 0 && ::fstat(current, &status) == 0;
    bool holds = true;
    for (int depth = 0; walked && depth < MaxDepth && identities.count(IdentityOf(status)) == 0; ++depth) {
        const int parent = ::openat(current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(current);
        current = parent;
        struct stat parentStatus;
        walked = current >= 0 && ::fstat(current, &parentStatus) == 0;
        if (walked && IdentityOf(parentStatus) == IdentityOf(status)) {
            holds = false; // the root, reached without meeting a protected folder
            break;
        }
        status = parentStatus;
    }
    if (current >= 0)
        ::close(current);
    return holds;
}
