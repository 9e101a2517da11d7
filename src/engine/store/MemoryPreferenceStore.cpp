// Preferences kept in memory.
#include "engine/store/PreferenceStore.h"

namespace engine {

// A value stored under another type reads as the default, as the encrypted store does.
int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return defaultValue;
    }
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return defaultValue;
    }
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return defaultValue;
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

} // namespace engine
