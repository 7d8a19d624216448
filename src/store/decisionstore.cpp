/*
 * Stores decisions in two SQLite tables, one row per decision and one per picture in it, and opens
 * the database on first use. Methods that only read, delete or update call Open(false), so a
 * missing file counts as having no decisions; Add and Import call Open(true) and may create it.
 * Add, Import and NotePaths each do their writes in one transaction, so a failure part way leaves
 * nothing half written. Failing steps leave their message in the shared error member.
 */
#include "store/decisionstore.h"

#include "store/sqlstatement.h"
#include "store/userdatabase.h"

#include <QFile>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Version 1. A later version migrates these tables in place: what the user decided is never dropped.
const char* const Schema =
    "CREATE TABLE IF NOT EXISTS decision_schema (version INTEGER NOT NULL);"
    "INSERT INTO decision_schema (version) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM decision_schema);"
    "CREATE TABLE IF NOT EXISTS decisions (id INTEGER PRIMARY KEY, made INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS decision_pictures ("
    " decision INTEGER NOT NULL REFERENCES decisions (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL, picture TEXT NOT NULL,"
    " width INTEGER NOT NULL, height INTEGER NOT NULL, path TEXT NOT NULL,"
    " PRIMARY KEY (decision, picture));"
    "CREATE INDEX IF NOT EXISTS decision_pictures_by_picture ON decision_pictures (picture);";

// As sets, two decisions compare equal whatever the order of their pictures, and a repeated key
// collapses to one, just as the primary key (decision, picture) allows it only once.
QSet<QString> KeysOf(const std::vector<TDecidedPicture>& pictures)
{
    QSet<QString> keys;
    for (const TDecidedPicture& picture : pictures)
        keys.insert(picture.Key);
    return keys;
}

} // namespace

TDecisionStore::TDecisionStore(const QString& path) : path(path) {}

// Defined here because destroying the unique_ptr needs the complete TUserDatabase, which the
// header only declares.
TDecisionStore::~TDecisionStore() = default;

bool TDecisionStore::Open(bool create)
{
    if (database)
        return true;
    if (!create && !QFile::exists(path))
        return false;
    auto opened = std::make_unique<TUserDatabase>(path);
    // The schema runs at each first open, on old databases too, so its statements must be harmless
    // when repeated.
    if (!opened->IsOpen() || !opened->Execute(Schema)) {
        error = opened->Error();
        return false;
    }
    // Kept only once the schema is in place; after a failure database stays null and the next call
    // tries again.
    database = std::move(opened);
    return true;
}

// Needs an open database. The message is taken first, since the rollback is a database call of its
// own and could replace it. Returns false so that callers can return its result directly.
bool TDecisionStore::Fail()
{
    error = database->Error();
    database->Rollback();
    return false;
}

bool TDecisionStore::InsertDecision(const std::vector<TDecidedPicture>& pictures, int64_t made, int64_t& id)
{
    TSqlStatement decision(database->Handle(), "INSERT INTO decisions (made) VALUES (?)");
    if (!decision.Bind(1, made).Run()) {
        error = decision.Error();
        return false;
    }
    // Must be read before the picture rows go in, because each of those inserts changes SQLite's
    // last row id.
    id = sqlite3_last_insert_rowid(database->Handle());
    TSqlStatement picture(database->Handle(), "INSERT OR IGNORE INTO decision_pictures "
                                              "(decision, position, picture, width, height, path) "
                                              "VALUES (?, ?, ?, ?, ?, ?)");
    int64_t position = 0;
    for (const TDecidedPicture& each : pictures) {
        picture.Reset();
        if (!picture.Bind(1, id)
                 .Bind(2, position++)
                 .Bind(3, each.Key)
                 .Bind(4, int64_t(each.Width))
                 .Bind(5, int64_t(each.Height))
                 .Bind(6, each.Path)
                 .Run()) {
            error = picture.Error();
            return false;
        }
    }
    return true;
}

std::optional<int64_t> TDecisionStore::Add(const std::vector<TDecidedPicture>& pictures, int64_t made)
{
    if (pictures.empty() || !Open(true) || !database->Begin())
        return std::nullopt;
    int64_t id = 0;
    if (!InsertDecision(pictures, made, id)) {
        // InsertDecision has already set error from its statement, so this rolls back directly
        // instead of calling Fail, which would overwrite it.
        database->Rollback();
        return std::nullopt;
    }
    if (!database->Commit()) {
        Fail();
        return std::nullopt;
    }
    return id;
}

std::vector<TDecision> TDecisionStore::List()
{
    std::vector<TDecision> decisions;
    if (!Open(false))
        return decisions;
    TSqlStatement select(database->Handle(),
                         "SELECT d.id, d.made, p.picture, p.width, p.height, p.path FROM decisions d "
                         "JOIN decision_pictures p ON p.decision = d.id ORDER BY d.id, p.position");
    while (select.Next()) {
        const int64_t id = select.Int64(0);
        // Sorting by d.id keeps the rows of one decision together, so comparing with the last id
        // is enough to start a new one. The join yields no row for a decision without pictures.
        if (decisions.empty() || decisions.back().Id != id)
            decisions.push_back({id, select.Int64(1), {}});
        decisions.back().Pictures.push_back(
            {select.Text(2), int32_t(select.Int64(3)), int32_t(select.Int64(4)), select.Text(5)});
    }
    // Next also stops on a failure; Done tells that from the normal end. The decisions read so far
    // are still returned.
    if (!select.Done())
        error = select.Error();
    return decisions;
}

bool TDecisionStore::Remove(int64_t id)
{
    if (!Open(false))
        return true;
    // Picture rows are left to the schema's ON DELETE CASCADE, which SQLite applies only while
    // foreign keys are enabled on the connection.
    TSqlStatement remove(database->Handle(), "DELETE FROM decisions WHERE id = ?");
    if (remove.Bind(1, id).Run())
        return true;
    error = remove.Error();
    return false;
}

bool TDecisionStore::RemoveAll()
{
    if (!Open(false))
        return true;
    if (database->Execute("DELETE FROM decisions"))
        return true;
    error = database->Error();
    return false;
}

bool TDecisionStore::NotePaths(const std::vector<std::pair<QString, QString>>& keyPaths)
{
    if (keyPaths.empty() || !Open(false))
        return true;
    if (!database->Begin())
        return Fail();
    // Updates by key alone, so one pair can change rows in several decisions, and a key that no
    // decision holds changes nothing without being an error.
    TSqlStatement update(database->Handle(), "UPDATE decision_pictures SET path = ? WHERE picture = ?");
    for (const auto& [key, seenAt] : keyPaths) {
        update.Reset();
        if (!update.Bind(1, seenAt).Bind(2, key).Run())
            return Fail();
    }
    return database->Commit() || Fail();
}

std::optional<int> TDecisionStore::Import(const std::vector<TDecision>& decisions)
{
    std::vector<QSet<QString>> held;
    // Read before Begin, so that the comparison covers what was stored before this import.
    for (const TDecision& decision : List())
        held.push_back(KeysOf(decision.Pictures));
    if (!Open(true) || !database->Begin())
        return std::nullopt;
    int added = 0;
    for (const TDecision& decision : decisions) {
        const QSet<QString> keys = KeysOf(decision.Pictures);
        if (keys.isEmpty() || std::find(held.begin(), held.end(), keys) != held.end())
            continue;
        int64_t id = 0;
        if (!InsertDecision(decision.Pictures, decision.Made, id)) {
            database->Rollback();
            return std::nullopt;
        }
        // Also remembers what this run adds, so a decision that occurs twice in the input is
        // stored once. Imported decisions keep their Made time but get new ids.
        held.push_back(keys);
        ++added;
    }
    if (!database->Commit()) {
        Fail();
        return std::nullopt;
    }
    return added;
}
