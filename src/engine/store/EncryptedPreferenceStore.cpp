// The encrypted preferences: values in memory, changed ones sealed and written at each Commit.
#include "engine/store/EncryptedPreferenceStore.h"

#include "engine/core/Log.h"

#include <bit>

namespace engine {

namespace {

// Bit for bit, so that storing the same NaN again does not count as a change.
bool SameValue(const PreferenceValue* old, const PreferenceValue& value)
{
    if (!old || old->index() != value.index()) {
        return false;
    }
    if (const float* real = std::get_if<float>(&value)) {
        return std::bit_cast<std::uint32_t>(*real) == std::bit_cast<std::uint32_t>(std::get<float>(*old));
    }
    return *old == value;
}

} // namespace

EncryptedPreferenceStore::EncryptedPreferenceStore(std::unique_ptr<KeyValueStore> file, const Cipher::Key& key,
                                                   MemoryPreferenceStore values)
    : m_file(std::move(file)), m_cipher(key), m_values(std::move(values))
{
}

EncryptedPreferenceStore::~EncryptedPreferenceStore()
{
    Commit();
}

int EncryptedPreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    return m_values.GetInt(key, defaultValue);
}

float EncryptedPreferenceStore::GetFloat(const std::string& key, float defaultValue) const
{
    return m_values.GetFloat(key, defaultValue);
}

std::string EncryptedPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    return m_values.GetString(key, defaultValue);
}

void EncryptedPreferenceStore::Set(const std::string& key, PreferenceValue value)
{
    if (SameValue(m_values.Find(key), value)) {
        return;
    }
    m_values.Set(key, std::move(value));
    m_changed.insert(key);
}

void EncryptedPreferenceStore::Commit()
{
    if (m_changed.empty()) {
        return;
    }
    std::vector<KeyValueStore::Row> rows;
    rows.reserve(m_changed.size());
    for (const std::string& key : m_changed) {
        const PreferenceValue& value = *m_values.Find(key);
        rows.push_back({.key = key, .type = Cipher::TypeTag(value), .value = m_cipher.Seal(key, value)});
    }
    if (!m_file->Write(rows)) {
        // Once per run of failures: a full disk would otherwise fill the log every frame.
        if (!m_commitFailing) {
            Log::Error("cannot save the preferences (", m_file->LastError(), "); will retry");
        }
        m_commitFailing = true;
        return;
    }
    if (m_commitFailing) {
        Log::Info("the preferences are saved again");
    }
    m_commitFailing = false;
    m_changed.clear();
}

} // namespace engine
