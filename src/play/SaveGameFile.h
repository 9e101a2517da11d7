// The saved game's file: written whole over the old one, read and checked, kept aside when damaged,
// deleted. Every failure is reported to analytics and leaves the game running.
#pragma once

#include "play/SaveGame.h"

#include <filesystem>
#include <optional>

namespace engine {
class Scene;
} // namespace engine

namespace tarvo {

// Where the saved game is kept: in the player's data folder; empty when the scene has none.
std::filesystem::path SavedGamePath(const engine::Scene& scene);

// A failed write keeps the file there was (or none) and reports LevelSaveFailed "file_err".
void WriteSavedGame(const std::filesystem::path& path, const Save& save);

// The file's record when it reads and passes the checks; nothing when there is no file. A file that
// cannot be opened reports LevelResumeFailed "file_err" and stays; one that does not read
// ("serialize_err") or whose record is not valid ("not_valid") is kept aside as damaged.
std::optional<Save> ReadSavedGame(const std::filesystem::path& path);

// Deletes the file if there is one; a failure reports DeleteSaveFailed.
void DeleteSavedGameFile(const std::filesystem::path& path);

} // namespace tarvo
