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

TScanState& ScanState()
{
    static TScanState state;
    return state;
}
