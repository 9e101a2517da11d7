// Text resources shipped with the game (level files, settings), read from the resources folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvo {

// The folder the game's resources are read from; the app sets it at start-up (tests too).
void SetResourceRoot(std::filesystem::path root);
const std::filesystem::path& ResourceRoot();

// The text of the resource at `path` under the resources folder ("Puzzles/levels" finds
// Puzzles/levels, Puzzles/levels.json or Puzzles/levels.txt), or an empty text when there is none.
// A path that is absolute or climbs out of the folder names no resource.
std::string LoadResourceTextfile(std::string_view path);

} // namespace tarvo
