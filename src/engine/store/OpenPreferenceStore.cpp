// Opening the player's preferences: keeping damaged files aside and falling back to memory.
#include "engine/core/Log.h"
#include "engine/platform/FileSafety.h"
#include "engine/store/EncryptedPreferenceStore.h"
#include "engine/store/PrefsKey.h"

namespace engine {

namespace {

constexpr const char* kDatabaseName = "prefs.db";

// The journal and log files belong to their database: left behind, they could be played into the fresh one.
bool KeepAside(const std::filesystem::path& database)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code error;
        const std::filesystem::path companion = database.string() + suffix;
        if (std::filesystem::exists(companion, error) && !MoveAside(companion)) {
            return false;
        }
    }
    return MoveAside(database).has_value();
}

std::unique_ptr<PreferenceStore> OpenOnDisk(const std::filesystem::path& dataDir)
{
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        Log::Error("cannot create the data folder ", dataDir.string(), ": ", error.message());
        return nullptr;
    }
    const std::optional<PrefsKey> key = LoadPrefsKey(dataDir);
    if (!key) {
        return nullptr;
    }
    const std::filesystem::path database = dataDir / kDatabaseName;
    if (key->isNew && std::filesystem::file_size(database, error) > 0 && !error) {
        Log::Warn(database.string(), " was sealed under a key that is gone; keeping it aside");
        if (!KeepAside(database)) {
            return nullptr;
        }
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        KeyValueStore::Opening opening = KeyValueStore::Open(database);
        if (opening.status == KeyValueStore::Status::Opened) {
            return std::make_unique<EncryptedPreferenceStore>(std::move(opening.store), key->key, opening.rows);
        }
        Log::Error(database.string(), ": ", opening.reason);
        if (opening.status != KeyValueStore::Status::Damaged || attempt > 0 || !KeepAside(database)) {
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
    if (!store) {
        Log::Error("the preferences cannot be kept on disk; this run keeps them in memory only");
        store = std::make_unique<MemoryPreferenceStore>();
    }
    return store;
}

} // namespace engine
