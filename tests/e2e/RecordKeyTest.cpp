// A run under a key the saved record was not sealed under: the player is told, the record is left as
// it is, and the right key finds every value again.
#include "E2eSupport.h"

#include "engine/store/EncryptedPreferenceStore.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <map>
#include <sqlite3.h>

namespace {

using Rows = std::map<std::string, std::string>;

// prefs.db's rows as they lie in the file: key to type and sealed bytes.
Rows StoredRows(const std::filesystem::path& database)
{
    Rows rows;
    sqlite3* db = nullptr;
    // Opened read-only, so that taking the snapshot cannot alter what it is compared with. The
    // checks are EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr), SQLITE_OK);
    while (sqlite3_step(select) == SQLITE_ROW) {
        // SQLite owns this memory only until the next step or finalize, so the bytes are copied
        // into the map at once. The copy goes by length, since sealed bytes may contain zeros, and
        // the type stands in front so that a changed type also makes the rows differ.
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(select, 2));
        rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
            std::to_string(sqlite3_column_int(select, 1)) + ":" +
            std::string(blob, static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

TEST(RecordKey, ARunUnderAnotherKeyKeepsEveryStoredValueForTheRightKey)
{
    testsupport::TempDir dir;
    const std::vector<std::string> prefs{"difficulty=1", "MagicFrequency=0", "TutorialCompleted=1"};
    const std::string shots = e2e::TapsEvery(60, 40, 400);
    // Both games use the same data folder, which is why the counter read below must be 2.
    for (int game = 0; game < 2; ++game) {
        const auto run = e2e::RunGame(dir, shots, 500, prefs);
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    }
    const auto database = dir / "data" / "prefs.db";
    const Rows stored = StoredRows(database);
    std::string userId;
    {
        // The inner block ends the store's lifetime before the next run works on the same folder;
        // only the user id is carried out of it.
        const auto store = engine::OpenPreferenceStore(dir / "data");
        ASSERT_EQ(store->GetInt(tarvo::PlayerData::KEY_GAMES_PLAYED), 2);
        userId = store->GetString(tarvo::PlayerData::KEY_USER_ID);
    }
    ASSERT_FALSE(userId.empty());

    const std::string otherKey(64, 'c');
    const auto input = dir / "input.txt";
    // Started directly and not through RunGame, so that the other key can be passed as a setting.
    // No --pref is given, so nothing on the command line asks for a value to be stored.
    const auto elsewhere = testsupport::RunTarvo({"--headless", "--no-draw", "--data-dir", (dir / "data").string(),
                                                  "--skip-start-screen", "--frames", "500", "--input", input.string()},
                                                 {"TARVO_PREFS_KEY=" + otherKey});
    ASSERT_EQ(elsewhere.exitCode, 0) << elsewhere.err;
    EXPECT_NE(elsewhere.err.find("does not open under the key of the setting TARVO_PREFS_KEY"), std::string::npos)
        << elsewhere.err;
    // Compares the stored bytes, not the values they open to: a row added, dropped or written
    // again with different bytes would show here without any key.
    EXPECT_EQ(StoredRows(database), stored);

    const auto back = e2e::RunGame(dir, shots, 500, prefs);
    ASSERT_EQ(back.result.exitCode, 0) << back.result.err;
    const auto store = engine::OpenPreferenceStore(dir / "data");
    // Two games before and this one make 3. A record started afresh would count from zero again,
    // and a run counted under the other key would raise the number further.
    EXPECT_EQ(store->GetInt(tarvo::PlayerData::KEY_GAMES_PLAYED), 3);
    EXPECT_EQ(store->GetString(tarvo::PlayerData::KEY_USER_ID), userId);
}

} // namespace
