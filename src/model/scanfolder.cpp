/*
 * Tests paths against both names a scan folder can have.
 */
#include "model/scanfolder.h"

#include "base/pathutils.h"

bool TScanFolder::Contains(const QString& path) const
{
    return PathStartsWith(path, Path) || PathStartsWith(path, WalkedPath);
}
