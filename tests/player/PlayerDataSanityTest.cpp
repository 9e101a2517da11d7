// The sanity check at the start of a run: what it repairs and what it leaves alone.
#include "RecordFixture.h"

#include <cmath>
#include <limits>

namespace tarvo {
namespace {

// Fills an empty in-memory store with raw values, binds the player record to it and reads one
// property, which starts the sanity check. Repairs are written back to the store, so each case
// looks at the stored keys directly and not through the record, whose defaults could hide a
// missing key. The check belongs to the first use after a bind: values set later in the same run
// stay as they are until the store is bound again.
struct SanityCase {
    const char* name;
    std::function<void(engine::MemoryPreferenceStore&)> stored;
    std::function<void(const engine::MemoryPreferenceStore&)> expect;
};

// The fallback is a number that no case expects, so a missing key fails the test and cannot pass
// for a repaired value.
void ExpectInt(const engine::MemoryPreferenceStore& store, const char* key, int expected)
{
    EXPECT_EQ(store.GetInt(key, -12345), expected) << key;
}

void ExpectFloat(const engine::MemoryPreferenceStore& store, const char* key, float expected)
{
    // An exact comparison is meant: a repair stores the limit or the default itself, not a
    // computed value close to it.
    EXPECT_EQ(store.GetFloat(key, -12345.0f), expected) << key;
}

void ExpectText(const engine::MemoryPreferenceStore& store, const char* key, const std::string& expected)
{
    // The fallback text keeps a missing key apart from a key that holds an empty text.
    EXPECT_EQ(store.GetString(key, "<missing>"), expected) << key;
}

// Two kinds of repair appear here. A quantity outside its range moves to the nearer limit, as
// 0.005 becomes 0.01 for the game speed, while a choice outside its list falls back to a fixed
// value. A speed that is not a number has no nearer limit, since it compares false with both, and
// becomes 1.0.
TEST(RecordSanity, RepairsOutOfRangeValuesAtTheFirstUse)
{
    using Store = engine::MemoryPreferenceStore;
    const std::string fortyLetters(40, 'x');
    const SanityCase cases[] = {
        {"window too small",
         [](Store& s) {
             s.SetInt("WindowX", 100);
             s.SetInt("WindowY", 100);
         },
         [](const Store& s) {
             ExpectInt(s, "WindowX", 500);
             // The smallest window is 500 by 375 and the biggest 3000 by 2250, so the height is
             // three quarters of the width at both ends.
             ExpectInt(s, "WindowY", 375);
         }},
        {"window too big",
         [](Store& s) {
             s.SetInt("WindowX", 4000);
             s.SetInt("WindowY", 4000);
         },
         [](const Store& s) {
             ExpectInt(s, "WindowX", 3000);
             ExpectInt(s, "WindowY", 2250);
         }},
        {"difficulty 9", [](Store& s) { s.SetInt("difficulty", 9); },
         [](const Store& s) {
             // 9 does not become the highest difficulty: a number outside the list says nothing
             // about what was meant, so the child level is used.
             ExpectInt(s, "difficulty", DIFF_CHILD);
             ExpectInt(s, "lastClassicDiff", DIFF_CHILD);
         }},
        {"difficulty -1",
         [](Store& s) {
             s.SetInt("difficulty", -1);
             // This value is valid by itself, yet it is replaced too: a repaired difficulty takes
             // the last classic difficulty along.
             s.SetInt("lastClassicDiff", DIFF_HARD);
         },
         [](const Store& s) {
             ExpectInt(s, "difficulty", DIFF_CHILD);
             ExpectInt(s, "lastClassicDiff", DIFF_CHILD);
         }},
        {"difficulty in range kept", [](Store& s) { s.SetInt("difficulty", DIFF_ARMAGEDDON); },
         [](const Store& s) { ExpectInt(s, "difficulty", DIFF_ARMAGEDDON); }},
        {"columns 14 with big pieces", [](Store& s) { s.SetInt("CustomColumns", 14); },
         [](const Store& s) { ExpectInt(s, "CustomColumns", 13); }},
        {"columns 14 with small pieces",
         [](Store& s) {
             s.SetInt("CustomColumns", 14);
             // The column limit depends on the piece size. A missing CustomBig counts as big
             // pieces with at most 13 columns, while 0 stands for small pieces with at most 17, so
             // 14 is kept here.
             s.SetInt("CustomBig", 0);
         },
         [](const Store& s) { ExpectInt(s, "CustomColumns", 14); }},
        {"columns 18 with small pieces",
         [](Store& s) {
             s.SetInt("CustomColumns", 18);
             s.SetInt("CustomBig", 0);
         },
         [](const Store& s) { ExpectInt(s, "CustomColumns", 17); }},
        {"columns 0", [](Store& s) { s.SetInt("CustomColumns", 0); },
         [](const Store& s) { ExpectInt(s, "CustomColumns", 1); }},
        {"skulls and magic",
         [](Store& s) {
             // One value is just above its upper limit of 50 and the other below its lower limit
             // of 0; each moves to the limit it crossed.
             s.SetInt("CustomSkulls", 51);
             s.SetInt("MagicFrequency", -2);
         },
         [](const Store& s) {
             ExpectInt(s, "CustomSkulls", 50);
             ExpectInt(s, "MagicFrequency", 0);
         }},
        {"game speed too slow", [](Store& s) { s.SetFloat("GameSpeed", 0.005f); },
         [](const Store& s) { ExpectFloat(s, "GameSpeed", 0.01f); }},
        {"game speed not a number", [](Store& s) { s.SetFloat("GameSpeed", std::numeric_limits<float>::quiet_NaN()); },
         [](const Store& s) { ExpectFloat(s, "GameSpeed", 1.0f); }},
        {"volumes",
         [](Store& s) {
             // The sound volume is a whole number from 0 to 100, while the music and effect
             // volumes are fractions from 0 to 1, so the limits differ by key.
             s.SetInt("SoundVolume", 150);
             s.SetFloat("MusicVolume", 1.5f);
             s.SetFloat("SfxVolume", -0.5f);
         },
         [](const Store& s) {
             ExpectInt(s, "SoundVolume", 100);
             ExpectFloat(s, "MusicVolume", 1.0f);
             ExpectFloat(s, "SfxVolume", 0.0f);
         }},
        {"frame period, order, player, level",
         [](Store& s) {
             // Both kinds of repair meet here: the frame period of 101 moves to its limit of 100,
             // while order 3, player 9 and level 50 fall back to the first choice and not to the
             // last valid one.
             s.SetInt("MinimumFramePeriod", 101);
             s.SetInt("PuzzleOrder", 3);
             s.SetInt("CurrentPlayer", 9);
             s.SetInt("StartingLevel", 50);
             s.SetInt("TotalGames", -4);
         },
         [](const Store& s) {
             ExpectInt(s, "MinimumFramePeriod", 100);
             ExpectInt(s, "PuzzleOrder", PUZZ_NUMERIC);
             ExpectInt(s, "CurrentPlayer", 0);
             ExpectInt(s, "StartingLevel", 0);
             ExpectInt(s, "TotalGames", 0);
         }},
        {"graphics",
         [](Store& s) {
             // Both numbers lie outside their lists and fall back to 0.
             s.SetInt("WhichGraphicsSet", 16);
             s.SetInt("UseSmallTarvoGraphics", 3);
         },
         [](const Store& s) {
             ExpectInt(s, "WhichGraphicsSet", 0);
             ExpectInt(s, "UseSmallTarvoGraphics", 0);
         }},
        {"long name", [&](Store& s) { s.SetString("LastScoreName", fortyLetters); },
         [](const Store& s) { ExpectText(s, "LastScoreName", std::string(29, 'x')); }},
        {"long name cut by letters, not bytes",
         [](Store& s) {
             // Each é takes two bytes in UTF-8, so 30 letters are 60 bytes. The limit of 29
             // letters leaves 58 bytes, whereas a cut after 29 bytes would end in the middle of a
             // letter.
             std::string name;
             for (int i = 0; i < 30; ++i) {
                 name += "\xC3\xA9"; // é
             }
             s.SetString("LastScoreName", name);
         },
         [](const Store& s) {
             std::string name;
             for (int i = 0; i < 29; ++i) {
                 name += "\xC3\xA9";
             }
             ExpectText(s, "LastScoreName", name);
         }},
        {"more wins than games",
         [](Store& s) {
             s.SetInt("GamesPlayed", 10);
             // Wins can't exceed games, and it is the wins that give way: 12 becomes 10.
             s.SetInt("GamesWon", 12);
         },
         [](const Store& s) { ExpectInt(s, "GamesWon", 10); }},
        {"negative games", [](Store& s) { s.SetInt("GamesPlayed", -3); },
         [](const Store& s) {
             ExpectInt(s, "GamesPlayed", 0);
             // Without stored wins there is nothing to lower, so the repair of the games must not
             // create that key.
             EXPECT_FALSE(s.HasKey("GamesWon"));
         }},
        {"per-difficulty and per-player counts",
         [](Store& s) {
             // Arrays are repaired entry by entry. The -1 becomes 0 first, and the 7 wins at index
             // 0 are cut to the 5 games at the same index.
             s.SetString("GamesPlayedDiff", "5|-1|0|0|0|0|0|0|0|0");
             s.SetString("GamesWonDiff", "7|0|0|0|0|0|0|0|0|0");
             s.SetString("TournLosses", "0|-2|0|0|0|0|0|0");
             // Player 3 has 4 wins but no stored row of games. Missing games count as 0, so the
             // wins drop to 0 as well.
             s.SetString("PlayerGamesWonDiff_3", "0|0|4|0|0|0|0|0|0|0");
             s.SetString("PersonalHighScores", "-5|3");
         },
         [](const Store& s) {
             ExpectText(s, "GamesPlayedDiff", "5|0|0|0|0|0|0|0|0|0");
             ExpectText(s, "GamesWonDiff", "5|0|0|0|0|0|0|0|0|0");
             ExpectText(s, "TournLosses", "0|0|0|0|0|0|0|0");
             ExpectText(s, "PlayerGamesWonDiff_3", "0|0|0|0|0|0|0|0|0|0");
             // Only the negative entry changes; the array keeps its two entries and is not filled
             // up.
             ExpectText(s, "PersonalHighScores", "0|3");
         }},
        {"values in range are not written",
         [](Store& s) {
             s.SetInt("WindowX", 1024);
             s.SetFloat("GameSpeed", 2.0f);
         },
         [](const Store& s) {
             ExpectInt(s, "WindowX", 1024);
             ExpectFloat(s, "GameSpeed", 2.0f);
             // Keys that were missing stay missing, so their defaults still apply on later reads.
             EXPECT_FALSE(s.HasKey("WindowY"));
             EXPECT_FALSE(s.HasKey("GamesPlayedDiff"));
             EXPECT_FALSE(s.HasKey("LastScoreName"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemoryPreferenceStore store;
        // The values go in before the bind, because the check looks at the store only once, at the
        // first use after it.
        c.stored(store);
        PlayerData::Bind(store);
        PlayerData::GamesPlayed(); // the first use of the run
        c.expect(store);
        // The store ends with this turn of the loop, so the record has to let go of it first.
        PlayerData::Unbind();
    }
}

TEST(RecordSanity, RunsOncePerRun)
{
    engine::MemoryPreferenceStore store;
    PlayerData::Bind(store);
    // This read uses up the check for the run, so the 10 set next is left alone although it is
    // below the smallest width of 500.
    PlayerData::WindowX();
    PlayerData::WindowX.Set(10);
    EXPECT_EQ(PlayerData::WindowX(), 10); // between checks the stored value is returned
    // Binding the same store again counts as a new run, and its first read repairs the 10.
    PlayerData::Bind(store);
    EXPECT_EQ(PlayerData::WindowX(), 500);
    PlayerData::Unbind();
}

} // namespace
} // namespace tarvo
