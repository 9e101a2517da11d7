// The download cache: file names that can never be paths, and whole-file round trips.
#include "engine/net/FileCache.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sodium.h>
#include <sys/stat.h>

namespace {

// Checks that FileCache turns any key into a harmless file name and keeps bytes under it
// unchanged. Short keys become URL-safe Base64, which is decoded here to get the key back; longer
// ones and the empty key become a hash of fixed length. The round trip then uses such a long
// address and a key that tries to climb out of the folder.
std::string DecodeUrlSafe(const std::string& name)
{
    // Base64 makes four characters of three bytes, so the name's own length is always room enough.
    std::string bytes(name.size(), '\0');
    std::size_t length = 0;
    // With no place given for the end of parsing, the call fails unless the whole name is valid
    // Base64.
    EXPECT_EQ(sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), name.c_str(), name.size(),
                                nullptr, &length, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING),
              0);
    bytes.resize(length);
    return bytes;
}

bool SafeName(const std::string& name)
{
    // Without a slash or a dot in the alphabet, a name can be neither a path nor "..".
    return !name.empty() && name.size() <= 255 &&
           name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") ==
               std::string::npos;
}

TEST(FileCache, NamesAreUrlSafeBase64OrAHashAndNeverAPath)
{
    struct Case {
        const char* name;
        std::string key;
        bool hashed;
    };
    // 150 bytes give 150 / 3 * 4 = 200 characters, the longest name kept as Base64. 151 would give
    // 202 without padding, so that key is hashed.
    const Case cases[] = {
        {"short address", "https://example.org/sets/moon/moon_01.png", false},
        {"bytes that plain Base64 writes as / and +", "\xff\xff\xff\xfb\xef\xbe", false},
        {"climbing out of the folder", "../../../etc/passwd", false},
        {"150 bytes: 200 in Base64", std::string(150, 'u'), false},
        {"151 bytes: over 200 in Base64", std::string(151, 'u'), true},
        {"very long address", "https://example.org/" + std::string(5000, 'p'), true},
        {"empty", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = engine::FileCache::FileName(c.key);
        EXPECT_TRUE(SafeName(name)) << name;
        EXPECT_LE(name.size(), 200u);
        if (c.hashed) {
            EXPECT_EQ(name.size(), 64u);
        } else {
            EXPECT_EQ(DecodeUrlSafe(name), c.key);
        }
    }
    EXPECT_NE(engine::FileCache::FileName(std::string(151, 'u')), engine::FileCache::FileName(std::string(152, 'u')));
}

TEST(FileCache, PutThenGetGivesTheSameBytesInsideTheFolder)
{
    testsupport::TempDir dir;
    engine::FileCache cache(dir / "TarvoSets");
    const std::string url = "https://example.org/" + std::string(400, 'l') + "/a.png";
    EXPECT_FALSE(cache.Get(url));
    EXPECT_FALSE(cache.WrittenAt(url));
    EXPECT_EQ(cache.FileCount(), 0u);

    const engine::Bytes picture = {0x89, 'P', 'N', 'G', 0x00, 0x0d, 0x0a, 0xff};
    // Two seconds of slack, since file times can be coarser than the system clock.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
    ASSERT_TRUE(cache.Put(url, picture));
    ASSERT_TRUE(cache.Put("../escape", engine::Bytes{1}));
    EXPECT_EQ(cache.Get(url), picture);
    EXPECT_EQ(cache.Get("../escape"), engine::Bytes{1});
    EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
    ASSERT_TRUE(cache.WrittenAt(url));
    EXPECT_GE(*cache.WrittenAt(url), before);
    EXPECT_EQ(cache.FileCount(), 2u);

    // An empty file is still a hit: Get gives empty bytes, which differs from the nothing it gives
    // after Remove.
    ASSERT_TRUE(cache.Put(url, engine::Bytes{}));
    EXPECT_EQ(cache.Get(url), engine::Bytes{});
    EXPECT_TRUE(cache.Remove(url));
    EXPECT_FALSE(cache.Get(url));
    // What remains is the copy stored under "../escape".
    EXPECT_EQ(cache.FileCount(), 1u);
    cache.Clear();
    EXPECT_EQ(cache.FileCount(), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "TarvoSets"));

    // A FIFO planted under a copy's name is no copy, and reading it never waits.
    ASSERT_EQ(mkfifo((dir / "TarvoSets" / engine::FileCache::FileName(url)).c_str(), 0600), 0);
    EXPECT_FALSE(cache.Get(url));
}

} // namespace
