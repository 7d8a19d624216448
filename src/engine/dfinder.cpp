#include "engine/dfinder.h"

#include "base/filetime.h"
#include "base/pathutils.h"
#include "base/bitops.h"
#include "engine/memberorder.h"
#include "engine/scanstate.h"
#include "engine/stableorder.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

constexpr int SizeIndexRoom = 1000;

std::unique_ptr<TStringObjectHash<TDGroup>> NewSizeIndex()
{
    return std::make_unique<TStringObjectHash<TDGroup>>(SizeIndexRoom, true, true);
}

QString SizeKey(int64_t size)
{
    return QString::number(size);
}

} // namespace

TDFinder::TDFinder() : SizeIndex(NewSizeIndex()) {}

TDFinder::~TDFinder() = default;

void TDFinder::Clear()
{
    Folders.clear();
    Groups.clear();
    Images.clear();
    SampleFiles.clear();
    catalogFiles.clear();
    ClearSizeIndex();
    UseCatalog = false;
    ScanState().ClearErrorLists();
}

void TDFinder::AddPair(float similarity, TDImage* a, TDImage* b, bool shared)
{
    const std::lock_guard<std::mutex> lock(PairLock);
    AddPairLocked(similarity, a, b, shared);
}

void TDFinder::AddPair(float similarity, TDImage* a, TDImage* b, bool shared, uint64_t stage)
{
    const std::lock_guard<std::mutex> lock(PairLock);
    if (stage == compareStage.load())
        AddPairLocked(similarity, a, b, shared);
}

void TDFinder::ConfirmJoins(const TPairMatch& match)
{
    const std::lock_guard<std::mutex> lock(PairLock);
    joinMatch = match;
}

void TDFinder::EndCompareStage()
{
    const std::lock_guard<std::mutex> lock(PairLock);
    compareStage.fetch_add(1);
    joinMatch.reset();
    firstViews.clear();
}

// The pair that brings an image to its group's first member was confirmed already.
bool TDFinder::MayJoin(const TDGroup& group, const TDImage& image)
{
    const TDImage* first = group.First();
    if (!joinMatch || !first)
        return true;
    // Bounded: the views of a few thousand first members at a time.
    constexpr size_t MostFirstViews = 4096;
    if (firstViews.size() >= MostFirstViews && firstViews.find(first) == firstViews.end())
        firstViews.clear();
    std::unique_ptr<TPictureViews>& views = firstViews[first];
    if (!views)
        views = std::make_unique<TPictureViews>(*first);
    return joinMatch->Matches(TPictureViews(image), *views);
}

void TDFinder::AddPairLocked(float similarity, TDImage* a, TDImage* b, bool shared)
{
    TDGroup* groupA = a->Group.load();
    TDGroup* groupB = b->Group.load();
    if (!groupA && !groupB) {
        a->Similarity = 1;
        b->Similarity = similarity;
        TDGroup* group = NewGroup();
        a->Group.store(group);
        if (!shared)
            b->Group.store(group);
        group->Append(a);
        group->Append(b);
    } else if (groupA && !groupB) {
        if (!shared && groupA->First() != a && !MayJoin(*groupA, *b))
            return;
        b->Similarity = similarity;
        groupA->Append(b);
        if (!shared)
            b->Group.store(groupA);
    } else if (!groupA && groupB) {
        if (groupB->First() != b && !MayJoin(*groupB, *a))
            return;
        a->Similarity = similarity;
        groupB->Append(a);
        a->Group.store(groupB);
    }
}

TDGroup* TDFinder::NewGroup()
{
    Groups.push_back(std::make_unique<TDGroup>());
    TDGroup* group = Groups.back().get();
    group->GroupNumber = static_cast<int32_t>(Groups.size());
    return group;
}

TDGroup* TDFinder::SizeBucket(int64_t size, bool create)
{
    TDGroup* bucket = nullptr;
    if (!SizeIndex->Find(SizeKey(size), bucket) && create) {
        bucket = new TDGroup;
        SizeIndex->Add(SizeKey(size), bucket);
    }
    return bucket;
}

void TDFinder::ClearSizeIndex()
{
    SizeIndex = NewSizeIndex();
}

void TDFinder::RemoveImages(const std::vector<TDImage*>& images)
{
    const std::unordered_set<const TDImage*> leaving(images.begin(), images.end());
    for (TDImage* image : images) {
        if (TDGroup* bucket = SizeBucket(image->FileSize, false))
            bucket->Remove(image);
    }
    const size_t before = Images.size();
    std::erase_if(
        Images, [&leaving](const std::shared_ptr<TDImage>& image) { return leaving.count(image.get()) > 0; });
    Total.fetch_sub(static_cast<int>(before - Images.size()));
}

TCheckedStats TDFinder::GetCheckedStats() const
{
    TCheckedStats stats;
    for (const auto& group : Groups) {
        for (const TDImage* member : group->Members) {
            ++stats.TotalFiles;
            stats.TotalBytes += member->FileSize;
            if (member->CheckState != 0) {
                ++stats.CheckedCount;
                stats.CheckedBytes += member->FileSize;
            }
        }
    }
    return stats;
}

bool TDFinder::HasUserChecked() const
{
    return std::any_of(Images.begin(), Images.end(),
                       [](const std::shared_ptr<TDImage>& image) { return image->CheckState == 2; });
}

int64_t TDFinder::GroupedFileCount() const
{
    int64_t count = 0;
    for (const auto& group : Groups)
        count += group->Count();
    return count;
}

void TDFinder::SortGroups(int key, bool descending)
{
    SortDescending = descending;
    if (key >= skFileName && key <= skSimilarity) {
        const TMemberOrder order(key);
        std::vector<TDImage*> firsts;
        firsts.reserve(Groups.size());
        for (auto& group : Groups) {
            Reorder(group->Members, order.StableOrder(group->Members, descending));
            firsts.push_back(group->First());
        }
        // Groups by their first members; an empty group has none and stays where the sort leaves it.
        Reorder(Groups, order.StableOrder(firsts, descending));
    } else if (key == skCreation) {
        std::stable_sort(Groups.begin(), Groups.end(),
                         [descending](const std::unique_ptr<TDGroup>& a, const std::unique_ptr<TDGroup>& b) {
                             return descending ? b->GroupNumber < a->GroupNumber
                                               : a->GroupNumber < b->GroupNumber;
                         });
    }
}

bool TScanFolder::Contains(const QString& path) const
{
    return PathStartsWith(path, Path) || PathStartsWith(path, WalkedPath);
}

void TDFinder::ResolveFolders()
{
    for (TScanFolder& folder : Folders) {
        const QString resolved = ResolveLink(folder.Path);
        folder.WalkedPath = resolved.isEmpty() ? folder.Path : resolved;
    }
}

int TDFinder::FolderHasFlag(const QString& path, int bit) const
{
    for (const TScanFolder& folder : Folders) {
        if (IsBitSet(folder.Flags, bit) && folder.Contains(path))
            return 1;
    }
    return 0;
}

int TDFinder::FolderIndexOf(const QString& fullPath) const
{
    const QString folder = fullPath.left(fullPath.lastIndexOf(QLatin1Char('/')) + 1);
    for (size_t i = 0; i < Folders.size(); ++i) {
        if (Folders[i].Contains(folder))
            return static_cast<int>(i);
    }
    return -1;
}

void TDFinder::AddCatalogFile(const QString& path)
{
    const auto it = std::lower_bound(catalogFiles.begin(), catalogFiles.end(), path);
    if (it == catalogFiles.end() || *it != path)
        catalogFiles.insert(it, path);
}
