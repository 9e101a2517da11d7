// Safe handling of the player's files: damaged files are kept aside, whole files replaced atomically,
// and files read only when they are plain files that cannot hold the game up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Renames a damaged file to "<name>.corrupt-<UTC yyyyMMddTHHmmss>" in the same folder (with "-2", "-3", ...
// appended when that name is taken), so nothing a player had is ever deleted. Logs the move.
// Returns the new path, or nothing when the file is missing or cannot be renamed (logged).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
// The same for a file made elsewhere in the folder (such as a copy) that is to be kept under `name`'s
// aside name.
std::optional<std::filesystem::path> MoveAsideAs(const std::filesystem::path& from, const std::filesystem::path& name);

// Replaces `path` with `bytes` so that a reader (or the next run after a crash) sees either the old
// file whole or the new one whole: a temporary file is created exclusively (never through a link
// planted in its place) in the same folder, written, flushed to disk and renamed over the old one.
// The file is private to the player (mode 0600). Failures are logged.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// The same with the contents written by `write` into the temporary file's descriptor; false from
// `write` leaves the old file as it was.
bool WriteFileAtomicallyWith(const std::filesystem::path& path, const std::function<bool(int fd)>& write);

// An open file descriptor, closed on destruction.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Opens an existing file for reading only when it is a regular file, checked on the opened descriptor.
// Opening never blocks, so a FIFO or a device in the file's place is refused instead of waited on; with
// `followLinks` false a link is refused too. An invalid descriptor, with the reason in `problem`, otherwise.
FileDescriptor OpenRegularFile(const std::filesystem::path& path, bool followLinks, std::string& problem);
// Everything the descriptor holds, at most `maxBytes`; nothing, with the reason, when it holds more or
// cannot be read.
std::optional<std::vector<std::uint8_t>> ReadAll(int fd, std::size_t maxBytes, std::string& problem);
// OpenRegularFile (following links) and ReadAll in one.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                         std::string& problem);

} // namespace engine
