/*
 * Checks a signature cache on disk byte for byte: an index file, a data file and a side file of
 * colours. Expected contents are put together from hand-written hex pieces. A test either writes
 * such pieces and opens a TStorage on them, or saves TDImage objects and compares the resulting
 * files with the same pieces. The fixture supplies the temporary folder. Stores are mostly
 * confined to a block before the files are compared or reopened, because a store keeps its cache
 * locked while it lives, and the entry count in the index is brought up to date only by Flush.
 */
#include "base/log.h"
#include "engine/cachedsignatures.h"
#include "model/dimage.h"
#include "model/signature.h"
#include "store/storage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Fixtures are written out byte by byte from the file format: little-endian words, keys in UTF-16LE.
namespace {

// Bytes are given in file order, two digits each. QByteArray::fromHex skips characters that are
// not hex digits, so the spaces in the literals only separate fields: "04000000 00000000" gives 8
// bytes, two little-endian words of 4 and 0.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// An index starts with two words, the format version 4 and the number of entries; a data file
// starts with the version alone. The first record therefore stands at offset 4.
const QByteArray NewIndex = Hex("04000000 00000000");
const QByteArray NewData = Hex("04000000");

// The images used below: precision 0 (resample size 48, 144 cells, 344-byte records).
constexpr int Precision0 = 0;
// The resample size is part of the key text, so saving, finding and loading have to pass the same
// number. With 64 in place of 48 the same path is a different entry.
constexpr int Resample0 = 48;
const QString PathA = QStringLiteral("/p/a.jpg");
const QString PathB = QStringLiteral("/p/b.jpg");
const QString PathC = QStringLiteral("/p/c.jpg");
constexpr int64_t SizeA = 1000;
constexpr TFileTime TimeA = 0x01DA000000000000;
// The first word has to be non-zero: IsUsable refuses an entry whose QuickHash.First is 0,
// whatever the second word holds.
constexpr TQuickHash HashA{0x0123456789ABCDEF, 0x00FEDCBA98765432};
constexpr int RecordSize0 = 344;

// Key length 22, "/p/a.jpg_48" (and b, c) in UTF-16LE.
const QByteArray KeyA = Hex("16000000 2f00 7000 2f00 6100 2e00 6a00 7000 6700 5f00 3400 3800");
const QByteArray KeyB = Hex("16000000 2f00 7000 2f00 6200 2e00 6a00 7000 6700 5f00 3400 3800");
const QByteArray KeyC = Hex("16000000 2f00 7000 2f00 6300 2e00 6a00 7000 6700 5f00 3400 3800");
// Record offsets as stored after a key, 8 bytes each. 4 is the place right behind the version
// word, 348 = 4 + 344 is where a second record of precision 0 goes, and 1000 lies beyond both and
// leaves a hole. With a 22-byte key an index entry takes 4 + 22 + 8 = 34 bytes.
const QByteArray At4 = Hex("04000000 00000000");
const QByteArray At348 = Hex("5c010000 00000000");
const QByteArray At1000 = Hex("e8030000 00000000");

// The count is passed as a whole little-endian word of eight digits, so a test can also write a
// count that disagrees with the entries behind it.
QByteArray IndexHeader(const char* countHex)
{
    return Hex("04000000") + Hex(countHex);
}

// Cells 0, 1, ..., 143 (or reversed), each an unsigned 16-bit word.
QByteArray Cells(bool reversed)
{
    // The values stay below 256, so the low byte carries the cell and the high byte is zero. The
    // reversed order gives different bytes with equal sums, which lets one sum constant serve both
    // records.
    QByteArray bytes;
    for (int i = 0; i < 144; ++i) {
        bytes.append(char(reversed ? 143 - i : i));
        bytes.append('\0');
    }
    return bytes;
}

// Count 144, the cells, Sum 10296.0f, SumOfSquares 984984.0 (the same for both orders).
QByteArray SignatureBlock(bool reversed)
{
    // The sums follow from the cells: 143 * 144 / 2 = 10296 and 143 * 144 * 287 / 6 = 984984. The
    // block takes 4 + 288 + 4 + 8 = 304 bytes. Loading checks the sums against the cells, so
    // altering the cells here means working out both sums again.
    return Hex("90000000") + Cells(reversed) + Hex("00e02046") + Hex("00000000 300f2e41");
}

// Size 1000, time 0x01DA000000000000, 640 x 480, quick hash HashA.
const QByteArray HeaderA = Hex("e803000000000000 000000000000da01 80020000 e0010000"
                               "efcdab8967452301 32547698badcfe00");
// The 40-byte header and the 304-byte block make the 344 bytes of RecordSize0. Constants in one
// source file are initialised from top to bottom, so HeaderA has to stay above this line.
const QByteArray RecordA = HeaderA + SignatureBlock(false);
// The same file after a change: size 2000, one day later, 320 x 200, quick hash {1, 2}, cells reversed.
const QByteArray RecordChanged = Hex("d007000000000000 00c0692ac900da01 40010000 c8000000"
                                     "0100000000000000 0200000000000000") +
                                 SignatureBlock(true);

// Gives the picture whose saved form is RecordA, as long as the size is 48. Size 64 keeps the same
// header fields but has 256 cells, so its block differs. The path, size and time go in through the
// constructor, the rest is filled in here.
std::unique_ptr<TDImage> ImageA(int resampleSize = Resample0)
{
    auto image = std::make_unique<TDImage>(PathA, resampleSize, SizeA, TimeA);
    image->Width = 640;
    image->Height = 480;
    image->QuickHash[vtMain] = HashA;
    for (int i = 0; i < image->Signature->Count(); ++i)
        image->Signature->Values()[i] = uint16_t(i % 1000);
    // The sums are kept apart from the cells and are saved with them, so they have to be refreshed
    // after the last cell is written.
    image->Signature->UpdateSums();
    return image;
}

// Turns the picture from ImageA into the one stored as RecordChanged. The path stays the same, so
// a save goes to the same key. The loop writes 144 cells and therefore expects an image of size
// 48.
void ChangeImage(TDImage& image)
{
    image.FileSize = 2000;
    // TimeA plus 864000000000 ticks of 100 nanoseconds, which is 24 hours.
    image.FileTime = 0x01DA00C92A69C000;
    image.Width = 320;
    image.Height = 200;
    image.QuickHash[vtMain] = {1, 2};
    for (int i = 0; i < 144; ++i)
        image.Signature->Values()[i] = uint16_t(143 - i);
    image.Signature->UpdateSums();
}

// Colours of picture A: red 10, green 20, blue 30, spread 5; inside its frame 40, 50, 60, spread 7; the
// frame takes 12 of each side.
constexpr TPictureColour ColourA{10, 20, 30, 5, true};
constexpr TPictureColour CropColourA{40, 50, 60, 7, true};
constexpr uint8_t FrameShareA = 12;
constexpr uint8_t FineDetailA = 64;
// The side file starts with 8 bytes: four that mark the file and a version word of 2. Records of
// 36 bytes follow directly.
const QByteArray ColourHeader = Hex("504c5843 02000000");
// Record offset 4, size 1000, time TimeA, the two colours, both known (flags 3), frame share 12, fine
// detail 64, a zero.
const QByteArray ColourRecordA = Hex("0400000000000000 e803000000000000 000000000000da01"
                                     "0a141e05 28323c07 03 0c 40 00");

// Sets only the measured fields. The size and time in a colour record come from the image and its
// cache entry, so the result matches ColourRecordA only for a picture that still has SizeA and
// TimeA.
void ColourImage(TDImage& image)
{
    image.Colour = ColourA;
    image.CropColour = CropColourA;
    image.FrameShare = FrameShareA;
    image.FineDetail = FineDetailA;
}

// GoogleTest makes a new fixture object for each test, so a test starts with an empty folder of
// its own and can use the fixed cache name "Cache" without meeting files from another test.
class StorageTest : public ::testing::Test
{
protected:
    // The side file shares the name and precision number of its pair and differs in the extension.
    // The path is fixed to precision 0, the level at which the colour tests work.
    QString ColourPath() const { return Folder() + QStringLiteral("Cache_0.col"); }

    QString Folder() const { return dir.path() + QLatin1Char('/'); }
    QString IndexPath(int precision = Precision0) const
    {
        return Folder() + QStringLiteral("Cache_") + QString::number(precision) + QStringLiteral(".idx");
    }
    QString DataPath(int precision = Precision0) const
    {
        return Folder() + QStringLiteral("Cache_") + QString::number(precision) + QStringLiteral(".dat");
    }

    // Hands back the result of Create instead of asserting it, because some tests expect a
    // refusal.
    bool Open(TStorage& store, int precision = Precision0) const
    {
        return store.Create(dir.path(), QStringLiteral("Cache"), precision);
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened yields a marker text instead of an empty array, so a
        // comparison with an empty or header-only file cannot pass by accident.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // ASSERT macros return from the function they stand in and therefore need a void one. A
    // failure here is recorded but ends only this helper; the calling test goes on.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // Truncating matters in the loops that write one case after another: a shorter file would
        // otherwise keep the tail of the longer one before it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Replaces the index and data files only. A colour file from an earlier loop step stays, so a
    // test that cares about it has to remove it.
    void WriteCache(const QByteArray& index, const QByteArray& data) const
    {
        Write(IndexPath(), index);
        Write(DataPath(), data);
    }

    // The folder and what is left in it are deleted when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

// Pins down the texts by which caches are found again. A change to a file name or to the key of a
// known variant would leave existing caches unread, even with the file format untouched.
TEST(StorageNames, FileNamesAndKeys)
{
    const auto named = TStorage::NamedCacheFiles(QStringLiteral("/c/"), QStringLiteral("Default"), 1);
    EXPECT_EQ(named.Index, QStringLiteral("/c/Default_1.idx"));
    EXPECT_EQ(named.Data, QStringLiteral("/c/Default_1.dat"));
    // The folder is passed here without its closing slash and above with it; both forms give a
    // single slash in the path.
    EXPECT_EQ(TStorage::NamedCacheFiles(QStringLiteral("/c"), QStringLiteral("Mine"), 3).Index,
              QStringLiteral("/c/Mine_3.idx"));

    const struct
    {
        const char* dbPath;
        int precision;
        const char* index;
        const char* data;
    } batch[] = {{"/x/photos.db", 1, "/x/photos_1.idx", "/x/photos_1.dat"},
                 {"/x/y/archive.tar.db", 2, "/x/y/archive.tar_2.idx", "/x/y/archive.tar_2.dat"},
                 {"/x/plain", 0, "/x/plain_0.idx", "/x/plain_0.dat"}};
    // A batch cache sits beside its database and takes its name. Only the last extension is
    // dropped, so "archive.tar.db" at level 2 becomes "archive.tar_2.idx", and a name without
    // extension is kept whole.
    for (const auto& c : batch) {
        const auto files = TStorage::BatchCacheFiles(QString::fromUtf8(c.dbPath), c.precision);
        EXPECT_EQ(files.Index, QString::fromUtf8(c.index)) << c.dbPath;
        EXPECT_EQ(files.Data, QString::fromUtf8(c.data)) << c.dbPath;
    }

    const struct
    {
        int variant;
        const char* key;
    } keys[] = {{vtMain, "/a/b.jpg_64"},
                {vtRotate90, "/a/b.jpg_64_90"},
                {vtRotate180, "/a/b.jpg_64_180"},
                {vtRotate270, "/a/b.jpg_64_270"},
                {vtFlipH, "/a/b.jpg_64_FH"},
                {vtFlipV, "/a/b.jpg_64_FV"},
                {vtAutoCrop, "/a/b.jpg_64_AC"},
                {6, "/a/b.jpg_64"},
                {99, "/a/b.jpg_64"}};
    // A known variant adds a suffix to path and size, the main image adds none. Codes that stand
    // for no variant, such as 6 and 99, fall back to the key of the main image.
    for (const auto& c : keys)
        EXPECT_EQ(TStorage::KeyOf(QStringLiteral("/a/b.jpg"), 64, c.variant), QString::fromUtf8(c.key))
            << c.variant;
}

// A cache is listed when an index file has a data file of the same name and level. Default has two
// levels and appears once, Alone has no data file, Other has no index, and Upper is left out
// because its extension is in capitals.
TEST(StorageNames, CacheListNeedsTheDataTwin)
{
    // Strips the level number and the extension. An empty string is the answer for a file that is
    // not an index and for one with no name in front of the number.
    EXPECT_EQ(TStorage::CacheNameOfIndexFile(QStringLiteral("Default_1.idx")), QStringLiteral("Default"));
    EXPECT_EQ(TStorage::CacheNameOfIndexFile(QStringLiteral("x_1.dat")), QString());
    EXPECT_EQ(TStorage::CacheNameOfIndexFile(QStringLiteral("_1.idx")), QString());

    QTemporaryDir dir;
    for (const char* name :
         {"Default_0.idx", "Default_0.dat", "Default_1.idx", "Default_1.dat", "Alone_1.idx", "Mine_2.idx",
          "Mine_2.dat", "Other_1.dat", "Upper_1.IDX", "Upper_1.dat"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder with the name of an index file must not add an entry to the list.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Folder_1.idx")));
    EXPECT_EQ(TStorage::CacheNames(dir.path()),
              QStringList({QStringLiteral("Default"), QStringLiteral("Mine")}));
}

// A cache name is the first part of two file names in the cache folder and must never lead out of it.
TEST_F(StorageTest, CacheNamesStayInTheCacheFolder)
{
    // This error wins when a name breaks two rules: "../escaped" has both a slash and two dots and
    // is reported for its characters. A name of blanks only counts as empty.
    const QString characters = QStringLiteral(
        "Cache name cannot contain any of the following characters: \n\r / \\ : * ? \" < > | ");
    const QString dots = QStringLiteral("Cache name cannot contain \"..\".");
    const struct
    {
        const char* name;
        QString error;
    } cases[] = {{"Default", {}},
                 {"my photos 2024", {}},
                 {".hidden", {}},
                 {"", QStringLiteral("Cache name cannot be empty string.")},
                 {"   ", QStringLiteral("Cache name cannot be empty string.")},
                 {"../escaped", characters},
                 {"../../far/escaped", characters},
                 {"sub/name", characters},
                 {"c:d", characters},
                 {"back\\slash", characters},
                 {"..", dots},
                 {"..escaped", dots},
                 {"a..b", dots}};
    // The cache folder lies two levels below the temporary one, so that "../../far/escaped", if it
    // were followed, would still end inside the temporary folder, where the walk at the end can
    // see it.
    const QString cacheFolder = Folder() + QStringLiteral("inner/cache/");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(TStorage::CacheNameError(name), c.error);
        EXPECT_EQ(TStorage::IsValidCacheName(name), c.error.isEmpty());
        TStorage store;
        // Create applies the same rule as CacheNameError and reports the same text, so a caller
        // that skips the check in advance is still refused.
        EXPECT_EQ(store.Create(cacheFolder, name, 1), c.error.isEmpty());
        if (!c.error.isEmpty()) {
            EXPECT_EQ(store.ErrorMessage(), c.error);
            // A refused name has no files to look for; that nothing was made is checked once for
            // all cases after the loop.
            continue;
        }
        EXPECT_TRUE(QFileInfo::exists(cacheFolder + name + QStringLiteral("_1.idx")));
    }
    // Nothing was created anywhere but in the cache folder.
    QDirIterator all(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        // Two kinds of path are allowed: those inside the cache folder and the folders leading to
        // it. The added slash makes the second test work on whole names, so "inner/cache" passes
        // and "inner/cac" would not.
        EXPECT_TRUE(path.startsWith(cacheFolder) || cacheFolder.startsWith(path + QLatin1Char('/')))
            << path.toStdString();
    }
}

// Creating a cache writes its headers at once, without a save or a Flush: 8 bytes of index and 4
// bytes of data.
TEST_F(StorageTest, NewCacheHoldsOnlyTheHeaders)
{
    {
        TStorage store;
        ASSERT_TRUE(Open(store)) << store.ErrorMessage().toStdString();
        EXPECT_EQ(store.IndexFileName(), IndexPath());
    }
    EXPECT_EQ(Read(IndexPath()), NewIndex);
    EXPECT_EQ(Read(DataPath()), NewData);

    // The batch path's folder is made with its missing parents.
    TStorage store;
    ASSERT_TRUE(store.CreateForBatch(Folder() + QStringLiteral("a/b/photos.db"), 1));
    EXPECT_EQ(Read(Folder() + QStringLiteral("a/b/photos_1.idx")), NewIndex);
    EXPECT_EQ(Read(Folder() + QStringLiteral("a/b/photos_1.dat")), NewData);
}

// Follows one picture through the whole cycle: save, flush, reopen, find, load. The expected files
// are fixed bytes, so a mistake made equally in writing and reading would still show.
TEST_F(StorageTest, StoringOneImageWritesTheIndexEntryAndRecord)
{
    const auto image = ImageA();
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, vtMain));
        // The index count is written only by Flush.
        EXPECT_EQ(Read(IndexPath()), NewIndex + KeyA + At4);
        // Until this call the entry stands in the file but the count in front of it is 0. Reading
        // goes by the count, so without the call a later open would not see the entry.
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(Read(IndexPath()), IndexHeader("01000000") + KeyA + At4);
    EXPECT_EQ(Read(DataPath()), NewData + RecordA);
    EXPECT_EQ(RecordA.size(), RecordSize0);

    TStorage store;
    ASSERT_TRUE(Open(store));
    const THashImage* entry = store.FindImage(PathA, Resample0, vtMain);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->RecordOffset, 4);
    // The signature block follows the 40-byte record header: 4 + 40 = 44.
    EXPECT_EQ(entry->SignatureOffset, 44);
    EXPECT_EQ(entry->FileSize, SizeA);
    EXPECT_EQ(entry->FileTime, TimeA);
    EXPECT_EQ(entry->Width, 640);
    EXPECT_EQ(entry->Height, 480);
    EXPECT_EQ(entry->QuickHash, HashA);
    EXPECT_TRUE(TStorage::IsUsable(entry, SizeA, TimeA));
    // Size and variant are part of the key, so the stored picture is not found under another size
    // or as a rotated image.
    EXPECT_EQ(store.FindImage(PathA, 64, vtMain), nullptr);
    EXPECT_EQ(store.FindImage(PathA, Resample0, vtRotate90), nullptr);

    // Loads into a new image whose cells were not set here, so the values checked below come from
    // the file.
    TDImage loaded(PathA, Resample0, SizeA, TimeA);
    ASSERT_TRUE(store.LoadSignature(loaded, Resample0, vtMain));
    for (int i = 0; i < 144; ++i)
        ASSERT_EQ(loaded.Signature->Values()[i], i);
    // Exact comparison is meant: both sums are whole numbers that float and double hold without
    // rounding.
    EXPECT_EQ(loaded.Signature->Sum(), 10296.0f);
    EXPECT_EQ(loaded.Signature->SumOfSquares(), 984984.0);
}

// Size 64 has 256 cells, so a record takes 40 + 4 + 512 + 4 + 8 = 568 bytes. The record header
// does not depend on the level.
TEST_F(StorageTest, PrecisionOneGivesA568ByteRecordAtOffset4)
{
    const QString keyText = TStorage::KeyOf(PathA, 64, vtMain);
    {
        TStorage store;
        ASSERT_TRUE(Open(store, 1));
        ASSERT_TRUE(store.SaveSignature(*ImageA(64), 64, vtMain));
        ASSERT_TRUE(store.Flush());
    }
    const QByteArray index = Read(IndexPath(1));
    // For the 11 characters of "/p/a.jpg_64" this is 8 + 4 + 22 + 8 = 42 bytes: index header, key
    // length, UTF-16 key and record offset.
    ASSERT_EQ(index.size(), 8 + 4 + 2 * keyText.size() + 8);
    EXPECT_EQ(index.left(8), IndexHeader("01000000"));
    EXPECT_EQ(index.right(8), At4);
    const QByteArray data = Read(DataPath(1));
    ASSERT_EQ(data.size(), 4 + 568);
    EXPECT_EQ(data.mid(4, 40), HeaderA);
    EXPECT_EQ(data.mid(44, 4), Hex("00010000")); // 256 cells
}

// The key does not contain the file's size or time, so a changed file meets its old entry. Its
// record is written over at the old offset; the data file stays at 4 + 344 bytes and the index
// keeps one entry.
TEST_F(StorageTest, StoringAgainOverwritesTheRecordInPlace)
{
    auto image = ImageA();
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, vtMain));
        ASSERT_TRUE(store.Flush());
    }
    ChangeImage(*image);
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        // The entry still describes the file before the change, 1000 bytes against 2000 now, so it
        // is found but refused.
        ASSERT_FALSE(
            TStorage::IsUsable(store.FindImage(PathA, Resample0, vtMain), image->FileSize, image->FileTime));
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, vtMain));
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, vtMain)); // twice in one session, still in place
        // The entry in memory follows the save at once, before Flush and without reopening.
        const THashImage* entry = store.FindImage(PathA, Resample0, vtMain);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->RecordOffset, 4);
        EXPECT_EQ(entry->FileSize, 2000);
        EXPECT_TRUE(TStorage::IsUsable(entry, image->FileSize, image->FileTime));
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(Read(IndexPath()), IndexHeader("01000000") + KeyA + At4);
    EXPECT_EQ(Read(DataPath()), NewData + RecordChanged);
}

// Checks the layout in both directions without a file: three 8-byte words, two colours of 4 bytes,
// then flags, frame share, fine detail and a zero, 24 + 8 + 4 = 36 bytes.
TEST(ColourFile, RecordBytes)
{
    TColourFile::TRecord record;
    record.RecordOffset = 4;
    record.FileSize = SizeA;
    record.FileTime = TimeA;
    record.Colour = ColourA;
    record.CropColour = CropColourA;
    record.FrameShare = FrameShareA;
    record.FineDetail = FineDetailA;
    EXPECT_EQ(TColourFile::RecordBytes(record), ColourRecordA);
    EXPECT_EQ(ColourRecordA.size(), TColourFile::RecordSize);
    const TColourFile::TRecord back = TColourFile::RecordOf(ColourRecordA.constData());
    EXPECT_EQ(back.RecordOffset, 4);
    EXPECT_EQ(back.FileSize, SizeA);
    EXPECT_EQ(back.FileTime, TimeA);
    EXPECT_EQ(back.Colour, ColourA);
    EXPECT_EQ(back.CropColour, CropColourA);
    EXPECT_EQ(back.FrameShare, FrameShareA);
    EXPECT_EQ(back.FineDetail, FineDetailA);

    // A picture without a frame: its crop colour is not known (flags 1) and reads back as not known.
    record.CropColour = TPictureColour();
    record.FrameShare = 0;
    record.FineDetail = 0;
    const QByteArray bytes = TColourFile::RecordBytes(record);
    // mid(24) skips the offset, size and time. An unknown colour is written as four zero bytes
    // with its flag clear, so the flag tells it apart from a real black.
    EXPECT_EQ(bytes.mid(24), Hex("0a141e05 00000000 01 00 0000"));
    EXPECT_FALSE(TColourFile::RecordOf(bytes.constData()).CropColour.Known);
    EXPECT_TRUE(TColourFile::RecordOf(bytes.constData()).Colour.Known);
}

// The colours live in the side file alone: the index and data files are byte for byte those of a cache that
// never saved a colour, and the colours come back with the entry when the cache is opened again.
TEST_F(StorageTest, ColoursComeBackFromTheSideFileAndLeaveTheCacheFilesAlone)
{
    const auto image = ImageA();
    ColourImage(*image);
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        EXPECT_EQ(Read(ColourPath()), ColourHeader);
        // Colours are tied to the record offset, size and time of a main entry, so they can be
        // saved only after its signature. Reversing the two calls loses them.
        EXPECT_FALSE(store.SaveColours(*image, Resample0)); // no main entry yet
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, vtMain));
        ASSERT_TRUE(store.SaveColours(*image, Resample0));
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(Read(IndexPath()), IndexHeader("01000000") + KeyA + At4);
    EXPECT_EQ(Read(DataPath()), NewData + RecordA);
    EXPECT_EQ(Read(ColourPath()), ColourHeader + ColourRecordA);

    TStorage store;
    ASSERT_TRUE(Open(store));
    const THashImage* entry = store.FindImage(PathA, Resample0, vtMain);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Colour, ColourA);
    EXPECT_EQ(entry->CropColour, CropColourA);
    EXPECT_EQ(entry->FrameShare, FrameShareA);
    TDImage loaded(PathA, Resample0, SizeA, TimeA);
    // CachedSignatures::Load brings back the signature and the colours together; LoadSignature is
    // the lower step that reads one variant's cells.
    ASSERT_TRUE(CachedSignatures::Load(store, loaded, Resample0, {}, false));
    EXPECT_EQ(loaded.Colour, ColourA);
    EXPECT_EQ(loaded.CropColour, CropColourA);
    EXPECT_EQ(loaded.FrameShare, FrameShareA);
    EXPECT_EQ(loaded.FineDetail, FineDetailA);
}

// A side file that cannot be read as a whole never costs a signature: the pictures it holds no colour for
// are decoded again (the cache does not stand in for them), whatever is whole is kept, and the file is
// left so that new records follow whole ones.
TEST_F(StorageTest, DamagedColourFileCostsOnlyTheColours)
{
    const QByteArray index = IndexHeader("01000000") + KeyA + At4;
    const QByteArray data = NewData + RecordA;
    // Each of these differs from the good record in one of the three words that tie it to an
    // entry: size 1001, time one tick later, offset 348. A single tick is enough here, although
    // IsUsable lets times within one millisecond pass.
    const QByteArray changedSize = ColourRecordA.left(8) + Hex("e903000000000000") + ColourRecordA.mid(16);
    const QByteArray changedTime = ColourRecordA.left(16) + Hex("010000000000da01") + ColourRecordA.mid(24);
    const QByteArray otherOffset = Hex("5c01000000000000") + ColourRecordA.mid(8);
    const struct
    {
        const char* name;
        QByteArray colours;
        QByteArray after; // the side file once opened
        bool known;
    } cases[] = {
        {"whole", ColourHeader + ColourRecordA, ColourHeader + ColourRecordA, true},
        {"torn last record", ColourHeader + ColourRecordA + ColourRecordA.left(20), ColourHeader + ColourRecordA,
         true},
        {"torn only record", ColourHeader + ColourRecordA.left(35), ColourHeader, false},
        {"damaged magic", Hex("504c5844 01000000") + ColourRecordA, ColourHeader, false},
        {"version 1", Hex("504c5843 01000000") + ColourRecordA, ColourHeader, false},
        {"header cut short", ColourHeader.left(6), ColourHeader, false},
        {"empty", QByteArray(), ColourHeader, false},
        {"missing", QByteArray("<missing>"), ColourHeader, false},
        {"made for another file size", ColourHeader + changedSize, ColourHeader + changedSize, false},
        {"made for another file time", ColourHeader + changedTime, ColourHeader + changedTime, false},
        {"of another record", ColourHeader + otherOffset, ColourHeader + otherOffset, false},
        {"a later record wins", ColourHeader + changedSize + ColourRecordA, ColourHeader + changedSize + ColourRecordA,
         true},
    };
    // Each case writes the same good index and data files with another side file. Opening has to
    // repair the side file, loading has to follow the colours, and the cache pair must come out
    // unchanged.
    for (const auto& c : cases) {
        WriteCache(index, data);
        // WriteCache does not touch the side file, so the one from the previous case has to go
        // first; the "<missing>" case depends on it.
        QFile::remove(ColourPath());
        if (c.colours != "<missing>")
            Write(ColourPath(), c.colours);
        {
            TStorage store;
            ASSERT_TRUE(Open(store)) << c.name << ": " << store.ErrorMessage().toStdString();
            // Read while the store is still open: the repair happens during opening. A bad or
            // short header resets the file to the header, a torn tail is cut back to the last
            // whole record, and whole records that match no entry stay.
            EXPECT_EQ(Read(ColourPath()), c.after) << c.name;
            const THashImage* entry = store.FindImage(PathA, Resample0, vtMain);
            ASSERT_NE(entry, nullptr) << c.name;
            EXPECT_EQ(entry->Colour.Known, c.known) << c.name;
            TDImage loaded(PathA, Resample0, SizeA, TimeA);
            // With no colour known the load fails although the signature itself is intact, and
            // that sends the picture back to decoding.
            EXPECT_EQ(CachedSignatures::Load(store, loaded, Resample0, {}, false), c.known) << c.name;

            // The decoded picture's colours follow the whole records.
            const auto image = ImageA();
            ColourImage(*image);
            ASSERT_TRUE(store.SaveColours(*image, Resample0)) << c.name;
            // A save appends instead of replacing, even when the same record is already there. On
            // reading, the last matching record counts.
            EXPECT_EQ(Read(ColourPath()), c.after + ColourRecordA) << c.name;
        }
        EXPECT_EQ(Read(IndexPath()), index) << c.name;
        EXPECT_EQ(Read(DataPath()), data) << c.name;
    }
}

// Signatures made from a file's embedded thumbnail or preview (QuickLoad) are marked in the side file, so a
// scan without QuickLoad decodes the picture instead of serving them; with QuickLoad they serve.
TEST_F(StorageTest, SignaturesFromAnEmbeddedImageServeOnlyWithQuickLoad)
{
    const auto image = ImageA();
    ColourImage(*image);
    image->FromEmbeddedImage = true;
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, vtMain));
        ASSERT_TRUE(store.SaveColours(*image, Resample0));
        ASSERT_TRUE(store.Flush());
    }
    // The flags byte follows three 8-byte words and two 4-byte colours, at 24 + 8 = 32 within the
    // record. Bits 1 and 2 mark the two colours as known, 4 marks an embedded source.
    EXPECT_EQ(uint8_t(Read(ColourPath()).at(ColourHeader.size() + 32)), 1 | 2 | 4);
    TStorage store;
    ASSERT_TRUE(Open(store));
    for (const bool quickLoad : {false, true}) {
        // A new image for each pass, so a field set by one load cannot show up in the check of the
        // next.
        TDImage loaded(PathA, Resample0, SizeA, TimeA);
        EXPECT_EQ(CachedSignatures::Load(store, loaded, Resample0, {}, quickLoad), quickLoad);
        EXPECT_EQ(loaded.FromEmbeddedImage, quickLoad);
    }
}

// A record rewritten for a changed file loses its colours, at once and after reopening; a cache whose files
// start anew reuses its offsets, so its side file starts anew with it.
TEST_F(StorageTest, ColoursFollowTheRecordTheyWereMeasuredFor)
{
    auto image = ImageA();
    ColourImage(*image);
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, vtMain));
        ASSERT_TRUE(store.SaveColours(*image, Resample0));
        ChangeImage(*image);
        // The new record stands at the same offset with another size and time, so the colour
        // record in the side file no longer fits it, and the entry in memory drops its colours
        // too.
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, vtMain));
        EXPECT_FALSE(store.FindImage(PathA, Resample0, vtMain)->Colour.Known);
        ASSERT_TRUE(store.Flush());
    }
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        EXPECT_FALSE(store.FindImage(PathA, Resample0, vtMain)->Colour.Known);
    }
    // Losing the data file alone is enough to reset all three files. An old colour record for
    // offset 4 could otherwise be taken for a new picture whose record lands there with the same
    // size and time.
    ASSERT_TRUE(QFile::remove(DataPath()));
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
    }
    EXPECT_EQ(Read(ColourPath()), ColourHeader);
}

// IsUsable looks at an entry in memory, so no cache file is needed. The size must match exactly,
// the time to the millisecond, and the first quick hash word must not be 0.
TEST(StorageValidation, SizeTimeAndQuickHashDecide)
{
    constexpr TFileTime Day = 864000000000;
    // Times count in ticks of 100 nanoseconds, 10000 to the millisecond. TimeA itself lies 944
    // ticks past a whole one, so 9999 more would cross into the next; rounding down first avoids
    // that.
    constexpr TFileTime Millisecond = 10000;
    // A whole millisecond, so that a few ticks later stay within it.
    constexpr TFileTime Time = TimeA - TimeA % Millisecond;
    THashImage entry;
    entry.FileSize = SizeA;
    entry.FileTime = Time;
    entry.QuickHash = HashA;

    EXPECT_TRUE(TStorage::IsUsable(&entry, SizeA, Time));
    EXPECT_TRUE(TStorage::IsUsable(&entry, SizeA, Time + 9999));
    EXPECT_FALSE(TStorage::IsUsable(&entry, SizeA, Time + Millisecond));
    EXPECT_FALSE(TStorage::IsUsable(&entry, SizeA, Time + Day));
    EXPECT_FALSE(TStorage::IsUsable(&entry, SizeA, Time - Day));
    EXPECT_FALSE(TStorage::IsUsable(&entry, SizeA + 1, Time));
    // A null entry is a valid argument and means unusable, so the result of FindImage can be
    // passed on without a check.
    EXPECT_FALSE(TStorage::IsUsable(nullptr, SizeA, Time));
    entry.QuickHash.First = 0;
    EXPECT_FALSE(TStorage::IsUsable(&entry, SizeA, Time));
}

TEST_F(StorageTest, RecordOffsetAtOrBeyondTheEndIsNeverUsable)
{
    // a at 4, b at 348 (the data file's end), c at 1000 (beyond it).
    const QByteArray index = IndexHeader("03000000") + KeyA + At4 + KeyB + At348 + KeyC + At1000;
    WriteCache(index, NewData + RecordA);
    // B and C are the same picture under other paths, so their saved records must equal RecordA
    // byte for byte.
    auto imageB = ImageA();
    imageB->SetFullName(PathB);
    auto imageC = ImageA();
    imageC->SetFullName(PathC);
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        EXPECT_TRUE(TStorage::IsUsable(store.FindImage(PathA, Resample0, vtMain), SizeA, TimeA));
        for (const QString& path : {PathB, PathC}) {
            // An entry pointing at or past the end is kept with its header fields zero. It can be
            // found, but the zero quick hash makes it unusable.
            const THashImage* entry = store.FindImage(path, Resample0, vtMain);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->SignatureOffset, 0);
            EXPECT_EQ(entry->FileSize, 0);
            EXPECT_EQ(entry->QuickHash, TQuickHash{});
        }
        EXPECT_FALSE(store.LoadSignature(*imageB, Resample0, vtMain));

        // Saving uses the offset already in the index. B goes to 348, the end of the file, and C
        // to 1000, which leaves a gap; the index needs no change.
        ASSERT_TRUE(store.SaveSignature(*imageB, Resample0, vtMain));
        ASSERT_TRUE(store.SaveSignature(*imageC, Resample0, vtMain));
        EXPECT_EQ(store.FindImage(PathC, Resample0, vtMain)->RecordOffset, 1000);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(Read(IndexPath()), index);
    const QByteArray data = Read(DataPath());
    ASSERT_EQ(data.size(), 1000 + RecordSize0);
    EXPECT_EQ(data.left(348), NewData + RecordA);
    EXPECT_EQ(data.mid(348, RecordSize0), RecordA);
    // The hole runs from 692 to 999, 1000 - 348 - 344 = 308 bytes, and has to read as zeros.
    EXPECT_EQ(data.mid(348 + RecordSize0, 1000 - 348 - RecordSize0),
              QByteArray(1000 - 348 - RecordSize0, '\0'));
    EXPECT_EQ(data.mid(1000), RecordA);

    TStorage store;
    ASSERT_TRUE(Open(store));
    EXPECT_TRUE(TStorage::IsUsable(store.FindImage(PathC, Resample0, vtMain), SizeA, TimeA));
    EXPECT_TRUE(store.LoadSignature(*imageC, Resample0, vtMain));
}

// One of the two files is damaged in each case and both are replaced. The index holds nothing but
// offsets into the data file, so keeping one without the other would join keys to wrong records.
TEST_F(StorageTest, AnotherVersionOrNoWholeHeaderStartsBothFilesAnew)
{
    const QByteArray index = IndexHeader("01000000") + KeyA + At4;
    const QByteArray data = NewData + RecordA;
    const struct
    {
        const char* name;
        QByteArray index;
        QByteArray data;
    } cases[] = {
        {"index version 3", Hex("03000000") + index.mid(4), data},
        {"index version 5", Hex("05000000") + index.mid(4), data},
        {"data version 0", index, Hex("00000000") + data.mid(4)},
        {"index without count", index.left(6), data},
        {"empty index", QByteArray(), data},
        {"data shorter than its version", index, data.left(3)},
    };
    for (const auto& c : cases) {
        WriteCache(c.index, c.data);
        {
            TStorage store;
            ASSERT_TRUE(Open(store)) << c.name;
            EXPECT_EQ(store.FindImage(PathA, Resample0, vtMain), nullptr) << c.name;
            ASSERT_TRUE(store.Flush());
        }
        EXPECT_EQ(Read(IndexPath()), NewIndex) << c.name;
        EXPECT_EQ(Read(DataPath()), NewData) << c.name;
    }
}

// The index is whole here, but its offsets point into a file that is gone. Creating an empty data
// file beside it would leave entries without records, so the index is emptied as well.
TEST_F(StorageTest, MissingDataFileStartsBothFilesAnew)
{
    WriteCache(IndexHeader("01000000") + KeyA + At4, NewData + RecordA);
    ASSERT_TRUE(QFile::remove(DataPath()));
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        EXPECT_EQ(store.FindImage(PathA, Resample0, vtMain), nullptr);
    }
    EXPECT_EQ(Read(IndexPath()), NewIndex);
    EXPECT_EQ(Read(DataPath()), NewData);
}

// Reading stops at the first entry that cannot be read, or at the count. What came before stays in
// use, and the next save writes its entry right behind it, over the dropped tail.
TEST_F(StorageTest, UnreadableIndexTailIsDroppedAndNewEntriesFollowTheReadOnes)
{
    const struct
    {
        const char* name;
        QByteArray index;
    } cases[] = {
        // Cut in the middle of b's key.
        {"cut mid-entry", IndexHeader("02000000") + KeyA + At4 + KeyB.left(10)},
        // b appended after the last flush, which counted only a.
        {"count behind", IndexHeader("01000000") + KeyA + At4 + KeyB + At348},
        // A key length running past the end of the file.
        {"key length too long", IndexHeader("02000000") + KeyA + At4 + Hex("ffffff7f 2f00")},
    };
    auto imageC = ImageA();
    imageC->SetFullName(PathC);
    for (const auto& c : cases) {
        WriteCache(c.index, NewData + RecordA);
        {
            TStorage store;
            ASSERT_TRUE(Open(store)) << c.name;
            EXPECT_TRUE(TStorage::IsUsable(store.FindImage(PathA, Resample0, vtMain), SizeA, TimeA))
                << c.name;
            // In the "count behind" case the entry of b is whole, but the count says 1, so it is
            // ignored like the torn ones.
            EXPECT_EQ(store.FindImage(PathB, Resample0, vtMain), nullptr) << c.name;
            ASSERT_TRUE(store.SaveSignature(*imageC, Resample0, vtMain));
            ASSERT_TRUE(store.Flush());
        }
        // C takes the place of b in the index and offset 348, the end of the data file, which
        // still holds only the record of a. All three cases end in the same bytes.
        EXPECT_EQ(Read(IndexPath()), IndexHeader("02000000") + KeyA + At4 + KeyC + At348) << c.name;
        TStorage store;
        ASSERT_TRUE(Open(store));
        EXPECT_TRUE(TStorage::IsUsable(store.FindImage(PathC, Resample0, vtMain), SizeA, TimeA)) << c.name;
    }
}

TEST_F(StorageTest, RecordHeaderCutShortLeavesTheMissingFieldsZero)
{
    // Cut after size, time and width; then inside the first quick-hash word.
    for (const int cut : {20, 28}) {
        WriteCache(IndexHeader("01000000") + KeyA + At4, NewData + RecordA.left(cut));
        TStorage store;
        ASSERT_TRUE(Open(store));
        const THashImage* entry = store.FindImage(PathA, Resample0, vtMain);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->FileSize, SizeA) << cut;
        EXPECT_EQ(entry->FileTime, TimeA) << cut;
        EXPECT_EQ(entry->Width, 640) << cut;
        EXPECT_EQ(entry->Height, cut >= 24 ? 480 : 0) << cut;
        EXPECT_EQ(entry->QuickHash, TQuickHash{}) << cut;
        // Size and time match the file, so it is the zero quick hash that keeps the torn record
        // out of use.
        EXPECT_FALSE(TStorage::IsUsable(entry, SizeA, TimeA)) << cut;
    }
}

TEST_F(StorageTest, DamagedSignatureBlockIsNotLoaded)
{
    QByteArray otherCount = RecordA;
    // Offset 40 holds the cell count, set to 256 where size 48 needs 144. Offset 44 is the first
    // cell, raised to 65535.
    otherCount.replace(40, 4, Hex("00010000"));
    QByteArray cellTooLarge = RecordA;
    cellTooLarge.replace(44, 2, Hex("ffff"));
    const struct
    {
        const char* name;
        QByteArray record;
    } cases[] = {{"cut short", RecordA.left(RecordSize0 - 10)},
                 {"another cell count", otherCount},
                 {"cell above the largest sum", cellTooLarge}};
    for (const auto& c : cases) {
        WriteCache(IndexHeader("01000000") + KeyA + At4, NewData + c.record);
        TStorage store;
        ASSERT_TRUE(Open(store));
        // IsUsable judges by the header, which is whole in these cases. Damage in the block behind
        // it shows only when the signature is loaded, so a caller has to check both results.
        EXPECT_TRUE(TStorage::IsUsable(store.FindImage(PathA, Resample0, vtMain), SizeA, TimeA)) << c.name;
        TDImage image(PathA, Resample0, SizeA, TimeA);
        // A marker that is not in the record, whose first cell is 0 or 65535. Finding it again
        // proves that a failed load wrote nothing into the image.
        image.Signature->Values()[0] = 777;
        EXPECT_FALSE(store.LoadSignature(image, Resample0, vtMain)) << c.name;
        EXPECT_EQ(image.Signature->Values()[0], 777) << c.name;
    }

    // No key, and no signature object to load into.
    WriteCache(IndexHeader("01000000") + KeyA + At4, NewData + RecordA);
    TStorage store;
    ASSERT_TRUE(Open(store));
    TDImage other(PathB, Resample0, SizeA, TimeA);
    EXPECT_FALSE(store.LoadSignature(other, Resample0, vtMain));
    TDImage image(PathA, Resample0, SizeA, TimeA);
    EXPECT_FALSE(store.LoadSignature(image, Resample0, vtRotate90));
}

// Two entries with one key are read in file order and the later one takes over the lookup. Both
// stay in the file: Flush leaves the index as it was, with a count of 2.
TEST_F(StorageTest, DuplicateKeyFindsTheLaterEntry)
{
    const QByteArray index = IndexHeader("02000000") + KeyA + At4 + KeyA + At348;
    WriteCache(index, NewData + RecordA + RecordChanged);
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        const THashImage* entry = store.FindImage(PathA, Resample0, vtMain);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->RecordOffset, 348);
        EXPECT_EQ(entry->FileSize, 2000);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(Read(IndexPath()), index);
}

// Index entries out of record order, and a record read, stored anew and read again in one session: each
// read gives the record's header and signature as they stand in the file at that moment.
TEST_F(StorageTest, ReadsFollowTheRecordsWhateverTheirOrderAndLatestWrite)
{
    WriteCache(IndexHeader("02000000") + KeyB + At348 + KeyA + At4, NewData + RecordA + RecordChanged);
    TStorage store;
    ASSERT_TRUE(Open(store));
    ASSERT_NE(store.FindImage(PathA, Resample0, vtMain), nullptr);
    ASSERT_NE(store.FindImage(PathB, Resample0, vtMain), nullptr);
    EXPECT_EQ(store.FindImage(PathA, Resample0, vtMain)->FileSize, 1000);
    EXPECT_EQ(store.FindImage(PathB, Resample0, vtMain)->FileSize, 2000);

    // Returns the first cell, or -1 when loading fails: 0 means RecordA, 143 the reversed cells.
    // The image is given SizeA even for b, whose record says 2000, and still loads, so
    // LoadSignature does not compare the file's size; that check belongs to IsUsable.
    const auto firstCell = [&](const QString& path) {
        TDImage image(path, Resample0, SizeA, TimeA);
        return store.LoadSignature(image, Resample0, vtMain) ? int(image.Signature->Values()[0]) : -1;
    };
    EXPECT_EQ(firstCell(PathA), 0);
    EXPECT_EQ(firstCell(PathB), 143);
    auto changed = ImageA();
    ChangeImage(*changed);
    ASSERT_TRUE(store.SaveSignature(*changed, Resample0, vtMain));
    EXPECT_EQ(firstCell(PathA), 143);
    // B shows the same value as before: rewriting the record of a at 4 must not reach the
    // neighbour at 348.
    EXPECT_EQ(firstCell(PathB), 143);
}

TEST_F(StorageTest, VariantsHaveTheirOwnEntriesAndQuickHashes)
{
    auto image = ImageA();
    *image->SignatureSlot(vtRotate90) = std::make_unique<TSignature>(Resample0);
    // SignatureSlot hands out the owning pointer for a variant, and filling the slot for
    // vtRotate90 makes Signature90 valid. The cells are 2 * i, so the last one is 286 and cannot
    // be confused with the main signature.
    TSignature& rotated = *image->Signature90;
    for (int i = 0; i < rotated.Count(); ++i)
        rotated.Values()[i] = uint16_t(2 * i);
    rotated.UpdateSums();
    image->QuickHash[vtRotate90] = {5, 6};
    {
        TStorage store;
        ASSERT_TRUE(Open(store));
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, vtRotate90));
        EXPECT_FALSE(store.SaveSignature(*image, Resample0, vtFlipH)); // no such signature object
        ASSERT_TRUE(store.SaveSignature(*image, Resample0, 7));        // an unknown code is the main image
        ASSERT_TRUE(store.Flush());
    }
    // The suffix "_90" makes the key 14 characters long, 28 bytes or 0x1c. The index keeps the
    // order of saving, so this entry comes first with offset 4 and the main image follows at 348.
    const QByteArray key90 =
        Hex("1c000000 2f00 7000 2f00 6100 2e00 6a00 7000 6700 5f00 3400 3800 5f00 3900 3000");
    EXPECT_EQ(Read(IndexPath()), IndexHeader("02000000") + key90 + At4 + KeyA + At348);

    TStorage store;
    ASSERT_TRUE(Open(store));
    EXPECT_EQ(store.FindImage(PathA, Resample0, vtRotate90)->QuickHash, (TQuickHash{5, 6}));
    EXPECT_EQ(store.FindImage(PathA, Resample0, vtMain)->QuickHash, HashA);
    TDImage loaded(PathA, Resample0, SizeA, TimeA);
    *loaded.SignatureSlot(vtRotate90) = std::make_unique<TSignature>(Resample0);
    ASSERT_TRUE(store.LoadSignature(loaded, Resample0, vtRotate90));
    EXPECT_EQ(loaded.Signature90->Values()[143], 286);
}

// The key is the same for both stores, path and size 64, so only the separate file pair keeps the
// entry of level 1 out of level 2.
TEST_F(StorageTest, PrecisionLevelsUseDifferentFilePairs)
{
    {
        TStorage store;
        ASSERT_TRUE(Open(store, 1));
        ASSERT_TRUE(store.SaveSignature(*ImageA(64), 64, vtMain));
        ASSERT_TRUE(store.Flush());
    }
    {
        TStorage store;
        ASSERT_TRUE(Open(store, 2));
        EXPECT_EQ(store.FindImage(PathA, 64, vtMain), nullptr);
    }
    EXPECT_EQ(Read(IndexPath(2)), NewIndex);
    TStorage store;
    ASSERT_TRUE(Open(store, 1));
    EXPECT_NE(store.FindImage(PathA, 64, vtMain), nullptr);
}

// The lock belongs to the store object. The second store is refused while the first one lives, and
// a store opened after the block gets the cache again.
TEST_F(StorageTest, ALockedCacheIsRefusedAndLeftUntouched)
{
    const QByteArray index = IndexHeader("01000000") + KeyA + At4;
    WriteCache(index, NewData + RecordA);
    {
        TStorage first;
        ASSERT_TRUE(Open(first));
        TStorage second;
        EXPECT_FALSE(Open(second));
        EXPECT_EQ(second.ErrorMessage(),
                  QStringLiteral("Cache file is in use by another scan or batch run: ") + IndexPath());
        // A store whose opening failed can still be called: lookups find nothing and saves are
        // refused, which leaves the files of the first store alone.
        EXPECT_EQ(second.FindImage(PathA, Resample0, vtMain), nullptr);
        EXPECT_FALSE(second.SaveSignature(*ImageA(), Resample0, vtMain));
    }
    EXPECT_EQ(Read(IndexPath()), index);
    EXPECT_EQ(Read(DataPath()), NewData + RecordA);
    TStorage store;
    ASSERT_TRUE(Open(store));
    EXPECT_NE(store.FindImage(PathA, Resample0, vtMain), nullptr);
}

TEST_F(StorageTest, FailuresCarryTheirMessages)
{
    // A plain file stands where the folder should be, so the folder cannot be created, whatever
    // rights the account running the test has.
    Write(Folder() + QStringLiteral("file"), "x");
    TStorage store;
    EXPECT_FALSE(store.Create(Folder() + QStringLiteral("file/"), QStringLiteral("Cache"), 1));
    EXPECT_EQ(store.ErrorMessage(),
              QStringLiteral("Cannot create cache folder: ") + Folder() + QStringLiteral("file/"));
    // Flush fails on a store that never opened, and its message names the folder from the failed
    // Create, so the path is remembered despite the failure.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.ErrorMessage(), QStringLiteral("Error while saving cache file in folder: ") + Folder() +
                                        QStringLiteral("file/"));

    // A folder in place of the index file makes opening fail without relying on file permissions.
    // Only the beginning of the message is compared; the text after the path is left open.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Cache_0.idx")));
    EXPECT_FALSE(Open(store));
    EXPECT_TRUE(store.ErrorMessage().startsWith(QStringLiteral("Cannot open cache file: ") + IndexPath()))
        << store.ErrorMessage().toStdString();
}

// The advice is shown word for word, with the Linux account in place of the Windows one.
TEST(StorageMessages, WriteErrorMessageIsTheFullText)
{
    // The advice and the error line are added to the text passed in. The error number is printed
    // in hexadecimal with a leading zero: 13 becomes 0x0D.
    EXPECT_EQ(TStorage::WriteErrorMessage(QStringLiteral("Cannot create cache: \r\n/c/x.idx"), 13,
                                          QStringLiteral("Permission denied")),
              QStringLiteral("Cannot create cache: \r\n/c/x.idx\r\n"
                             "Please go to Options and set a valid path and make sure that the user account used to "
                             "start PELRX has sufficient privileges to write in it.\r\n"
                             "Note that the root account may not necessarily have sufficient privileges to access a "
                             "network location or a path on external drive created on another machine or by other "
                             "user.\r\n"
                             "This means that running PELRX as root does not imply that it will have access to all "
                             "locations.\r\n\r\n"
                             "Error : 0x0D - Permission denied"));
}

TEST_F(StorageTest, RecordThatFailsItsOwnChecksIsDroppedLoggedAndRebuiltInPlace)
{
    // Both helpers work on a copy and keep its length at 344, so the damage lies in the content
    // and not in a record cut short.
    const auto changed = [](qsizetype at, const QByteArray& bytes) {
        QByteArray record = RecordA;
        record.replace(at, bytes.size(), bytes);
        return record;
    };
    const auto flipped = [](qsizetype at, int bit) {
        QByteArray record = RecordA;
        record[at] = char(record[at] ^ (1 << bit));
        return record;
    };
    // Offsets within a record: the cells start after 40 bytes of header and the 4-byte count, the
    // sums after another 288 bytes, at 332.
    constexpr qsizetype Values = 44;
    constexpr qsizetype Sums = Values + 2 * 144;
    const struct
    {
        const char* name;
        QByteArray record;
    } cases[] = {{"a value", flipped(Values + 2 * 9, 2)},
                 {"Sum", flipped(Sums + 2, 1)},
                 {"SumOfSquares", flipped(Sums + 4 + 3, 6)},
                 {"negative size", changed(7, Hex("80"))},
                 {"negative width", changed(16, Hex("ffffffff"))},
                 {"more pixels than any decode gives", changed(16, Hex("00000100 00000100"))}};
    // Small changes have to be noticed. Flipping bit 2 of cell 9 makes it 13, so the stored sums
    // no longer fit; the flip in Sum turns 10296 into 10424, and the one in SumOfSquares adds only
    // 0.125. Width and height of 65536 each would be 4294967296 pixels.
    for (const auto& c : cases) {
        WriteCache(IndexHeader("01000000") + KeyA + At4, NewData + c.record);
        const QString logPath = Folder() + QStringLiteral("log.txt");
        {
            // The log is declared before the store and so outlives it, which keeps the current log
            // valid for what the store reports while it closes or works.
            TLog log;
            log.MessageMode = lmmSimple;
            log.SetFileName(logPath);
            TLog::SetCurrent(&log);
            TStorage store;
            ASSERT_TRUE(Open(store));
            const std::unique_ptr<TDImage> image = ImageA();
            const THashImage* entry = store.FindImage(PathA, Resample0, vtMain);
            // A record counts as believed only when both steps accept it. The cases damage header
            // fields as well as the block, and the test does not care which step refuses.
            const bool believed = TStorage::IsUsable(entry, SizeA, TimeA) &&
                                  store.LoadSignature(*image, Resample0, vtMain);
            EXPECT_FALSE(believed) << c.name;
            ASSERT_TRUE(store.SaveSignature(*ImageA(), Resample0, vtMain)) << c.name;
            ASSERT_TRUE(store.Flush());
            // The current log is held by pointer, so it has to be cleared before the local object
            // goes out of scope. The text is read after the block, once the log object is gone.
            TLog::SetCurrent(nullptr);
        }
        EXPECT_TRUE(Read(logPath).contains("*** Cache record damaged, rebuilt ***")) << c.name;
        // The rebuilt record took the old place: 4 + 344 = 348 bytes. An appended one would have
        // made the file 692 bytes long.
        EXPECT_EQ(Read(DataPath()).size(), 4 + RecordSize0) << c.name;
        TStorage store;
        ASSERT_TRUE(Open(store));
        const std::unique_ptr<TDImage> image = ImageA();
        EXPECT_TRUE(TStorage::IsUsable(store.FindImage(PathA, Resample0, vtMain), SizeA, TimeA)) << c.name;
        EXPECT_TRUE(store.LoadSignature(*image, Resample0, vtMain)) << c.name;
    }
}
