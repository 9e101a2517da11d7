// The download cache folder: safe file names, atomic writes.
#include "engine/net/FileCache.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSafety.h"

#include <sodium.h>
#include <sys/stat.h>

namespace engine {

namespace {

// Stores downloads in one folder with no index in memory: a file is found again by turning its key
// into the same name. Get, Put, WrittenAt and Remove share FileName for this. FileCount and Clear
// walk the folder instead and pass over names starting with a dot, so an unfinished write is
// neither counted nor deleted.
constexpr std::size_t kMaxEncodedName = 200;

// Our own files in the folder; temporary files of atomic writes start with a dot.
bool IsCachedCopy(const std::filesystem::directory_entry& entry)
{
    std::error_code error;
    return entry.is_regular_file(error) && !entry.path().filename().string().starts_with(".");
}

} // namespace

std::string FileCache::FileName(std::string_view key)
{
    [[maybe_unused]] static const int sodiumStarted = sodium_init();
    const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
    // This length includes the closing zero. A key of 150 bytes gives 201, so a name of 200 that
    // still fits; 151 bytes give a name of 202 and fall through to the hash. An empty key is
    // hashed too, as an empty name would stand for the folder itself.
    const std::size_t encodedSize = sodium_base64_ENCODED_LEN(key.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    if (!key.empty() && encodedSize - 1 <= kMaxEncodedName) {
        std::string name(encodedSize, '\0');
        sodium_bin2base64(name.data(), name.size(), bytes, key.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
        // Drops the closing zero that sodium wrote into the string.
        name.pop_back();
        return name;
    }
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, bytes, key.size());
    // 32 hash bytes make 64 hex digits, plus the closing zero removed below.
    std::string name(2 * sizeof hash + 1, '\0');
    sodium_bin2hex(name.data(), name.size(), hash, sizeof hash);
    name.pop_back();
    return name;
}

std::optional<Bytes> FileCache::Get(std::string_view key) const
{
    // Only a plain file of at most a download's size: anything else planted in the folder is no copy.
    std::string problem;
    // The reason is discarded: a missing, oversized or unreadable copy all count as not cached.
    return ReadRegularFile(m_folder / FileName(key), kDefaultFetchLimit, problem);
}

bool FileCache::Put(std::string_view key, std::span<const std::uint8_t> bytes)
{
    std::error_code error;
    // An existing folder is no error, so this can run at every Put and restores a folder deleted
    // meanwhile.
    std::filesystem::create_directories(m_folder, error);
    if (error) {
        Log::Error("cannot create the cache folder ", m_folder.string(), ": ", error.message());
        return false;
    }
    return WriteFileAtomically(m_folder / FileName(key), bytes);
}

std::optional<std::chrono::system_clock::time_point> FileCache::WrittenAt(std::string_view key) const
{
    struct stat info {};
    if (::stat((m_folder / FileName(key)).c_str(), &info) != 0) {
        return std::nullopt;
    }
    const auto sinceEpoch = std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
    // The cast fits the nanosecond sum to whatever resolution the system clock has.
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

bool FileCache::Remove(std::string_view key)
{
    std::error_code error;
    std::filesystem::remove(m_folder / FileName(key), error);
    // Removing a missing file sets no error, so that counts as success.
    return !error;
}

std::size_t FileCache::FileCount() const
{
    std::error_code error;
    std::size_t count = 0;
    // A folder that cannot be opened, such as one not yet created, yields no entries and a count
    // of 0.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        count += IsCachedCopy(entry) ? 1 : 0;
    }
    return count;
}

void FileCache::Clear()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        if (IsCachedCopy(entry)) {
            // A file that cannot be removed is skipped and the walk goes on.
            std::filesystem::remove(entry.path(), error);
        }
    }
}

} // namespace engine
