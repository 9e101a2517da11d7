// Where the game's shipped resources are: share/tarvo beside the executable's folder, as installed
// (PREFIX/bin/tarvo reads PREFIX/share/tarvo) and as the build tree mirrors it.
#pragma once

#include <filesystem>

namespace tarvo {

// The resource folder of the running executable, checked: throws std::runtime_error naming the
// folder and what is wrong with it when it is missing or lacks a file the game cannot run without.
std::filesystem::path FindResourceFolder();

// The resource folder of the executable at `executable`: its folder's ../share/tarvo.
std::filesystem::path ResourceFolderOf(const std::filesystem::path& executable);

// Throws std::runtime_error naming `folder` when it is not a folder or one of the game's level,
// match or settings files in it is missing, unreadable or empty.
void CheckResourceFolder(const std::filesystem::path& folder);

} // namespace tarvo
