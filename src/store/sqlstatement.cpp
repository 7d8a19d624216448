/*
 * Wraps one SQLite statement from its preparation to its release. The constructor prepares it,
 * Bind fills its parameters, Next steps to a row that the column getters then read, and Reset
 * readies it for another round. Next leaves each step's code in lastResult, from which Done tells
 * a finished run from a failed one.
 */
#include "store/sqlstatement.h"

#include <sqlite3.h>

TSqlStatement::TSqlStatement(sqlite3* database, const char* sql) : database(database)
{
    if (database)
        lastResult = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
}

TSqlStatement::~TSqlStatement()
{
    // Finalizing a null statement does nothing, so a failed preparation needs no check.
    sqlite3_finalize(statement);
}

QString TSqlStatement::Error() const
{
    return QString::fromUtf8(database ? sqlite3_errmsg(database) : sqlite3_errstr(SQLITE_MISUSE));
}

TSqlStatement& TSqlStatement::Bind(int index, int64_t value)
{
    sqlite3_bind_int64(statement, index, value);
    return *this;
}

TSqlStatement& TSqlStatement::Bind(int index, const QString& value)
{
    const QByteArray text = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is gone when this method returns.
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    return *this;
}

TSqlStatement& TSqlStatement::Bind(int index, const QByteArray& value)
{
    sqlite3_bind_blob(statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    return *this;
}

TSqlStatement& TSqlStatement::BindNull(int index)
{
    sqlite3_bind_null(statement, index);
    return *this;
}

bool TSqlStatement::Next()
{
    if (!statement)
        return false;
    lastResult = sqlite3_step(statement);
    return lastResult == SQLITE_ROW;
}

bool TSqlStatement::Done() const
{
    return lastResult == SQLITE_DONE;
}

bool TSqlStatement::Run()
{
    while (Next()) {
    }
    return Done();
}

void TSqlStatement::Reset()
{
    // Resetting alone keeps the old bindings; once cleared, a parameter that is not bound again is
    // NULL.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    lastResult = 0;
}

int64_t TSqlStatement::Int64(int column) const
{
    return sqlite3_column_int64(statement, column);
}

QString TSqlStatement::Text(int column) const
{
    // The text is fetched before its length, because fetching may convert the value to UTF-8 and
    // so change the byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

QByteArray TSqlStatement::Blob(int column) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return QByteArray(data, sqlite3_column_bytes(statement, column));
}

bool TSqlStatement::IsNull(int column) const
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}
