#include "engine/scanstate.h"

void TScanState::AddCorrupt(const QString& fullName)
{
    const std::lock_guard<std::mutex> lock(ListLock);
    CorruptImages.append(fullName);
}

void TScanState::AddAccessDenied(const QString& fullName)
{
    const std::lock_guard<std::mutex> lock(ListLock);
    AccessDenied.append(fullName);
}

void TScanState::ClearErrorLists()
{
    const std::lock_guard<std::mutex> lock(ListLock);
    CorruptImages.clear();
    AccessDenied.clear();
}

void TScanState::SetOpenCache(TStorage* cache)
{
    const std::lock_guard<std::mutex> lock(CacheLock);
    OpenCache = cache;
    ++CacheGeneration;
}

TScanState& ScanState()
{
    static TScanState state;
    return state;
}
