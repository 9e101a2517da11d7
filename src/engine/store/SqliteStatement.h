// One prepared SQLite statement, finalised on every path; values only ever go in as bound
// parameters. Internal to the engine's stores.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace engine {

struct SqliteStatement {
    sqlite3_stmt* handle = nullptr;
    int code = SQLITE_OK;

    SqliteStatement(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~SqliteStatement() { sqlite3_finalize(handle); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void Bind(int index, const std::string& text)
    {
        sqlite3_bind_text(handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(handle, index, value); }
    // True while a row is ready; `code` holds the failure once it returns false with code != SQLITE_DONE.
    bool Step()
    {
        if (code != SQLITE_OK && code != SQLITE_ROW) {
            return false;
        }
        code = sqlite3_step(handle);
        return code == SQLITE_ROW;
    }
    bool Failed() const { return code != SQLITE_DONE && code != SQLITE_ROW && code != SQLITE_OK; }
    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(handle, column))) : "";
    }
};

} // namespace engine
