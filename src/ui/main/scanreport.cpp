/*
 * Puts the report together as translated lines, with an error section only for a file list that is
 * not empty.
 */
#include "ui/main/scanreport.h"

QStringList TScanReport::Lines(int64_t groupCount, int64_t fileCount, const QStringList& corruptFiles,
                               const QStringList& accessDenied)
{
    QStringList lines{tr("Scan finished."), QString(),
                      tr("%Ln duplicate groups found.", nullptr, int(groupCount)),
                      tr("%Ln duplicate files found.", nullptr, int(fileCount)), QString()};

    if (!corruptFiles.isEmpty()) {
        lines << QString() << tr("*** ERROR: Corrupt image files:") << corruptFiles << QString();
    }
    if (!accessDenied.isEmpty()) {
        // The corrupt files section already ends with an empty line, so one is added only when
        // that section is absent.
        if (corruptFiles.isEmpty())
            lines << QString();
        lines << tr("*** ERROR: Cannot read file (Access denied):") << accessDenied << QString();
    }
    lines << QString() << QString();
    return lines;
}
