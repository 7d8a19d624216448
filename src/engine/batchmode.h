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
    TBatchMode(TDFinder& finder, const TSettings& settings);

    // The whole batch road for the process's arguments; returns the exit code.
    static int Run(const QStringList& arguments);

    // Reads the lists named in the finder, takes or computes every signature with the cache at
    // cachePath, compares and writes the finder's result file.
    void BatchCompare(const QString& cachePath);

    // Turns every line into an image with its signatures and appends it to destination; lines that
    // cannot be used are deleted, so that lines and destination end as the same files in the same order.
    void LoadList(QStringList& lines, std::vector<std::shared_ptr<TDImage>>& destination);

private:
    void Compare(const std::vector<std::shared_ptr<TDImage>>& sources, bool hasTargets);

    TDFinder& finder;
    const TSettings& settings;
};
