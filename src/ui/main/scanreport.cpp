/*
 * Assembles the closing report of a scan as single lines, with empty strings as the blank lines
 * between its parts.
 */
#include "ui/main/scanreport.h"

QStringList TScanReport::Lines(int64_t groupCount, int64_t fileCount, const QStringList& corruptFiles,
                               const QStringList& accessDenied)
{
    QStringList lines{QStringLiteral("Scan finished."), QString(),
                      QStringLiteral("%1 duplicate groups found.").arg(groupCount),
                      QStringLiteral("%1 duplicate files found.").arg(fileCount), QString()};
    if (!corruptFiles.isEmpty()) {
        lines << QString() << QStringLiteral("*** ERROR: Corrupt image files:") << corruptFiles << QString();
    }
    if (!accessDenied.isEmpty()) {
        // The corrupt files' section ends in a blank line of its own. Without that section, this
        // line gives the heading the same two blank lines after the counts.
        if (corruptFiles.isEmpty())
            lines << QString();
        lines << QStringLiteral("*** ERROR: Cannot read file (Access denied):") << accessDenied << QString();
    }
    lines << QString() << QString();
    return lines;
}
