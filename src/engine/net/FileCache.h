// A folder of downloaded files, each named after its address in a form that can never be a path.
#pragma once

#include "engine/net/Fetcher.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class FileCache final {
public:
    // The folder is created at the first Put.
    explicit FileCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // The file name for a key (usually the address): its URL-safe Base64 without padding, or the SHA-256
    // in hex when that would be longer than 200 bytes (or empty). Only [A-Za-z0-9_-], never "/" or "..".
    static std::string FileName(std::string_view key);

    std::optional<Bytes> Get(std::string_view key) const;
    // Replaces the cached copy atomically: a reader never sees half a file.
    bool Put(std::string_view key, std::span<const std::uint8_t> bytes);
    // When the cached copy was last written, for deciding whether it is still fresh.
    std::optional<std::chrono::system_clock::time_point> WrittenAt(std::string_view key) const;
    // Drops one cached copy (a copy that could not be used); true when none is left.
    bool Remove(std::string_view key);
    // The number of cached copies, and emptying the folder when it has grown too large.
    std::size_t FileCount() const;
    void Clear();

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

} // namespace engine
