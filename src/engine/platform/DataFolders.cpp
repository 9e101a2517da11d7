// Locating and creating the data and config folders.
#include "engine/platform/DataFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>

namespace engine {

namespace {

// Works out where the player's data and config live, creates the folders and locks the data folder
// against a second game. LocateDataFolders computes paths without touching the disk,
// CreateDataFolders makes them, and DataFolderLock opens a folder that must already exist, so they
// are to be used in that order. Failures are thrown as std::runtime_error.
constexpr const char* kAppFolder = "tarvo";

// XDG says relative values are invalid and must be ignored.
std::optional<std::filesystem::path> AbsoluteVariable(const EnvironmentLookup& environment, const std::string& name)
{
    const auto value = environment(name);
    // Unset, empty and relative values all give nothing, so the caller has one fallback to handle.
    if (!value || value->empty() || !std::filesystem::path(*value).is_absolute()) {
        return std::nullopt;
    }
    return std::filesystem::path(*value);
}

std::filesystem::path Home(const EnvironmentLookup& environment)
{
    const auto home = AbsoluteVariable(environment, "HOME");
    if (!home) {
        throw std::runtime_error("no home folder (HOME is not set); give a folder with --data-dir");
    }
    return *home;
}

} // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

DataFolders LocateDataFolders(const std::optional<std::filesystem::path>& dataDir, const EnvironmentLookup& environment)
{
    if (dataDir) {
        // Made absolute so that a later change of working directory cannot move it: "saves" given
        // in /tmp becomes /tmp/saves, with its config in /tmp/saves/config.
        const auto data = std::filesystem::absolute(*dataDir);
        return {data, data / "config"};
    }
    const auto dataHome = AbsoluteVariable(environment, "XDG_DATA_HOME");
    const auto configHome = AbsoluteVariable(environment, "XDG_CONFIG_HOME");
    // Home is asked only where a variable gave nothing, so a missing HOME matters only then. With
    // XDG_DATA_HOME=/d, HOME=/home/p and no XDG_CONFIG_HOME, the result is /d/tarvo and
    // /home/p/.config/tarvo.
    return {dataHome ? *dataHome / kAppFolder : Home(environment) / ".local" / "share" / kAppFolder,
            configHome ? *configHome / kAppFolder : Home(environment) / ".config" / kAppFolder};
}

void CreateDataFolders(const DataFolders& folders)
{
    for (const auto& folder : {folders.data, folders.config}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error || !std::filesystem::is_directory(folder)) {
            throw std::runtime_error("cannot create the folder " + folder.string() + ": " +
                                     (error ? error.message() : "not a folder"));
        }
    }
}

// Locks the folder itself, so no lock file is left lying about. O_CLOEXEC keeps programs started
// by the game from inheriting the descriptor and holding the lock after it ends.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : m_folder(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (!m_folder) {
        throw std::runtime_error("cannot open the data folder " + folder.string() + ": " + std::strerror(errno));
    }
    // LOCK_NB reports a held lock at once instead of waiting for the other game to quit. If this
    // throws, the member already built closes the folder.
    if (::flock(m_folder.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            throw std::runtime_error("the data folder " + folder.string() +
                                     " is in use by another running game; close it first, or give another "
                                     "folder with --data-dir");
        }
        throw std::runtime_error("cannot lock the data folder " + folder.string() + ": " + std::strerror(errno));
    }
}

} // namespace engine
