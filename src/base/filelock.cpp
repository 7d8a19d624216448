/*
 * Tries flock without blocking and repeats the call only when a signal interrupted it.
 */
#include "base/filelock.h"

#include <cerrno>

#include <sys/file.h>

bool TryLockExclusive(int fileHandle)
{
    if (fileHandle < 0)
        return false;
    int result;
    do
        result = ::flock(fileHandle, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}
