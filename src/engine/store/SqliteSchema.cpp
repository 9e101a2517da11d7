// The quick check, the layout version and the tables' columns of a database.
#include "engine/store/SqliteSchema.h"

#include "engine/platform/FileSafety.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

namespace {

using Result = SqliteSchemaCheck::Result;

SqliteSchemaCheck Problem(sqlite3* db, int code, const std::string& what)
{
    // sqlite3_errmsg describes the latest call on this connection, so Problem must be called
    // before anything else uses `db`.
    return {IsSqliteDamage(code) ? Result::Damaged : Result::Failed, what + ": " + sqlite3_errmsg(db)};
}

} // namespace

bool IsSqliteDamage(int code)
{
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SqliteSchemaCheck CheckSqliteSchema(sqlite3* db, int version, std::span<const SqliteTable> tables)
{
    SqliteStatement check(db, "PRAGMA quick_check");
    if (!check.Step()) {
        return Problem(db, check.code, "cannot check the file");
    }
    // A whole file gives the single row "ok"; otherwise the rows describe problems, and the first
    // one goes into the reason.
    if (check.Text(0) != "ok") {
        return {Result::Damaged, "the file is damaged (" + check.Text(0) + ")"};
    }
    SqliteStatement layout(db, "SELECT count(*), (SELECT user_version FROM pragma_user_version) FROM sqlite_master");
    if (!layout.Step()) {
        return Problem(db, layout.code, "cannot read the tables");
    }
    const int tableCount = sqlite3_column_int(layout.handle, 0);
    const int storedVersion = sqlite3_column_int(layout.handle, 1);
    // Tested before the version, as a new file has version 0 and would otherwise be reported as an
    // unknown layout.
    if (tableCount == 0 && storedVersion == 0) {
        return {Result::Empty, ""};
    }
    if (storedVersion != version) {
        return {Result::Damaged, "unknown layout version " + std::to_string(storedVersion)};
    }
    // Only the listed tables are checked; further tables in the file do not make it fail.
    for (const SqliteTable& table : tables) {
        SqliteStatement info(db, "SELECT name, type FROM pragma_table_info(?1)");
        info.Bind(1, std::string(table.name));
        std::size_t index = 0;
        while (info.Step()) {
            // The index is compared first so that a surplus column is never looked up past the end
            // of the span: with two expected columns, a third row arrives with index 2 and stops
            // here.
            if (index == table.columns.size() || info.Text(0) != table.columns[index].name ||
                info.Text(1) != table.columns[index].type) {
                return {Result::Damaged, std::string("the table ") + table.name + " has the wrong columns"};
            }
            ++index;
        }
        // Step returns false both at the end and on an error. Without this test a failed read
        // would pass for missing columns, and a good file would be called damaged.
        if (info.Failed()) {
            return Problem(db, info.code, std::string("cannot read the columns of ") + table.name);
        }
        if (index != table.columns.size()) {
            return {Result::Damaged,
                    std::string("the table ") + table.name + (index == 0 ? " is missing" : " has the wrong columns")};
        }
    }
    return {Result::Matches, ""};
}

bool MoveDatabaseAside(const std::filesystem::path& database)
{
    // The database itself goes last, so it stays in place when one of its companions cannot be
    // moved.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code error;
        const std::filesystem::path companion = database.string() + suffix;
        if (std::filesystem::exists(companion, error) && !MoveAside(companion)) {
            return false;
        }
    }
    return MoveAside(database).has_value();
}

} // namespace engine
