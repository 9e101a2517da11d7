// backend.db in SQLite: the schema, the file's mode, damaged-file recovery, what a game's connection
// is allowed, and the bound-parameter reads and writes.
#include "engine/services/BackendStore.h"

#include "engine/core/Log.h"
#include "engine/store/SqliteSchema.h"
#include "engine/store/SqliteStatement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Keeps accounts, user values and operator values in one SQLite file that a game and an operator
// can each open. The constructor makes the file private, checks or creates the schema and, for a
// game, restricts the connection; m_db is set only once all that has worked. The reads and writes
// then take the mutex, check that the store is available and run bound statements. They fill the
// error text on failure but do not clear it on success, so callers should pass in an empty string.
constexpr int kSchemaVersion = 1;
// Operator values take their version from an AUTOINCREMENT key, so a version is never used twice.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE accounts(id TEXT PRIMARY KEY, created_at INTEGER NOT NULL);"
    "CREATE TABLE user_values(path TEXT PRIMARY KEY, value TEXT NOT NULL, written_at INTEGER NOT NULL);"
    "CREATE TABLE operator_values(version INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL UNIQUE,"
    " value TEXT NOT NULL, written_at INTEGER NOT NULL);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// These lists are what the schema check compares a file with, so they have to change together with
// kCreateSchema.
constexpr SqliteColumn kAccountColumns[] = {{"id", "TEXT"}, {"created_at", "INTEGER"}};
constexpr SqliteColumn kUserValueColumns[] = {{"path", "TEXT"}, {"value", "TEXT"}, {"written_at", "INTEGER"}};
constexpr SqliteColumn kOperatorValueColumns[] = {
    {"version", "INTEGER"}, {"path", "TEXT"}, {"value", "TEXT"}, {"written_at", "INTEGER"}};
constexpr SqliteTable kTables[] = {
    {"accounts", kAccountColumns}, {"user_values", kUserValueColumns}, {"operator_values", kOperatorValueColumns}};

// SQLite's message belongs to the connection's latest call, so this has to run before anything
// else uses the connection.
std::string Failure(sqlite3* db, const char* what)
{
    return std::string(what) + ": " + sqlite3_errmsg(db);
}

// What a game's connection may do, table by table; everything else (other tables, schema changes,
// attaching files, pragmas but the change counter) is refused by SQLite before it runs.
int GameAuthorizer(void* /*unused*/, int action, const char* first, const char* second, const char* /*database*/,
                   const char* /*trigger*/)
{
    // SQLite passes null for an argument the action does not have, and a string_view must not be
    // made from null.
    const std::string_view table = first ? first : "";
    switch (action) {
    // This allows the statement as such; the columns it reads are asked about separately as
    // SQLITE_READ.
    case SQLITE_SELECT:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_FUNCTION:
        return SQLITE_OK;
    case SQLITE_READ:
        return table == "accounts" || table == "user_values" || table == "operator_values" ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_INSERT:
        return table == "accounts" || table == "user_values" ? SQLITE_OK : SQLITE_DENY;
    // PutUserValue needs this besides the insert, because its upsert changes the row when the path
    // exists. Accounts can be added but not changed.
    case SQLITE_UPDATE:
        return table == "user_values" ? SQLITE_OK : SQLITE_DENY;
    // A game takes operator values away once it is done with them, but cannot write any.
    case SQLITE_DELETE:
        return table == "operator_values" ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_PRAGMA:
        // A second argument would be a value to set; only the plain reading form used by
        // DataVersion passes.
        return table == "data_version" && !second ? SQLITE_OK : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

// The file private to the player before SQLite opens it: made with mode 0600 when missing, and
// narrowed to it when it was wider. False when it cannot be (a link, no access).
bool MakePrivateFile(const std::filesystem::path& path, bool create)
{
    // The mode counts only for a file made here, which is private from its first moment; an
    // existing file keeps its own mode, hence the check below. O_NOFOLLOW makes the open fail when
    // the path's last part is a link.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), S_IRUSR | S_IWUSR);
    if (fd < 0) {
        Log::Warn("backend store ", path.string(), " does not open: ", std::strerror(errno));
        return false;
    }
    struct stat status {};
    // Asked of the open descriptor rather than the path, so the file tested is the very one whose
    // mode is changed.
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    // Any right for group or others counts: mode 0644 leaves 0044 here and is narrowed.
    if (ok && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
        Log::Warn("backend store ", path.string(),
                  ok ? " was open to others; it is now mode 0600" : " is open to others");
    }
    ::close(fd);
    return ok;
}

} // namespace

// Tries to open at most twice, the second time only after a damaged file was moved away, which
// lets a game create a new one. If that fails too, m_db stays null and the other methods report
// the store as unavailable.
BackendStore::BackendStore(std::filesystem::path path, Role role) : m_path(std::move(path)), m_role(role)
{
    Opening opening = Open();
    // Only the game keeps a damaged file aside (never deleted) and starts an empty one; an operator
    // leaves the player's files as they are.
    if (opening == Opening::Damaged && m_role == Role::Game && MoveDatabaseAside(m_path)) {
        opening = Open();
    }
    if (opening != Opening::Opened) {
        Log::Error("backend store ", m_path.string(), " cannot be used");
    }
}

BackendStore::~BackendStore()
{
    // SQLite defines closing a null handle as doing nothing, so a store that never opened needs no
    // test.
    sqlite3_close(m_db);
}

BackendStore::Opening BackendStore::Open()
{
    // Has to come before SQLite opens the file, also because closing a descriptor drops the POSIX
    // locks that the process holds on that file.
    if (!MakePrivateFile(m_path, m_role == Role::Game)) {
        return Opening::Failed;
    }
    sqlite3* raw = nullptr;
    // SQLITE_OPEN_CREATE is left out: a game's file exists by now with its private mode, and an
    // operator must not create one.
    const int code = sqlite3_open_v2(m_path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code != SQLITE_OK) {
        Log::Warn("backend store ", m_path.string(), " does not open: ", raw ? sqlite3_errmsg(raw) : "");
        // SQLite can hand back a handle even when opening fails, and that one must be closed as
        // well.
        sqlite3_close(raw);
        return Opening::Failed;
    }
    // Another connection may be writing; a locked file is waited for up to two seconds before a
    // call fails. Set before the schema check, so that it covers those reads too.
    sqlite3_busy_timeout(raw, 2000);
    const SqliteSchemaCheck check = CheckSqliteSchema(raw, kSchemaVersion, kTables);
    Opening opening = Opening::Opened;
    if (check.result == SqliteSchemaCheck::Result::Damaged || check.result == SqliteSchemaCheck::Result::Failed) {
        const bool damaged = check.result == SqliteSchemaCheck::Result::Damaged;
        Log::Warn("backend store ", m_path.string(),
                  damaged ? " is damaged or not ours: " : " cannot be read: ", check.reason);
        // The two are kept apart because only a damaged file may be moved aside; one that could
        // not be read stays in place.
        opening = damaged ? Opening::Damaged : Opening::Failed;
    } else if (check.result == SqliteSchemaCheck::Result::Empty) {
        char* message = nullptr;
        if (sqlite3_exec(raw, kCreateSchema, nullptr, nullptr, &message) != SQLITE_OK) {
            Log::Warn("backend store ", m_path.string(), ": ", message ? message : "the schema was not made");
            // sqlite3_exec stops at the first error, which can leave the transaction from BEGIN
            // open. If BEGIN itself failed, this fails too and the result is ignored.
            sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
            opening = Opening::Failed;
        }
        sqlite3_free(message);
    }
    if (opening != Opening::Opened) {
        sqlite3_close(raw);
        return opening;
    }
    // Comes after the schema is made, since the authorizer refuses creating tables and setting
    // user_version.
    if (m_role == Role::Game) {
        sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_set_authorizer(raw, GameAuthorizer, nullptr);
    }
    m_db = raw;
    return Opening::Opened;
}

// True is the bad case: the caller returns at once, with the error already filled.
bool BackendStore::Unavailable(std::string& error) const
{
    if (m_db) {
        return false;
    }
    error = "the backend store is not available";
    return true;
}

bool BackendStore::AddAccount(const std::string& id, std::int64_t nowUnix, std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (Unavailable(error)) {
        return false;
    }
    SqliteStatement insert(m_db, "INSERT INTO accounts(id, created_at) VALUES(?1, ?2)");
    insert.Bind(1, id);
    insert.Bind(2, nowUnix);
    // A plain insert, so an id that is already there breaks the primary key and is reported as a
    // failure.
    insert.Step();
    if (insert.Failed()) {
        error = Failure(m_db, "adding the account");
        return false;
    }
    return true;
}

// False means either that there is no such account or that the read failed; only the error text
// tells which.
bool BackendStore::HasAccount(const std::string& id, std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (Unavailable(error)) {
        return false;
    }
    SqliteStatement select(m_db, "SELECT 1 FROM accounts WHERE id = ?1");
    select.Bind(1, id);
    const bool found = select.Step();
    if (select.Failed()) {
        error = Failure(m_db, "reading the accounts");
    }
    return found;
}

std::optional<std::string> BackendStore::NewestAccount(std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (Unavailable(error)) {
        return std::nullopt;
    }
    // Ordered by rowid instead of created_at, so accounts made in the same second or after the
    // clock was set back still come out in the order they were added.
    SqliteStatement select(m_db, "SELECT id FROM accounts ORDER BY rowid DESC LIMIT 1");
    if (select.Step()) {
        return select.Text(0);
    }
    if (select.Failed()) {
        error = Failure(m_db, "reading the accounts");
    }
    return std::nullopt;
}

bool BackendStore::PutUserValue(const std::string& path, const std::string& value, std::int64_t nowUnix,
                                std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (Unavailable(error)) {
        return false;
    }
    SqliteStatement upsert(m_db,
                           "INSERT INTO user_values(path, value, written_at) VALUES(?1, ?2, ?3)"
                           " ON CONFLICT(path) DO UPDATE SET value = excluded.value, written_at = excluded.written_at");
    upsert.Bind(1, path);
    upsert.Bind(2, value);
    upsert.Bind(3, nowUnix);
    upsert.Step();
    if (upsert.Failed()) {
        error = Failure(m_db, "writing the value");
        return false;
    }
    return true;
}

std::optional<std::string> BackendStore::UserValue(const std::string& path, std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (Unavailable(error)) {
        return std::nullopt;
    }
    SqliteStatement select(m_db, "SELECT value FROM user_values WHERE path = ?1");
    select.Bind(1, path);
    if (select.Step()) {
        return select.Text(0);
    }
    if (select.Failed()) {
        error = Failure(m_db, "reading the value");
    }
    return std::nullopt;
}

std::optional<std::int64_t> BackendStore::PutOperatorValue(const std::string& path, const std::string& value,
                                                           std::int64_t nowUnix, bool& replaced, std::string& error)
{
    std::lock_guard lock(m_mutex);
    replaced = false;
    if (Unavailable(error)) {
        return std::nullopt;
    }
    // One transaction: the value waiting is seen and replaced together, whatever else writes.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = Failure(m_db, "writing the value");
        return std::nullopt;
    }
    bool written = false;
    {
        // The block ends the life of both statements before COMMIT or ROLLBACK runs.
        SqliteStatement select(m_db, "SELECT 1 FROM operator_values WHERE path = ?1");
        select.Bind(1, path);
        // Set before the write is known to work, so it means something only when a version is
        // returned.
        replaced = select.Step();
        // REPLACE removes the old row and adds one under a new AUTOINCREMENT version.
        SqliteStatement replace(m_db, "REPLACE INTO operator_values(path, value, written_at) VALUES(?1, ?2, ?3)");
        replace.Bind(1, path);
        replace.Bind(2, value);
        replace.Bind(3, nowUnix);
        replace.Step();
        written = !select.Failed() && !replace.Failed();
        if (!written) {
            error = Failure(m_db, "writing the value");
        }
    }
    if (!written) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return std::nullopt;
    }
    // An INTEGER PRIMARY KEY is the rowid itself, so this is the new version. If versions up to 7
    // have been used, replacing the value that had version 5 gives 8.
    const std::int64_t version = sqlite3_last_insert_rowid(m_db);
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = Failure(m_db, "writing the value");
        // A COMMIT that fails because the file is busy leaves the transaction open, and the next
        // BEGIN would then fail.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return std::nullopt;
    }
    return version;
}

std::optional<OperatorValue> BackendStore::GetOperatorValue(const std::string& path, std::string& error)
{
    std::lock_guard lock(m_mutex);
    if (Unavailable(error)) {
        return std::nullopt;
    }
    SqliteStatement select(m_db, "SELECT value, version FROM operator_values WHERE path = ?1");
    select.Bind(1, path);
    if (select.Step()) {
        // The version goes out with the value because RemoveOperatorValue needs both the path and
        // the version.
        return OperatorValue{.value = select.Text(0), .version = sqlite3_column_int64(select.handle, 1)};
    }
    if (select.Failed()) {
        error = Failure(m_db, "reading the value");
    }
    return std::nullopt;
}

bool BackendStore::RemoveOperatorValue(const std::string& path, std::int64_t version, bool& removed, std::string& error)
{
    std::lock_guard lock(m_mutex);
    removed = false;
    if (Unavailable(error)) {
        return false;
    }
    // Matching the version protects a newer value: if version 5 was read and has since been
    // replaced by 8, no row matches and 8 stays. The method then returns true with removed false.
    SqliteStatement remove(m_db, "DELETE FROM operator_values WHERE path = ?1 AND version = ?2");
    remove.Bind(1, path);
    remove.Bind(2, version);
    remove.Step();
    if (remove.Failed()) {
        error = Failure(m_db, "removing the value");
        return false;
    }
    removed = sqlite3_changes(m_db) > 0;
    return true;
}

// SQLite changes this number when another connection commits, not for commits made through this
// one. It has meaning only when compared with an earlier number from the same store.
std::optional<std::int64_t> BackendStore::DataVersion()
{
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        return std::nullopt;
    }
    // Asked every frame: a commit rewrites the file, so while it looks the same the version read
    // last still holds (read again each second all the same, for file systems with coarse times).
    std::optional<FileStamp> stamp;
    if (struct stat status{}; ::stat(m_path.c_str(), &status) == 0) {
        // The inode shows a file put in place of the old one, the size and change time a rewritten
        // one. The time is joined into nanoseconds: 12 s and 5 ns become 12000000005.
        stamp = FileStamp{static_cast<std::uint64_t>(status.st_ino), static_cast<std::int64_t>(status.st_size),
                          static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec};
    }
    const auto now = std::chrono::steady_clock::now();
    // The stamp must be present, as two failed stat calls would otherwise compare equal as empty
    // values.
    if (m_version && stamp && stamp == m_versionStamp && now - m_versionRead < std::chrono::seconds(1)) {
        return m_version;
    }
    // Cleared first, so a failed read returns empty instead of the old number and the next call
    // asks SQLite again.
    m_version.reset();
    SqliteStatement pragma(m_db, "PRAGMA data_version");
    if (pragma.Step()) {
        m_version = sqlite3_column_int64(pragma.handle, 0);
    }
    // This stamp was taken before the version was read. A commit between the two leaves an older
    // stamp here, so the next call sees a difference and reads again.
    m_versionStamp = stamp;
    m_versionRead = now;
    return m_version;
}

} // namespace engine
