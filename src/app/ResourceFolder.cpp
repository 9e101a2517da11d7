// Finding and checking the game's resource folder.
#include "app/ResourceFolder.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace tarvo {

namespace {

// What a game cannot start without; the rest (pictures) is loaded, or left out, as it is needed.
constexpr std::array kNeededFiles{"settings.json", "Puzzles/levels.json", "Puzzles/ta_levels.json",
                                  "tournament/matches.json"};

// Works out the resource folder from the running executable's path and checks it before anyone
// uses it. FindResourceFolder returns only a folder that passed CheckResourceFolder, whose first
// problem ends the check through Fail. Every failure leaves as a std::runtime_error.
[[noreturn]] void Fail(const std::filesystem::path& folder, const std::string& what)
{
    throw std::runtime_error("the game's resources are not usable in " + folder.string() + ": " + what +
                             " (reinstall the game, or run it from its build folder)");
}

} // namespace

// Works on the path's text alone, without touching the disk: /usr/bin/tarvo gives /usr/bin, then
// /usr, then /usr/share/tarvo.
std::filesystem::path ResourceFolderOf(const std::filesystem::path& executable)
{
    return executable.parent_path().parent_path() / "share" / "tarvo";
}

std::filesystem::path FindResourceFolder()
{
    std::error_code error;
    // The link names the executable file itself, so the result does not depend on the working
    // directory or on how the game was started.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw std::runtime_error("cannot tell where the game is installed (/proc/self/exe: " + error.message() + ")");
    }
    std::filesystem::path folder = ResourceFolderOf(executable);
    CheckResourceFolder(folder);
    return folder;
}

void CheckResourceFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // With an error code these tests return false instead of throwing, so a path that cannot be
    // examined also ends in Fail.
    if (!std::filesystem::is_directory(folder, error)) {
        Fail(folder, "there is no such folder");
    }
    for (const char* name : kNeededFiles) {
        const std::filesystem::path file = folder / name;
        if (!std::filesystem::is_regular_file(file, error)) {
            Fail(folder, std::string(name) + " is missing");
        }
        std::ifstream in(file, std::ios::binary);
        // Peeking into an empty file sets only the end-of-file bit, which leaves the stream true,
        // hence "is empty". A failed open makes it false, hence "cannot be read".
        if (!in || in.peek() == std::ifstream::traits_type::eof()) {
            Fail(folder, std::string(name) + (in ? " is empty" : " cannot be read"));
        }
    }
}

} // namespace tarvo
