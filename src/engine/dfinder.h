#pragma once

#include "base/stringobjecthash.h"
#include "engine/dgroup.h"
#include "engine/dimage.h"
#include "engine/pairmatch.h"
#include "engine/pictureviews.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// Folder flag bits of a scan folder.
constexpr int ffExcludedFromAutoCheck = 0;
constexpr int ffSelfScanDisabled = 1;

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

struct TCheckedStats
{
    int64_t CheckedBytes = 0;
    int64_t CheckedCount = 0;
    int64_t TotalBytes = 0;
    int64_t TotalFiles = 0;
};

enum TSortKey : int {
    skFileName = 1,
    skFolder = 2,
    skPixels = 3,
    skFileSize = 4,
    skFileTime = 5,
    skSimilarity = 6,
    skCreation = 7,
};

// The state of one scan: its parameters, images, groups and progress.
class TDFinder
{
public:
    TDFinder();
    ~TDFinder();
    TDFinder(const TDFinder&) = delete;
    TDFinder& operator=(const TDFinder&) = delete;

    QString SrcListFile;
    QString TargetListFile;
    QString ResultFile;
    std::mutex PairLock;
    std::atomic<int32_t> Phase{-1};
    std::atomic<int32_t> Position{0};
    std::vector<std::unique_ptr<TDGroup>> Groups;
    // Shared so that a task given up by the pool can still read the records it was handed.
    std::vector<std::shared_ptr<TDImage>> Images;
    std::vector<TScanFolder> Folders;
    bool SortDescending = false;
    std::atomic<int32_t> Total{0};
    QStringList SampleFiles;
    bool SearchMode = false;
    bool UseCatalog = false;
    std::unique_ptr<TStringObjectHash<TDGroup>> SizeIndex;

    void Clear();

    // Records that B matches A. Pairs reported for a compare stage that has ended are ignored,
    // so a late task can never write into another scan's groups.
    void AddPair(float similarity, TDImage* a, TDImage* b, bool shared);
    void AddPair(float similarity, TDImage* a, TDImage* b, bool shared, uint64_t stage);
    uint64_t CompareStage() const { return compareStage.load(); }
    // From here until the stage ends, an image joins a group only when it also matches the group's first
    // member, with the match's confirmation: a chain of pairs, each alike, must not gather unrelated pictures.
    void ConfirmJoins(const TPairMatch& match);
    void EndCompareStage();

    // Takes images out of the size index and the images (which frees them), in one pass over the images
    // however many go; images not held are passed over.
    void RemoveImages(const std::vector<TDImage*>& images);
    TCheckedStats GetCheckedStats() const;
    bool HasUserChecked() const;
    int64_t GroupedFileCount() const;
    void SortGroups(int key, bool descending);
    // Sets every folder's WalkedPath.
    void ResolveFolders();
    int FolderHasFlag(const QString& path, int bit) const;
    int FolderIndexOf(const QString& fullPath) const;

    // Catalog files stay sorted and free of duplicates.
    const QStringList& CatalogFiles() const { return catalogFiles; }
    void AddCatalogFile(const QString& path);
    void ClearCatalogFiles() { catalogFiles.clear(); }

    // Appends a new group and numbers it by the new length of the group list.
    TDGroup* NewGroup();
    // The size-index bucket of a file size, created when asked and new.
    TDGroup* SizeBucket(int64_t size, bool create);
    void ClearSizeIndex();

private:
    void AddPairLocked(float similarity, TDImage* a, TDImage* b, bool shared);

    bool MayJoin(const TDGroup& group, const TDImage& image);

    QStringList catalogFiles;
    std::atomic<uint64_t> compareStage{1};
    // Under the pair lock. A group's first member meets many candidates: its turned views are made once.
    std::optional<TPairMatch> joinMatch;
    std::unordered_map<const TDImage*, std::unique_ptr<TPictureViews>> firstViews;
};
