#pragma once

#include <QString>

struct sqlite3;

// The user's own database, one SQLite file in the user's data folder that keeps what the user decided and
// what the program did (decisions, the action journal). Each feature creates its own tables when it first
// opens the database (CREATE TABLE IF NOT EXISTS), so features do not depend on one another's schema.
// A file SQLite cannot read as a database is moved aside, never deleted, and a new one is made.
class TUserDatabase
{
public:
    // Opens or creates the database at path (the default one unless a test or a tool names another).
    explicit TUserDatabase(const QString& path = DefaultPath());
    ~TUserDatabase();
    TUserDatabase(const TUserDatabase&) = delete;
    TUserDatabase& operator=(const TUserDatabase&) = delete;

    // $XDG_DATA_HOME (or ~/.local/share) + "/Quarnel/PELRX/pelorix.sqlite".
    static QString DefaultPath();

    bool IsOpen() const { return handle != nullptr; }
    // Why the database could not be opened or the last statement failed, in SQLite's words.
    QString Error() const { return error; }
    QString Path() const { return path; }
    // Where a damaged file was moved, when opening found one; empty otherwise.
    QString MovedAside() const { return movedAside; }

    // Runs one or more statements that return no rows; false (and Error()) when one fails.
    bool Execute(const char* sql);
    // BEGIN IMMEDIATE / COMMIT / ROLLBACK.
    bool Begin();
    bool Commit();
    void Rollback();

    sqlite3* Handle() const { return handle; }

private:
    bool OpenFile();
    bool Prepare();
    void Close();

    QString path;
    QString error;
    QString movedAside;
    sqlite3* handle = nullptr;
};
