#include "discovery/catalogreader.h"

#include "base/log.h"
#include "model/finderdata.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace {

// Every library file that has an image record, by its full path.
constexpr const char* CatalogQuery =
    "SELECT rf.absolutePath || fo.pathFromRoot || fi.baseName || '.' || fi.extension as fullName, "
    "ai.touchCount as touchCount\r\n"
    "from AgLibraryFile fi\r\n"
    "join AgLibraryFolder fo on fi.folder = fo.id_local\r\n"
    "join AgLibraryRootFolder rf on fo.rootFolder = rf.id_local\r\n"
    "join Adobe_images ai on fi.id_local = ai.rootFile\r\n"
    "order by 1";

// SQLite steps between two looks at the abort flag and the clock: well under a millisecond.
constexpr int StepsPerCheck = 10000;
constexpr qint64 PumpIntervalMs = 50;

struct TCloseDatabase
{
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct TFinalizeStatement
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using TDatabase = std::unique_ptr<sqlite3, TCloseDatabase>;
using TStatement = std::unique_ptr<sqlite3_stmt, TFinalizeStatement>;

// Watches a running query on behalf of its control; SQLite interrupts the query once Check says so.
class TQueryWatch
{
public:
    explicit TQueryWatch(const TCatalogReadControl& control) : control(control) { clock.start(); }

    static int Check(void* watch) { return static_cast<TQueryWatch*>(watch)->Stops() ? 1 : 0; }

    // The error text of the stop, empty while the query runs.
    QString StopText() const { return stopText; }

private:
    bool Stops()
    {
        if (control.Pump && clock.elapsed() - lastPump >= PumpIntervalMs) {
            lastPump = clock.elapsed();
            control.Pump();
        }
        if (control.Abort && control.Abort->load())
            stopText = CatalogStoppedText;
        else if (clock.elapsed() > control.TimeLimitMs)
            stopText = CatalogTimeLimitText(control.TimeLimitMs);
        return !stopText.isEmpty();
    }

    const TCatalogReadControl& control;
    QElapsedTimer clock;
    qint64 lastPump = 0;
    QString stopText;
};

// SQLite's own words go to the log beside the one message the user sees, so the real cause can be found.
void LogSqliteError(const QString& catalogFile, const QString& sqliteError)
{
    const QString line = QStringLiteral("*** ERROR Reading catalog *** \"") + catalogFile +
                         QStringLiteral("\": ") + sqliteError;
    LogLine(line);
    qWarning().noquote() << line;
}

QString SqliteError(sqlite3* database, int result)
{
    return QString::fromUtf8(database ? sqlite3_errmsg(database) : sqlite3_errstr(result));
}

TDatabase OpenReadOnly(const QString& path, QString& sqliteError)
{
    sqlite3* handle = nullptr;
    // An absolute path never starts with "file:", so it is never taken for a URI.
    const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
    const int result = sqlite3_open_v2(name.constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    TDatabase database(handle);
    if (result != SQLITE_OK) {
        sqliteError = SqliteError(handle, result);
        return nullptr;
    }
    sqlite3_busy_timeout(handle, CatalogBusyTimeoutMs);
    return database;
}

TStatement Prepare(sqlite3* database, QString& sqliteError)
{
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(database, CatalogQuery, -1, &statement, nullptr);
    TStatement prepared(statement);
    if (result == SQLITE_OK)
        return prepared;
    sqliteError = SqliteError(database, result);
    return nullptr;
}

// Adds the path of every row; false, with SQLite's error, when a step fails or is interrupted.
bool AddRows(sqlite3* database, sqlite3_stmt* statement, TFinderData& finder, QString& sqliteError)
{
    for (;;) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE)
            return true;
        if (result != SQLITE_ROW) {
            sqliteError = SqliteError(database, result);
            return false;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // A file whose folder has no path yields no path at all.
        if (text)
            finder.AddCatalogFile(QDir::toNativeSeparators(QString::fromUtf8(text)));
    }
}

} // namespace

QString CatalogTimeLimitText(int timeLimitMs)
{
    return QCoreApplication::translate("TCatalogReader", "Reading the catalog took longer than %1 seconds and was "
                                                         "stopped.")
        .arg(QString::number(timeLimitMs / 1000.0));
}

bool ReadCatalogFiles(const QString& catalogFile, TFinderData& finder, QString& errorText,
                      const TCatalogReadControl& control)
{
    finder.ClearCatalogFiles();
    errorText.clear();
    if (!QFileInfo::exists(catalogFile))
        return false;
    QString sqliteError;
    const TDatabase database = OpenReadOnly(catalogFile, sqliteError);
    TQueryWatch watch(control);
    if (database)
        sqlite3_progress_handler(database.get(), StepsPerCheck, &TQueryWatch::Check, &watch);
    const TStatement statement = database ? Prepare(database.get(), sqliteError) : nullptr;
    if (statement && AddRows(database.get(), statement.get(), finder, sqliteError))
        return true;
    errorText = watch.StopText().isEmpty() ? CatalogErrorText : watch.StopText();
    LogSqliteError(catalogFile, sqliteError);
    return false;
}
