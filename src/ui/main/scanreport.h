#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>

// The lines of the "Scan Finished" window: the counts, then the files that could not be decoded and those
// that could not be opened.
class TScanReport
{
    Q_DECLARE_TR_FUNCTIONS(TScanReport)

public:
    static QStringList Lines(int64_t groupCount, int64_t fileCount, const QStringList& corruptFiles,
                             const QStringList& accessDenied);
};
