// arena.db in SQLite: the schema, damaged-file recovery and the bound-parameter reads and writes.
#include "engine/services/TournamentStore.h"

#include "engine/core/Log.h"
#include "engine/store/SqliteSchema.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

namespace {

// Keeps one SQLite connection, opened by the constructor and closed by the destructor, and runs
// the reads and writes on it as prepared statements. Opening checks the schema, creates it in an
// empty file, and is tried a second time once a damaged file has been moved away. The reads and
// writes take m_mutex first and then test m_db, because a null m_db is how a failed opening shows.
// Writes and Progression report the reason through an error text; BestResults and Setting have
// none and give an empty answer instead.
constexpr int kSchemaVersion = 1;
// user_version is set inside the transaction, so the tables and their version number appear
// together or not at all. The number is written out here and must stay equal to kSchemaVersion,
// and the columns must stay those of kTables, since the check at each opening is given both.
constexpr const char* kCreateSchema = "BEGIN;"
                                      "CREATE TABLE results(id INTEGER PRIMARY KEY, match_name TEXT NOT NULL,"
                                      " score INTEGER NOT NULL, seed INTEGER NOT NULL, finished_at INTEGER NOT NULL);"
                                      "CREATE TABLE progression(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                      "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                      "PRAGMA user_version = 1;"
                                      "COMMIT;";

constexpr SqliteColumn kResultColumns[] = {
    {"id", "INTEGER"}, {"match_name", "TEXT"}, {"score", "INTEGER"}, {"seed", "INTEGER"}, {"finished_at", "INTEGER"}};
constexpr SqliteColumn kKeyValueColumns[] = {{"key", "TEXT"}, {"value", "TEXT"}};
constexpr SqliteTable kTables[] = {
    {"results", kResultColumns}, {"progression", kKeyValueColumns}, {"settings", kKeyValueColumns}};

// Reads the connection's latest error, so it must be called before another statement runs on db
// and replaces the message.
std::string Failure(sqlite3* db, const char* what)
{
    return std::string(what) + ": " + sqlite3_errmsg(db);
}

} // namespace

TournamentStore::TournamentStore(std::filesystem::path path) : m_path(std::move(path))
{
    Opening opening = Open();
    // A damaged file is kept aside (never deleted) and the platform starts with an empty one; a
    // file that cannot be opened now (no access, locked) is left alone.
    if (opening == Opening::Damaged && MoveDatabaseAside(m_path)) {
        // Open has already closed the damaged file's connection, and with the file moved the same
        // path now gets a new one. If the move fails, opening stays Damaged and the error below is
        // logged.
        opening = Open();
    }
    if (opening != Opening::Opened) {
        Log::Error("tournament store ", m_path.string(), " cannot be used; results will not be counted");
    }
}

TournamentStore::~TournamentStore()
{
    sqlite3_close(m_db);
}

TournamentStore::Opening TournamentStore::Open()
{
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(m_path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        Log::Warn("tournament store ", m_path.string(), " does not open: ", raw ? sqlite3_errmsg(raw) : "");
        // SQLite usually hands back a connection even when opening fails, and that one must be
        // closed too. raw is null only when it could not be allocated, and closing null does
        // nothing.
        sqlite3_close(raw);
        return Opening::Failed;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    // It is set before the schema check so that the check's reads are covered too.
    sqlite3_busy_timeout(raw, 2000);
    const SqliteSchemaCheck check = CheckSqliteSchema(raw, kSchemaVersion, kTables);
    if (check.result == SqliteSchemaCheck::Result::Damaged || check.result == SqliteSchemaCheck::Result::Failed) {
        const bool damaged = check.result == SqliteSchemaCheck::Result::Damaged;
        Log::Warn("tournament store ", m_path.string(),
                  damaged ? " is damaged or not ours: " : " cannot be read: ", check.reason);
        sqlite3_close(raw);
        return damaged ? Opening::Damaged : Opening::Failed;
    }
    std::string error;
    // Execute runs on m_db, so the member is set before the tables are created and cleared again
    // if that fails.
    m_db = raw;
    if (check.result == SqliteSchemaCheck::Result::Empty && !Execute(kCreateSchema, error)) {
        Log::Warn("tournament store ", m_path.string(), ": ", error);
        // sqlite3_exec stops at the first failing statement, which can leave the transaction of
        // kCreateSchema open.
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
        m_db = nullptr;
        sqlite3_close(raw);
        return Opening::Failed;
    }
    return Opening::Opened;
}

// Takes no lock itself: PutProgression calls it with m_mutex held, and a std::mutex must not be
// locked twice by the same thread. error is written only on failure.
bool TournamentStore::Execute(const char* sql, std::string& error)
{
    char* message = nullptr;
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        error = message ? message : sqlite3_errstr(code);
    }
    sqlite3_free(message);
    return code == SQLITE_OK;
}

bool TournamentStore::AddResult(const TournamentResult& result, std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        error = "the results store is not available";
        return false;
    }
    SqliteStatement insert(m_db, "INSERT INTO results(match_name, score, seed, finished_at) VALUES(?1, ?2, ?3, ?4)");
    if (insert.code != SQLITE_OK) {
        error = Failure(m_db, "storing the result");
        return false;
    }
    insert.Bind(1, result.matchName);
    insert.Bind(2, result.score);
    // SQLite integers are signed 64-bit, so the seed is stored by its bits: 18446744073709551615
    // goes in as -1, and BestResults casts it back to the same seed.
    insert.Bind(3, static_cast<std::int64_t>(result.seed));
    insert.Bind(4, result.finishedAtUnix);
    if (sqlite3_step(insert.handle) != SQLITE_DONE) {
        error = Failure(m_db, "storing the result");
        return false;
    }
    return true;
}

bool TournamentStore::PutProgression(const std::map<std::string, std::string>& values, std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        error = "the progression store is not available";
        return false;
    }
    // Takes the write lock at once, so a busy file fails here and not halfway through the values.
    // The single transaction makes the map all or nothing: if the third of five values fails, the
    // first two are rolled back.
    if (!Execute("BEGIN IMMEDIATE", error)) {
        return false;
    }
    for (const auto& [key, value] : values) {
        SqliteStatement upsert(m_db, "INSERT OR REPLACE INTO progression(key, value) VALUES(?1, ?2)");
        if (upsert.code == SQLITE_OK) {
            upsert.Bind(1, key);
            upsert.Bind(2, value);
        }
        if (upsert.code != SQLITE_OK || sqlite3_step(upsert.handle) != SQLITE_DONE) {
            // The message is read before the rollback runs, and the rollback's own error goes to a
            // separate string, so the caller sees the first cause.
            error = Failure(m_db, "storing progression values");
            std::string ignored;
            Execute("ROLLBACK", ignored);
            return false;
        }
    }
    return Execute("COMMIT", error);
}

bool TournamentStore::PutSetting(const std::string& key, const std::string& value, std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        error = "the settings store is not available";
        return false;
    }
    // A single statement is its own transaction, so no BEGIN is needed here. key is the primary
    // key, so storing it again replaces the old row.
    SqliteStatement upsert(m_db, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
    if (upsert.code == SQLITE_OK) {
        upsert.Bind(1, key);
        upsert.Bind(2, value);
    }
    if (upsert.code != SQLITE_OK || sqlite3_step(upsert.handle) != SQLITE_DONE) {
        error = Failure(m_db, "storing a setting");
        return false;
    }
    return true;
}

std::vector<TournamentResult> TournamentStore::BestResults(const std::string& matchName, int limit)
{
    std::lock_guard lock(m_mutex);
    std::vector<TournamentResult> results;
    if (!m_db) {
        return results;
    }
    // Equal scores are ordered by id: rows 1, 2 and 3 with scores 50, 70 and 50 come back as 2, 1,
    // 3. SQLite takes a negative LIMIT as no limit.
    SqliteStatement select(m_db, "SELECT match_name, score, seed, finished_at FROM results"
                                 " WHERE ?1 = '' OR match_name = ?1 ORDER BY score DESC, id ASC LIMIT ?2");
    if (select.code != SQLITE_OK) {
        Log::Warn(Failure(m_db, "reading results"));
        return results;
    }
    select.Bind(1, matchName);
    select.Bind(2, static_cast<std::int64_t>(limit));
    while (sqlite3_step(select.handle) == SQLITE_ROW) {
        results.push_back({.matchName = select.Text(0),
                           .score = sqlite3_column_int64(select.handle, 1),
                           .seed = static_cast<std::uint64_t>(sqlite3_column_int64(select.handle, 2)),
                           .finishedAtUnix = sqlite3_column_int64(select.handle, 3)});
    }
    return results;
}

std::optional<std::map<std::string, std::string>> TournamentStore::Progression(const std::vector<std::string>& keys,
                                                                               std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        error = "the progression store is not available";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& key : keys) {
        SqliteStatement select(m_db, "SELECT value FROM progression WHERE key = ?1");
        if (select.code != SQLITE_OK) {
            error = Failure(m_db, "reading progression values");
            return std::nullopt;
        }
        select.Bind(1, key);
        // A key without a row is left out of the map: asking for two keys when one is stored gives
        // one entry.
        if (sqlite3_step(select.handle) == SQLITE_ROW) {
            values.emplace(key, select.Text(0));
        }
    }
    return values;
}

// An unset key, an unusable store and a failed read all give the same nullopt, so the caller
// cannot tell them apart.
std::optional<std::string> TournamentStore::Setting(const std::string& key)
{
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        return std::nullopt;
    }
    SqliteStatement select(m_db, "SELECT value FROM settings WHERE key = ?1");
    if (select.code != SQLITE_OK) {
        return std::nullopt;
    }
    select.Bind(1, key);
    if (sqlite3_step(select.handle) == SQLITE_ROW) {
        return select.Text(0);
    }
    return std::nullopt;
}

} // namespace engine
