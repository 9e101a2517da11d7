// The preferences tests' fixture: a fresh data folder, the key setting cleared, and the log captured.
#pragma once

#include "engine/core/Log.h"
#include "engine/store/EncryptedPreferenceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace storetest {

// Every test runs in its own temporary folder, with the key setting cleared and a log sink that
// copies each line into m_log. A test chooses where the key comes from by setting or clearing the
// environment variable, then calls Open; repeated calls use the same folder, so a test can damage
// or reread the files between two of them. The free functions read, overwrite and list those
// files. TearDown puts back the sink and the environment value that SetUp found.
inline constexpr const char* kKeySetting = "TARVO_PREFS_KEY";
inline constexpr const char* kKeyA = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
inline constexpr const char* kKeyB = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Matches by prefix: for "prefs.db" it finds "prefs.db.corrupt-1" but not "prefs.db" itself. The
// order of the result is unspecified, and a missing folder throws.
inline std::vector<std::filesystem::path> CorruptCopies(const std::filesystem::path& folder, const std::string& name)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".corrupt-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* value = std::getenv(kKeySetting)) {
            // Copied at once, because the pointer from getenv may stop being valid when the
            // variable is changed below.
            m_savedKey = value;
        }
        unsetenv(kKeySetting);
        // The sink captures this, so it must be replaced before the fixture is destroyed.
        m_previousSink = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view line) { m_log.emplace_back(level, std::string(line)); });
    }

    void TearDown() override
    {
        engine::Log::SetSink(std::move(m_previousSink));
        if (m_savedKey) {
            setenv(kKeySetting, m_savedKey->c_str(), 1);
        } else {
            unsetenv(kKeySetting);
        }
    }

    static void UseKeySetting(const char* hex) { setenv(kKeySetting, hex, 1); }
    static void UseKeyFile() { unsetenv(kKeySetting); }

    std::unique_ptr<engine::PreferenceStore> Open() const { return engine::OpenPreferenceStore(m_dir.Path()); }
    std::filesystem::path Database() const { return m_dir / "prefs.db"; }

    bool Logged(engine::LogLevel level, const std::string& part) const
    {
        for (const auto& [lineLevel, line] : m_log) {
            if (lineLevel == level && line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    testsupport::TempDir m_dir;
    std::vector<std::pair<engine::LogLevel, std::string>> m_log;

private:
    // Empty means the variable was unset, which TearDown restores differently from a variable set
    // to an empty text.
    std::optional<std::string> m_savedKey;
    engine::Log::Sink m_previousSink;
};

} // namespace storetest
