#pragma once

#include <QString>
#include <QStringList>

// The command-line options of the batch mode and the exit code they give.
struct TBatchOptions
{
    QString SrcListFile;
    QString TargetListFile;
    QString ResultFile;
    float Similarity = 95;
    QString CachePath;
    bool PSwitch = false;
    // 0 when the options are accepted; else 1 (no source list file), 3 (no result file) or
    // 4 (no cache), checked in that order, the last failing check winning.
    int ExitCode = 0;

    // Arguments as the process received them, the program first.
    static TBatchOptions Parse(const QStringList& arguments);
};
