// Loading, making and guarding the preferences' secret key.
#include "engine/store/PrefsKey.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSafety.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sodium.h>
#include <sstream>
#include <sys/stat.h>

namespace engine {

namespace {

constexpr const char* kKeySetting = "TARVO_PREFS_KEY";
constexpr const char* kKeyFileName = "prefs.key";

std::optional<Cipher::Key> KeyFromFile(std::ifstream& in)
{
    std::ostringstream text;
    text << in.rdbuf();
    std::string hex = text.str();
    while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.back()))) {
        hex.pop_back();
    }
    std::optional<Cipher::Key> key = KeyFromHex(hex);
    sodium_memzero(hex.data(), hex.size());
    return key;
}

std::optional<PrefsKey> MakeKeyFile(const std::filesystem::path& path)
{
    PrefsKey made{.key = {}, .isNew = true};
    randombytes_buf(made.key.data(), made.key.size());
    std::string hex = KeyToHex(made.key) + "\n";
    const bool written =
        WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(hex.data()), hex.size()));
    sodium_memzero(hex.data(), hex.size());
    if (!written) {
        Log::Error("cannot create the preferences key file ", path.string());
        return std::nullopt;
    }
    Log::Info("created a new preferences key file ", path.string());
    return made;
}

// Group or world access to the key would let anyone on the machine read the player's preferences.
void TightenPermissions(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || (info.st_mode & 077) == 0) {
        return;
    }
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0) {
        Log::Warn("the preferences key file ", path.string(), " was readable by others; it is now mode 0600");
    } else {
        Log::Warn("the preferences key file ", path.string(),
                  " is readable by others and cannot be tightened: ", std::strerror(errno));
    }
}

} // namespace

std::optional<PrefsKey> LoadPrefsKey(const std::filesystem::path& dataDir)
{
    if (sodium_init() < 0) {
        Log::Error("libsodium cannot start; the preferences cannot be encrypted");
        return std::nullopt;
    }
    if (const char* setting = std::getenv(kKeySetting)) {
        if (std::optional<Cipher::Key> key = KeyFromHex(setting)) {
            return PrefsKey{.key = *key, .isNew = false};
        }
        Log::Error(kKeySetting, " is set but is not 64 hexadecimal digits");
        return std::nullopt;
    }
    const std::filesystem::path path = dataDir / kKeyFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return MakeKeyFile(path);
    }
    TightenPermissions(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot read the preferences key file ", path.string(), ": ", std::strerror(errno));
        return std::nullopt;
    }
    if (std::optional<Cipher::Key> key = KeyFromFile(in)) {
        return PrefsKey{.key = *key, .isNew = false};
    }
    // Values sealed under the lost key stay in prefs.db untouched; the old file is kept for recovery.
    Log::Error("the preferences key file ", path.string(), " is unreadable or damaged; making a new key");
    if (!MoveAside(path)) {
        return std::nullopt;
    }
    return MakeKeyFile(path);
}

} // namespace engine
