// The player's data and config folders: --data-dir, else $XDG_DATA_HOME/tarvo, else
// ~/.local/share/tarvo; config under $XDG_CONFIG_HOME/tarvo, else ~/.config/tarvo, or, with
// --data-dir, its "config" folder, so a run given its own data folder touches nothing else.
#pragma once

#include "engine/platform/FileSafety.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct DataFolders {
    std::filesystem::path data;
    std::filesystem::path config;
};

// Reads one environment variable; empty when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> ProcessEnvironment(const std::string& name);

// Where the folders are; throws std::runtime_error when no home folder can be found.
DataFolders LocateDataFolders(const std::optional<std::filesystem::path>& dataDir,
                              const EnvironmentLookup& environment = ProcessEnvironment);
// Creates both folders when missing; throws std::runtime_error (naming the folder) on failure.
void CreateDataFolders(const DataFolders& folders);

// Holds the data folder for one running game: two games on one folder would each overwrite the
// other's record without a word. Released when destroyed (or when the game ends in any way).
class DataFolderLock final {
public:
    // Throws std::runtime_error saying the folder is in use when another game holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor m_folder;
};

} // namespace engine
