// Checking that a database file is one of ours, whole, before anything in it is used, and keeping a
// damaged one aside. Internal to the engine's stores.
#pragma once

#include <filesystem>
#include <span>
#include <string>

struct sqlite3;

namespace engine {

// One table a database must hold: its columns in order, by name and declared type.
struct SqliteColumn {
    const char* name;
    const char* type;
};
struct SqliteTable {
    const char* name;
    std::span<const SqliteColumn> columns;
};

struct SqliteSchemaCheck {
    enum class Result {
        Matches, // whole, of this layout version, every table with its columns
        Empty,   // a new file: no tables and no version, to be given the layout
        Damaged, // not a database, damaged, or another layout: to be kept aside and started afresh
        Failed,  // cannot be read now (locked, no access, disk error): to be left alone
    };
    Result result = Result::Failed;
    std::string reason; // for the log, unless it matches
};

// A result code that means the file is not a database or a damaged one.
bool IsSqliteDamage(int code);

// SQLite's quick check, the layout version (PRAGMA user_version) and every table's columns.
SqliteSchemaCheck CheckSqliteSchema(sqlite3* db, int version, std::span<const SqliteTable> tables);

// Moves a damaged database aside (as FileSafety's MoveAside does) with its journal and log files,
// which belong to it: left behind, they could be played into the fresh one. False when one stays.
bool MoveDatabaseAside(const std::filesystem::path& database);

} // namespace engine
