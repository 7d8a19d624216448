/*
 * Reads a folder with readdir, turning each entry into a name and a kind, and fetches a file's
 * facts by name relative to the same open descriptor. Next calls statx only when the listing gives
 * no type, and keeps the facts in the entry so that ReadFile need not ask again. The constructor
 * leaves either a stream with its descriptor or an errno and a null stream, which Next,
 * LeadsToFolder and ReadFile test before they touch the folder.
 */
#include "base/directoryreader.h"

#include "base/filetime.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

// A 32-bit build without the large-file interfaces fails fstat() and readdir() on files past 2 GiB and on
// file systems with 64-bit inode numbers (the build defines _FILE_OFFSET_BITS=64).
static_assert(sizeof(off_t) == 8 && sizeof(ino_t) == 8, "file offsets and inode numbers must have 64 bits");

namespace {

// The identities whose write permission decides whether a file is read-only for this process.
struct TProcessIdentity
{
    uid_t User;
    gid_t Group;
    std::vector<gid_t> Groups;
};

TProcessIdentity ReadProcessIdentity()
{
    TProcessIdentity identity{::geteuid(), ::getegid(), {}};
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        identity.Groups.resize(size_t(count));
        // The second call may return fewer groups than the first, or -1 on failure; max turns -1
        // into an empty list, where a plain cast to size_t would ask for a huge one.
        identity.Groups.resize(size_t(std::max(0, ::getgroups(count, identity.Groups.data()))));
    }
    return identity;
}

// Whether the permission bits let this process write the file (as access(W_OK) decides, without ACLs).
bool Writable(const struct statx& status)
{
    // Read once, on the first call, and kept from then on, so a listing costs no identity calls
    // per file.
    static const TProcessIdentity process = ReadProcessIdentity();
    if (process.User == 0)
        return true;
    // Exactly one permission class applies, the owner's first. With mode 0464 the owner gets false
    // although the group may write.
    if (status.stx_uid == process.User)
        return (status.stx_mode & S_IWUSR) != 0;
    const bool inGroup =
        status.stx_gid == process.Group ||
        std::find(process.Groups.begin(), process.Groups.end(), status.stx_gid) != process.Groups.end();
    return (status.stx_mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
}

TDirectoryReader::TKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return TDirectoryReader::TKind::File;
    if (S_ISDIR(mode))
        return TDirectoryReader::TKind::Folder;
    if (S_ISLNK(mode))
        return TDirectoryReader::TKind::Link;
    return TDirectoryReader::TKind::Other;
}

// The kind the listing reports; nothing when the file system does not say.
std::optional<TDirectoryReader::TKind> KindOfType(unsigned char type)
{
    switch (type) {
    case DT_REG:
        return TDirectoryReader::TKind::File;
    case DT_DIR:
        return TDirectoryReader::TKind::Folder;
    case DT_LNK:
        return TDirectoryReader::TKind::Link;
    // No value here makes Next fall back to statx; the default case is a known kind and needs no
    // such call.
    case DT_UNKNOWN:
        return std::nullopt;
    default:
        return TDirectoryReader::TKind::Other;
    }
}

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

} // namespace

TDirectoryReader::TDirectoryReader(const QString& folder)
{
    fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return;
    }
    struct stat status;
    if (::fstat(fd, &status) == 0)
        dir = ::fdopendir(fd);
    // Catches a failed fstat as well as a failed fdopendir, since both leave dir null. The
    // descriptor still belongs to this object then, and errno is saved before close can change it.
    if (dir == nullptr) {
        error = errno;
        ::close(fd);
        fd = -1;
        return;
    }
    id = {uint64_t(status.st_dev), uint64_t(status.st_ino)};
}

TDirectoryReader::~TDirectoryReader()
{
    // The stream owns the descriptor.
    if (dir != nullptr)
        ::closedir(dir);
}

bool TDirectoryReader::Next(TEntry& entry)
{
    if (dir == nullptr)
        return false;
    const struct dirent* item = nullptr;
    do {
        item = ::readdir(dir);
        if (item == nullptr)
            return false;
    } while (IsDotOrDotDot(item->d_name));
    // Copies the bytes, because the next readdir may overwrite the item.
    entry.Name = QByteArray(item->d_name);
    // A caller may pass the same entry again; facts left from the previous file would be taken by
    // ReadFile as this one's.
    entry.Status.reset();
    if (const std::optional<TKind> kind = KindOfType(item->d_type)) {
        entry.Kind = *kind;
    } else {
        // Stat overwrites the kind through its reference once statx succeeds; if the entry has
        // vanished, it stays Other.
        entry.Kind = TKind::Other;
        entry.Status = Stat(entry.Name, entry.Kind);
    }
    return true;
}

bool TDirectoryReader::LeadsToFolder(const TEntry& entry) const
{
    struct stat status;
    // Flags of 0 make fstatat follow the link to its end, so a dangling link fails and gives
    // false.
    return dir != nullptr && ::fstatat(fd, entry.Name.constData(), &status, 0) == 0 &&
           S_ISDIR(status.st_mode);
}

bool TDirectoryReader::ReadFile(const TEntry& entry, TDirEntry& result) const
{
    if (dir == nullptr || entry.Kind != TKind::File)
        return false;
    TKind kind = TKind::Other;
    // Facts already gathered by Next are reused; otherwise the single statx for this entry happens
    // here.
    const std::optional<TDirEntry> status = entry.Status ? entry.Status : Stat(entry.Name, kind);
    if (!status)
        return false;
    result.Size = status->Size;
    result.WriteTime = status->WriteTime;
    result.CreationTime = status->CreationTime;
    result.AccessTime = status->AccessTime;
    result.Hidden = status->Hidden;
    result.ReadOnly = status->ReadOnly;
    result.Id = status->Id;
    return true;
}

std::optional<TDirEntry> TDirectoryReader::Stat(const QByteArray& name, TKind& kind) const
{
    constexpr unsigned int wanted = STATX_TYPE | STATX_MODE | STATX_INO | STATX_UID | STATX_GID | STATX_SIZE |
                                    STATX_ATIME | STATX_MTIME | STATX_BTIME;
    struct statx status;
    if (::statx(fd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT, wanted,
                &status) != 0)
        return std::nullopt;
    // Set before the early return, so that Next learns the kind of a folder or link even though no
    // facts come back.
    kind = KindOfMode(status.stx_mode);
    if (kind != TKind::File)
        return std::nullopt;
    TDirEntry facts;
    facts.Size = int64_t(status.stx_size);
    facts.WriteTime = FileTimeFromUnix(status.stx_mtime.tv_sec, status.stx_mtime.tv_nsec);
    facts.AccessTime = FileTimeFromUnix(status.stx_atime.tv_sec, status.stx_atime.tv_nsec);
    // The mask tells whether the file system supplied a birth time; without it the creation time
    // stays 0.
    if ((status.stx_mask & STATX_BTIME) != 0)
        facts.CreationTime = FileTimeFromUnix(status.stx_btime.tv_sec, status.stx_btime.tv_nsec);
    facts.Hidden = name.startsWith('.');
    facts.ReadOnly = !Writable(status);
    // Rebuilds the device number in the form fstat reports, so that file identities compare with
    // the folder's own.
    facts.Id = {uint64_t(makedev(status.stx_dev_major, status.stx_dev_minor)), uint64_t(status.stx_ino)};
    return facts;
}
