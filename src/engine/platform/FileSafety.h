// Safe handling of the player's files: damaged files are kept aside, whole files replaced atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

// Renames a damaged file to "<name>.corrupt-<UTC yyyyMMddTHHmmss>" in the same folder (with "-2", "-3", ...
// appended when that name is taken), so nothing a player had is ever deleted. Logs the move.
// Returns the new path, or nothing when the file is missing or cannot be renamed (logged).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a reader (or the next run after a crash) sees either the old
// file whole or the new one whole: a temporary file in the same folder is written, flushed to disk and
// renamed over the old one. The file is private to the player (mode 0600). Failures are logged.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace engine
