// Setting stored values from command-line text: by the key's type, and refusing unknown keys and bad values.
#include "RecordFixture.h"

namespace tarvo {
namespace {

using testing::RecordTest;

// Values go in as text and come back through the typed accessors, so a row that was parsed as the
// wrong type or put under the wrong key shows up in the expectations below.
TEST_F(RecordTest, SetFromTextParsesByTheKeysType)
{
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"difficulty", "1"},
        {"GameSpeed", "2.5"},
        {"UseFastDraw", "false"},
        {"UseGyroToAim", "1"},
        {"LastScoreName", "Ann Smith"},
        {"GamesPlayedDiff", "1|2|3|0|0|0|0|0|0|0"},
        {"PlayerNames", "A|B"},
        {"bestScore_3", "100|90"},
        {"all_time_score_6", "5000"},
        {"FirezoneXPortrait_2", "-1.5"},
        {"InstallDate", "638451936000000000"},
        {"FCM_token", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PlayerData::SetFromText(c.key, c.text)) << c.key << "=" << c.text;
    }
    EXPECT_EQ(PlayerData::difficulty(), DIFF_EASY);
    // No row names this value directly. It has to read as DIFF_EASY once "difficulty" has been set
    // to 1.
    EXPECT_EQ(PlayerData::LastSelectedClassicDifficulty(), DIFF_EASY);
    EXPECT_EQ(PlayerData::GameSpeed(), 2.5f);
    EXPECT_FALSE(PlayerData::UseFastDraw());
    EXPECT_TRUE(PlayerData::UseGyroToAim());
    EXPECT_EQ(PlayerData::LastScoreName(), "Ann Smith");
    EXPECT_EQ(PlayerData::GamesPlayedDiff.Get(2), 3);
    EXPECT_EQ(PlayerData::PlayerNames(), (std::vector<std::string>{"A", "B"}));
    // The number after the underscore picks the row and the place in the packed text picks the
    // column, so "100|90" under bestScore_3 puts 90 at (3, 1).
    EXPECT_EQ(PlayerData::HighScore.Get(3, 1), 90);
    EXPECT_EQ(PlayerData::GetAllTimeScore(6), 5000);
    EXPECT_EQ(PlayerData::FirezoneXPortrait.Get(2), -1.5f);
    EXPECT_EQ(PlayerData::InstallDate().Ticks(), 638451936000000000);
    EXPECT_EQ(PlayerData::fcmToken(), "abc");
}

// A refused text must return false and leave no key behind. One bad entry refuses a whole array
// ("1|x"), trailing letters refuse a number ("12abc"), and the last date is one tick past the
// largest one allowed.
TEST_F(RecordTest, SetFromTextRefusesUnknownKeysAndBadValues)
{
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"NoSuchKey", "1"},           {"", "1"},
        {"bestScore_15", "1"},        {"bestScore_x", "1"},
        {"difficulty", "hard"},       {"difficulty", ""},
        {"WindowX", "12abc"},         {"GameSpeed", "nan"},
        {"UseFastDraw", "2"},         {"GamesPlayedDiff", "1|x"},
        {"InstallDate", "yesterday"}, {"InstallDate", "3155378976000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(PlayerData::SetFromText(c.key, c.text)) << c.key << "=" << c.text;
        // The store starts empty for each test, so a key found here could only come from the
        // refused write.
        EXPECT_FALSE(m_store.HasKey(c.key)) << c.key;
    }
}

TEST_F(RecordTest, BadValuesLeaveTheStoredOneAlone)
{
    ASSERT_TRUE(PlayerData::SetFromText("WindowX", "1024"));
    EXPECT_FALSE(PlayerData::SetFromText("WindowX", "wide"));
    // The store is read directly with a fallback of 0, so 1024 can only be the value written
    // first.
    EXPECT_EQ(m_store.GetInt("WindowX", 0), 1024);
}

// SetFromText takes 100 because it parses as an int, and the store holds it as given. The accessor
// nevertheless returns 500, so a raw store value and the value the game reads can differ.
TEST_F(RecordTest, ValuesFromTextAreCheckedAtTheStartOfTheRun)
{
    ASSERT_TRUE(PlayerData::SetFromText("WindowX", "100"));
    EXPECT_EQ(m_store.GetInt("WindowX", 0), 100);
    EXPECT_EQ(PlayerData::WindowX(), 500);
}

// Indexed keys resolve with their suffix, as in "today_date_2", while the same suffix on a key
// without rows, "difficulty_2", finds nothing.
TEST_F(RecordTest, FindPropertyNamesTheKind)
{
    using Kind = PropertyInfo::Kind;
    const struct {
        const char* key;
        std::optional<Kind> kind;
    } cases[] = {
        {"difficulty", Kind::Int},        {"MusicVolume", Kind::Float},
        {"sfxActive", Kind::Bool},        {"userId", Kind::Text},
        {"LastActiveDate", Kind::Date},   {"TournWins", Kind::IntArray},
        {"PlayerNames", Kind::TextArray}, {"bestScoreName_14", Kind::TextArray},
        {"today_date_2", Kind::Date},     {"difficulty_2", std::nullopt},
        {"nothing", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = PlayerData::FindProperty(c.key);
        EXPECT_EQ(found.has_value(), c.kind.has_value()) << c.key;
        // Both optionals must hold a value before they are dereferenced; a mismatch was already
        // reported by the line above.
        if (found && c.kind) {
            EXPECT_EQ(found->kind, *c.kind) << c.key;
            EXPECT_EQ(found->key, c.key);
        }
    }
}

} // namespace
} // namespace tarvo
