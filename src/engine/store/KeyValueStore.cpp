// The preferences' SQLite table: opening with checks, reading everything, writing in one transaction.
#include "engine/store/KeyValueStore.h"

#include "engine/platform/FileSafety.h"
#include "engine/store/SqliteSchema.h"
#include "engine/store/SqliteStatement.h"

#include <sodium.h>

namespace engine {

namespace {

constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// A commit each frame must not wait for the disk: with a write-ahead log a commit is one write,
// still whole after a killed process; only a power cut can cost the last few frames.
constexpr const char* kLogMode = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";

constexpr SqliteColumn kColumns[] = {{"key", "TEXT"}, {"type", "INTEGER"}, {"value", "BLOB"}};
constexpr SqliteTable kTables[] = {{"prefs", kColumns}};

KeyValueStore::Opening Outcome(KeyValueStore::Status status, std::string reason = "")
{
    KeyValueStore::Opening opening;
    opening.status = status;
    opening.reason = std::move(reason);
    return opening;
}

KeyValueStore::Opening Problem(sqlite3* db, int code, const std::string& what)
{
    return Outcome(IsSqliteDamage(code) ? KeyValueStore::Status::Damaged : KeyValueStore::Status::Failed,
                   what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

// Checks the file is whole and holds our table (creating it in an empty file).
KeyValueStore::Opening CheckSchema(sqlite3* db)
{
    const SqliteSchemaCheck check = CheckSqliteSchema(db, kSchemaVersion, kTables);
    switch (check.result) {
    case SqliteSchemaCheck::Result::Matches:
        return Outcome(KeyValueStore::Status::Opened);
    case SqliteSchemaCheck::Result::Damaged:
        return Outcome(KeyValueStore::Status::Damaged, check.reason);
    case SqliteSchemaCheck::Result::Failed:
        return Outcome(KeyValueStore::Status::Failed, check.reason);
    case SqliteSchemaCheck::Result::Empty:
        break;
    }
    // A new file is made without waiting for the disk (a wait at each step of a journal, each
    // long while other programs write much): a power cut while it is made leaves at worst a damaged
    // file that held nothing yet, which the next start moves aside and makes again. It takes its
    // log before its table.
    sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    char* message = nullptr;
    const int code = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    if (code != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return Problem(db, code, "cannot create the table (" + text + ")");
    }
    return Outcome(KeyValueStore::Status::Opened);
}

} // namespace

KeyValueStore::Opening KeyValueStore::Open(const std::filesystem::path& path)
{
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto store = std::make_unique<KeyValueStore>(Token{}, raw);
    if (code != SQLITE_OK) {
        return Problem(raw, code, "cannot open " + path.string());
    }
    // Another running copy of the game may hold the file for a moment.
    sqlite3_busy_timeout(raw, 2000);
    Opening opening = CheckSchema(raw);
    if (opening.status != Status::Opened) {
        return opening;
    }
    sqlite3_exec(raw, kLogMode, nullptr, nullptr, nullptr);
    {
        SqliteStatement select(raw, "SELECT key, type, value FROM prefs");
        while (select.Step()) {
            const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(select.handle, 2));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 2));
            opening.rows.push_back(
                {.key = select.Text(0),
                 .type = sqlite3_column_int(select.handle, 1),
                 .value = blob ? std::vector<std::uint8_t>(blob, blob + size) : std::vector<std::uint8_t>{}});
        }
        if (select.Failed()) {
            return Problem(raw, select.code, "cannot read the preferences");
        }
    }
    const int prepared = sqlite3_prepare_v3(raw,
                                            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT "
                                            "(key) DO UPDATE SET type = ?2, value = ?3",
                                            -1, SQLITE_PREPARE_PERSISTENT, &store->m_upsert, nullptr);
    if (prepared != SQLITE_OK) {
        return Problem(raw, prepared, "cannot prepare the preferences' writes");
    }
    opening.store = std::move(store);
    return opening;
}

KeyValueStore::~KeyValueStore()
{
    sqlite3_finalize(m_upsert);
    sqlite3_close(m_db);
}

bool KeyValueStore::Write(const std::vector<Row>& rows)
{
    auto fail = [this](const char* what) {
        m_lastError = std::string(what) + ": " + sqlite3_errmsg(m_db);
        if (!sqlite3_get_autocommit(m_db)) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return false;
    };
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("cannot start writing");
    }
    for (const Row& row : rows) {
        sqlite3_reset(m_upsert);
        sqlite3_bind_text(m_upsert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(m_upsert, 2, row.type);
        sqlite3_bind_blob(m_upsert, 3, row.value.data(), static_cast<int>(row.value.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(m_upsert) != SQLITE_DONE) {
            return fail("cannot write a value");
        }
    }
    sqlite3_reset(m_upsert);
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("cannot commit");
    }
    m_lastError.clear();
    return true;
}

bool KeyValueStore::SetAside(const std::vector<std::string>& keys, const std::filesystem::path& path)
{
    // VACUUM INTO writes a consistent copy of the database, write-ahead log included, to a new file.
    std::string copy = (path.parent_path() / ("." + path.filename().string() + ".copy-")).string();
    copy += std::to_string(randombytes_random());
    {
        SqliteStatement vacuum(m_db, "VACUUM INTO ?1");
        vacuum.Bind(1, copy);
        vacuum.Step();
        if (vacuum.Failed()) {
            m_lastError = std::string("cannot copy the file: ") + sqlite3_errmsg(m_db);
            std::error_code ignored;
            std::filesystem::remove(copy, ignored);
            return false;
        }
    }
    if (!MoveAsideAs(copy, path)) {
        m_lastError = "cannot keep the copy aside";
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
        return false;
    }
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_lastError = std::string("cannot start removing: ") + sqlite3_errmsg(m_db);
        return false;
    }
    for (const std::string& key : keys) {
        SqliteStatement remove(m_db, "DELETE FROM prefs WHERE key = ?1");
        remove.Bind(1, key);
        remove.Step();
        if (remove.Failed()) {
            m_lastError = std::string("cannot remove a value: ") + sqlite3_errmsg(m_db);
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_lastError = std::string("cannot commit: ") + sqlite3_errmsg(m_db);
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

} // namespace engine
