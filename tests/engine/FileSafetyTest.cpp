// Keeping damaged files aside and replacing files whole.
#include "engine/platform/FileSafety.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sys/stat.h>

namespace {

// Puts the two ways of handling a player's file to work in a temporary folder: MoveAside renames a
// damaged file next to itself, and WriteFileAtomically replaces a file whole or not at all. The
// helpers read back contents and list the folder, so a stray temporary file or a lost copy shows
// up as well as wrong bytes.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<std::string> Names(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, so the names are sorted to be compared as a list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileSafety, MoveAsideKeepsEveryDamagedCopyUnderATimedName)
{
    testsupport::TempDir dir;
    const std::filesystem::path save = dir / "gamesave.save";
    std::vector<std::filesystem::path> moved;
    for (const char* content : {"first", "second", "third"}) {
        // The temporary stream closes here, so the content is on file before the move.
        std::ofstream(save) << content;
        const auto target = engine::MoveAside(save);
        ASSERT_TRUE(target);
        moved.push_back(*target);
        EXPECT_EQ(target->parent_path(), dir.Path());
        EXPECT_FALSE(std::filesystem::exists(save));
        EXPECT_EQ(ReadFile(*target), content);
    }
    // Three moves within the same second or two must not replace one another.
    EXPECT_EQ(ReadFile(moved[0]), "first");
    EXPECT_EQ(ReadFile(moved[1]), "second");
    // The time has a resolution of one second; the optional number at the end keeps copies from
    // the same second apart.
    EXPECT_TRUE(
        std::regex_match(moved[0].filename().string(), std::regex(R"(gamesave\.save\.corrupt-\d{8}T\d{6}(-\d+)?)")));
    EXPECT_EQ(Names(dir.Path()).size(), 3u);
    EXPECT_FALSE(engine::MoveAside(dir / "missing"));
}

TEST(FileSafety, WriteFileAtomicallyReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    testsupport::TempDir dir;
    const std::filesystem::path save = dir / "gamesave.save";
    ASSERT_TRUE(engine::WriteFileAtomically(save, Bytes(std::string(100000, 'a'))));
    // Far shorter than what it replaces, so leftovers of the old content would show. The length is
    // passed because the text has a zero byte in it.
    ASSERT_TRUE(engine::WriteFileAtomically(save, Bytes(std::string("b\0c", 3))));
    EXPECT_EQ(ReadFile(save), std::string("b\0c", 3));
    ASSERT_TRUE(engine::WriteFileAtomically(save, {}));
    EXPECT_EQ(ReadFile(save), "");
    struct stat info {};
    ASSERT_EQ(::stat(save.c_str(), &info), 0);
    // Only the owner may read and write the file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"gamesave.save"});
}

TEST(FileSafety, FailedAtomicWriteLeavesWhatWasThere)
{
    testsupport::TempDir dir;
    const std::filesystem::path occupied = dir / "occupied";
    // A folder with something in it cannot be replaced by renaming a file onto it, so the write
    // fails at its last step.
    std::filesystem::create_directories(occupied / "inside");
    EXPECT_FALSE(engine::WriteFileAtomically(occupied, Bytes("new")));
    EXPECT_TRUE(std::filesystem::is_directory(occupied / "inside"));
    EXPECT_FALSE(engine::WriteFileAtomically(dir / "no-such-folder" / "file", Bytes("new")));
    // Neither failure may leave a temporary file, and the missing folder must not have been
    // created.
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"occupied"});
}

} // namespace
