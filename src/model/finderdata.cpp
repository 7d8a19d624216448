/*
 * Holds a scan's images and groups, an index of images by file size, and the folder questions
 * asked about paths. Images owns the records through shared pointers, while groups and size
 * buckets merely refer to them, so a removed image has to leave its bucket too. Folder questions
 * go through TScanFolder::Contains, which also looks at WalkedPath, so ResolveFolders has to run
 * before paths reported under a link's target can match.
 */
#include "model/finderdata.h"

#include "base/bitops.h"
#include "base/pathutils.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr int SizeIndexRoom = 1000;

// Used by the constructor and ClearSizeIndex alike, so a cleared index has the same settings as a
// new one.
std::unique_ptr<TStringObjectHash<TDGroup>> NewSizeIndex()
{
    return std::make_unique<TStringObjectHash<TDGroup>>(SizeIndexRoom, true, true);
}

QString SizeKey(int64_t size)
{
    return QString::number(size);
}

} // namespace

TFinderData::TFinderData() : SizeIndex(NewSizeIndex()) {}

TFinderData::~TFinderData() = default;

void TFinderData::Clear()
{
    // Total, Phase, Position and ProtectedFolders keep their values.
    Folders.clear();
    Groups.clear();
    Images.clear();
    SampleFiles.clear();
    catalogFiles.clear();
    ClearSizeIndex();
    UseCatalog = false;
}

TDGroup* TFinderData::NewGroup()
{
    Groups.push_back(std::make_unique<TDGroup>());
    TDGroup* group = Groups.back().get();
    // Numbers start at 1, as the group is already in the list. The returned pointer survives
    // growth of Groups, which moves only the owning pointers.
    group->GroupNumber = static_cast<int32_t>(Groups.size());
    return group;
}

TDGroup* TFinderData::SizeBucket(int64_t size, bool create)
{
    TDGroup* bucket = nullptr;
    // Buckets live in the index alone: they do not appear in Groups and get no group number.
    if (!SizeIndex->Find(SizeKey(size), bucket) && create) {
        bucket = new TDGroup;
        SizeIndex->Add(SizeKey(size), bucket);
    }
    return bucket;
}

void TFinderData::ClearSizeIndex()
{
    SizeIndex = NewSizeIndex();
}

void TFinderData::RemoveImages(const std::vector<TDImage*>& images)
{
    const std::unordered_set<const TDImage*> leaving(images.begin(), images.end());
    // Buckets come first, while the records surely still exist. FileSize must be the size the
    // image was indexed under, or the wrong bucket is searched.
    for (TDImage* image : images) {
        if (TDGroup* bucket = SizeBucket(image->FileSize, false))
            bucket->Remove(image);
    }
    const size_t before = Images.size();
    std::erase_if(
        Images, [&leaving](const std::shared_ptr<TDImage>& image) { return leaving.count(image.get()) > 0; });
    // Subtracts what was really erased: a list naming one held image twice lowers Total by 1, not
    // 2.
    Total.fetch_sub(static_cast<int>(before - Images.size()));
}

TCheckedStats TFinderData::GetCheckedStats() const
{
    TCheckedStats stats;
    for (const auto& group : Groups) {
        for (const TDImage* member : group->Members) {
            ++stats.TotalFiles;
            stats.TotalBytes += member->FileSize;
            // Any state but 0 counts as checked here, whereas HasUserChecked looks for 2 alone.
            if (member->CheckState != 0) {
                ++stats.CheckedCount;
                stats.CheckedBytes += member->FileSize;
            }
        }
    }
    return stats;
}

bool TFinderData::HasUserChecked() const
{
    return std::any_of(Images.begin(), Images.end(),
                       [](const std::shared_ptr<TDImage>& image) { return image->CheckState == 2; });
}

int64_t TFinderData::GroupedFileCount() const
{
    int64_t count = 0;
    for (const auto& group : Groups)
        count += group->Count();
    return count;
}

void TFinderData::ResolveFolders()
{
    for (TScanFolder& folder : Folders) {
        const QString resolved = ResolveLink(folder.Path);
        folder.WalkedPath = resolved.isEmpty() ? folder.Path : resolved;
    }
}

int TFinderData::FolderHasFlag(const QString& path, int bit) const
{
    // One flagged folder is enough, even if an unflagged one listed earlier also contains the
    // path.
    for (const TScanFolder& folder : Folders) {
        if (IsBitSet(folder.Flags, bit) && folder.Contains(path))
            return 1;
    }
    return 0;
}

bool TFinderData::IsProtected(const QString& folder) const
{
    return FolderHasFlag(folder, ffProtected) != 0 ||
           std::any_of(ProtectedFolders.begin(), ProtectedFolders.end(),
                       [&folder](const QString& protectedFolder) { return PathStartsWith(folder, protectedFolder); });
}

int TFinderData::FolderIndexOf(const QString& fullPath) const
{
    // Keeps the trailing slash: "/p/a.jpg" gives "/p/". With nested scan folders the first in list
    // order wins.
    const QString folder = fullPath.left(fullPath.lastIndexOf(QLatin1Char('/')) + 1);
    for (size_t i = 0; i < Folders.size(); ++i) {
        if (Folders[i].Contains(folder))
            return static_cast<int>(i);
    }
    return -1;
}

void TFinderData::AddCatalogFile(const QString& path)
{
    // The binary search relies on the list being sorted by QString's own case-sensitive order, so
    // "A.jpg" and "a.jpg" are separate entries.
    const auto it = std::lower_bound(catalogFiles.begin(), catalogFiles.end(), path);
    if (it == catalogFiles.end() || *it != path)
        catalogFiles.insert(it, path);
}
