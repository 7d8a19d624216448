/*
 * Keeps image signatures on disk between scans: an index file maps keys to record offsets, a data
 * file holds the records, and a colour file lies beside them. Opening locks the index and loads
 * keys and record headers into a hash table, or starts the files anew when they cannot be used.
 * Lookups are then answered from the table and signatures through a read-ahead window, while
 * saving overwrites a known record in place or appends a new one. The entry count reaches the
 * index header only in Flush, so entries appended after the last one are dropped at the next load.
 */
#include "store/storage.h"

#include "base/filelock.h"
#include "base/log.h"
#include "base/pathutils.h"
#include "imaging/imagelimits.h"
#include "model/dimage.h"
#include "model/signature.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// The index header is the version and the entry count, 4 bytes each; the data file's header is the
// version alone.
constexpr int IndexHeaderSize = 8;
constexpr int DataHeaderSize = 4;
constexpr int KeyTableBuckets = 1000;
// Bytes read at once while the record headers are loaded; ReadAheadSize is the least that is read
// for a signature.
constexpr int64_t HeaderWindowSize = 256 * 1024;
constexpr int64_t ReadAheadSize = 16 * 1024;
const QString IndexExtension = QStringLiteral(".idx");
const QString DataExtension = QStringLiteral(".dat");

// The variant code the cache files a variant under: codes it does not know count as the main image.
int StoredVariant(int variant)
{
    switch (variant) {
    case vtRotate90:
    case vtRotate180:
    case vtRotate270:
    case vtFlipH:
    case vtFlipV:
    case vtAutoCrop:
        return variant;
    default:
        return vtMain;
    }
}

// The end of an entry's key. The main image has none, so its key is the bare prefix; the longest
// has four characters, which KeyPrefix reserves.
QString KeySuffix(int variant)
{
    switch (StoredVariant(variant)) {
    case vtRotate90:
        return QStringLiteral("_90");
    case vtRotate180:
        return QStringLiteral("_180");
    case vtRotate270:
        return QStringLiteral("_270");
    case vtFlipH:
        return QStringLiteral("_FH");
    case vtFlipV:
        return QStringLiteral("_FV");
    case vtAutoCrop:
        return QStringLiteral("_AC");
    default:
        return QString();
    }
}

// The precision level is part of the name, so each level has its own pair: "pix" at level 2 gives
// "pix_2.idx" and "pix_2.dat".
TStorage::TFileNames FileNamesOf(const QString& folder, const QString& baseName, int precisionLevel)
{
    const QString stem =
        WithTrailingDelimiter(folder) + baseName + QLatin1Char('_') + QString::number(precisionLevel);
    return {stem + IndexExtension, stem + DataExtension};
}

QString FolderOf(const QString& fileName)
{
    return WithTrailingDelimiter(QFileInfo(fileName).absolutePath());
}

// Puts the file name in place of %1 and adds the reason. It must be called before Fail closes the
// file, because closing clears the error text.
QString FileError(const QString& what, const QFile& file)
{
    return what.arg(file.fileName()) + QStringLiteral(" (") + file.errorString() + QLatin1Char(')');

}

// A short write counts as a failure, so true means that all the bytes were accepted.
bool WriteAt(QFile& file, int64_t offset, const QByteArray& bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size();
}

// Both numbers are stored in little-endian order whatever the machine, so the file reads the same
// everywhere.
QByteArray IndexHeader(uint32_t count)
{
    QByteArray bytes(IndexHeaderSize, Qt::Uninitialized);
    qToLittleEndian<quint32>(TStorage::Version, bytes.data());
    qToLittleEndian<quint32>(count, bytes.data() + 4);
    return bytes;
}

QByteArray DataHeader()
{
    QByteArray bytes(DataHeaderSize, Qt::Uninitialized);
    qToLittleEndian<quint32>(TStorage::Version, bytes.data());
    return bytes;
}

// Key length in bytes, the key in UTF-16LE, the record offset.
QByteArray IndexEntry(const QString& key, int64_t recordOffset)
{
    // Each UTF-16 unit takes two bytes: a key of 20 units gives 40 key bytes and an entry of 4 +
    // 40 + 8 = 52 bytes.
    const qsizetype keyBytes = key.size() * 2;
    QByteArray bytes(4 + keyBytes + 8, Qt::Uninitialized);
    char* out = bytes.data();
    qToLittleEndian<quint32>(quint32(keyBytes), out);
    qToLittleEndian<quint16>(key.utf16(), key.size(), out + 4);
    qToLittleEndian<qint64>(recordOffset, out + 4 + keyBytes);
    return bytes;
}

// The 40-byte record header followed by the signature block.
bool RecordBytes(THashImage& fields, const TSignature& signature, QByteArray& bytes)
{
    bytes = QByteArray(TStorage::RecordHeaderSize, Qt::Uninitialized);
    char* out = bytes.data();
    qToLittleEndian<qint64>(fields.FileSize, out);
    qToLittleEndian<qint64>(fields.FileTime, out + 8);
    qToLittleEndian<qint32>(fields.Width, out + 16);
    qToLittleEndian<qint32>(fields.Height, out + 20);
    qToLittleEndian<quint64>(fields.QuickHash.First, out + 24);
    qToLittleEndian<quint64>(fields.QuickHash.Second, out + 32);
    // Append mode puts the signature block behind the header bytes just filled in; otherwise it
    // would overwrite them.
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly | QIODevice::Append) && signature.SaveToStream(&buffer);
}

// Header fields of a record read from the data file (size bytes at in); a field cut short by the end of
// the file stays 0.
void ParseRecordHeader(const char* in, int64_t size, THashImage& entry)
{
    // Tells whether the field that ends at this byte was read in full. With a size of 20 the file
    // size, time and width are taken, while the height and the hash stay 0.
    const auto whole = [&](int end) { return size >= end; };
    if (whole(8))
        entry.FileSize = qFromLittleEndian<qint64>(in);
    if (whole(16))
        entry.FileTime = qFromLittleEndian<qint64>(in + 8);
    if (whole(20))
        entry.Width = qFromLittleEndian<qint32>(in + 16);
    if (whole(24))
        entry.Height = qFromLittleEndian<qint32>(in + 20);
    if (whole(32))
        entry.QuickHash.First = qFromLittleEndian<quint64>(in + 24);
    if (whole(40))
        entry.QuickHash.Second = qFromLittleEndian<quint64>(in + 32);
}

// What a record header can prove about itself: no negative size, dimensions a decode could have given.
bool IsPlausibleHeader(const THashImage& entry)
{
    const auto dimension = [](int32_t value) { return value >= 0 && value <= MaxImagePixels; };
    // The product is taken in 64 bits, because large sides overflow 32: 70000 by 70000 is
    // 4,900,000,000.
    return entry.FileSize >= 0 && dimension(entry.Width) && dimension(entry.Height) &&
           int64_t(entry.Width) * entry.Height <= MaxImagePixels;
}

} // namespace

TStorage::TFileNames TStorage::NamedCacheFiles(const QString& cacheFolder, const QString& cacheName,
                                               int precisionLevel)
{
    return FileNamesOf(cacheFolder, cacheName, precisionLevel);
}

// The cache of a batch lies beside dbPath under the same name without its last extension, so
// "a.b.db" gives the base name "a.b".
TStorage::TFileNames TStorage::BatchCacheFiles(const QString& dbPath, int precisionLevel)
{
    const QFileInfo path(dbPath);
    return FileNamesOf(path.absolutePath(), path.completeBaseName(), precisionLevel);
}

// Undoes FileNamesOf for a level of one digit: "pix_2.idx" loses ".idx" and then "_2", which
// leaves "pix". A name with nothing before these two characters gives an empty string.
QString TStorage::CacheNameOfIndexFile(const QString& indexFileName)
{
    if (!indexFileName.endsWith(IndexExtension))
        return QString();
    const QString stem = indexFileName.chopped(IndexExtension.size());
    return stem.size() > 2 ? stem.chopped(2) : QString();
}

QStringList TStorage::CacheNames(const QString& cacheFolder)
{
    const QDir folder(cacheFolder);
    const QStringList indexFiles =
        folder.entryList({QLatin1Char('*') + IndexExtension}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    QStringList names;
    for (const QString& indexFile : indexFiles) {
        const QString dataFile = indexFile.chopped(IndexExtension.size()) + DataExtension;
        const QString name = CacheNameOfIndexFile(indexFile);
        // A cache kept at several precision levels is listed once, and an index without its data
        // file is left out.
        if (!name.isEmpty() && !names.contains(name) && QFileInfo(folder.filePath(dataFile)).isFile())
            names.append(name);
    }
    return names;
}

// Returns an empty string for a usable name, otherwise the message to show. A name of blanks
// counts as empty.
QString TStorage::CacheNameError(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("TStorage", "Cache name cannot be empty string.");
    if (!IsValidFileName(name))
        return QCoreApplication::translate(
            "TStorage", "Cache name cannot contain any of the following characters: \n\r / \\ : * ? \" < > | ");
    if (name.contains(QLatin1String("..")))
        return QCoreApplication::translate("TStorage", "Cache name cannot contain \"..\".");
    return QString();
}

// The part of the key that all variants of one file share: "/p/", "a.jpg" and 64 give
// "/p/a.jpg_64". Nothing is put between folder and file name, so the folder must end with its
// delimiter.
QString TStorage::KeyPrefix(const QString& folder, const QString& fileName, int resampleSize)
{
    // Built in one allocation with room for the longest suffix: a re-scan builds a key for every variant of
    // every file, each from this prefix.
    char number[16];
    const auto digits = std::to_chars(number, number + sizeof number, resampleSize);
    constexpr qsizetype LongestSuffix = 4;
    QString key;
    key.reserve(folder.size() + fileName.size() + 1 + (digits.ptr - number) + LongestSuffix);
    key.append(folder).append(fileName).append(QLatin1Char('_')).append(QLatin1StringView(number, digits.ptr));
    return key;
}

// Swaps the variant at the end of a key. prefixLength must be the length KeyPrefix returned, taken
// before a suffix was added; "/p/a.jpg_64_90" is cut back to "/p/a.jpg_64" and can then take
// "_FH".
void TStorage::SetKeyVariant(QString& key, qsizetype prefixLength, int variant)
{
    key.truncate(prefixLength);
    key.append(KeySuffix(variant));
}

QString TStorage::KeyOf(const QString& fullPath, int resampleSize, int variant)
{
    // The whole path stands in for the folder, with an empty file name. The key comes out the same
    // as from the two parts, so both ways find the same entry.
    QString key = KeyPrefix(fullPath, QString(), resampleSize);
    SetKeyVariant(key, key.size(), variant);
    return key;
}

// Tells whether the entry still describes the file as it is now. A null entry is refused, and so
// is one with a zero hash, such as one whose header was cut short before the hash.
bool TStorage::IsUsable(const THashImage* entry, int64_t fileSize, TFileTime fileTime)
{
    return entry && entry->FileSize == fileSize && CompareFileTimes(entry->FileTime, fileTime) == 0 &&
           entry->QuickHash.First != 0;
}

TStorage::TStorage() : keys(std::make_unique<TStringObjectHash<THashImage>>(KeyTableBuckets, true, true)) {}

TStorage::~TStorage() = default;

// A refused name also closes the store that was open until now, since Fail closes everything.
bool TStorage::Create(const QString& cacheFolder, const QString& cacheName, int precisionLevel)
{
    const QString nameError = CacheNameError(cacheName);
    if (!nameError.isEmpty())
        return Fail(nameError);
    return Open(NamedCacheFiles(cacheFolder, cacheName, precisionLevel));
}

bool TStorage::CreateForBatch(const QString& dbPath, int precisionLevel)
{
    return Open(BatchCacheFiles(dbPath, precisionLevel));
}

// Closes the current store and opens the named one. Every failure on the way goes through Fail, so
// a false result leaves all files closed and the reason in errorMessage.
bool TStorage::Open(const TFileNames& names)
{
    Close();
    errorMessage.clear();
    fileNames = names;
    const QString folder = FolderOf(names.Data);
    if (!QDir().mkpath(folder))
        return Fail(QCoreApplication::translate("TStorage", "Cannot create cache folder: %1").arg(folder));
    // Asked before the files are opened, because opening them for reading and writing creates a
    // missing one. If either was missing, both are started anew, since offsets in one mean nothing
    // without the other.
    const bool bothExist = QFileInfo::exists(names.Index) && QFileInfo::exists(names.Data);
    indexFile.setFileName(names.Index);
    dataFile.setFileName(names.Data);
    if (!OpenFile(indexFile))
        return false;
    // Locked before anything is read or truncated, so a store that another one holds is left untouched.
    if (!TryLockExclusive(indexFile.handle()))
        return Fail(QCoreApplication::translate("TStorage", "Cache file is in use by another scan or batch run: %1").arg(names.Index));
    if (!OpenFile(dataFile))
        return false;
    if (bothExist && Load())
        return OpenColours(true);
    return StartAnew() && OpenColours(false);
}

// The colours of entries whose record still holds the file they were measured for; a cache started anew
// reuses its offsets, so its colour file starts anew with it.
bool TStorage::OpenColours(bool loaded)
{
    // Colour records name their entry by record offset, not by key, so the entries are looked up
    // by offset here. For a cache started anew the map stays empty and no record is taken.
    std::unordered_map<int64_t, THashImage*> byOffset;
    if (loaded) {
        byOffset.reserve(entryCount);
        keys->ForEach([&](const QString&, THashImage* entry) { byOffset.emplace(entry->RecordOffset, entry); });
    }
    const auto take = [&](const TColourFile::TRecord& record) {
        const auto found = byOffset.find(record.RecordOffset);
        if (found == byOffset.end())
            return;
        THashImage& entry = *found->second;
        // The record at this offset may have been rewritten for a changed file since its colours
        // were stored; size and time must both agree, or the old colours would be given to the new
        // content.
        if (entry.FileSize == record.FileSize && entry.FileTime == record.FileTime) {
            entry.Colour = record.Colour;
            entry.CropColour = record.CropColour;
            entry.FrameShare = record.FrameShare;
            entry.FromEmbeddedImage = record.FromEmbeddedImage;
            entry.FineDetail = record.FineDetail;
        }
    };
    const QString name = TColourFile::NameOf(fileNames.Index);
    if (!colourFile.Open(name, take) || (!loaded && !colourFile.StartAnew()))
        return Fail(QCoreApplication::translate("TStorage", "Cannot write cache file: %1").arg(name));
    return true;
}

// Needs the main image's entry for its record offset, so SaveSignature for the main variant has to
// come first; without the entry nothing is stored.
bool TStorage::SaveColours(const TDImage& image, int resampleSize)
{
    THashImage* entry = nullptr;
    if (!keys->Find(KeyOf(image.FullName(), resampleSize, vtMain), entry))
        return false;
    TColourFile::TRecord record;
    record.RecordOffset = entry->RecordOffset;
    record.FileSize = image.FileSize;
    record.FileTime = image.FileTime;
    record.Colour = image.Colour;
    record.CropColour = image.CropColour;
    record.FrameShare = image.FrameShare;
    record.FromEmbeddedImage = image.FromEmbeddedImage;
    record.FineDetail = image.FineDetail;
    // The entry in memory changes only after the append has succeeded, so a failed write does not
    // leave it with colours the file lacks.
    if (!colourFile.Append(record))
        return false;
    entry->Colour = image.Colour;
    entry->CropColour = image.CropColour;
    entry->FrameShare = image.FrameShare;
    entry->FromEmbeddedImage = image.FromEmbeddedImage;
    entry->FineDetail = image.FineDetail;
    return true;
}

// Does not write the entry count, so Flush must come first if appended entries are to be found
// next time. The table is replaced, and pointers from FindImage or FindKey must not be used
// afterwards.
void TStorage::Close()
{
    colourFile.Close();
    dataFile.close();
    indexFile.close();
    readAheadLength = 0;
    keys = std::make_unique<TStringObjectHash<THashImage>>(KeyTableBuckets, true, true);
    entryCount = 0;
}

// Returns false so that callers can return its result directly. Close leaves errorMessage alone,
// so the reason outlives the closing.
bool TStorage::Fail(const QString& message)
{
    errorMessage = message;
    Close();
    return false;
}

bool TStorage::OpenFile(QFile& file)
{
    // Unbuffered: records are read and written at scattered offsets, a few hundred bytes at a time.
    if (file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return true;
    return Fail(FileError(QCoreApplication::translate("TStorage", "Cannot open cache file: %1"), file));
}

// False when either file is of another version or has no whole header; the caller then starts anew.
bool TStorage::Load()
{
    if (!LoadIndex() || !HasDataHeader())
        return false;
    LoadRecordHeaders();
    return true;
}

// Reads the whole index and fills the table with keys and record offsets; the remaining fields
// come from LoadRecordHeaders.
bool TStorage::LoadIndex()
{
    if (!indexFile.seek(0))
        return false;
    const QByteArray index = indexFile.readAll();
    if (index.size() < IndexHeaderSize || qFromLittleEndian<quint32>(index.constData()) != Version)
        return false;
    const uint32_t count = qFromLittleEndian<quint32>(index.constData() + 4);
    // Room for every entry the file can hold (at least 12 bytes each), so that loading never regrows it.
    const int64_t room = std::min<int64_t>(count, (index.size() - IndexHeaderSize) / 12);
    // A wrong count cannot make the table huge: with a count of 1,000,000 in a file of 1208 bytes,
    // room is (1208 - 8) / 12 = 100, and the table gets its usual 1000 buckets.
    keys = std::make_unique<TStringObjectHash<THashImage>>(uint32_t(std::max<int64_t>(KeyTableBuckets, room)),
                                                           true, true);
    const char* in = index.constData();
    int64_t position = IndexHeaderSize;
    for (uint32_t i = 0; i < count && index.size() - position >= 4 + 8; ++i) {
        const uint32_t keyBytes = qFromLittleEndian<quint32>(in + position);
        // A key length that runs past the end of the file ends the loading; position still points
        // at this entry, so the file is cut here below.
        if (int64_t(keyBytes) > index.size() - position - 4 - 8)
            break;
        // For an entry at 8 with 40 key bytes the key starts at 12, its offset at 52 and the next
        // entry at 60.
        const int64_t keyStart = position + 4;
        const int64_t offsetStart = keyStart + keyBytes;
        if (keyBytes > 0) {
            QString key(keyBytes / 2, Qt::Uninitialized);
            qFromLittleEndian<quint16>(in + keyStart, key.size(), key.data());
            auto* entry = new THashImage;
            entry->RecordOffset = qFromLittleEndian<qint64>(in + offsetStart);
            keys->Add(key, entry);
        }
        // Counts the entries in the file, including one with an empty key that the table does not
        // get. Flush writes this number, and it must match the file or the last entries would be
        // lost.
        ++entryCount;
        position = offsetStart + 8;
    }
    // Entries past the header's count (appended after the last flush) and a cut entry cannot be read;
    // dropping them lets the entries appended from now on follow the ones just read.
    return position == index.size() || indexFile.resize(position);
}

bool TStorage::HasDataHeader()
{
    if (!dataFile.seek(0))
        return false;
    // A file too short for the version counts as unusable, just like one of another version.
    const QByteArray header = dataFile.read(DataHeaderSize);
    return header.size() == DataHeaderSize && qFromLittleEndian<quint32>(header.constData()) == Version;
}

// The headers are read in the order of their records through a window of the data file, so that opening a
// cache of many entries costs a few large reads instead of two system calls per entry.
void TStorage::LoadRecordHeaders()
{
    const int64_t dataSize = dataFile.size();
    std::vector<std::pair<THashImage*, const QString*>> entries;
    keys->ForEach([&](const QString& key, THashImage* entry) {
        // An entry that points outside the data file stays in the table, but gets neither header
        // fields nor a signature offset.
        if (entry->RecordOffset >= 0 && entry->RecordOffset < dataSize)
            entries.emplace_back(entry, &key);
    });
    const auto byOffset = [](const auto& a, const auto& b) { return a.first->RecordOffset < b.first->RecordOffset; };
    // Records are appended in the order of their keys, so the entries are usually in order already.
    if (!std::is_sorted(entries.begin(), entries.end(), byOffset))
        std::sort(entries.begin(), entries.end(), byOffset);
    QByteArray window;
    int64_t windowStart = 0;
    for (const auto& [entry, key] : entries) {
        const int64_t offset = entry->RecordOffset;
        // The window serves a header only when it holds all 40 bytes. A window from offset 4 ends
        // at 262148, so a header at 262108 just fits, while one at 262109 starts a new window at
        // its own offset.
        if (window.isEmpty() || offset < windowStart || offset + RecordHeaderSize > windowStart + window.size()) {
            if (!dataFile.seek(offset)) {
                window.clear();
                continue;
            }
            window = dataFile.read(HeaderWindowSize);
            windowStart = offset;
        }
        const int64_t start = offset - windowStart;
        // Fewer than 40 bytes are left only where the data ends; the smaller size keeps
        // ParseRecordHeader from reading past the window.
        ParseRecordHeader(window.constData() + start, std::min<int64_t>(RecordHeaderSize, window.size() - start),
                          *entry);
        // Set before the header is judged, because DropDamaged then clears it together with the
        // other fields.
        entry->SignatureOffset = entry->RecordOffset + RecordHeaderSize;
        if (!IsPlausibleHeader(*entry))
            DropDamaged(*entry, *key);
    }
}

// The entry keeps its key and offset, so the record is rebuilt in place when its file is decoded again.
void TStorage::DropDamaged(THashImage& entry, const QString& key)
{
    const int64_t offset = entry.RecordOffset;
    entry = THashImage();
    entry.RecordOffset = offset;
    LogLine(QStringLiteral("*** Cache record damaged, rebuilt *** \"") + key + QLatin1Char('"'));
}

// Empties both files and writes their headers. The data header has to be there before the first
// save, which appends at the end of the file: the first record thus lands at offset 4, and 0 is
// never a record's place.
bool TStorage::StartAnew()
{
    keys = std::make_unique<TStringObjectHash<THashImage>>(KeyTableBuckets, true, true);
    entryCount = 0;
    readAheadLength = 0;
    if (!indexFile.resize(0) || !WriteAt(indexFile, 0, IndexHeader(0)))
        return Fail(FileError(QCoreApplication::translate("TStorage", "Cannot write cache file: %1"), indexFile));
    if (!dataFile.resize(0) || !WriteAt(dataFile, 0, DataHeader()))
        return Fail(FileError(QCoreApplication::translate("TStorage", "Cannot write cache file: %1"), dataFile));
    return true;
}

const THashImage* TStorage::FindImage(const QString& path, int resampleSize, int variant) const
{
    return FindKey(KeyOf(path, resampleSize, variant));
}

// Takes a key built with KeyPrefix and SetKeyVariant, which spares a caller that asks for several
// variants from building each key in full. The entry remains the store's, and a later
// SaveSignature for the same key changes it in place.
const THashImage* TStorage::FindKey(const QString& key) const
{
    THashImage* entry = nullptr;
    keys->Find(key, entry);
    return entry;
}

// Fills a signature object that the image must already hold in the variant's slot; an empty slot
// gives false. File size and time are not compared here: IsUsable does that.
bool TStorage::LoadSignature(TDImage& image, int resampleSize, int variant)
{
    const int code = StoredVariant(variant);
    std::unique_ptr<TSignature>* slot = image.SignatureSlot(code);
    const THashImage* entry = FindImage(image.FullName(), resampleSize, code);
    return slot && *slot && entry && ReadSignature(*entry, **slot);
}

bool TStorage::ReadSignature(const THashImage& entry, TSignature& signature)
{
    const int64_t size = signature.StoredSize();
    const int64_t offset = entry.SignatureOffset;
    // No signature can start at 0, where the file header lies, so 0 marks an entry without a
    // readable record.
    if (offset == 0)
        return false;
    // Reads anew unless the whole block lies in the window. With a window of 16384 bytes from
    // offset 1000, which ends at 17384, a block of 2000 bytes at 5000 comes from memory, but one
    // at 16000 ends at 18000 and needs a read.
    if (readAheadLength == 0 || offset < readAheadStart || offset + size > readAheadStart + readAheadLength) {
        // Cleared before the buffer is touched, so that a failed read does not leave a window that
        // looks valid over changed bytes.
        readAheadLength = 0;
        if (!dataFile.seek(offset))
            return false;
        // A signature larger than the usual window is still read in one piece.
        const int64_t wanted = std::max(size, ReadAheadSize);
        char* window = ReadAheadWindow(wanted);
        const int64_t read = dataFile.read(window, wanted);
        // A block cut short by the end of the file is damaged.
        if (read < size)
            return false;
        readAhead = window;
        readAheadStart = offset;
        readAheadLength = read;
    }
    if (signature.LoadFromBytes(readAhead + (offset - readAheadStart), size))
        return true;
    // The caller decodes the file, and saving it writes the record anew in place.
    LogLine(QStringLiteral("*** Cache record damaged, rebuilt *** ") + fileNames.Data + QStringLiteral(" at ") +
            QString::number(entry.RecordOffset));
    return false;
}

// Gives a start inside the buffer that is aligned to 64 bytes, for which the buffer holds 64 bytes
// more than asked. An address 16 past a boundary moves on by 48; the outer remainder turns a shift
// of 64 into 0. Growing the buffer may move it, so an earlier window is no longer valid.
char* TStorage::ReadAheadWindow(int64_t length)
{
    constexpr size_t CacheLine = 64;
    if (readAheadBuffer.size() < size_t(length) + CacheLine)
        readAheadBuffer.resize(size_t(length) + CacheLine);
    const auto start = reinterpret_cast<std::uintptr_t>(readAheadBuffer.data());
    return readAheadBuffer.data() + ((CacheLine - start % CacheLine) % CacheLine);
}

// Writes one variant's record from the image as it stands, so its size, time, dimensions and this
// variant's hash must be set before. Returns false when the image has no such signature or the
// store is closed.
bool TStorage::SaveSignature(const TDImage& image, int resampleSize, int variant)
{
    const int code = StoredVariant(variant);
    const TSignature* signature = image.SignatureOf(code);
    if (!signature || !dataFile.isOpen())
        return false;
    THashImage fields;
    fields.FileSize = image.FileSize;
    fields.FileTime = image.FileTime;
    fields.Width = image.Width;
    fields.Height = image.Height;
    fields.QuickHash = image.QuickHash[size_t(code)];
    QByteArray record;
    // The record is completed in memory first, so a signature that cannot be serialized leaves the
    // files untouched.
    if (!RecordBytes(fields, *signature, record))
        return false;
    // The window may hold the old bytes of the record about to be overwritten, so the next read
    // has to go to the file.
    readAheadLength = 0;

    const QString key = KeyOf(image.FullName(), resampleSize, code);
    THashImage* entry = nullptr;
    if (keys->Find(key, entry)) {
        // A key's record length is fixed (the resample size is part of the key), so it fits in place.
        if (!WriteAt(dataFile, entry->RecordOffset, record))
            return false;
        // The entry is replaced as a whole, which also resets its colour fields; SaveColours
        // therefore has to follow, not precede, a save of the main image.
        fields.RecordOffset = entry->RecordOffset;
        fields.SignatureOffset = entry->RecordOffset + RecordHeaderSize;
        *entry = fields;
        return true;
    }
    fields.RecordOffset = dataFile.size();
    fields.SignatureOffset = fields.RecordOffset + RecordHeaderSize;
    // The record goes out before its index entry, so the index does not name a record whose write
    // failed. The table and the count follow once both writes have succeeded.
    if (!WriteAt(dataFile, fields.RecordOffset, record) || !AppendIndexEntry(key, fields.RecordOffset))
        return false;
    keys->Add(key, new THashImage(fields));
    ++entryCount;
    return true;
}

// A failed append is cut off again, so that the next entry does not land behind a torn one.
bool TStorage::AppendIndexEntry(const QString& key, int64_t recordOffset)
{
    const int64_t end = indexFile.size();
    if (WriteAt(indexFile, end, IndexEntry(key, recordOffset)))
        return true;
    indexFile.resize(end);
    return false;
}

// Makes the entries appended so far count at the next load by writing their number into the index
// header. On failure it sets the message itself instead of calling Fail, so the files stay open.
bool TStorage::Flush()
{
    readAheadLength = 0;
    if (indexFile.isOpen() && dataFile.isOpen() && WriteAt(indexFile, 0, IndexHeader(entryCount)) &&
        WriteAt(dataFile, 0, DataHeader()))
        return true;
    errorMessage = QCoreApplication::translate("TStorage", "Error while saving cache file in folder: %1").arg(FolderOf(fileNames.Data));
    return false;
}

// The code appears in upper-case hexadecimal with at least two digits: 5 becomes "05" and 28
// becomes "1C". All three texts go into one arg call, so a "%2" inside the first line or the error
// text is not taken for a placeholder.
QString TStorage::WriteErrorMessage(const QString& firstLine, int errorCode, const QString& errorText)
{
    return QCoreApplication::translate(
               "TStorage",
               "%1\r\nPlease go to Options and set a valid path and make sure that the user account used to start "
               "PELRX has sufficient privileges to write in it.\r\nNote that the root account may not necessarily "
               "have sufficient privileges to access a network location or a path on external drive created on "
               "another machine or by other user.\r\nThis means that running PELRX as root does not imply that it "
               "will have access to all locations.\r\n\r\nError : 0x%2 - %3")
        .arg(firstLine, QString::number(errorCode, 16).toUpper().rightJustified(2, QLatin1Char('0')), errorText);
}
