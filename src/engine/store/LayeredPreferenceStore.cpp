// A layer of trial values over a store: reads come from the layer first.
#include "engine/store/PreferenceStore.h"

namespace engine {

int LayeredPreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    return m_layer.HasKey(key) ? m_layer.GetInt(key, defaultValue) : m_below.GetInt(key, defaultValue);
}

float LayeredPreferenceStore::GetFloat(const std::string& key, float defaultValue) const
{
    return m_layer.HasKey(key) ? m_layer.GetFloat(key, defaultValue) : m_below.GetFloat(key, defaultValue);
}

std::string LayeredPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    return m_layer.HasKey(key) ? m_layer.GetString(key, defaultValue) : m_below.GetString(key, defaultValue);
}

} // namespace engine
