#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TDFinder;
class TDImage;
class TSettings;

// One batch comparison without a window: a source list of images against a target list (or the sources
// among themselves), written to a result file.
class TBatchMode
{
public:
    // The exit code of a run whose options were accepted but whose result file was not written (the source
    // list went missing, the cache could not be opened, the comparison failed or the file could not be
    // written). Codes 1, 3 and 4 are the option errors of TBatchOptions.
    static constexpr int ResultNotWrittenExitCode = 5;

    TBatchMode(TDFinder& finder, const TSettings& settings);

    // The whole batch road for the process's arguments; returns the exit code. A run that ends without its
    // result file removes an older file of that name, so that it cannot pass for this run's result.
    static int Run(const QStringList& arguments);

    // Reads the lists named in the finder, takes or computes every signature with the cache at
    // cachePath, compares and writes the finder's result file. False, with the reason logged, when the
    // result file was not written.
    bool BatchCompare(const QString& cachePath);

    // Turns every line into an image with its signatures and appends it to destination; lines that
    // cannot be used are deleted, so that lines and destination end as the same files in the same order.
    void LoadList(QStringList& lines, std::vector<std::shared_ptr<TDImage>>& destination);

private:
    void Compare(const std::vector<std::shared_ptr<TDImage>>& sources, bool hasTargets);

    TDFinder& finder;
    const TSettings& settings;
};
