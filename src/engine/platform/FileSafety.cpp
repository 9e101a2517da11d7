// Keeping damaged files aside, replacing files atomically and reading only plain files.
#include "engine/platform/FileSafety.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Guards files on disk: damaged ones are renamed and kept, new contents reach their name through a
// finished temporary file, and reads take only regular files up to a size limit. MoveAsideAs and
// WriteFileAtomicallyWith do the work for their shorter namesakes, and both sync the folder after
// renaming. ReadRegularFile joins OpenRegularFile and ReadAll, with FileDescriptor closing the
// file on every return. The writing side logs its failures, while the reading side hands the
// reason back in `problem`.
std::string UtcStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

// fsync of the folder makes a rename inside it survive a power cut.
void SyncFolder(const std::filesystem::path& folder)
{
    // Best effort: the rename has already happened, so a folder that cannot be opened is passed
    // over.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A single write may take only part of the data: if 6 of 10 bytes go out, the next call starts at
// offset 6 with 4 left. An interrupted call is repeated, and a result of 0 counts as failure so
// that the loop cannot spin for ever.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path)
{
    return MoveAsideAs(path, path);
}

// `from` is the file that is moved, while `name` decides the folder and the name of the kept copy.
// They must be on one file system, as a rename cannot cross to another.
std::optional<std::filesystem::path> MoveAsideAs(const std::filesystem::path& from, const std::filesystem::path& name)
{
    const std::string base = name.string() + ".corrupt-" + UtcStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        // Copies made within the same second get "-2", "-3" and so on, up to "-999".
        const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // Never replace an older damaged copy: each one may be the only trace of a player's data.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            SyncFolder(name.parent_path().empty() ? "." : name.parent_path());
            Log::Warn("kept the damaged file ", name.string(), " aside as ", target);
            return target;
        }
        // Only a taken name is worth another attempt; other errors would come back for the next
        // name too.
        if (errno != EEXIST) {
            Log::Error("cannot move the damaged file ", name.string(), " aside: ", std::strerror(errno));
            return std::nullopt;
        }
    }
    Log::Error("cannot move the damaged file ", name.string(), " aside: too many damaged copies");
    return std::nullopt;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    return WriteFileAtomicallyWith(path, [bytes](int fd) { return WriteAll(fd, bytes); });
}

// Steps run in a fixed order: write, fsync, close, rename. Until the rename, `path` keeps its old
// contents. The callback must leave the descriptor open, since it is synced and closed here.
bool WriteFileAtomicallyWith(const std::filesystem::path& path, const std::function<bool(int fd)>& write)
{
    // The temporary file lies in the target's own folder because a rename is atomic only within
    // one file system.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    // mkostemp creates the name exclusively: whatever was planted under a guessable name is never written.
    std::string temporary = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("cannot write ", path.string(), ": ", std::strerror(errno));
        return false;
    }
    // Cleared so that a callback returning false without a system error is logged as "not
    // written", not with a stale reason.
    errno = 0;
    // Without the fsync before the rename, a power cut could leave the new name with missing
    // contents.
    const bool written = write(fd) && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    // The rename is attempted only after a complete write and a clean close, so a partial file
    // never replaces the old one.
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = written && closed ? errno : writeErrno;
        Log::Error("cannot write ", path.string(), ": ", reason != 0 ? std::strerror(reason) : "not written");
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // Assigning an object to itself would otherwise close the descriptor it is meant to keep.
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = other.m_fd;
        // Leaves the source empty, so the descriptor has one owner and is closed once.
        other.m_fd = -1;
    }
    return *this;
}

FileDescriptor OpenRegularFile(const std::filesystem::path& path, bool followLinks, std::string& problem)
{
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, and O_NOCTTY keeps a
    // terminal device from becoming the controlling terminal.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW);
    FileDescriptor file(::open(path.c_str(), flags));
    if (!file) {
        // With O_NOFOLLOW, a link as the last part of the path fails with ELOOP.
        problem = errno == ELOOP && !followLinks ? "it is a link" : std::strerror(errno);
        return FileDescriptor();
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the name is replaced in between.
    if (::fstat(file.Get(), &info) != 0) {
        problem = std::strerror(errno);
        return FileDescriptor();
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
        return FileDescriptor();
    }
    return file;
}

// Reads to the end instead of trusting a reported size, so a file that grows meanwhile is still
// held to the limit.
std::optional<std::vector<std::uint8_t>> ReadAll(int fd, std::size_t maxBytes, std::string& problem)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            problem = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) {
            return bytes;
        }
        // The bytes held never exceed the limit, so the subtraction cannot wrap. With a limit of
        // 100000 and 65536 bytes held, 34464 more fit and 34465 are refused.
        if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
            problem = "larger than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                         std::string& problem)
{
    // Links are followed here, but what they lead to must still be a regular file.
    const FileDescriptor file = OpenRegularFile(path, true, problem);
    if (!file) {
        return std::nullopt;
    }
    return ReadAll(file.Get(), maxBytes, problem);
}

} // namespace engine
