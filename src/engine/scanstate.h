#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

class TStorage;

// State shared by the scan thread, the batch run and their tasks for the life of the process.
class TScanState
{
public:
    std::atomic<bool> Aborted{false};
    // Files that failed to decode, and files that failed to open, during the last scan.
    QStringList CorruptImages;
    QStringList AccessDenied;
    // Guards both lists (and the destination list of the batch loader).
    std::mutex ListLock;
    // Guards every access to the open signature cache, which has no lock of its own.
    std::mutex CacheLock;
    TStorage* OpenCache = nullptr;
    // Changes whenever another cache is opened or the cache is closed, so that work begun for one cache
    // can tell that it is no longer the open one.
    uint64_t CacheGeneration = 0;

    // Makes a cache the open one (or none), under the cache lock.
    void SetOpenCache(TStorage* cache);

    // The stage that signature jobs made now belong to. A stage is ended once its pool is gone; what a
    // job the pool gave up still produces after that is dropped, so it never reaches records being
    // compared, the error lists, the log or a later scan.
    uint64_t Stage() const { return stage.load(); }
    // Runs `action` when `stage` is still open, holding the stage lock so that the stage cannot end
    // meanwhile; returns whether it ran.
    bool RunInStage(uint64_t stage, const std::function<void()>& action);
    // Waits for an action of the open stage to finish, then closes the stage.
    void EndStage();

    void AddCorrupt(const QString& fullName);
    void AddAccessDenied(const QString& fullName);
    void ClearErrorLists();

private:
    std::mutex stageLock;
    std::atomic<uint64_t> stage{1};
};

TScanState& ScanState();
