#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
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

    void AddCorrupt(const QString& fullName);
    void AddAccessDenied(const QString& fullName);
    void ClearErrorLists();
};

TScanState& ScanState();
