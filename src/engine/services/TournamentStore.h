// The local tournament platform's file "arena.db": counted results, progression values and settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

struct TournamentResult {
    std::string matchName;
    std::int64_t score = 0;
    std::uint64_t seed = 0;
    std::int64_t finishedAtUnix = 0; // UTC seconds
};

// Safe to use from any thread: one connection behind a lock. Every value goes in as a bound
// parameter. A damaged file is kept aside and started afresh; a file that cannot be opened leaves
// the store unusable, and every write then fails with a reason.
class TournamentStore final {
public:
    explicit TournamentStore(std::filesystem::path path);
    ~TournamentStore();
    TournamentStore(const TournamentStore&) = delete;
    TournamentStore& operator=(const TournamentStore&) = delete;

    bool IsOpen() const { return m_db != nullptr; }

    // Each returns false with the reason in `error` when nothing was stored.
    bool AddResult(const TournamentResult& result, std::string& error);
    bool PutProgression(const std::map<std::string, std::string>& values, std::string& error);
    bool PutSetting(const std::string& key, const std::string& value, std::string& error);

    // Best scores first, then the older first; all match types when the name is empty.
    std::vector<TournamentResult> BestResults(const std::string& matchName, int limit);
    // The stored values of the keys that have one.
    std::optional<std::map<std::string, std::string>> Progression(const std::vector<std::string>& keys,
                                                                  std::string& error);
    std::optional<std::string> Setting(const std::string& key);

private:
    enum class Opening { Opened, Damaged, Failed };
    Opening Open();
    bool Execute(const char* sql, std::string& error);

    std::filesystem::path m_path;
    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

} // namespace engine
