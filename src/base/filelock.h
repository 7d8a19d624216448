#pragma once

// Takes an advisory exclusive lock on an open file without waiting. The lock belongs to the open file and is
// released when the file is closed; a second open of the same file (in this process or another) cannot
// take it meanwhile. False when another open holds the lock or the handle cannot be locked.
bool TryLockExclusive(int fileHandle);
