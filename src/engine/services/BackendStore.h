// The local online backend's file "backend.db": accounts, the values users write about themselves,
// and the values operators leave for them, each of those with its version.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

// A value operators left at a path, with the version that wrote it (never reused, even after the
// value was removed).
struct OperatorValue {
    std::string value;
    std::int64_t version = 0;
};

// One connection to backend.db, safe to use from any thread (one lock). Every value goes in as a
// bound parameter. The file is private to the player (mode 0600); a damaged one is kept aside and
// started afresh, one that cannot be opened leaves the store unusable (every call then fails with
// a reason).
class BackendStore final {
public:
    // A game's connection may only add accounts, write user values, and read and remove operator
    // values: SQLite itself refuses it anything else. An operator's connection may do everything.
    enum class Role { Game, Operator };

    BackendStore(std::filesystem::path path, Role role);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    const std::filesystem::path& Path() const { return m_path; }

    // Each returns false (or nothing) with the reason in `error` when it could not do its work.
    bool AddAccount(const std::string& id, std::int64_t nowUnix, std::string& error);
    bool HasAccount(const std::string& id, std::string& error);
    // The account added last, if any.
    std::optional<std::string> NewestAccount(std::string& error);

    // Replaces the whole value at the path.
    bool PutUserValue(const std::string& path, const std::string& value, std::int64_t nowUnix, std::string& error);
    std::optional<std::string> UserValue(const std::string& path, std::string& error);

    // Replaces the value at the path under a new version; `replaced` tells whether one was waiting.
    std::optional<std::int64_t> PutOperatorValue(const std::string& path, const std::string& value,
                                                 std::int64_t nowUnix, bool& replaced, std::string& error);
    // Nothing, with `error` left empty, when no value is there.
    std::optional<OperatorValue> GetOperatorValue(const std::string& path, std::string& error);
    // Removes the value only while it is still the given version, in one statement; `removed`
    // tells whether it was.
    bool RemoveOperatorValue(const std::string& path, std::int64_t version, bool& removed, std::string& error);

    // Changes whenever another connection (of this or another process) commits a change.
    std::optional<std::int64_t> DataVersion();

private:
    enum class Opening { Opened, Damaged, Failed };
    Opening Open();
    bool Unavailable(std::string& error) const;

    // The file's inode, size and change time when the data version was last read.
    struct FileStamp {
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t changedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

    std::filesystem::path m_path;
    Role m_role;
    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    std::optional<FileStamp> m_versionStamp;
    std::optional<std::int64_t> m_version;
    std::chrono::steady_clock::time_point m_versionRead;
};

} // namespace engine
