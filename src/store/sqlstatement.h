#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement. Values are always bound, never pasted into the SQL text. Bind indexes
// start at 1, column indexes at 0, as in SQLite.
class TSqlStatement
{
public:
    TSqlStatement(sqlite3* database, const char* sql);
    ~TSqlStatement();
    TSqlStatement(const TSqlStatement&) = delete;
    TSqlStatement& operator=(const TSqlStatement&) = delete;

    bool IsValid() const { return statement != nullptr; }
    QString Error() const;

    TSqlStatement& Bind(int index, int64_t value);
    TSqlStatement& Bind(int index, const QString& value);
    TSqlStatement& Bind(int index, const QByteArray& value);
    TSqlStatement& BindNull(int index);

    // Steps once: true while a row is there. Done() tells whether the statement ran to its end without error.
    bool Next();
    bool Done() const;
    // Runs a statement that returns no rows; true when it succeeded.
    bool Run();
    // Makes the statement ready to run again with new bindings.
    void Reset();

    int64_t Int64(int column) const;
    QString Text(int column) const;
    QByteArray Blob(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
    int lastResult = 0;
};
