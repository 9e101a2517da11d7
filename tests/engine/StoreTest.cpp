// The encrypted preferences: exact round trips, the secret key, tampered values and wrong keys.
#include "StoreTestSupport.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace storetest;
using engine::LogLevel;
using engine::PreferenceValue;

// Opens the encrypted preference store on temporary folders, changes the files between two
// openings and checks what the next one reads, logs and leaves behind. Cases, Store and
// ExpectStored carry a table of awkward values through a round trip, while ReadRows and
// EditDatabase reach the same table through plain SQLite, past the store. A cast tells whether
// opening gave the encrypted store or the one in memory, which would otherwise pass many checks
// within one session. Stores sit in inner blocks because closing saves their changes, and the
// files are edited only while no store has them open.
std::string LongText()
{
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        text += "Jürgen|Ŧarvo|🎯|" + std::to_string(i) + "|";
    }
    return text;
}

// Takes the bits as they are, because NaN payloads, negative NaNs and the exact denormals cannot
// be written reliably as float literals.
float Bits(std::uint32_t bits)
{
    return std::bit_cast<float>(bits);
}

const std::vector<std::pair<std::string, PreferenceValue>>& Cases()
{
    // Values that a lossy store would change unnoticed: -0.0f equals 0.0f under ==, a NaN loses
    // its payload when written as text, and the string of four bytes with zeros inside would be
    // cut to "a" by code that stops at a terminator. The table is static, so the reference handed
    // out stays valid.
    static const std::vector<std::pair<std::string, PreferenceValue>> cases = {
        {"Zero", 0},
        {"Minus", -1},
        {"IntMin", INT_MIN},
        {"IntMax", INT_MAX},
        {"Half", 1.5f},
        {"MinusZero", -0.0f},
        {"QuietNaNPayload", Bits(0x7fc12345)},
        {"NegativeNaN", Bits(0xffc00001)},
        {"SmallestDenormal", Bits(0x00000001)},
        {"LargestDenormal", Bits(0x007fffff)},
        {"MinusInfinity", Bits(0xff800000)},
        {"Empty", std::string()},
        {"Packed", std::string("3|0|12")},
        {"Zeros", std::string("a\0b\0", 4)},
        {"Long", LongText()},
        {"Ümlaut Kéy|with bars", std::string("ok")},
    };
    return cases;
}

void Store(engine::PreferenceStore& store, const std::string& key, const PreferenceValue& value)
{
    // The setter follows the type held in the variant, so the integer 0 is stored as an int and
    // never as a float. The last branch takes a string for granted; std::get would throw for any
    // other type.
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// Reads back through the typed getters, with defaults that differ from every case's value.
void ExpectStored(const engine::PreferenceStore& store, const std::string& key, const PreferenceValue& value)
{
    SCOPED_TRACE(key);
    EXPECT_TRUE(store.HasKey(key));
    // The largest finite float, which is not among the cases, so getting it back can only mean
    // that the default was used.
    const float otherFloat = Bits(0x7f7fffff);
    if (const int* number = std::get_if<int>(&value)) {
        EXPECT_EQ(store.GetInt(key, 42), *number);
        // Asking for another type than the stored one must give the default and not a converted
        // number.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(key, otherFloat)), 0x7f7fffffu);
        EXPECT_EQ(store.GetString(key, "default"), "default");
    } else if (const float* real = std::get_if<float>(&value)) {
        // Compared as bits, since a NaN is unequal even to itself and the two zeros are equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(key, otherFloat)), std::bit_cast<std::uint32_t>(*real));
        EXPECT_EQ(store.GetInt(key, 42), 42);
        EXPECT_EQ(store.GetString(key, "default"), "default");
    } else {
        EXPECT_EQ(store.GetString(key, "default"), std::get<std::string>(value));
        EXPECT_EQ(store.GetInt(key, 42), 42);
    }
}

// A value that cannot be opened has to look exactly like one never set, so spoiled and missing
// keys go through the same checks.
void ExpectAbsent(const engine::PreferenceStore& store, const std::string& key)
{
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt(key, 42), 42) << key;
    EXPECT_EQ(store.GetString(key, "default"), "default") << key;
}

// A record as the file holds it, still sealed, with its type tag beside it. The defaulted
// comparison lets whole tables be compared, such as a copy set aside with the table it came from.
struct StoredRow {
    int type = 0;
    std::vector<std::uint8_t> value;
    bool operator==(const StoredRow&) const = default;
};
using Rows = std::map<std::string, StoredRow>;

// The closed store's table as it lies in the file.
Rows ReadRows(const std::filesystem::path& path)
{
    sqlite3* db = nullptr;
    Rows rows;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // has to give one back.
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr), SQLITE_OK);
    while (sqlite3_step(select) == SQLITE_ROW) {
        // An emptied value comes back as a null pointer with a length of 0, which makes an empty
        // range. SQLite's pointers hold only until the next step, so the bytes are copied into the
        // map at once.
        const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 2));
        rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] = {
            sqlite3_column_int(select, 1), {blob, blob + sqlite3_column_bytes(select, 2)}};
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// Rewrites the closed store's table by hand, as someone editing the file would.
void EditDatabase(const std::filesystem::path& path, const std::function<void(Rows&)>& edit)
{
    Rows rows = ReadRows(path);
    edit(rows);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The edit is made on a copy in memory and the table is then refilled from nothing, so
    // swapped, added and changed rows need no SQL of their own.
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES (?, ?, ?)", -1, &insert, nullptr), SQLITE_OK);
    for (const auto& [key, row] : rows) {
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, row.type);
        sqlite3_bind_blob(insert, 3, row.value.data(), static_cast<int>(row.value.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // A statement has to be reset after a step before new values can be bound for the next
        // row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

TEST_F(StoreTest, EveryValueSurvivesReopeningBitForBitWithKeyFileAndWithKeySetting)
{
    // Null stands for the key file and kKeyA for a key given as a setting. The cast gives both
    // entries of the list the same type.
    for (const char* setting : {static_cast<const char*>(nullptr), kKeyA}) {
        SCOPED_TRACE(setting ? "key setting" : "key file");
        testsupport::TempDir dir;
        setting ? UseKeySetting(setting) : UseKeyFile();
        {
            auto store = engine::OpenPreferenceStore(dir.Path());
            ASSERT_NE(dynamic_cast<engine::EncryptedPreferenceStore*>(store.get()), nullptr);
            for (const auto& [key, value] : Cases()) {
                Store(*store, key, value);
            }
            // Read once before the Commit too, so values must be right within the session that set
            // them and not only after reopening.
            for (const auto& [key, value] : Cases()) {
                ExpectStored(*store, key, value);
            }
            store->Commit();
        }
        // The key file is made only when no key setting is given.
        EXPECT_EQ(std::filesystem::exists(dir / "prefs.key"), setting == nullptr);
        auto reopened = engine::OpenPreferenceStore(dir.Path());
        for (const auto& [key, value] : Cases()) {
            ExpectStored(*reopened, key, value);
        }
        ExpectAbsent(*reopened, "Missing");
        // "Empty" was stored, so this shows that keys which differ only in case are different
        // keys.
        ExpectAbsent(*reopened, "empty");
    }
}

TEST_F(StoreTest, NothingReadableIsLeftInTheFile)
{
    {
        auto store = Open();
        store->SetString("PlayerName", "SecretPlayerName");
        // On a little-endian machine these four bytes lie in memory as 44 43 42 41, the text
        // "DCBA", so an unsealed integer could be found by the search below.
        store->SetInt("Coins", 0x41424344);
        store->Commit();
    }
    const std::string file = ReadFile(Database());
    EXPECT_EQ(file.find("SecretPlayerName"), std::string::npos);
    EXPECT_EQ(file.find("DCBA"), std::string::npos);
}

TEST_F(StoreTest, KeyFileIsPrivateAndTheKeyIsNeverLogged)
{
    {
        auto store = Open();
        store->SetInt("GamesPlayed", 7);
        store->Commit();
    }
    const std::filesystem::path keyFile = m_dir / "prefs.key";
    struct stat info {};
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    // The mask drops the file-type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A key file others can read is tightened, with a warning, and still opens the values.
    ASSERT_EQ(::chmod(keyFile.c_str(), 0644), 0);
    auto store = Open();
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(Logged(LogLevel::Warning, "0600"));
    EXPECT_EQ(store->GetInt("GamesPlayed"), 7);

    // The first 64 characters are the key in hexadecimal; the rest, such as a newline, is cut off
    // so that the search can match inside a log line. Both letter cases are looked for, as a log
    // could print either.
    std::string hex = ReadFile(keyFile);
    hex.resize(64);
    std::string upper = hex;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const auto& [level, line] : m_log) {
        EXPECT_EQ(line.find(hex), std::string::npos) << line;
        EXPECT_EQ(line.find(upper), std::string::npos) << line;
    }
}

TEST_F(StoreTest, TamperedValueReadsAsAbsentWhileTheOthersStillRead)
{
    struct Tampering {
        const char* name;
        std::function<void(Rows&)> edit;
        // The keys that must read as absent after the edit; Coins, Lives and Name must otherwise
        // keep their values.
        std::vector<std::string> spoiled;
    };
    // The first four damage the sealed bytes. The last three leave them whole and change only the
    // type or the key they stand under, so they fail to open only if both are bound into the seal.
    // After the copy, Coins still reads and only Gifts is refused.
    const std::vector<Tampering> tamperings = {
        {"flipped byte in the sealed text", [](Rows& rows) { rows["Coins"].value[30] ^= 0x01; }, {"Coins"}},
        {"flipped byte in the nonce", [](Rows& rows) { rows["Coins"].value[0] ^= 0x80; }, {"Coins"}},
        {"cut short", [](Rows& rows) { rows["Coins"].value.resize(20); }, {"Coins"}},
        {"emptied", [](Rows& rows) { rows["Coins"].value.clear(); }, {"Coins"}},
        {"other type tag", [](Rows& rows) { rows["Coins"].type = 2; }, {"Coins"}},
        {"swapped between keys", [](Rows& rows) { std::swap(rows["Coins"], rows["Lives"]); }, {"Coins", "Lives"}},
        {"copied to a new key", [](Rows& rows) { rows["Gifts"] = rows["Coins"]; }, {"Gifts"}},
    };
    for (const Tampering& tampering : tamperings) {
        SCOPED_TRACE(tampering.name);
        testsupport::TempDir dir;
        {
            auto store = engine::OpenPreferenceStore(dir.Path());
            store->SetInt("Coins", 1000);
            store->SetInt("Lives", 5);
            store->SetString("Name", "Ann");
            store->Commit();
        }
        EditDatabase(dir / "prefs.db", tampering.edit);
        // Taken before the store opens, because opening removes the spoiled rows from the live
        // file and the copy set aside must still hold them.
        const Rows tampered = ReadRows(dir / "prefs.db");
        auto store = engine::OpenPreferenceStore(dir.Path());
        ASSERT_NE(dynamic_cast<engine::EncryptedPreferenceStore*>(store.get()), nullptr);
        // What does not open is kept, once, in a whole copy before it leaves the live file.
        const auto copies = CorruptCopies(dir.Path(), "prefs.db");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadRows(copies[0]), tampered);
        for (const std::string& key : tampering.spoiled) {
            // The store is still open here, so the rows have to be gone through the opening itself
            // and not through a later Commit.
            EXPECT_FALSE(ReadRows(dir / "prefs.db").contains(key)) << key;
        }
        EXPECT_EQ(CorruptCopies(dir.Path(), "prefs.db").size(), 1u);
        for (const std::string& key : tampering.spoiled) {
            ExpectAbsent(*store, key);
        }
        for (const auto& [key, value] : std::vector<std::pair<std::string, PreferenceValue>>{
                 {"Coins", 1000}, {"Lives", 5}, {"Name", std::string("Ann")}}) {
            if (std::find(tampering.spoiled.begin(), tampering.spoiled.end(), key) == tampering.spoiled.end()) {
                ExpectStored(*store, key, value);
            }
        }
    }
}

TEST_F(StoreTest, ARecordThatDoesNotOpenUnderTheKeyIsLeftWholeForTheRightKey)
{
    struct Case {
        const char* name;
        std::function<void(const testsupport::TempDir&)> useOtherKey;
    };
    const Case cases[] = {
        {"another key setting", [](const testsupport::TempDir&) { UseKeySetting(kKeyB); }},
        {"a key file from another install",
         [](const testsupport::TempDir& dir) {
             UseKeyFile();
             WriteFile(dir / "prefs.key", std::string(kKeyB) + "\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        UseKeyFile();
        {
            auto store = engine::OpenPreferenceStore(dir.Path());
            store->SetInt("GamesPlayed", 2);
            store->SetInt("bestScore_3", 4810);
            store->SetString("userId", "4f1c");
            store->Commit();
        }
        // Kept because the second case overwrites the key file; the round ends by putting these
        // bytes back.
        const std::string rightKey = ReadFile(dir / "prefs.key");
        const Rows stored = ReadRows(dir / "prefs.db");
        c.useOtherKey(dir);
        m_log.clear();
        {
            auto store = engine::OpenPreferenceStore(dir.Path());
            // With a well-formed key that opens none of the records, the database is neither set
            // aside nor replaced: the session runs in memory. In the tampering test other records
            // still open, and there the encrypted store goes on.
            ASSERT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(store.get()), nullptr);
            EXPECT_TRUE(Logged(LogLevel::Error, "does not open under the key"));
            ExpectAbsent(*store, "GamesPlayed");
            // These go to the memory store under names that also exist on disk; the comparison of
            // rows below shows that not even a Commit carries them into the file.
            store->SetInt("GamesPlayed", 1);
            store->SetString("userId", "other");
            store->Commit();
        }
        EXPECT_EQ(ReadRows(dir / "prefs.db"), stored);
        EXPECT_TRUE(CorruptCopies(dir.Path(), "prefs.db").empty());

        // The first case left a key setting in force, so the key file has to be chosen again
        // before its old content can count.
        UseKeyFile();
        WriteFile(dir / "prefs.key", rightKey);
        auto store = engine::OpenPreferenceStore(dir.Path());
        EXPECT_EQ(store->GetInt("GamesPlayed"), 2);
        EXPECT_EQ(store->GetInt("bestScore_3"), 4810);
        EXPECT_EQ(store->GetString("userId"), "4f1c");
    }
}

TEST_F(StoreTest, AKeyFileThatIsALinkOrAnotherUsersIsRefusedAndLeftAlone)
{
    struct Case {
        const char* name;
        std::function<void(const testsupport::TempDir&)> plant;
        const char* logged;
    };
    const Case cases[] = {
        {"a link to another file",
         [](const testsupport::TempDir& dir) {
             // The target holds a well-formed key, so the refusal must come from the link and not
             // from the content.
             WriteFile(dir / "system.conf", std::string(kKeyA) + "\n");
             ::chmod((dir / "system.conf").c_str(), 0644);
             std::filesystem::create_symlink(dir / "system.conf", dir / "data" / "prefs.key");
         },
         "it is a link"},
        {"a folder",
         [](const testsupport::TempDir& dir) { std::filesystem::create_directory(dir / "data" / "prefs.key"); },
         "not a regular file"},
        {"another user's file",
         [](const testsupport::TempDir& dir) {
             const auto key = dir / "data" / "prefs.key";
             WriteFile(key, std::string(kKeyA) + "\n");
             ::chmod(key.c_str(), 0644);
             // Giving a file to another user needs privileges, so the branch taken depends on who
             // runs the test. Both must end in a refusal, and the expected log text is only the
             // file's name.
             if (::chown(key.c_str(), 4242, 4242) != 0) {
                 ::chmod(key.c_str(), 0000); // not root: an unreadable file stands in for a foreign one
             }
         },
         "prefs.key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        // Made beforehand, as each case plants its prefs.key inside it before the store first
        // opens.
        std::filesystem::create_directory(dir / "data");
        c.plant(dir);
        m_log.clear();
        auto store = engine::OpenPreferenceStore(dir / "data");
        ASSERT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(store.get()), nullptr);
        EXPECT_TRUE(Logged(LogLevel::Error, c.logged));
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.db"));
        EXPECT_TRUE(CorruptCopies(dir / "data", "prefs.key").empty());
        struct stat info {};
        // Only the link case plants this file; for the others stat fails and the block is skipped.
        // An ordinary key file open to others is tightened to 0600, and doing that through the
        // link would change the target's mode.
        if (::stat((dir / "system.conf").c_str(), &info) == 0) {
            EXPECT_EQ(info.st_mode & 0777, 0644u) << "the link's target keeps its mode";
            EXPECT_EQ(ReadFile(dir / "system.conf"), std::string(kKeyA) + "\n");
        }
    }
}

TEST_F(StoreTest, LostOrDamagedKeyFileKeepsTheOldFilesAsideAndStartsAfresh)
{
    struct Case {
        const char* name;
        const char* keyFileBytes; // null: the key file is gone
    };
    // A damaged key file is treated like a missing one: a new key and an empty encrypted store. A
    // well-formed key that does not fit, as in the test above, leaves the database where it is.
    for (const Case& c : {Case{"gone", nullptr}, Case{"damaged", "not a key at all\n"}}) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        {
            auto store = engine::OpenPreferenceStore(dir.Path());
            store->SetInt("Coins", 1000);
            store->Commit();
        }
        const std::string oldBytes = ReadFile(dir / "prefs.db");
        if (c.keyFileBytes) {
            WriteFile(dir / "prefs.key", c.keyFileBytes);
        } else {
            std::filesystem::remove(dir / "prefs.key");
        }
        {
            auto store = engine::OpenPreferenceStore(dir.Path());
            ASSERT_NE(dynamic_cast<engine::EncryptedPreferenceStore*>(store.get()), nullptr);
            ExpectAbsent(*store, "Coins");
            // Not followed by a Commit, so the 5 read back below also shows that closing the store
            // saves.
            store->SetInt("Coins", 5);
        }
        EXPECT_EQ(engine::OpenPreferenceStore(dir.Path())->GetInt("Coins"), 5);
        const auto databases = CorruptCopies(dir.Path(), "prefs.db");
        ASSERT_EQ(databases.size(), 1u);
        EXPECT_EQ(ReadFile(databases[0]), oldBytes);
        const auto keys = CorruptCopies(dir.Path(), "prefs.key");
        // A missing key file leaves nothing to set aside, so a copy is expected only in the
        // damaged case.
        ASSERT_EQ(keys.size(), c.keyFileBytes ? 1u : 0u);
        if (c.keyFileBytes) {
            EXPECT_EQ(ReadFile(keys[0]), c.keyFileBytes);
        }
    }
}

TEST_F(StoreTest, WithoutAUsableDiskTheGameRunsOnMemory)
{
    struct Case {
        const char* name;
        const char* keySetting;
        bool dataDirIsAFile;
        const char* logged;
    };
    // The first setting has 4 digits. The second has the full 64 characters but starts with "zz",
    // so a check of the length alone would let it through.
    const Case cases[] = {
        {"key setting too short", "0011", false, "not 64 hexadecimal digits"},
        {"key setting not hex", "zz112233445566778899aabbccddeeff00112233445566778899aabbccddeeff", false,
         "not 64 hexadecimal digits"},
        {"data folder is a file", nullptr, true, "cannot create the data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        testsupport::TempDir dir;
        // Chosen anew in each round, or the bad setting of one case would carry over into the
        // next.
        c.keySetting ? UseKeySetting(c.keySetting) : UseKeyFile();
        std::filesystem::path dataDir = dir.Path();
        if (c.dataDirIsAFile) {
            dataDir = dir / "file";
            WriteFile(dataDir, "x");
        }
        auto store = engine::OpenPreferenceStore(dataDir);
        ASSERT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(store.get()), nullptr);
        EXPECT_TRUE(Logged(LogLevel::Error, c.logged));
        // Two errors are expected: one names the cause, the other tells that nothing will be kept.
        EXPECT_TRUE(Logged(LogLevel::Error, "in memory only"));
        store->SetInt("Coins", 3);
        store->Commit();
        EXPECT_EQ(store->GetInt("Coins"), 3);
        // A refused key setting must not leave a database behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db"));
    }
}

} // namespace
