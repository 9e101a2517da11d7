// Preferences kept in memory.
#include "engine/store/PreferenceStore.h"

namespace engine {

namespace {

// A value stored under another type reads as the default, as the encrypted store does.
template <class T> T Typed(const PreferenceValue* value, const T& defaultValue)
{
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

} // namespace

const PreferenceValue* MemoryPreferenceStore::Find(const std::string& key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    return Typed(Find(key), defaultValue);
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const
{
    return Typed(Find(key), defaultValue);
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    return Typed(Find(key), defaultValue);
}

} // namespace engine
