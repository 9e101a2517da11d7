// Opening the player's preferences: keeping damaged files aside and falling back to memory.
#include "engine/core/Log.h"
#include "engine/store/EncryptedPreferenceStore.h"
#include "engine/store/PrefsKey.h"
#include "engine/store/SqliteSchema.h"

namespace engine {

namespace {

constexpr const char* kDatabaseName = "prefs.db";

// The stored record opened under the key. Nothing of it is ever lost: a record that does not open at
// all stays as it is for the key it was sealed under, and damaged values are kept in a copy first.
std::unique_ptr<PreferenceStore> OpenRecord(KeyValueStore::Opening opening, const PrefsKey& key,
                                            const std::filesystem::path& database)
{
    // One cipher under the loaded key tries each row. Rows that open gather in `values`, and the
    // others leave only their names in `unopened`.
    const Cipher cipher(key.key);
    MemoryPreferenceStore values;
    std::vector<std::string> unopened;
    for (const KeyValueStore::Row& row : opening.rows) {
        if (std::optional<PreferenceValue> value = cipher.Open(row.key, row.type, row.value)) {
            values.Set(row.key, std::move(*value));
        } else {
            unopened.push_back(row.key);
        }
    }
    // This test comes before the comparison of sizes because a fresh database has no rows: 0
    // unopened of 0 would otherwise count as a record under the wrong key, and nothing would ever
    // be saved.
    if (unopened.empty()) {
        return std::make_unique<EncryptedPreferenceStore>(std::move(opening.store), key.key, std::move(values));
    }
    // When no row opens, the key is the likelier cause than damage to each value. With 3 of 3 rows
    // unopened the run gets an empty memory store and the file is not written to; with 1 of 3 the
    // code goes on to set that row aside.
    if (unopened.size() == opening.rows.size()) {
        Log::Error("your saved record ", database.string(), " does not open under the key of ", key.source,
                   " (a key from another install, or another key setting): it is left untouched, and this run "
                   "keeps nothing. Start the game with the key the record was saved under to play on with it.");
        return std::make_unique<MemoryPreferenceStore>();
    }
    Log::Warn(unopened.size(), " stored preference(s) of ", database.string(),
              " do not open (damaged, or sealed under another key) and read as absent");
    // The copy and the removal must succeed before the store is handed over for writing. On
    // failure the memory store starts empty, without even the values that did open.
    if (!opening.store->SetAside(unopened, database)) {
        Log::Error("cannot keep the values that do not open aside (", opening.store->LastError(),
                   "); this run keeps the preferences in memory only and leaves ", database.string(), " untouched");
        return std::make_unique<MemoryPreferenceStore>();
    }
    return std::make_unique<EncryptedPreferenceStore>(std::move(opening.store), key.key, std::move(values));
}

// Null means that no store could be had, and the caller then falls back to memory. The memory
// stores of OpenRecord are not null, so the caller's message does not follow theirs.
std::unique_ptr<PreferenceStore> OpenOnDisk(const std::filesystem::path& dataDir)
{
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        Log::Error("cannot create the data folder ", dataDir.string(), ": ", error.message());
        return nullptr;
    }
    // The folder has to exist by now, since a first run writes its key file into it.
    const std::optional<PrefsKey> key = LoadPrefsKey(dataDir);
    if (!key) {
        return nullptr;
    }
    const std::filesystem::path database = dataDir / kDatabaseName;
    // A missing database makes file_size set `error` and return the largest value, which passes
    // the test for > 0; `!error`, read after the call, is what rules that case out.
    if (key->isNew && std::filesystem::file_size(database, error) > 0 && !error) {
        Log::Warn(database.string(), " was sealed under a key that is gone; keeping it aside");
        if (!MoveDatabaseAside(database)) {
            return nullptr;
        }
    }
    // The second pass is only for the fresh file that follows a damaged one. If that one is
    // damaged too, `attempt > 0` ends the loop before another move.
    for (int attempt = 0; attempt < 2; ++attempt) {
        KeyValueStore::Opening opening = KeyValueStore::Open(database);
        if (opening.status == KeyValueStore::Status::Opened) {
            return OpenRecord(std::move(opening), *key, database);
        }
        Log::Error(database.string(), ": ", opening.reason);
        // The order of the tests matters: the move runs only for a damaged file on the first pass,
        // so a locked or unreadable database stays where it is.
        if (opening.status != KeyValueStore::Status::Damaged || attempt > 0 || !MoveDatabaseAside(database)) {
            return nullptr;
        }
        Log::Info("starting a fresh ", database.string());
    }
    return nullptr;
}

} // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir)
{
    std::unique_ptr<PreferenceStore> store;
    try {
        store = OpenOnDisk(dataDir);
    } catch (const std::exception& failure) {
        Log::Error("cannot open the preferences: ", failure.what());
    }
    // An exception leaves `store` null, so it ends in the same memory fallback as a failure that
    // was returned.
    if (!store) {
        Log::Error("the preferences cannot be kept on disk; this run keeps them in memory only");
        store = std::make_unique<MemoryPreferenceStore>();
    }
    return store;
}

} // namespace engine
