// The player record's properties: missing-key rules, fixed values, setter rules, entry operations and tables.
#include "RecordFixture.h"

#include <climits>
#include <regex>

namespace tarvo {
namespace {

using testing::RecordTest;

// The first read of a missing key gives the default; "stored" properties have written it by then.
template <class T> void ExpectFirstRead(const Property<T>& property, const T& expected, bool storedAfterRead)
{
    SCOPED_TRACE(property.key);
    EXPECT_EQ(property(), expected);
    // This has to come after the read above, because for some properties the read itself stores
    // the default.
    EXPECT_EQ(PlayerPrefsEx::HasKey(property.key), storedAfterRead);
    if (storedAfterRead) {
        // The key is read past the property here, so a property that only returns its default
        // without storing it can't pass.
        EXPECT_EQ(record::ReadKey<T>(property.key), expected);
    }
}

// All cases share one store and one run. A key that should still be missing after its read
// therefore also shows that neither an earlier case nor the sanity check of the first read has
// written it.
TEST_F(RecordTest, MissingKeysFollowEachPropertysRule)
{
    const std::vector<int> tenZeros(10, 0);
    // The properties have different value types, so each check is wrapped in a function without
    // arguments to fit into one list.
    const std::vector<std::function<void()>> cases = {
        [] { ExpectFirstRead(PlayerData::SoundVolume, 70, false); },
        [] { ExpectFirstRead(PlayerData::MusicVolume, 0.5f, false); },
        [] { ExpectFirstRead(PlayerData::musicTrack, 0, true); },
        [] { ExpectFirstRead(PlayerData::sfxActive, true, true); },
        [] { ExpectFirstRead(PlayerData::GameSpeed, 1.0f, false); },
        [] { ExpectFirstRead(PlayerData::MinimumFramePeriod, 20, false); },
        [] { ExpectFirstRead(PlayerData::WindowX, 2400, false); },
        [] { ExpectFirstRead(PlayerData::UseFullScreen, false, true); },
        [] { ExpectFirstRead(PlayerData::UseFastDraw, true, true); },
        [] { ExpectFirstRead(PlayerData::LandscapeZoomMode, LANDSCAPE_ZOOM_MODE::NONE, true); },
        [] { ExpectFirstRead(PlayerData::AimSensitivity, 1.0f, false); },
        [] { ExpectFirstRead(PlayerData::difficulty, DIFF_PUZZLE, true); },
        [] { ExpectFirstRead(PlayerData::LastSelectedClassicDifficulty, DIFF_CHILD, true); },
        [] { ExpectFirstRead(PlayerData::SelectedCharacter, TARVO_JAKE, true); },
        [] { ExpectFirstRead(PlayerData::CustomBig, true, true); },
        [] { ExpectFirstRead(PlayerData::CustomColumns, 10, false); },
        [] { ExpectFirstRead(PlayerData::PuzzleOrder, PUZZ_NUMERIC, false); },
        [] { ExpectFirstRead(PlayerData::Lives, 3, false); },
        [] { ExpectFirstRead(PlayerData::DangerCreepDivisor, 5000.0f, true); },
        [] { ExpectFirstRead(PlayerData::NumOfSkulls, 9, true); },
        [] { ExpectFirstRead(PlayerData::NumOfRows, 11, true); },
        [] { ExpectFirstRead(PlayerData::DangerIncrements, 10, true); },
        [] { ExpectFirstRead(PlayerData::TarvosAllowed, 500, true); },
        [] { ExpectFirstRead(PlayerData::GameTypeId, 6, true); },
        [] { ExpectFirstRead(PlayerData::Version, std::string(), false); },
        [] { ExpectFirstRead(PlayerData::LastScoreName, std::string("Anonymous"), false); },
        [] { ExpectFirstRead(PlayerData::LastRank, 99, false); },
        [] { ExpectFirstRead(PlayerData::CurrScoreEntry, 99, false); },
        [] { ExpectFirstRead(PlayerData::LastActiveDate, DateTime::MinValue(), false); },
        [] { ExpectFirstRead(PlayerData::ArenaID, std::string(), true); },
        [] { ExpectFirstRead(PlayerData::FcmActivated, true, true); },
        [] { ExpectFirstRead(PlayerData::TutorialCompleted, false, true); },
        [] { ExpectFirstRead(PlayerData::AcceptedPrivacyPolicy, false, false); },
        [&] { ExpectFirstRead(PlayerData::GamesPlayedDiff, tenZeros, false); },
        [] { ExpectFirstRead(PlayerData::TourneySeeds, std::vector<int>(9, 0), false); },
        [] { ExpectFirstRead(PlayerData::TournWins, std::vector<int>(8, 0), false); },
        [] {
            ExpectFirstRead(
                PlayerData::PlayerNames,
                std::vector<std::string>{"Jake", "Zod", "Midoribe", "Geji", "Sunny", "Mildred", "Spike", "Numbskull"},
                false);
        },
    };
    for (const auto& check : cases) {
        check();
    }
    EXPECT_EQ(PlayerData::TourneySeeds.Length(), 9);
}

TEST_F(RecordTest, FixedValuesIgnoreWhatIsStoredButSettingStores)
{
    // Each stored value is the opposite of the fixed one, so a property that looked into the store
    // would give the wrong answer.
    m_store.SetInt("musicActive", 0);
    m_store.SetInt("NoChildAimer", 0);
    m_store.SetInt("UseAimer", 1);
    m_store.SetInt("UseGameNumber", 1);
    EXPECT_TRUE(PlayerData::SoundOn());
    EXPECT_TRUE(PlayerData::musicActive());
    EXPECT_TRUE(PlayerData::NoChildAimer());
    EXPECT_FALSE(PlayerData::UseAimer());
    EXPECT_FALSE(PlayerData::UseGameNumber());

    // The first read stores false; afterwards a stored true still reads false.
    EXPECT_FALSE(PlayerData::AskAboutCheese());
    EXPECT_TRUE(m_store.HasKey("AskAboutCheese"));
    PlayerData::AskAboutCheese.Set(true);
    // The setter still writes the 1; only reading ignores it.
    EXPECT_EQ(m_store.GetInt("AskAboutCheese", 0), 1);
    EXPECT_FALSE(PlayerData::AskAboutCheese());

    PlayerData::UseAimer.Set(true);
    EXPECT_EQ(m_store.GetInt("UseAimer", 0), 1);
}

TEST_F(RecordTest, SetterRules)
{
    // Zero and negative values are both replaced by the default of 1.0, not by the nearest
    // positive value.
    for (const float given : {0.0f, -2.0f}) {
        PlayerData::AimSensitivity.Set(given);
        EXPECT_EQ(m_store.GetFloat("AimSensitivity", 0.0f), 1.0f) << given;
    }
    // A small positive value is kept, so the rule is about the sign and not about a lower limit
    // near 1.
    PlayerData::AimSensitivity.Set(0.25f);
    EXPECT_EQ(PlayerData::AimSensitivity(), 0.25f);

    PlayerData::difficulty.Set(DIFF_HARD);
    EXPECT_EQ(PlayerData::LastSelectedClassicDifficulty(), DIFF_HARD);
    // Journey is not a classic difficulty, so it becomes the current one but leaves the last
    // classic one at hard.
    PlayerData::difficulty.Set(DIFF_JOURNEY);
    EXPECT_EQ(PlayerData::difficulty(), DIFF_JOURNEY);
    EXPECT_EQ(PlayerData::LastSelectedClassicDifficulty(), DIFF_HARD);
}

TEST_F(RecordTest, InstallDateAndUserIdAreMadeOnceAndKept)
{
    // The record takes its time from the fixture's clock, which stands still until the test moves
    // it, so two reads can be compared exactly.
    const DateTime now = PlayerData::UtcNow();
    EXPECT_EQ(PlayerData::InstallDate(), now);
    EXPECT_EQ(m_store.GetString("InstallDate", ""), std::to_string(now.Ticks()));
    // 30 hours later it is another day, but the date stored by the first read is the one that
    // counts.
    m_now += std::chrono::hours(30);
    EXPECT_EQ(PlayerData::InstallDate(), now);

    const std::string id = PlayerData::userId();
    // The id has the form of a random UUID, version 4: the third group begins with 4 and the
    // fourth with 8, 9, a or b, all in lower-case hex digits.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(m_store.GetString("userId", ""), id);
    // The second read must return the stored id; a new one each time would make the same player
    // look like many.
    EXPECT_EQ(PlayerData::userId(), id);
}

TEST_F(RecordTest, BackgroundFlagsStartEveryRunTheSame)
{
    auto& flags = PlayerData::UseBkg();
    for (int i = 0; i < PlayerData::kBackgrounds; ++i) {
        // Each background starts switched on except numbers 7 and 25.
        EXPECT_EQ(flags[static_cast<std::size_t>(i)], i != 7 && i != 25) << i;
    }
    // UseBkg gives a reference to the record's own flags, so this assignment changes what the next
    // call returns.
    flags[7] = true;
    EXPECT_TRUE(PlayerData::UseBkg()[7]);
    // A new run puts the starting flags back: a change lasts only as long as the run.
    PlayerData::Bind(m_store);
    EXPECT_FALSE(PlayerData::UseBkg()[7]);
}

TEST_F(RecordTest, EntryOperationsRewriteTheWholeArray)
{
    // There is no stored array yet, so counting starts from ten zeros. At index 3, 0 + 2 - 1
    // leaves 1, and the whole array is written each time.
    PlayerData::GamesPlayedDiff.Increment(DIFF_HARD, 2);
    PlayerData::GamesPlayedDiff.Increment(DIFF_HARD, -1);
    EXPECT_EQ(m_store.GetString("GamesPlayedDiff", ""), "0|0|0|1|0|0|0|0|0|0");
    EXPECT_EQ(PlayerData::GamesPlayedDiff.Get(DIFF_HARD), 1);
    // Setting one name also stores the other seven, so the default names become stored values with
    // it.
    PlayerData::PlayerNames.Set(1, "Ann");
    EXPECT_EQ(m_store.GetString("PlayerNames", ""), "Jake|Ann|Midoribe|Geji|Sunny|Mildred|Spike|Numbskull");
}

TEST_F(RecordTest, CountersStopAtTheLimitsOfAnInt)
{
    // Adding 1 to the largest int is undefined behaviour in C++, so the counters stop at the
    // limit. INT_MAX - 1 plus 1 lands exactly on it, and steps away from a limit still count as
    // usual.
    const struct {
        int stored;
        int by;
        int counted;
    } cases[] = {
        {INT_MAX, 1, INT_MAX}, {INT_MAX - 1, 1, INT_MAX},  {INT_MIN, -1, INT_MIN},
        {41, 1, 42},           {INT_MAX, -1, INT_MAX - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Negative numbers are set here during the run, when the sanity check is already done, so
        // they are not turned into 0.
        PlayerData::GamesPlayed.Set(c.stored);
        PlayerData::GamesPlayed.Increment(c.by);
        EXPECT_EQ(PlayerData::GamesPlayed(), c.counted);
        // The same steps are repeated for an entry of an array and for an entry of a player's row,
        // so that each kind of counter is held to the same limits.
        PlayerData::GamesPlayedDiff.Set(DIFF_HARD, c.stored);
        PlayerData::GamesPlayedDiff.Increment(DIFF_HARD, c.by);
        EXPECT_EQ(PlayerData::GamesPlayedDiff.Get(DIFF_HARD), c.counted);
        PlayerData::PlayerGamesPlayedDiff.Set(1, DIFF_HARD, c.stored);
        PlayerData::PlayerGamesPlayedDiff.Increment(1, DIFF_HARD, c.by);
        EXPECT_EQ(PlayerData::PlayerGamesPlayedDiff.Get(1, DIFF_HARD), c.counted);
    }
}

TEST_F(RecordTest, ShortStoredArraysArePaddedAndBadIndexesStoreNothing)
{
    m_store.SetString("GamesPlayedDiff", "1|2");
    // Index 5 is valid but the stored text has only two entries, so the default of 0 is returned.
    EXPECT_EQ(PlayerData::GamesPlayedDiff.Get(5), 0);
    PlayerData::GamesPlayedDiff.Set(5, 7);
    // The array is filled with zeros only up to the entry being set, which gives six entries and
    // not ten.
    EXPECT_EQ(m_store.GetString("GamesPlayedDiff", ""), "1|2|0|0|0|7");
    // The two nearest wrong indexes: one before the first entry and one after the last of ten.
    for (const int bad : {-1, 10}) {
        PlayerData::GamesPlayedDiff.Set(bad, 9);
        PlayerData::HighScore.Set(0, bad, 9);
    }
    EXPECT_EQ(m_store.GetString("GamesPlayedDiff", ""), "1|2|0|0|0|7");
    // The 9 is dropped, but using the row at all has stored it with its ten zeros.
    EXPECT_EQ(m_store.GetString("bestScore_0", ""), "0|0|0|0|0|0|0|0|0|0");
}

TEST_F(RecordTest, CompositeRowsAreStoredOnFirstEntryUseOnly)
{
    // Reading the whole table builds all 15 rows in memory and stores none of them, as the next
    // check shows.
    EXPECT_EQ(PlayerData::HighScore.Table().size(), 15u);
    EXPECT_FALSE(m_store.HasKey("bestScore_3"));
    // Asking for a single entry is what stores the row, and it stores all ten names at once.
    EXPECT_EQ(PlayerData::scoreName.Get(3, 0), "Nobody");
    EXPECT_EQ(m_store.GetString("bestScoreName_3", ""), "Nobody|Nobody|Nobody|Nobody|Nobody|Nobody|Nobody|Nobody|"
                                                        "Nobody|Nobody");
    PlayerData::HighScore.Set(3, 0, 1200);
    EXPECT_EQ(PlayerData::HighScore.Table()[3][0], 1200);

    // Only the number 1 counts as a cheese mark, so the 2 reads as false.
    m_store.SetString("ScoreCheese_2", "2|1|0|0|0|0|0|0|0|0");
    EXPECT_FALSE(PlayerData::ScoreCheeseGet(2, 0));
    EXPECT_TRUE(PlayerData::ScoreCheeseGet(2, 1));
    PlayerData::ScoreCheeseSet(2, 2, true);
    // Setting one mark leaves the odd 2 in the first place as it was: the other numbers are
    // written back unchanged and not turned into 0 or 1.
    EXPECT_EQ(m_store.GetString("ScoreCheese_2", ""), "2|1|1|0|0|0|0|0|0|0");
}

TEST_F(RecordTest, PerPlayerDifficultyRowsExistAfterTheFirstRun)
{
    EXPECT_EQ(PlayerData::GamesPlayed(), 0); // the first use runs the sanity check
    // Only the plain game counter was read, yet the rows for games and for wins now exist for each
    // local player.
    for (int p = 0; p < PlayerData::kLocalPlayers; ++p) {
        for (const char* prefix : {"PlayerGamesPlayedDiff_", "PlayerGamesWonDiff_"}) {
            EXPECT_EQ(m_store.GetString(prefix + std::to_string(p), ""), "0|0|0|0|0|0|0|0|0|0") << prefix << p;
        }
    }
}

TEST_F(RecordTest, KeptHighScoreCopyPutsTablesBack)
{
    PlayerData::LoadTmpSavedLocalHighScoreData(); // no copy yet: nothing happens
    // Loading without a copy must not write empty tables over the record, so not even the first
    // key appears.
    EXPECT_FALSE(m_store.HasKey("bestScore_0"));

    PlayerData::HighScore.Set(1, 0, 500);
    PlayerData::scoreName.Set(1, 0, "Ann");
    PlayerData::SaveTmpSavedLocalHighScoreData();
    PlayerData::HighScore.Set(1, 0, 900);
    PlayerData::scoreName.Set(1, 0, "Bob");
    // Score, name and mark are all changed after the copy was made, so each of the three tables
    // has to come back by itself.
    PlayerData::ScoreCheeseSet(1, 0, true);
    PlayerData::LoadTmpSavedLocalHighScoreData();
    EXPECT_EQ(PlayerData::HighScore.Get(1, 0), 500);
    EXPECT_EQ(PlayerData::scoreName.Get(1, 0), "Ann");
    // The copy was made before the mark was set, so putting it back removes the mark.
    EXPECT_FALSE(PlayerData::ScoreCheeseGet(1, 0));
}

TEST_F(RecordTest, PushTopicsKeepTheirOrderAndStoreOnlySubscribedOnes)
{
    PlayerData::AddSubscribedToPushTopic("news_en");
    PlayerData::AddSubscribedToPushTopic("offers");
    PlayerData::AddSubscribedToPushTopic("news_de");
    // Taking out the middle topic closes the gap; the others keep the order in which they were
    // added.
    PlayerData::RemoveSubscribedToPushTopic("offers");
    EXPECT_EQ(m_store.GetString("PushTopicsSubscribed", ""), "news_en|news_de");
    EXPECT_EQ(PlayerData::GetSubscribedToPushTopicsWithPrefix("news_"),
              (std::vector<std::string>{"news_en", "news_de"}));
    EXPECT_FALSE(PlayerData::IsSubscribedToPushTopic("offers"));

    PlayerData::Bind(m_store); // a new run reads the stored topics
    EXPECT_TRUE(PlayerData::IsSubscribedToPushTopic("news_de"));
    PlayerData::RemoveSubscribedToPushTopic("news_en");
    PlayerData::RemoveSubscribedToPushTopic("news_de");
    // Removing the last topic stores an empty text and does not delete the key, otherwise
    // "<missing>" would come back here.
    EXPECT_EQ(m_store.GetString("PushTopicsSubscribed", "<missing>"), "");
    EXPECT_FALSE(PlayerData::IsSubscribedToPushTopic("news_de"));
}

TEST_F(RecordTest, PromotionCodesForgetPassedDates)
{
    SetNow(std::chrono::year(2024) / 3 / 13);
    m_store.SetString("PromoCodeExpirationsId", "OLD|NEW|TODAY");
    // The two texts belong together by position: the first date is that of the first code, and so
    // on.
    m_store.SetString("PromoCodeExpirations", "20240312|20240401|20240313");
    EXPECT_EQ(PlayerData::GetLastUsedExpirationDateIDForPromoCode("NEW"), 20240401);
    // A code that runs out today is still known; only dates before today are forgotten.
    EXPECT_EQ(PlayerData::GetLastUsedExpirationDateIDForPromoCode("TODAY"), 20240313);
    EXPECT_EQ(PlayerData::GetLastUsedExpirationDateIDForPromoCode("OLD"), PlayerData::kUnknownPromoCode);
    // The passed code leaves both texts at the same position, so the remaining codes keep their
    // own dates.
    EXPECT_EQ(m_store.GetString("PromoCodeExpirationsId", ""), "NEW|TODAY");
    EXPECT_EQ(m_store.GetString("PromoCodeExpirations", ""), "20240401|20240313");

    // A known code gets its new date in its old place, while an unknown one is added at the end of
    // both texts.
    PlayerData::SaveLastUsedExpirationDateIDForPromoCode("NEW", 20240501);
    PlayerData::SaveLastUsedExpirationDateIDForPromoCode("MORE", 20250101);
    EXPECT_EQ(m_store.GetString("PromoCodeExpirationsId", ""), "NEW|TODAY|MORE");
    EXPECT_EQ(m_store.GetString("PromoCodeExpirations", ""), "20240501|20240313|20250101");
}

TEST_F(RecordTest, PromotionCodesOfUnequalLengthsStartEmpty)
{
    m_store.SetString("PromoCodeExpirationsId", "A|B");
    m_store.SetString("PromoCodeExpirations", "20990101");
    // Two codes with one date can't be matched up. Both texts are emptied, even though the date
    // lies far ahead and could have belonged to "A".
    EXPECT_EQ(PlayerData::GetLastUsedExpirationDateIDForPromoCode("A"), PlayerData::kUnknownPromoCode);
    EXPECT_EQ(m_store.GetString("PromoCodeExpirationsId", "<missing>"), "");
    EXPECT_EQ(m_store.GetString("PromoCodeExpirations", "<missing>"), "");
}

TEST_F(RecordTest, FirezoneKeysFollowDifficultyAndJourneyLevel)
{
    // The key ends with the number of the difficulty, 2 for medium and 6 for puzzle, and the level
    // plays no part there. In journey it follows the level: 1 and 3 keep their number, while 12
    // uses 4.
    const struct {
        Difficulty difficulty;
        int level;
        const char* key;
    } cases[] = {
        {DIFF_MEDIUM, 7, "FirezoneXPortrait_2"},   {DIFF_PUZZLE, 0, "FirezoneXPortrait_6"},
        {DIFF_JOURNEY, 1, "FirezoneXPortrait_1"},  {DIFF_JOURNEY, 3, "FirezoneXPortrait_3"},
        {DIFF_JOURNEY, 12, "FirezoneXPortrait_4"},
    };
    for (const auto& c : cases) {
        PlayerData::difficulty.Set(c.difficulty);
        // The key is formed when the property is used, so difficulty and level both have to be set
        // before the write.
        m_level = c.level;
        // The value differs from level to level, 8.5 for level 7 and 1.5 for level 0, so a read
        // from the wrong key does not match by chance.
        PlayerData::FirezoneXPortrait.Set(1.5f + static_cast<float>(c.level));
        EXPECT_EQ(m_store.GetFloat(c.key, 0.0f), 1.5f + static_cast<float>(c.level)) << c.key;
        EXPECT_EQ(PlayerData::FirezoneXPortrait(), 1.5f + static_cast<float>(c.level)) << c.key;
    }
    EXPECT_EQ(PlayerData::FirezoneYLandscape(), 0.0f);
}

TEST(RecordArrays, BoolAndIntArrayConversions)
{
    EXPECT_EQ(PlayerData::BoolArrayToIntArray({true, false, true}), (std::vector<int>{1, 0, 1}));
    // Only 1 becomes true; 2 and -1 become false, unlike the usual C++ rule that each number other
    // than 0 is true.
    EXPECT_EQ(PlayerData::IntArrayToBoolArray({1, 0, 2, -1}), (std::vector<bool>{true, false, false, false}));
}

} // namespace
} // namespace tarvo
