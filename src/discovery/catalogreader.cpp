#include "discovery/catalogreader.h"

#include "model/finderdata.h"

#include <QDir>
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

TDatabase OpenReadOnly(const QString& path)
{
    sqlite3* handle = nullptr;
    // An absolute path never starts with "file:", so it is never taken for a URI.
    const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
    const int result = sqlite3_open_v2(name.constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    TDatabase database(handle);
    if (result != SQLITE_OK)
        return nullptr;
    sqlite3_busy_timeout(handle, CatalogBusyTimeoutMs);
    return database;
}

TStatement Prepare(sqlite3* database)
{
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(database, CatalogQuery, -1, &statement, nullptr);
    TStatement prepared(statement);
    return result == SQLITE_OK ? std::move(prepared) : nullptr;
}

// Adds the path of every row; false when a step fails.
bool AddRows(sqlite3_stmt* statement, TFinderData& finder)
{
    for (;;) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE)
            return true;
        if (result != SQLITE_ROW)
            return false;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // A file whose folder has no path yields no path at all.
        if (text)
            finder.AddCatalogFile(QDir::toNativeSeparators(QString::fromUtf8(text)));
    }
}

} // namespace

bool ReadCatalogFiles(const QString& catalogFile, TFinderData& finder, QString& errorText)
{
    finder.ClearCatalogFiles();
    errorText.clear();
    if (!QFileInfo::exists(catalogFile))
        return false;
    const TDatabase database = OpenReadOnly(catalogFile);
    const TStatement statement = database ? Prepare(database.get()) : nullptr;
    if (!statement || !AddRows(statement.get(), finder)) {
        errorText = CatalogErrorText;
        return false;
    }
    return true;
}
