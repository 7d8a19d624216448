/*
 * Runs one comparison from the command line through to a result file. Run parses the arguments,
 * puts the file names into the finder and hands over to BatchCompare, which loads the lists,
 * compares and writes the result. Signatures come from the cache where it has them, and pool jobs
 * decode the other images. The finder carries images, groups and decisions between the steps,
 * while the open cache reaches LoadList through the shared ScanState. Opening, loading, ending the
 * stage, closing the cache and comparing therefore have to stay in this order.
 */
#include "engine/batchmode.h"

#include "base/log.h"
#include "base/threadpool.h"
#include "engine/batchlist.h"
#include "engine/batchoptions.h"
#include "engine/batchresult.h"
#include "engine/cachedsignatures.h"
#include "engine/comparelist.h"
#include "engine/comparestage.h"
#include "engine/dfinder.h"
#include "engine/resampler.h"
#include "engine/scanstate.h"
#include "engine/startup.h"
#include "engine/variants.h"
#include "imaging/workerdecode.h"
#include "store/settings.h"
#include "store/storage.h"
#include "store/userdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <exception>

namespace {

// Limit for both the signature pool and the comparison stage. Eight reported threads give 16, and
// std::max keeps the result at 2 or more whatever count is reported.
int PoolLimit()
{
    return 2 * std::max(1, QThread::idealThreadCount());
}

// Closes the batch run's cache however BatchCompare ends.
class TOpenCache
{
public:
    ~TOpenCache() { Close(); }

    bool Open(const QString& path, int precisionLevel, QString& message)
    {
        Close();
        storage = std::make_unique<TStorage>();
        if (!storage->CreateForBatch(path, precisionLevel)) {
            message = storage->ErrorMessage();
            storage.reset();
            return false;
        }
        // Published only after the cache has opened, so that LoadList finds either an opened cache
        // or the null it tests for.
        ScanState().SetOpenCache(storage.get());
        return true;
    }

    // A second call does nothing, so BatchCompare can close early while the destructor still
    // covers its early returns and exceptions. The shared pointer is cleared before the storage
    // behind it is destroyed.
    void Close()
    {
        if (!storage)
            return;
        {
            const std::lock_guard<std::mutex> lock(ScanState().CacheLock);
            storage->Flush();
        }
        ScanState().SetOpenCache(nullptr);
        storage.reset();
    }

    TStorage* Storage() const { return storage.get(); }

private:
    std::unique_ptr<TStorage> storage;
};

// Canonical paths make two spellings of one file compare equal. They are empty for a file that
// does not exist, but the caller has already found the result file, so a missing list cannot match
// it.
bool IsSameFile(const QFileInfo& file, const QString& otherPath)
{
    return !otherPath.isEmpty() && file.canonicalFilePath() == QFileInfo(otherPath).canonicalFilePath();
}

// Removes the result file of an earlier run, unless the name is also one of this run's lists.
void RemoveStaleResult(const TBatchOptions& options)
{
    const QFileInfo result(options.ResultFile);
    if (!result.isFile() || IsSameFile(result, options.SrcListFile) ||
        IsSameFile(result, options.TargetListFile))
        return;
    if (!QFile::remove(options.ResultFile))
        LogLine(QStringLiteral("*** Error: Could not remove the old result file: ") + options.ResultFile);
}

} // namespace

TBatchMode::TBatchMode(TDFinder& finder, const TSettings& settings) : finder(finder), settings(settings) {}

int TBatchMode::Run(const QStringList& arguments)
{
    TSettings settings;
    TDFinder finder;
    std::unique_ptr<TLog> log;
    if (settings.EnableLog) {
        log = OpenScanLog();
    }
    LogLine(QStringLiteral("Command line: ") + arguments.join(QLatin1Char(' ')));

    const TBatchOptions options = TBatchOptions::Parse(arguments);
    // The similarity is the one setting taken from the command line; the others stay as TSettings
    // constructs them.
    settings.Similarity = options.Similarity;
    int exitCode = options.ExitCode;
    if (exitCode == 0) {
        finder.SrcListFile = options.SrcListFile;
        finder.TargetListFile = options.TargetListFile;
        finder.ResultFile = options.ResultFile;
        finder.DecisionsFile = TUserDatabase::DefaultPath();
        Startup::SetNoWindow(true);
        bool written = false;
        try {
            // An exception ends like a plain false: it is logged, written stays false and the exit
            // code becomes 5.
            written = TBatchMode(finder, settings).BatchCompare(options.CachePath);
        } catch (const std::exception& error) {
            LogLine(QStringLiteral("*** Error: ") + QString::fromLocal8Bit(error.what()));
        } catch (...) {
            LogLine(QStringLiteral("*** Error: unknown failure"));
        }
        if (!written) {
            LogLine(QStringLiteral("*** Error: The result file was not written: ") + options.ResultFile);
            RemoveStaleResult(options);
            exitCode = ResultNotWrittenExitCode;
        }
    }
    Startup::SetNoWindow(true);
    return exitCode;
}

bool TBatchMode::BatchCompare(const QString& cachePath)
{
    finder.Images.clear();
    finder.Groups.clear();
    if (!QFileInfo::exists(finder.SrcListFile)) {
        LogLine(QStringLiteral("*** Error: Could not find \"-src_list\" file: ") + finder.SrcListFile);
        return false;
    }
    QStringList sourceLines = BatchList::Read(finder.SrcListFile);
    TOpenCache cache;
    QString message;
    if (!cache.Open(cachePath, settings.PrecisionLevel, message)) {
        LogLine(QStringLiteral("*** Error: ") + message);
        return false;
    }
    std::vector<std::shared_ptr<TDImage>> sources;
    QStringList targetLines;
    if (QFileInfo(finder.TargetListFile).isFile())
        targetLines = BatchList::Read(finder.TargetListFile);
    if (!sourceLines.isEmpty())
        LoadList(sourceLines, sources);
    if (!targetLines.isEmpty())
        LoadList(targetLines, finder.Images);
    // Signature jobs the pools gave up on write nothing from here on, and late comparers add no pair
    // while the result is written.
    ScanState().EndStage();
    cache.Close();

    // LoadList has deleted the lines that gave no image, so a target list without one usable file
    // counts as no targets, and the sources are compared among themselves.
    Compare(sources, !targetLines.isEmpty() && !finder.Images.empty());
    finder.Decided.EndScan(finder.Groups);
    if (!WriteBatchResult(finder, finder.ResultFile, message)) {
        LogLine(QStringLiteral("*** Error: Could not write the result file: ") + finder.ResultFile +
                QStringLiteral(" (") + message + QLatin1Char(')'));
        return false;
    }
    return true;
}

// Targets given: each source against all targets, a target joining the group of every source it matches.
// No targets: the sources among themselves, each image in at most one group.
void TBatchMode::Compare(const std::vector<std::shared_ptr<TDImage>>& sources, bool hasTargets)
{
    finder.Decided.StartScan(finder.DecisionsFile);
    const TCompareOptions options = CompareOptionsOf(settings);
    const auto list = std::make_shared<const TCompareList>(hasTargets ? finder.Images : sources, options);
    TCompareStage stage(finder, list, hasTargets, PoolLimit(), static_cast<uint8_t>(settings.Priority));
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!sources[i]->IsComparable())
            continue;
        // Without targets the list was built from sources, so i is also the image's own place in
        // it, which is why skipped images still count. Against targets a source has no place in
        // the list and passes -1.
        stage.Queue(sources[i], hasTargets ? -1 : static_cast<int>(i));
    }
}

// Walks the lines in place and advances i only after an image is appended. With lines A, B, C and
// an empty file B, i stays at 1 after the removal, C moves to index 1 and is handled next, and
// both lists end as A, C.
void TBatchMode::LoadList(QStringList& lines, std::vector<std::shared_ptr<TDImage>>& destination)
{
    const int size = settings.ResampleSize();
    const std::vector<int> variants = SwitchedOnVariants(settings);
    TResampleOptions options;
    options.Size = size;
    options.QuickLoad = settings.QuickLoad;
    options.AutoSkew = settings.AutoSkew;
    SetDecodeTimeLimit(std::chrono::seconds(settings.DecoderTimeLimit));
    TThreadPool pool(PoolLimit(), static_cast<uint8_t>(settings.Priority));
    TScanState& state = ScanState();
    qsizetype i = 0;
    while (i < lines.size()) {
        // The try block sits inside the loop so that a file that throws costs only its own line.
        try {
            auto image = std::make_shared<TDImage>(BatchList::Unquote(lines[i]), size);
            if (image->FileSize == 0) {
                lines.removeAt(i);
                continue;
            }
            bool cached = false;
            {
                const std::lock_guard<std::mutex> lock(state.CacheLock);
                cached = state.OpenCache &&
                         CachedSignatures::Load(*state.OpenCache, *image, size, variants, options.QuickLoad);
            }
            // An image decoded anyway gets every switched-on variant, not just the missing ones.
            if (!cached)
                pool.AddTask(TResampler::Execute, new TResampler(finder, image, FullVariantMask(variants), options));
            // The append comes after the job is queued because the move leaves image null. The
            // destination can be finder.Images, which the job's finder also reaches.
            const std::lock_guard<std::mutex> lock(state.ListLock);
            destination.push_back(std::move(image));
            ++i;
        } catch (const std::exception& error) {
            lines.removeAt(i);
            LogLine(QStringLiteral("*** Error: ") + QString::fromLocal8Bit(error.what()));
        }
    }
}
