#pragma once

#include "base/stringobjecthash.h"
#include "model/dgroup.h"
#include "model/dimage.h"
#include "model/scanfolder.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

struct TCheckedStats
{
    int64_t CheckedBytes = 0;
    int64_t CheckedCount = 0;
    int64_t TotalBytes = 0;
    int64_t TotalFiles = 0;
};

// What one scan holds: its parameters, images, groups and progress, and the questions they answer
// without the engine. The project file and the catalog reader fill it; the finder adds the scan's logic.
class TFinderData
{
public:
    TFinderData();
    virtual ~TFinderData();
    TFinderData(const TFinderData&) = delete;
    TFinderData& operator=(const TFinderData&) = delete;

    QString SrcListFile;
    QString TargetListFile;
    QString ResultFile;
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
    // Folders whose files are protected besides the scan folders flagged so (the command line's --protect),
    // each with a trailing "/".
    QStringList ProtectedFolders;
    std::unique_ptr<TStringObjectHash<TDGroup>> SizeIndex;

    virtual void Clear();

    // Takes images out of the size index and the images (which frees them), in one pass over the images
    // however many go; images not held are passed over.
    void RemoveImages(const std::vector<TDImage*>& images);
    TCheckedStats GetCheckedStats() const;
    bool HasUserChecked() const;
    int64_t GroupedFileCount() const;
    // Sets every folder's WalkedPath.
    void ResolveFolders();
    int FolderHasFlag(const QString& path, int bit) const;
    int FolderIndexOf(const QString& fullPath) const;
    // Whether a folder lies in a protected scan folder or in one of ProtectedFolders.
    bool IsProtected(const QString& folder) const;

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
    QStringList catalogFiles;
};
