/*
 * Opens one SQLite file and runs statements on it; a null handle means the database is not usable.
 * The constructor opens the file and then applies the connection settings, which is where a file
 * that is no database shows itself. If either step fails the handle is closed, and Execute,
 * through which the transaction calls also go, returns false from then on.
 */
#include "store/userdatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

namespace {

// Another process (the window and the CLI) may hold the write lock for a moment.
constexpr int BusyTimeoutMs = 5000;

bool IsDamaged(int result)
{
    // An extended code carries its primary code in the low byte: 779 (11 + 3 * 256) gives 11,
    // SQLITE_CORRUPT.
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace

TUserDatabase::TUserDatabase(const QString& path) : path(path)
{
    if (!OpenFile() || !Prepare())
        Close();
}

TUserDatabase::~TUserDatabase()
{
    Close();
}

QString TUserDatabase::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quarnel/PELRX/pelorix.sqlite");
}

bool TUserDatabase::OpenFile()
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create the folder ") + folder;
        return false;
    }
    // An absolute path never starts with "file:", so it is never taken for a URI.
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const int result = sqlite3_open_v2(name.constData(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // A failed open can still yield a handle, which holds the message and must be closed; the
    // constructor does that.
    if (result != SQLITE_OK) {
        error = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result));
        return false;
    }
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    return true;
}

// The first statements read the file; a file that is not a database is moved aside once and replaced.
bool TUserDatabase::Prepare()
{
    static const char* Setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;";
    if (Execute(Setup))
        return true;
    // Other failures, such as a lock held beyond the busy timeout, leave the file in place.
    if (!IsDamaged(sqlite3_extended_errcode(handle)))
        return false;
    Close();
    const QString aside =
        path + QStringLiteral(".damaged-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    if (!QFile::rename(path, aside))
        return false;
    // A log left under the old name would be taken for the new database's own, so it moves along
    // with its file.
    QFile::rename(path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    movedAside = aside;
    return OpenFile() && Execute(Setup);
}

void TUserDatabase::Close()
{
    sqlite3_close_v2(handle);
    handle = nullptr;
}

bool TUserDatabase::Execute(const char* sql)
{
    if (!handle)
        return false;
    char* message = nullptr;
    const int result = sqlite3_exec(handle, sql, nullptr, nullptr, &message);
    if (result == SQLITE_OK)
        return true;
    error = QString::fromUtf8(message ? message : sqlite3_errstr(result));
    sqlite3_free(message);
    return false;
}

bool TUserDatabase::Begin()
{
    // Takes the write lock at the start, so a competing writer is waited for here and not at the
    // first write inside the transaction.
    return Execute("BEGIN IMMEDIATE");
}

bool TUserDatabase::Commit()
{
    return Execute("COMMIT");
}

void TUserDatabase::Rollback()
{
    Execute("ROLLBACK");
}
