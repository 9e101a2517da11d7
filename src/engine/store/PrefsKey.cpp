// Loading, making and guarding the preferences' secret key.
#include "engine/store/PrefsKey.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSafety.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sodium.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kKeySetting = "TARVO_PREFS_KEY";
constexpr const char* kKeyFileName = "prefs.key";
// A key file is 64 hex digits and a line end; anything much longer is not one.
constexpr std::size_t kMaxKeyFileBytes = 4096;

std::optional<Cipher::Key> KeyFromBytes(std::vector<std::uint8_t>& bytes)
{
    std::string_view hex(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.back()))) {
        hex.remove_suffix(1);
    }
    std::optional<Cipher::Key> key = KeyFromHex(hex);
    sodium_memzero(bytes.data(), bytes.size());
    return key;
}

std::optional<PrefsKey> MakeKeyFile(const std::filesystem::path& path)
{
    PrefsKey made{.key = {}, .isNew = true, .source = path.string()};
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

// A key file that is a link or another user's is never used nor changed: it could lead to any file on
// the machine. Group or world access to the player's own key would let anyone on the machine read the
// preferences, so it is tightened on the opened file itself.
bool CheckKeyFile(const std::filesystem::path& path, int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        Log::Error("cannot read the preferences key file ", path.string(), ": ", std::strerror(errno));
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        Log::Error("the preferences key file ", path.string(), " belongs to another user; it is not used");
        return false;
    }
    if ((info.st_mode & 077) == 0) {
        return true;
    }
    if (::fchmod(fd, S_IRUSR | S_IWUSR) == 0) {
        Log::Warn("the preferences key file ", path.string(), " was readable by others; it is now mode 0600");
    } else {
        Log::Warn("the preferences key file ", path.string(),
                  " is readable by others and cannot be tightened: ", std::strerror(errno));
    }
    return true;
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
            return PrefsKey{.key = *key, .isNew = false, .source = std::string("the setting ") + kKeySetting};
        }
        Log::Error(kKeySetting, " is set but is not 64 hexadecimal digits");
        return std::nullopt;
    }
    const std::filesystem::path path = dataDir / kKeyFileName;
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found) {
        return MakeKeyFile(path);
    }
    std::string problem;
    const FileDescriptor file = OpenRegularFile(path, false, problem);
    if (!file) {
        Log::Error("the preferences key file ", path.string(), " is not used: ", problem);
        return std::nullopt;
    }
    if (!CheckKeyFile(path, file.Get())) {
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadAll(file.Get(), kMaxKeyFileBytes, problem);
    if (bytes) {
        if (std::optional<Cipher::Key> key = KeyFromBytes(*bytes)) {
            return PrefsKey{.key = *key, .isNew = false, .source = path.string()};
        }
    }
    // Values sealed under the lost key stay in prefs.db untouched; the old file is kept for recovery.
    Log::Error("the preferences key file ", path.string(), " is unreadable or damaged; making a new key");
    if (!MoveAside(path)) {
        return std::nullopt;
    }
    return MakeKeyFile(path);
}

} // namespace engine
