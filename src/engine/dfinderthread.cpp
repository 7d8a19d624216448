#include "engine/dfinderthread.h"

#include "base/bytearraypool.h"
#include "base/fileaccess.h"
#include "base/log.h"
#include "base/pathutils.h"
#include "base/systeminfo.h"
#include "base/textutils.h"
#include "base/threadpool.h"
#include "discovery/findfile.h"
#include "engine/cachedsignatures.h"
#include "engine/chunkhash.h"
#include "engine/comparelist.h"
#include "engine/comparestage.h"
#include "engine/dfinder.h"
#include "engine/getfileparams.h"
#include "engine/nonvisualcompare.h"
#include "engine/resampler.h"
#include "engine/scanstate.h"
#include "engine/variants.h"
#include "imaging/workerdecode.h"
#include "store/settings.h"
#include "store/storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

int LogicalProcessors()
{
    // The floor of 1 keeps the pool limit and the buffer count positive whatever Qt reports.
    return std::max(1, QThread::idealThreadCount());
}

// Eight logical processors give a limit of 16; the preparation pool and the compare stage both use
// it.
int PoolLimit()
{
    return 2 * LogicalProcessors();
}

// The identical-files and equal-size methods index the files by size as they are listed.
bool UsesSizeIndex(int findMode)
{
    return findMode == 1 || findMode == 2;
}

} // namespace

// The finder, settings and file finder are held by reference and must outlive this object; the
// cache name is a copy.
TDFinderThread::TDFinderThread(TDFinder& finder, const TSettings& settings, TFindFile& fileFinder,
                               const QString& cacheName)
    : finder(finder), settings(settings), fileFinder(fileFinder), cacheName(cacheName)
{
}

TDFinderThread::~TDFinderThread()
{
    // Stop also lifts a pause. Without it, wait would hang on a held thread, and the members must
    // stay until run has returned.
    Stop();
    wait();
}

bool TDFinderThread::CheckCacheLocation(const TSettings& settings, const QString& cacheName, QString& message)
{
    const QString fileName =
        TStorage::NamedCacheFiles(settings.CacheFolder, cacheName, settings.PrecisionLevel).Index;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QString errorText;
    const int errorCode = CheckFileWritable(fileName, errorText);
    if (errorCode == 0)
        return true;
    message = TStorage::WriteErrorMessage(
        QCoreApplication::translate("TDFinderThread", "Cannot create cache: \r\n%1").arg(fileName), errorCode,
        errorText);

    return false;
}

// Only raises the flag; the thread finishes the unit of work in hand and stops at its next
// WaitWhilePaused.
void TDFinderThread::Pause()
{
    const std::lock_guard<std::mutex> lock(pauseLock);
    paused = true;
}

void TDFinderThread::Resume()
{
    {
        // Changing the flag under the lock means the waiting thread cannot miss the change between
        // testing it and going to sleep.
        const std::lock_guard<std::mutex> lock(pauseLock);
        paused = false;
    }
    pauseChanged.notify_all();
}

bool TDFinderThread::IsHeld() const
{
    const std::lock_guard<std::mutex> lock(pauseLock);
    return held;
}

void TDFinderThread::Stop()
{
    // The flag is set before the pause is lifted, so a held thread finds it as soon as it wakes
    // and starts no further unit.
    ScanState().Aborted = true;
    Resume();
}

void TDFinderThread::WaitWhilePaused()
{
    std::unique_lock<std::mutex> lock(pauseLock);
    // Written and read under pauseLock, so IsHeld sees true only while the thread really sits in
    // the wait below.
    held = paused;
    // The wait gives up the lock while it sleeps, which lets Resume and IsHeld in. The condition
    // is tested again after each wake-up, and an unpaused thread passes straight through.
    pauseChanged.wait(lock, [this] { return !paused; });
    held = false;
}

std::unique_ptr<TThreadPool> TDFinderThread::NewPool() const
{
    return std::make_unique<TThreadPool>(PoolLimit(), static_cast<uint8_t>(settings.Priority));
}

void TDFinderThread::run()
{
    TScanState& state = ScanState();
    SetCurrentThreadPriority(static_cast<uint8_t>(settings.Priority));
    state.Aborted = false;
    finder.Groups.clear();
    finder.Images.clear();
    // The buckets of a previous scan point at its freed images.
    finder.ClearSizeIndex();
    finder.Total = 0;
    finder.Position = 0;
    state.ClearErrorLists();
    finder.Phase = 0;
    if (finder.Folders.empty() && !finder.UseCatalog)
        return;

    std::unique_ptr<TLog> log;
    if (settings.EnableLog) {
        log = OpenScanLog();
        LogLine(SystemDescription());
    }
    resampleSize = settings.ResampleSize();
    variants = SwitchedOnVariants(settings);
    if (!cacheName.isEmpty() && settings.FindMode == 0 && !OpenCache())
        return;

    LogLine(QStringLiteral("Retreiving file list..."));
    finder.Total = 0;
    listedFiles.clear();
    walkedSamples.clear();
    PrepareFileFinder();
    if (finder.UseCatalog)
        AddCatalogFiles();
    if (finder.SearchMode)
        AddSampleFiles();
    WalkFolders();
    listedFiles.clear();

    finder.Total = static_cast<int32_t>(finder.Images.size());
    finder.Position = 0;
    if (!state.Aborted)
        LogLine(QStringLiteral("Starting scan..."));
    BytePool = std::make_unique<TByteArrayPool>(size_t(LogicalProcessors()), size_t(ChunkSize));
    finder.Phase = 1;
    // The identical-files and equal-size methods decode nothing until their compare has ended.
    if (!finder.Images.empty() && !UsesSizeIndex(settings.FindMode))
        PrepareDecoders();
    Preprocess();
    if (state.Aborted)
        LogLine(QStringLiteral("Aborted by user"));
    Pool.reset();
    // A task the pool gave up on writes nothing from here on.
    finder.EndCompareStage();
    ScanState().EndStage();
    CloseCache();
    ReturnFreeMemory();

    DropUnusable();
    finder.Decided.StartScan(finder.DecisionsFile);
    if (finder.SearchMode) {
        CompareSamples();
        ReadGroupedDimensions();
    } else {
        CompareImages();
        ReadGroupedDimensions();
        finder.Phase = 3;
        RemoveUngrouped();
    }
    finder.Decided.EndScan(finder.Groups);
    if (!finder.SearchMode)
        finder.Phase = 3;
    if (state.Aborted)
        LogLine(QStringLiteral("Aborted by user"));
    BytePool.reset();
    ReturnFreeMemory();
}

bool TDFinderThread::OpenCache()
{
    cache = std::make_unique<TStorage>();
    if (!cache->Create(settings.CacheFolder, cacheName, settings.PrecisionLevel)) {
        // Fetched before the reset below destroys the storage it comes from.
        const QString message = cache->ErrorMessage();
        cache.reset();
        Q_EMIT Failed(message);
        return false;
    }
    // The scan state only borrows the pointer; CloseCache withdraws it before the storage is
    // freed.
    ScanState().SetOpenCache(cache.get());
    return true;
}

void TDFinderThread::CloseCache()
{
    if (!cache)
        return;
    bool flushed;
    {
        // Flushes under the lock that cache loads take as well. The scope ends before Failed is
        // emitted, so a slot called directly does not run with the lock held.
        const std::lock_guard<std::mutex> lock(ScanState().CacheLock);
        flushed = cache->Flush();
    }
    // A failed flush is reported but does not end the scan: the compare works on the records in
    // memory.
    if (!flushed)
        Q_EMIT Failed(cache->ErrorMessage());
    ScanState().SetOpenCache(nullptr);
    cache.reset();
}

// A catalog names its files, but they pass the same masks and filter as walked files.
void TDFinderThread::AddCatalogFiles()
{
    TDirEntry entry;
    for (const QString& path : finder.CatalogFiles()) {
        if (ScanState().Aborted)
            break;
        if (!fileFinder.AcceptsListedFile(path, entry) || ListedImage(entry.Id) || !TSettings::CodecDecodes(path))
            continue;
        auto image = std::make_shared<TDImage>(path.left(path.lastIndexOf(QLatin1Char('/')) + 1), entry, resampleSize);
        if (UsesSizeIndex(settings.FindMode))
            AddToSizeIndex(*image);
        listedFiles[entry.Id] = image.get();
        finder.Images.push_back(std::move(image));
        finder.Total = static_cast<int32_t>(finder.Images.size());
    }
    fileFinder.EndListedFiles();
}

void TDFinderThread::AddSampleFiles()
{
    for (qsizetype i = finder.SampleFiles.size() - 1; i >= 0; --i) {
        const QString path = finder.SampleFiles[i];
        const std::optional<TFileId> id = RegularFileId(path);
        if (!id) {
            finder.SampleFiles.removeAt(i);
            continue;
        }
        if (TDImage* listed = ListedImage(*id)) {
            listed->IsSample = true;
            continue;
        }
        auto image = std::make_shared<TDImage>(path, resampleSize);
        image->FileId = *id;
        image->IsSample = true;
        AddToSizeIndex(*image);
        listedFiles[*id] = image.get();
        finder.Images.push_back(std::move(image));
    }
}

// The listed folders with links resolved, each walked once: a folder listed together with one of its
// ancestors is walked through the ancestor.
QStringList TDFinderThread::WalkList() const
{
    QStringList list;
    for (const TScanFolder& folder : finder.Folders)
        list << folder.WalkedPath;
    list.removeDuplicates();
    // With "/a/b/", "/a/" and "/c/", the last two have no listed ancestor and stay, while "/a/b/"
    // begins with "/a/" and goes. The trailing slash keeps "/ab/" from passing as a subfolder of
    // "/a/".
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        for (qsizetype j = 0; j < list.size(); ++j) {
            if (j != i && PathStartsWith(list[i], list[j])) {
                list.removeAt(i);
                break;
            }
        }
    }
    return list;
}

void TDFinderThread::PrepareFileFinder()
{
    fileFinder.SkipEmptyFiles = true;
    fileFinder.Attributes = TFindFile::DefaultAttributes().reset(ffSystem);
    fileFinder.Filter = &settings.Filter();
}

void TDFinderThread::WalkFolders()
{
    finder.ResolveFolders();
    QStringList existing;
    for (const QString& folder : WalkList()) {
        if (QFileInfo(folder).isDir())
            existing << folder;
    }
    fileFinder.Recurse = settings.Recurse;
    fileFinder.Folders = existing;
    fileFinder.Abort = false;
    fileFinder.OnNewPath = [this](TFindFile&, const QString&, qsizetype, bool& abort) {
        WaitWhilePaused();
        abort = ScanState().Aborted;
    };
    fileFinder.OnNewFileEvent = [this](const QString& folder, const TDirEntry& entry) { OnNewFile(folder, entry); };
    fileFinder.OnUnreadable = [this](const QString& path, bool, const QString& reason) {
        OnUnreadable(path, reason);
    };
    if (!existing.isEmpty())
        fileFinder.Execute();
    fileFinder.OnNewPath = nullptr;
    fileFinder.OnNewFileEvent = nullptr;
    fileFinder.OnUnreadable = nullptr;
    fileFinder.Files.clear();
    LogLine(QStringLiteral("File list retreived."));
}

void TDFinderThread::OnNewFile(const QString& folder, const TDirEntry& entry)
{
    if (TDImage* listed = ListedImage(entry.Id)) {
        if (listed->IsSample)
            walkedSamples.insert(listed);
        return;
    }
    // Tested here rather than at start-up: a scan that meets no such file never waits for the test.
    if (!TSettings::CodecDecodes(entry.Name))
        return;
    auto image = std::make_shared<TDImage>(folder, entry, resampleSize);
    if (UsesSizeIndex(settings.FindMode))
        AddToSizeIndex(*image);
    listedFiles[entry.Id] = image.get();
    finder.Images.push_back(std::move(image));
    finder.Total = static_cast<int32_t>(finder.Images.size());
}

// The scan cannot open such a file or walk such a folder; the user learns which one and why.
void TDFinderThread::OnUnreadable(const QString& path, const QString& reason)
{
    LogLine(QStringLiteral("*** ERROR Listing (") + reason + QStringLiteral(") *** \"") + path +
            QLatin1Char('"'));
    ScanState().AddAccessDenied(path + QStringLiteral(" (") + reason + QLatin1Char(')'));
}

TDImage* TDFinderThread::ListedImage(const TFileId& id) const
{
    const auto found = listedFiles.find(id);
    return found == listedFiles.end() ? nullptr : found->second;
}

// The bucket is found by FileSize and holds a bare pointer, so the size must not change and the
// record must leave the bucket before it is freed.
void TDFinderThread::AddToSizeIndex(TDImage& image)
{
    finder.SizeBucket(image.FileSize, true)->Append(&image);
}

void TDFinderThread::Preprocess()
{
    // Still working when this function returns; run destroys it.
    Pool = NewPool();
    if (settings.FindMode == 0)
        PreprocessVisual();
    else
        PreprocessNonVisual();
}

void TDFinderThread::PreprocessVisual()
{
    TResampleOptions options;
    options.Size = resampleSize;
    options.QuickLoad = settings.QuickLoad;
    options.AutoSkew = settings.AutoSkew;
    SetDecodeTimeLimit(std::chrono::seconds(settings.DecoderTimeLimit));
    const uint16_t fullMask = FullVariantMask(variants);
    TScanState& state = ScanState();
    for (size_t i = 0; i < finder.Images.size() && !state.Aborted; ++i) {
        WaitWhilePaused();
        const std::shared_ptr<TDImage>& image = finder.Images[i];
        try {
            bool cached = false;
            if (cache) {
                const std::lock_guard<std::mutex> lock(state.CacheLock);
                cached = CachedSignatures::Load(*cache, *image, resampleSize, variants, options.QuickLoad);
            }
            if (state.Aborted)
                break;
            if (cached) {
                finder.Position.fetch_add(1);
                image->CheckState = static_cast<uint8_t>(finder.FolderHasFlag(image->Path, ffSelfScanDisabled));
                image->FolderIndex = finder.FolderIndexOf(image->Path);
            } else {
                // An image decoded anyway gets every switched-on variant, not just the missing ones.
                Pool->AddTask(TResampler::Execute, new TResampler(finder, image, fullMask, options));
            }
        } catch (...) {
            // One image that cannot be prepared never stops the scan; it ends without dimensions.
        }
    }
}

// Queues a file-parameters task per image of the EXIF methods. The identical-files and equal-size methods
// drop every file whose size no other file shares, unread, and hash the first chunk of the others; their
// compare needs no header, so only the files that end in a group have theirs read, after the compare.
void TDFinderThread::PreprocessNonVisual()
{
    TScanState& state = ScanState();
    const int findMode = settings.FindMode;
    std::vector<bool> dropped(finder.Images.size(), false);
    for (size_t i = 0; i < finder.Images.size() && !state.Aborted; ++i) {
        WaitWhilePaused();
        const std::shared_ptr<TDImage>& image = finder.Images[i];
        try {
            if (UsesSizeIndex(findMode)) {
                finder.Position = static_cast<int32_t>(i);
                dropped[i] = !HasFirstChunkToCompare(*image);
                if (!dropped[i]) {
                    image->CheckState = static_cast<uint8_t>(finder.FolderHasFlag(image->Path, ffSelfScanDisabled));
                    image->FolderIndex = finder.FolderIndexOf(image->Path);
                }
            } else if (!state.Aborted) {
                Pool->AddTask(TGetFileParams::Execute,
                              new TGetFileParams(finder, image, findMode, settings.EXIFTagIndex));
            }
        } catch (...) {
            // One file that cannot be prepared never stops the scan; it simply finds no partner.
        }
    }
    size_t index = 0;
    std::erase_if(finder.Images, [&](const std::shared_ptr<TDImage>&) { return dropped[index++]; });
    finder.Total = static_cast<int32_t>(finder.Images.size());
    // Their headers are read after the compare: the decoders load meanwhile.
    if (UsesSizeIndex(findMode) && !finder.Images.empty())
        PrepareDecoders();
}

// False when the file has no partner of its size left, or its first chunk cannot be read; the file then
// leaves its size bucket, so a partner met later is dropped as well.
bool TDFinderThread::HasFirstChunkToCompare(TDImage& image)
{
    TDGroup* bucket = finder.SizeBucket(image.FileSize, false);
    if (!bucket)
        return true;
    // The count includes the file itself. Of two files of 500 bytes, if the first cannot be read
    // it leaves the bucket, the second then counts 1 and is dropped unread.
    bool keep = bucket->Count() >= 2;
    if (keep) {
        LogLine(QStringLiteral("Processing file: ") + image.FullName());
        keep = EnsureChunk(image, *BytePool, 0);
    }
    if (!keep)
        bucket->Remove(&image);
    return keep;
}

void TDFinderThread::DropUnusable()
{
    const int findMode = settings.FindMode;
    // These two methods have already dropped files without a partner during preparation.
    if (findMode == 1 || findMode == 2)
        return;
    std::erase_if(finder.Images, [findMode](const std::shared_ptr<TDImage>& image) {
        if (findMode == 0)
            return !image->IsComparable();
        return image->ExifValue.isEmpty();
    });
    finder.Total = static_cast<int32_t>(finder.Images.size());
}

// Waits before reading the flag, so a stop given during a pause returns false without another unit
// of work.
bool TDFinderThread::KeepGoing()
{
    WaitWhilePaused();
    return !ScanState().Aborted;
}

void TDFinderThread::CompareNonVisual(bool samplesOnly)
{
    TNonVisualCompare compare(finder, settings, *BytePool);
    compare.ComparePairs(samplesOnly, [this] { return KeepGoing(); });
}

void TDFinderThread::CompareImages()
{
    const int total = static_cast<int>(finder.Images.size());
    finder.Total = total;
    finder.Position = total;
    finder.Phase = 2;
    if (settings.FindMode != 0) {
        CompareNonVisual(false);
        return;
    }
    // Image i starts at its own index, because pairs with earlier images belong to those images'
    // tasks. Position carries on from total: an uninterrupted run over 100 images takes it from
    // 100 to 199.
    QueueComparers([this](int i, const TDImage&) {
        finder.Position.fetch_add(1);
        return i;
    });
}

// One comparer task per image that `startOf` gives a start index for (or none, below -1), against all
// images from that start on; returns when every task has ended.
void TDFinderThread::QueueComparers(const std::function<int(int, const TDImage&)>& startOf)
{
    const int total = static_cast<int>(finder.Images.size());
    TCompareStage stage(finder,
                        std::make_shared<const TCompareList>(finder.Images, CompareOptionsOf(settings)),
                        false, PoolLimit(), static_cast<uint8_t>(settings.Priority));
    for (int i = 0; i < total - 1; ++i) {
        WaitWhilePaused();
        if (ScanState().Aborted)
            break;
        const std::shared_ptr<TDImage>& image = finder.Images[static_cast<size_t>(i)];
        // Asked before the test below, so a progress step taken in startOf also counts for images
        // that get no task.
        const int start = startOf(i, *image);
        if (start >= -1 && image->Width != 0 && image->Height != 0)
            stage.Queue(image, start);
    }
}

// Image search: every sample against all images. A sample inside a scanned folder that matched nothing
// still gets a group of its own, so the window shows it.
void TDFinderThread::CompareSamples()
{
    const int total = static_cast<int>(finder.Images.size());
    finder.Total = total;
    finder.Phase = 2;
    if (settings.FindMode != 0) {
        finder.Position = total;
        CompareNonVisual(true);
    } else {
        finder.Position = 0;
        // Below the -1 that QueueComparers accepts, so other images get no task. A sample starts
        // at -1 to meet images listed before it as well as after it.
        constexpr int NotCompared = -2;
        QueueComparers([](int, const TDImage& image) { return image.IsSample ? -1 : NotCompared; });
    }
    for (const auto& image : finder.Images) {
        // The compare has ended, so Group is final here. Unmatched samples outside the scanned
        // folders stay without a group.
        if (!image->IsSample || image->Group.load() || !InScannedFolder(*image))
            continue;
        TDGroup* group = finder.NewGroup();
        image->Similarity = 1;
        image->Group = group;
        group->Append(image.get());
    }
}

// The identical-files and equal-size methods show the dimensions of the files they group. Few threads
// read them: a header takes a worker a fraction of a millisecond, far less than starting another.
void TDFinderThread::ReadGroupedDimensions()
{
    if (!UsesSizeIndex(settings.FindMode))
        return;
    constexpr int HeaderThreads = 2;
    Pool = std::make_unique<TThreadPool>(HeaderThreads, static_cast<uint8_t>(settings.Priority));
    for (const std::shared_ptr<TDImage>& image : finder.Images) {
        if (ScanState().Aborted)
            break;
        if (image->Group.load())
            Pool->AddTask(TGetFileParams::Execute,
                          new TGetFileParams(finder, image, settings.FindMode, settings.EXIFTagIndex, false));
    }
    Pool.reset();
    finder.EndCompareStage();
    ScanState().EndStage();
}

// Under a scanned folder by its name, or met by the walk under another name.
bool TDFinderThread::InScannedFolder(const TDImage& sample) const
{
    if (walkedSamples.count(&sample) != 0)
        return true;
    return std::any_of(finder.Folders.begin(), finder.Folders.end(),
                       [&](const TScanFolder& folder) { return folder.Contains(sample.FullName()); });
}

void TDFinderThread::RemoveUngrouped()
{
    // Members are detached while their group still exists, so the next step can tell them by their
    // null Group. With groups {a, b} and {c}, c loses its group and is erased, then the group {c}
    // goes, and a and b remain.
    for (const auto& group : finder.Groups) {
        if (group->Count() <= 1) {
            for (TDImage* member : group->Members)
                member->Group = nullptr;
        }
    }
    std::erase_if(finder.Images, [](const std::shared_ptr<TDImage>& image) { return !image->Group.load(); });
    std::erase_if(finder.Groups, [](const std::unique_ptr<TDGroup>& group) { return group->Count() <= 1; });
    finder.Total = static_cast<int32_t>(finder.Images.size());
}
