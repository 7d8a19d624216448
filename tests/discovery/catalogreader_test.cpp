/*
 * Builds small SQLite catalogs in a temporary folder, runs ReadCatalogFiles on them and checks the
 * return value, the error text and the list left in the finder. SetUp puts a stale entry into that
 * list before every test, so the list checks also show that a read drops what was there. The
 * catalogs are written through TTestDatabase, and a read can be wrapped in Logged to get at the
 * lines it logs. The cases run from a full listing through absent, unreadable, endless and locked
 * catalogs.
 */
#include "discovery/catalogreader.h"

#include "base/log.h"
#include "engine/dfinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The tables and columns of a photo catalog that the reader's query touches.
constexpr const char* Schema =
    "CREATE TABLE AgLibraryRootFolder(id_local INTEGER PRIMARY KEY, absolutePath TEXT);"
    "CREATE TABLE AgLibraryFolder(id_local INTEGER PRIMARY KEY, pathFromRoot TEXT, rootFolder INTEGER);"
    "CREATE TABLE AgLibraryFile(id_local INTEGER PRIMARY KEY, baseName TEXT, extension TEXT, folder INTEGER);"
    "CREATE TABLE Adobe_images(id_local INTEGER PRIMARY KEY, rootFile INTEGER, touchCount REAL);";

// Holds one SQLite connection for the life of the object. A failed open or statement marks the
// test as failed but lets it go on, since a constructor cannot use the ASSERT macros.
class TTestDatabase
{
public:
    explicit TTestDatabase(const QString& path)
    {
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &handle), SQLITE_OK);
    }
    ~TTestDatabase() { sqlite3_close(handle); }

    void Exec(const char* sql)
    {
        // SQLite allocates the message only on an error. Otherwise it stays null, which
        // sqlite3_free accepts, so one call serves both outcomes.
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        sqlite3_free(message);
    }

private:
    sqlite3* handle = nullptr;
};

class CatalogReaderTest : public ::testing::Test
{
protected:
    // The log lines written while work runs.
    QString Logged(const std::function<void()>& work) const
    {
        const QString path = dir.filePath(u"log.txt"_s);
        {
            // The inner block ends the log's life before the file is read back.
            TLog log;
            log.MessageMode = lmmSimple;
            log.SetFileName(path);
            TLog::SetCurrent(&log);
            work();
            // The current log is cleared while the local object still exists, so the global
            // setting never points to a destroyed log.
            TLog::SetCurrent(nullptr);
        }
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(dir.isValid());
        finder.AddCatalogFile(u"/stale/entry.jpg"_s);
    }

    // A catalog with two roots: a Windows one and a local one.
    QString MakeCatalog(const QString& name)
    {
        const QString path = dir.filePath(name);
        // The connection closes on return, so the reader meets a finished file that nobody holds
        // open.
        TTestDatabase db(path);
        db.Exec(Schema);
        // A listed path is the root's path, the folder's path, the base name, a dot and the
        // extension: file 100 gives C:/Photos/ + 2019/ + a + .jpg. The seven file rows come down
        // to four paths, because 102 and 103 coincide and 104 and 106 drop out.
        db.Exec(
            "INSERT INTO AgLibraryRootFolder VALUES (1, 'C:/Photos/'), (2, '/home/ann/Bilder/'), (3, NULL);"
            "INSERT INTO AgLibraryFolder VALUES (10, '2019/', 1), (11, 'Urlaub/Öland/', 2), (12, '', 2), "
            "(13, 'x/', 3);"
            "INSERT INTO AgLibraryFile VALUES"
            " (100, 'a', 'jpg', 10)," // C:/Photos/2019/a.jpg
            " (101, 'b', 'NEF', 10)," // two image records, listed once
            " (102, 'strand', 'jpg', 11),"
            " (103, 'strand', 'jpg', 11),"   // the same path again
            " (104, 'no image', 'jpg', 11)," // no image record: not listed
            " (105, 'top', 'png', 12),"
            " (106, 'pathless', 'jpg', 13);" // its root has no path: not listed
            "INSERT INTO Adobe_images VALUES (1, 100, 0), (2, 101, 1), (3, 101, 2), (4, 102, 0),"
            " (5, 103, 0), (6, 105, 3), (7, 106, 0);");
        return path;
    }

    QTemporaryDir dir;
    TDFinder finder;
};

} // namespace

TEST_F(CatalogReaderTest, ListsEveryFileWithAnImageRecordOnceAndSorted)
{
    // Quotes and a semicolon in the catalog's name are just a name.
    const QString catalog = MakeCatalog(u"it's; DROP TABLE x -- Ü.lrcat"_s);
    // The old text shows that a successful read clears the error.
    QString error = u"old"_s;
    ASSERT_TRUE(ReadCatalogFiles(catalog, finder, error));
    EXPECT_TRUE(error.isEmpty());
    // The order is by character code: the slash sorts before C, and the capital U of Urlaub before
    // the small t of top.png.
    EXPECT_EQ(finder.CatalogFiles(),
              QStringList({u"/home/ann/Bilder/Urlaub/Öland/strand.jpg"_s, u"/home/ann/Bilder/top.png"_s,
                           u"C:/Photos/2019/a.jpg"_s, u"C:/Photos/2019/b.NEF"_s}));
}

TEST_F(CatalogReaderTest, MissingCatalogFailsWithoutErrorText)
{
    QString error = u"old"_s;
    // An absent catalog returns false with an empty text, which lets a caller tell it from one
    // that exists but cannot be read.
    EXPECT_FALSE(ReadCatalogFiles(dir.filePath(u"absent.lrcat"_s), finder, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(finder.CatalogFiles().isEmpty());
}

TEST_F(CatalogReaderTest, UnreadableCatalogsGiveTheOneErrorText)
{
    const QString notDatabase = dir.filePath(u"text.lrcat"_s);
    {
        QFile file(notDatabase);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const QString noTables = dir.filePath(u"empty.lrcat"_s);
    // The temporary closes its connection at the end of the statement, leaving a valid database
    // without the tables the query needs.
    TTestDatabase(noTables).Exec("CREATE TABLE other(x INTEGER);");
    const QString folder = dir.filePath(u"folder.lrcat"_s);
    ASSERT_TRUE(QDir().mkpath(folder));

    // The user sees the one text; the log keeps SQLite's own words for the cause.
    const struct
    {
        QString catalog;
        const char* sqliteError;
    } cases[] = {{notDatabase, "file is not a database"},
                 {noTables, "no such table: AgLibraryFile"},
                 {folder, "disk I/O error"}};
    for (const auto& c : cases) {
        // The failed read of the round before emptied the list, so it is filled again; otherwise
        // the check for an empty list would prove nothing after the first round.
        finder.AddCatalogFile(u"/stale/entry.jpg"_s);
        QString error;
        const QString logText = Logged([&] { EXPECT_FALSE(ReadCatalogFiles(c.catalog, finder, error)); });
        EXPECT_EQ(error,
                  u"Error opening database.\r\nThe database is in use - locked. Stop Lightroom and retry."_s);
        EXPECT_TRUE(finder.CatalogFiles().isEmpty());
        EXPECT_TRUE(logText.contains(u"*** ERROR Reading catalog *** \""_s + c.catalog + u"\": "_s +
                                     QString::fromLatin1(c.sqliteError)))
            << qPrintable(logText);
    }
}

// A view that recurses for ever keeps the query running: it stops at the time limit or at the abort flag,
// which the pump of a waiting window sets here.
TEST_F(CatalogReaderTest, ANeverEndingQueryStopsAtTheTimeLimitOrWhenAborted)
{
    const QString catalog = dir.filePath(u"endless.lrcat"_s);
    TTestDatabase db(catalog);
    db.Exec("CREATE TABLE AgLibraryRootFolder(id_local INTEGER PRIMARY KEY, absolutePath TEXT);"
            "CREATE TABLE AgLibraryFolder(id_local INTEGER PRIMARY KEY, pathFromRoot TEXT, rootFolder INTEGER);"
            "CREATE TABLE Adobe_images(id_local INTEGER PRIMARY KEY, rootFile INTEGER, touchCount REAL);"
            "CREATE VIEW AgLibraryFile AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n)"
            " SELECT x AS id_local, 'a' AS baseName, 'jpg' AS extension, 1 AS folder FROM n;"
            "INSERT INTO AgLibraryRootFolder VALUES (1, '/p/');"
            "INSERT INTO AgLibraryFolder VALUES (1, '', 1);"
            "INSERT INTO Adobe_images VALUES (1, 1, 0);");

    TCatalogReadControl timed;
    // With no abort flag or pump set, the limit alone ends this read; the text shows the 300
    // milliseconds as 0.3 seconds.
    timed.TimeLimitMs = 300;
    QString error;
    EXPECT_FALSE(ReadCatalogFiles(catalog, finder, error, timed));
    EXPECT_EQ(error, u"Reading the catalog took longer than 0.3 seconds and was stopped."_s);

    std::atomic<bool> abort{false};
    int pumped = 0;
    TCatalogReadControl stopped;
    stopped.Abort = &abort;
    stopped.Pump = [&] {
        // The second call raises the flag, and the final count of 2 shows that the reader does not
        // pump again after it.
        if (++pumped == 2)
            abort = true;
    };
    EXPECT_FALSE(ReadCatalogFiles(catalog, finder, error, stopped));
    EXPECT_EQ(error, CatalogStoppedText);
    EXPECT_EQ(pumped, 2);
}

TEST_F(CatalogReaderTest, LockedCatalogFailsAndReadsOnceReleased)
{
    const QString catalog = MakeCatalog(u"locked.lrcat"_s);
    TTestDatabase writer(catalog);
    // The open exclusive transaction keeps other connections from reading until the COMMIT below.
    writer.Exec("BEGIN EXCLUSIVE; UPDATE Adobe_images SET touchCount = touchCount + 1;");
    QString error;
    EXPECT_FALSE(ReadCatalogFiles(catalog, finder, error));
    EXPECT_EQ(error, CatalogErrorText);

    writer.Exec("COMMIT;");
    // The same finder and catalog are used again, so a size of 4 shows that the failed attempt
    // left nothing behind that adds to the list.
    EXPECT_TRUE(ReadCatalogFiles(catalog, finder, error));
    EXPECT_EQ(finder.CatalogFiles().size(), 4);
}
