#pragma once

#include "base/fileid.h"

#include <QString>
#include <QThread>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

class TByteArrayPool;
class TDFinder;
class TDImage;
class TFindFile;
class TSettings;
class TStorage;
class TThreadPool;
struct TDirEntry;

// Runs one scan in the background: lists the image files, prepares each one for the compare (signatures
// from the cache or from signature jobs), compares them and leaves the finder holding only the images
// that ended in a group and the groups of two or more. The window polls the finder's Phase, Position and
// Total; Pause holds the thread between units of work, Stop sets the process-wide abort flag.
class TDFinderThread : public QThread
{
    Q_OBJECT
public:
    // The settings must not change while the thread runs; cacheName empty means no cache.
    TDFinderThread(TDFinder& finder, const TSettings& settings, TFindFile& fileFinder, const QString& cacheName);
    ~TDFinderThread() override;

    // Whether the cache files of a visual scan with this cache can be opened or created; on failure
    // message holds the text for the user.
    static bool CheckCacheLocation(const TSettings& settings, const QString& cacheName, QString& message);

    void Pause();
    void Resume();
    // True once a paused thread has stopped between units of work.
    bool IsHeld() const;
    // Asks the scan to stop through the abort flag, also while paused.
    void Stop();

Q_SIGNALS:
    // A failure the user must see (the cache could not be opened); the scan ends without results.
    void Failed(const QString& message);

protected:
    void run() override;

private:
    bool OpenCache();
    void CloseCache();
    // The masks' companions that walked and listed files share: attributes, empty files, the filter.
    void PrepareFileFinder();
    void AddCatalogFiles();
    void AddSampleFiles();
    QStringList WalkList() const;
    void WalkFolders();
    void OnNewFile(const QString& folder, const TDirEntry& entry);
    void OnUnreadable(const QString& path, const QString& reason);
    // The image already listed for a file, by whatever name; null when the file is new.
    TDImage* ListedImage(const TFileId& id) const;
    bool InScannedFolder(const TDImage& sample) const;
    void Preprocess();
    void PreprocessVisual();
    void PreprocessNonVisual();
    bool HasFirstChunkToCompare(TDImage& image);
    void DropUnusable();
    void CompareImages();
    void CompareSamples();
    void ReadGroupedDimensions();
    void QueueComparers(const std::function<int(int, const TDImage&)>& startOf);
    void CompareNonVisual(bool samplesOnly);
    bool KeepGoing();
    void AddToSizeIndex(TDImage& image);
    void RemoveUngrouped();
    void WaitWhilePaused();
    std::unique_ptr<TThreadPool> NewPool() const;

    TDFinder& finder;
    const TSettings& settings;
    TFindFile& fileFinder;
    QString cacheName;
    int resampleSize = 64;
    std::vector<int> variants;
    std::unique_ptr<TStorage> cache;
    std::unique_ptr<TThreadPool> Pool;
    // Chunk buffers of the identical-files method.
    std::unique_ptr<TByteArrayPool> BytePool;
    // Every file listed by this scan, so that one file reached through several names (links, hard links,
    // a catalog path and a folder) is one image.
    std::unordered_map<TFileId, TDImage*> listedFiles;
    // Samples that the walk met again under a scanned folder.
    std::set<const TDImage*> walkedSamples;

    mutable std::mutex pauseLock;
    std::condition_variable pauseChanged;
    bool paused = false;
    bool held = false;
};
