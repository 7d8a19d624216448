/*
 * Holds what scan threads share: two error lists under one lock, the open cache under another, and
 * a stage number that lets late job results be dropped.
 */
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

bool TScanState::RunInStage(uint64_t jobStage, const std::function<void()>& action)
{
    const std::lock_guard<std::mutex> lock(stageLock);
    // Check and action share one hold of the lock, so EndStage cannot advance the number between
    // them. An action that calls RunInStage or EndStage itself would deadlock.
    if (jobStage != stage.load())
        return false;
    action();
    return true;
}

void TScanState::EndStage()
{
    const std::lock_guard<std::mutex> lock(stageLock);
    stage.fetch_add(1);
}

TScanState& ScanState()
{
    static TScanState state;
    return state;
}
