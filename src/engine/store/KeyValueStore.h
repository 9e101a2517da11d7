// The preferences' table in SQLite: key -> (type tag, sealed value), changed in one transaction per commit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore final {
public:
    struct Row {
        std::string key;
        int type = 0;
        std::vector<std::uint8_t> value;
    };

    enum class Status {
        Opened,
        Damaged, // not a database, a damaged one, or not our table: to be kept aside and started afresh
        Failed,  // cannot be used now (locked, no access, disk error): the file must be left alone
    };

    struct Opening {
        Status status = Status::Failed;
        std::string reason;                   // why it is damaged or failed, for the log
        std::unique_ptr<KeyValueStore> store; // set when opened
        std::vector<Row> rows;                // everything stored, when opened
    };

    // Opens (or creates) the file, checks it is whole and holds our table, and reads every row.
    static Opening Open(const std::filesystem::path& path);

    // Only Open makes one.
    class Token {
        friend class KeyValueStore;
        Token() = default;
    };
    KeyValueStore(Token, sqlite3* db) : m_db(db) {}
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Inserts or replaces the rows, all or none. On failure returns false and keeps the old contents.
    bool Write(const std::vector<Row>& rows);
    // Keeps a copy of the whole file `path` (this store's) aside, as a damaged file is kept, then
    // removes the rows of `keys` from this one: values the game cannot use are never lost, and never
    // copied again. False, with nothing removed, when either step fails.
    bool SetAside(const std::vector<std::string>& keys, const std::filesystem::path& path);
    const std::string& LastError() const { return m_lastError; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_upsert = nullptr;
    std::string m_lastError;
};

} // namespace engine
