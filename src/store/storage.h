#pragma once

#include "base/filetime.h"
#include "base/stringobjecthash.h"
#include "store/colourfile.h"
#include "store/hashimage.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TDImage;
class TSignature;

// One open signature cache: an index file (".idx") of keys and record offsets, and a data file (".dat") of
// records, each a 40-byte header (file size, file time, width, height, quick hash) and a signature block.
// The whole index lives in memory; signatures stay on disk until loaded. Both files are little-endian and
// start with the version 4. While open, the index file holds an advisory exclusive lock, so a second
// process (or a second store) cannot open the same cache.
//
// Not thread-safe: callers hold the process-wide cache lock around every call.
class TStorage
{
public:
    static constexpr uint32_t Version = 4;
    static constexpr int RecordHeaderSize = 40;

    struct TFileNames
    {
        QString Index;
        QString Data;
    };

    // folder + name + "_" + precision digit + ".idx" / ".dat"; a missing trailing "/" is added to folder.
    static TFileNames NamedCacheFiles(const QString& cacheFolder, const QString& cacheName,
                                      int precisionLevel);
    // The batch "-db" path: its folder, its file name without the last extension, then as above.
    static TFileNames BatchCacheFiles(const QString& dbPath, int precisionLevel);
    // The cache name of an index file name: without ".idx" and the "_" and precision digit before it;
    // empty when the name does not end with ".idx" or holds no name before them.
    static QString CacheNameOfIndexFile(const QString& indexFileName);
    // The distinct cache names in folder, from the index files whose ".dat" twin exists, sorted by file name.
    static QStringList CacheNames(const QString& cacheFolder);
    // A cache name names two files inside the cache folder, so it must be a file name that stays there: not
    // blank, none of the characters " * / : < > ? \ | (IsValidFileName) and no "..". Empty when name is
    // one; else the message to show, for every place a name comes in (the new-cache dialog, the command
    // line, the settings).
    static QString CacheNameError(const QString& name);
    static bool IsValidCacheName(const QString& name) { return CacheNameError(name).isEmpty(); }
    // The message for a cache file or folder that cannot be written: the first line names it, then the
    // advice on accounts and privileges, then the system's error code and text.
    static QString WriteErrorMessage(const QString& firstLine, int errorCode, const QString& errorText);

    // full path + "_" + resample size + the variant's suffix ("_90", "_180", "_270", "_FH", "_FV", "_AC";
    // none for the main image and for codes the cache does not know, which count as the main image).
    static QString KeyOf(const QString& fullPath, int resampleSize, int variant);
    // The same key in two steps, for looking up several variants of one file: the part before the
    // suffix (folder + file name + "_" + size, with room for any suffix), then the variant's suffix in
    // place of the one before.
    static QString KeyPrefix(const QString& folder, const QString& fileName, int resampleSize);
    static void SetKeyVariant(QString& key, qsizetype prefixLength, int variant);
    // An entry may stand in for decoding the file when it exists, records the file's size and last-write
    // time (equal to the millisecond) and holds a quick hash (first word not 0).
    static bool IsUsable(const THashImage* entry, int64_t fileSize, TFileTime fileTime);

    TStorage();
    ~TStorage();
    TStorage(const TStorage&) = delete;
    TStorage& operator=(const TStorage&) = delete;

    // Opens the named cache in cacheFolder (created when missing), or creates it. When both files exist
    // they are loaded; otherwise, or when either is of another version or has no whole header, both start
    // anew. False, with ErrorMessage set, when the name is not a cache name, a file or the folder cannot be
    // opened or created, or another store holds the cache.
    bool Create(const QString& cacheFolder, const QString& cacheName, int precisionLevel);
    // The same for the batch "-db" path; its folder is created with all missing parents.
    bool CreateForBatch(const QString& dbPath, int precisionLevel);
    // Why the last Create or Flush failed.
    QString ErrorMessage() const { return errorMessage; }

    QString IndexFileName() const { return fileNames.Index; }
    QString DataFileName() const { return fileNames.Data; }

    // The entry of the key, or nullptr. Valid until the store is destroyed or created again.
    const THashImage* FindImage(const QString& path, int resampleSize, int variant) const;
    const THashImage* FindKey(const QString& key) const;

    // Reads the stored signature of the variant into the image's signature object of that variant, which
    // the caller has created at resampleSize. False when the key, its record header or the signature
    // object is missing, or the block is cut short, of another cell count or damaged: the variant is then
    // not cached, and the signature's values stay as they were (not loaded).
    bool LoadSignature(TDImage& image, int resampleSize, int variant);
    // The same for an entry already found: reads its signature block into signature.
    bool ReadSignature(const THashImage& entry, TSignature& signature);

    // Writes the image's size, last-write time, dimensions, the variant's quick hash and its signature
    // object: over the old record of a known key, or appended to the data file with a new index entry.
    // False when the store is not open, the image has no signature of that variant, or a write fails.
    bool SaveSignature(const TDImage& image, int resampleSize, int variant);

    // Records the image's colours for its main signature's entry (saved before) in the colour file beside
    // the cache. False when there is no such entry or the write fails.
    bool SaveColours(const TDImage& image, int resampleSize);

    // Writes both headers: version and key count of the index, version of the data file. False, with
    // ErrorMessage "Error while saving cache file in folder: " + the data file's folder, when a write fails.
    bool Flush();

private:
    bool Open(const TFileNames& names);
    void Close();
    bool Fail(const QString& message);
    bool OpenFile(QFile& file);
    bool Load();
    bool LoadIndex();
    bool HasDataHeader();
    // Record headers that fail the checks a header can make of itself are dropped (logged).
    void LoadRecordHeaders();
    void DropDamaged(THashImage& entry, const QString& key);
    bool StartAnew();
    bool AppendIndexEntry(const QString& key, int64_t recordOffset);
    bool OpenColours(bool loaded);

    TColourFile colourFile;
    QFile dataFile;
    QFile indexFile;
    TFileNames fileNames;
    std::unique_ptr<TStringObjectHash<THashImage>> keys;
    // Entries in the key table (a key loaded twice counts twice, as it stands twice in the index file).
    uint32_t entryCount = 0;
    QString errorMessage;
    // A window of the data file that ReadSignature reads ahead: a re-scan meets the files in the order their
    // records were written, so one read serves the signatures of many images. Emptied by every write.
    // The window starts on a cache line of its buffer: the kernel copies into such a place fastest.
    char* ReadAheadWindow(int64_t length);
    std::vector<char> readAheadBuffer;
    const char* readAhead = nullptr;
    int64_t readAheadStart = 0;
    int64_t readAheadLength = 0;
};
