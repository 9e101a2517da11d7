// The player's preferences on disk: every value sealed with libsodium in the data folder's prefs.db.
#pragma once

#include "engine/store/Cipher.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PreferenceStore.h"

#include <filesystem>
#include <memory>
#include <set>

namespace engine {

// Values are opened once at start and then live in memory; Commit writes the changed ones in one
// transaction, so a killed game loses at most the changes since its last Commit. Main thread only.
class EncryptedPreferenceStore final : public PreferenceStore {
public:
    // `values` are the file's values as opened under `key`.
    EncryptedPreferenceStore(std::unique_ptr<KeyValueStore> file, const Cipher::Key& key, MemoryPreferenceStore values);
    // Commits what is left.
    ~EncryptedPreferenceStore() override;

    bool HasKey(const std::string& key) const override { return m_values.HasKey(key); }
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override { Set(key, value); }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }

    // Main thread, at the end of each frame and at once on pause and quit. A failed write is logged
    // and retried at the next Commit; the values stay in memory meanwhile.
    void Commit() override;

private:
    void Set(const std::string& key, PreferenceValue value);

    std::unique_ptr<KeyValueStore> m_file;
    Cipher m_cipher;
    MemoryPreferenceStore m_values;
    std::set<std::string> m_changed;
    bool m_commitFailing = false;
};

// The preferences of the data folder `dataDir` (created when missing), sealed under the key of
// LoadPrefsKey. A prefs.db that is not a database or not ours is kept aside as prefs.db.corrupt-<time>
// and a fresh one started. No run deletes or overwrites a value it cannot open: when nothing stored
// opens under the key (a key from elsewhere), the file is left untouched and the run keeps its values
// in memory, saying so; when only some values do not open (damaged), a copy of the whole file is kept
// aside first and those values are removed. When nothing works the game still runs, on a
// MemoryPreferenceStore (logged).
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir);

} // namespace engine
