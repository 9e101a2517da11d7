// The player's preferences: a key-value store with exactly seven operations.
// Reads of a missing key (or of a value that cannot be opened) return the given default.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored value; its alternative is the value's type.
using PreferenceValue = std::variant<int, float, std::string>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Makes this frame's changes durable (end of frame, pause and quit). Memory stores do nothing.
    virtual void Commit() {}
};

// Values in memory only: for tests and for a run whose store could not be opened.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return m_values.contains(key); }
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override { m_values[key] = value; }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetFloat(const std::string& key, float value) override { m_values[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override { m_values[key] = value; }

    // The value stored under `key`, or null; valid until the next Set.
    const PreferenceValue* Find(const std::string& key) const;
    void Set(const std::string& key, PreferenceValue value) { m_values[key] = std::move(value); }

private:
    std::map<std::string, PreferenceValue> m_values;
};

// Changes kept in memory over another store, which is only read: for trying values out before any
// of them is stored.
class LayeredPreferenceStore final : public PreferenceStore {
public:
    // `below` must outlive the layer.
    explicit LayeredPreferenceStore(const PreferenceStore& below) : m_below(below) {}

    bool HasKey(const std::string& key) const override { return m_layer.HasKey(key) || m_below.HasKey(key); }
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override { m_layer.SetInt(key, value); }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetFloat(const std::string& key, float value) override { m_layer.SetFloat(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override { m_layer.SetString(key, value); }

    // The value set on the layer under `key`, or null.
    const PreferenceValue* Layered(const std::string& key) const { return m_layer.Find(key); }

private:
    const PreferenceStore& m_below;
    MemoryPreferenceStore m_layer;
};

} // namespace engine
