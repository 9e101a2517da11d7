// The command line's view of the player record: stored keys looked up by text, values set from text by type.
#include "player/PlayerData.h"

#include "player/TextParse.h"

#include <cmath>
#include <variant>

namespace tarvo {

namespace {

using Kind = PropertyInfo::Kind;

using AnyProperty =
    std::variant<const Property<int>*, const Property<float>*, const Property<bool>*, const Property<std::string>*,
                 const Property<DateTime>*, const Property<Difficulty>*, const Property<TarvoType>*,
                 const Property<PuzzleOrder>*, const Property<LANDSCAPE_ZOOM_MODE>*, const Property<std::vector<int>>*,
                 const Property<std::vector<std::string>>*>;

using AnyFamily =
    std::variant<const CompositeValue<int>*, const CompositeValue<float>*, const CompositeValue<DateTime>*,
                 const CompositeArray<int>*, const CompositeArray<std::string>*>;

// Every property with a key of its own.
const AnyProperty kProperties[] = {
    &PlayerData::SoundVolume,
    &PlayerData::MusicVolume,
    &PlayerData::SfxVolume,
    &PlayerData::MusicVolumeAtStartScreen,
    &PlayerData::SfxVolumeAtStartScreen,
    &PlayerData::musicTrack,
    &PlayerData::sfxActive,
    &PlayerData::musicActive,
    &PlayerData::MusicOn,
    &PlayerData::SoundReverb,
    &PlayerData::GameSpeed,
    &PlayerData::MinimumFramePeriod,
    &PlayerData::MagicFrequency,
    &PlayerData::WindowX,
    &PlayerData::WindowY,
    &PlayerData::WindowLocX,
    &PlayerData::WindowLocY,
    &PlayerData::UseFullScreen,
    &PlayerData::FullScreenWidth,
    &PlayerData::FullScreenHeight,
    &PlayerData::FullScreenBits,
    &PlayerData::UseFastDraw,
    &PlayerData::TexFilter,
    &PlayerData::UseSmallTarvoGraphics,
    &PlayerData::UseGraphicsSet,
    &PlayerData::WhichGraphicsSet,
    &PlayerData::GraphicsSetFilename,
    &PlayerData::RotationLocked,
    &PlayerData::LockedDeviceOrientation,
    &PlayerData::LandscapeZoomMode,
    &PlayerData::LandscapeAnimationShown,
    &PlayerData::UseGyroToAim,
    &PlayerData::FirezoneEnabled,
    &PlayerData::AimSensitivity,
    &PlayerData::UseAimer,
    &PlayerData::NoChildAimer,
    &PlayerData::PlayerStatsWarn,
    &PlayerData::AskAboutCheese,
    &PlayerData::EvilJourney,
    &PlayerData::ShowPauseSign,
    &PlayerData::AlwaysPlayPlease,
    &PlayerData::NoDong,
    &PlayerData::DangerFlash,
    &PlayerData::ShowTarvoGear,
    &PlayerData::difficulty,
    &PlayerData::LastSelectedClassicDifficulty,
    &PlayerData::SelectedCharacter,
    &PlayerData::CustomBig,
    &PlayerData::CustomColumns,
    &PlayerData::CustomRows,
    &PlayerData::CustomSkulls,
    &PlayerData::CustomDangerBar,
    &PlayerData::StartingLevel,
    &PlayerData::PuzzleOrder,
    &PlayerData::PuzzleLevelFilename,
    &PlayerData::UsePreloadedPuzzSet,
    &PlayerData::UserPuzzleFile,
    &PlayerData::WhichPreloadedPuzzSet,
    &PlayerData::UseGameNumber,
    &PlayerData::GameNumber,
    &PlayerData::RunGOTD,
    &PlayerData::GOTDCode,
    &PlayerData::GOTDDate,
    &PlayerData::Lives,
    &PlayerData::TotalGames,
    &PlayerData::NewsItem,
    &PlayerData::NewsPrefs,
    &PlayerData::Version,
    &PlayerData::DangerCreepDivisor,
    &PlayerData::NumOfSkulls,
    &PlayerData::NumOfRows,
    &PlayerData::DangerIncrements,
    &PlayerData::TarvosAllowed,
    &PlayerData::GameTypeId,
    &PlayerData::DynamicLinkRemoteTarvoSetType,
    &PlayerData::DynamicLinkRemoteTarvoSetUrlBase,
    &PlayerData::DynamicLinkRemoteTarvoSetName,
    &PlayerData::DynamicLinkRemoteTarvoSetfileExtension,
    &PlayerData::DynamicLinkRemoteTarvoSetExpirationDateID,
    &PlayerData::GamesPlayed,
    &PlayerData::GamesWon,
    &PlayerData::GamesPlayedDiff,
    &PlayerData::GamesWonDiff,
    &PlayerData::PlayerGamesPlayed,
    &PlayerData::PlayerGamesWon,
    &PlayerData::TournWins,
    &PlayerData::TournLosses,
    &PlayerData::TournTies,
    &PlayerData::CurrentPlayer,
    &PlayerData::PlayerNames,
    &PlayerData::TourneySeeds,
    &PlayerData::TourneyNumberOfGames,
    &PlayerData::TourneyPersonalHighScores,
    &PlayerData::PersonalHighScores,
    &PlayerData::InstallDate,
    &PlayerData::LastActiveDate,
    &PlayerData::LastRateUsFlowDate,
    &PlayerData::ActiveDaysInARow,
    &PlayerData::TotalActiveDaysSinceInstall,
    &PlayerData::LastScoreName,
    &PlayerData::LastRank,
    &PlayerData::LastHighScoreDifficultyIndex,
    &PlayerData::CurrScoreEntry,
    &PlayerData::CoinBalance,
    &PlayerData::StoneBalance,
    &PlayerData::WildcardBalance,
    &PlayerData::RowBuilderBalance,
    &PlayerData::Mulligan,
    &PlayerData::DangerBarBalance,
    &PlayerData::interstitialTimeToResetConstraints,
    &PlayerData::interstitialEnabled,
    &PlayerData::rewardedVideoTimeToResetConstraints,
    &PlayerData::rewardedVideoEnabled,
    &PlayerData::userId,
    &PlayerData::BackendAuthUserId,
    &PlayerData::fcmToken,
    &PlayerData::SocialID,
    &PlayerData::SocialEmail,
    &PlayerData::SocialFirstName,
    &PlayerData::SocialLastName,
    &PlayerData::SocialUserProfileId,
    &PlayerData::ArenaTournamentPlayerID,
    &PlayerData::ArenaID,
    &PlayerData::ArenaDisplayName,
    &PlayerData::ArenaAvatarURL,
    &PlayerData::ArenaFlagURL,
    &PlayerData::TarvoPlayerID,
    &PlayerData::TarvoPlayerName,
    &PlayerData::TarvoPlayerEmail,
    &PlayerData::AcceptedPrivacyPolicy,
    &PlayerData::LastPrivacyPolicyAcceptedDate,
    &PlayerData::BetaEmail,
    &PlayerData::BetaName,
    &PlayerData::IsBeta,
    &PlayerData::TutorialCompleted,
    &PlayerData::UncheckedTutorial,
    &PlayerData::TutorialStepsCompleted,
    &PlayerData::FcmActivated,
    &PlayerData::UserPromptedToActivateFcm,
    &PlayerData::UserDisabledPushNotifications,
};

// Every family of composite keys "{prefix}_{index}".
const AnyFamily kFamilies[] = {
    &PlayerData::FirezoneXPortrait,
    &PlayerData::FirezoneYPortrait,
    &PlayerData::FirezoneXLandscape,
    &PlayerData::FirezoneYLandscape,
    &PlayerData::PlayerGamesPlayedDiff,
    &PlayerData::PlayerGamesWonDiff,
    &PlayerData::HighScore,
    &PlayerData::scoreName,
    &PlayerData::ScoreCheese,
    &PlayerData::AllTimeScore,
    &PlayerData::TodayScoreDate,
    &PlayerData::TodayScore,
    &PlayerData::WeeklyScoreDate,
    &PlayerData::WeeklyScore,
    &PlayerData::BestMaxTransported,
    &PlayerData::BestMaxDropped,
    &PlayerData::BestTotalTransported,
    &PlayerData::BestTotalDropped,
};

// Chosen at compile time from the exact type, so the order of the branches does not matter. Enums
// share Kind::Int with plain numbers because the record also stores them as ints: a
// Property<PuzzleOrder> is reported as Int.
template <class T> constexpr Kind KindOf()
{
    if constexpr (std::is_same_v<T, float>) {
        return Kind::Float;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Kind::Bool;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Kind::Text;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Kind::Date;
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        return Kind::IntArray;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return Kind::TextArray;
    } else {
        // A new value type that is neither an int nor an enum stops the build here instead of
        // being reported as Int. Give it a branch above, and one in ParseValue as well, where the
        // last branch casts an int to T.
        static_assert(std::is_same_v<T, int> || std::is_enum_v<T>);
        return Kind::Int;
    }
}

// The value of type T written as text: numbers in decimal, bools as true/false or 1/0, dates as tick counts,
// arrays packed with "|" as they are stored.
template <class T> std::optional<T> ParseValue(std::string_view text)
{
    if constexpr (std::is_same_v<T, float>) {
        float value = 0.0f;
        // The isfinite test keeps an infinity or a NaN out of the record, even when the text
        // parses as a float.
        return ParseFloat(text, value) && std::isfinite(value) ? std::optional<T>(value) : std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        bool value = false;
        // Words are tried first, and only text that is not one falls through to the number test
        // below. A parsed false still returns a filled optional, so callers must test whether
        // there is a value, not the value itself.
        if (ParseBool(text, value)) {
            return value;
        }
        int number = 0;
        // Only 0 and 1 count as bools in number form. A text read as the number 2 gives nullopt
        // rather than true.
        return ParseInt(text, number) && (number == 0 || number == 1) ? std::optional<T>(number == 1) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Text cannot fail to parse: even the empty text is a value, so it can be used to blank a
        // stored string.
        return std::string(text);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        std::int64_t ticks = 0;
        // The range is checked before the date is made, so a count outside it is refused here and
        // the stored date stays as it was.
        return ParseInt64(text, ticks) && DateTime::IsValidTicks(ticks) ? std::optional<T>(DateTime::FromTicks(ticks))
                                                                        : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        T entries;
        for (const std::string& part : PlayerPrefsEx::SplitPacked(text)) {
            int value = 0;
            // One bad entry refuses the whole array: with "3|x|5" the 3 is collected, x fails and
            // nothing is returned. This is stricter than reading a stored array, where a bad entry
            // becomes 0. The empty text has no parts, so it gives an empty array, which is a valid
            // value.
            if (!ParseInt(part, value)) {
                return std::nullopt;
            }
            entries.push_back(value);
        }
        return entries;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return PlayerPrefsEx::SplitPacked(text);
    } else {
        int value = 0;
        // An enum is given by its number, not its name: "2" for a PuzzleOrder means PUZZ_RANDOM.
        return ParseInt(text, value) ? std::optional<T>(static_cast<T>(value)) : std::nullopt;
    }
}

// A composite key's family and index, when the key is "{prefix}_{index}" of a known family.
std::optional<std::pair<AnyFamily, int>> FindFamily(std::string_view key)
{
    // The split is at the last underscore, so a prefix may hold underscores of its own: "A_B_3"
    // gives the prefix "A_B" and the index 3. A key without an underscore, or with nothing after
    // it, belongs to no family.
    const auto bar = key.rfind('_');
    if (bar == std::string_view::npos || bar + 1 == key.size()) {
        return std::nullopt;
    }
    const std::string_view prefix = key.substr(0, bar);
    const std::string_view digits = key.substr(bar + 1);
    int index = 0;
    // The digits-only test comes before the number parse so that a sign is refused: "-1" never
    // becomes an index, and the row check below needs only an upper bound.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos || !ParseInt(digits, index)) {
        return std::nullopt;
    }
    for (const AnyFamily& family : kFamilies) {
        const bool matches = std::visit(
            [&](const auto* composite) {
                // Only CompositeArray has a rows member, so this test tells the two sorts of
                // family apart at compile time. With rows at 3, the index 2 matches and 3 does
                // not. A CompositeValue holds no count of its indexes, so its prefix alone
                // decides.
                if constexpr (requires { composite->rows; }) {
                    return prefix == composite->prefix && index < composite->rows;
                } else {
                    return prefix == composite->prefix;
                }
            },
            family);
        if (matches) {
            // The family is copied as a pointer to its descriptor, not as the descriptor, and goes
            // back with the index already checked against the rows.
            return std::pair(family, index);
        }
    }
    return std::nullopt;
}

// A plain walk through kProperties, comparing the characters of the keys exactly, case included.
// The pointer returned leads into that constant table, so it stays valid. Null tells the caller to
// try the composite families next. A property left out of the table cannot be found or set by
// text.
const AnyProperty* FindOwnKey(std::string_view key)
{
    for (const AnyProperty& property : kProperties) {
        if (std::visit([&](const auto* descriptor) { return key == descriptor->key; }, property)) {
            return &property;
        }
    }
    return nullptr;
}

} // namespace

// Keys of their own are tried before families, so a property whose key happens to end in an
// underscore and digits is not mistaken for a family's entry. Only the descriptors are consulted:
// no stored value is read, and the start-of-run check does not run.
std::optional<PropertyInfo> PlayerData::FindProperty(std::string_view key)
{
    if (const AnyProperty* property = FindOwnKey(key)) {
        return std::visit(
            [&](const auto* descriptor) {
                using T = typename std::remove_pointer_t<decltype(descriptor)>::Value;
                // The visit turns the table's pointer back into its concrete descriptor type,
                // whose Value alias picks the kind.
                return PropertyInfo{.key = descriptor->key, .kind = KindOf<T>()};
            },
            *property);
    }
    if (const auto family = FindFamily(key)) {
        return std::visit(
            [&](const auto* composite) {
                using T = typename std::remove_pointer_t<decltype(composite)>::Value;
                // The key is the one asked for, since a family's descriptor holds only the prefix.
                // The Value of a CompositeArray is the whole row, so a CompositeArray<int> is
                // reported as IntArray, not Int.
                return PropertyInfo{.key = key, .kind = KindOf<T>()};
            },
            family->first);
    }
    return std::nullopt;
}

// Looks the key up in the same order as FindProperty, so both agree on its type. The text is
// parsed completely before anything is written, so a refused text leaves the record unchanged.
// False means either an unknown key or a text that does not fit the type. True means the text was
// accepted: with no store bound the write is still dropped.
bool PlayerData::SetFromText(std::string_view key, std::string_view text)
{
    if (const AnyProperty* property = FindOwnKey(key)) {
        return std::visit(
            [&](const auto* descriptor) {
                using T = typename std::remove_pointer_t<decltype(descriptor)>::Value;
                auto value = ParseValue<T>(text);
                if (value) {
                    // Store is used rather than Set because Set would first run the start-of-run
                    // check, and these values are given before the run starts. The property's
                    // adjust rule and afterSet hook still apply, so what is stored may differ from
                    // what was typed.
                    descriptor->Store(std::move(*value));
                }
                // Moving the content out does not empty the optional, so this still reports
                // whether the parse succeeded.
                return value.has_value();
            },
            *property);
    }
    // For an array family the index is already known to be below its row count, so it can be used
    // as a row without another check.
    if (const auto family = FindFamily(key)) {
        const int index = family->second;
        return std::visit(
            [&](const auto* composite) {
                using T = typename std::remove_pointer_t<decltype(composite)>::Value;
                auto value = ParseValue<T>(text);
                if (value) {
                    // The same compile-time test as in FindFamily. For an array family the text
                    // replaces the entire row: "10|20|30" for index 1 stores row 1 with exactly
                    // three entries. The row is not padded here; Get supplies the default for an
                    // entry past its end. Like Store above, both calls skip the start-of-run
                    // check.
                    if constexpr (requires { composite->rows; }) {
                        composite->StoreRow(index, *value);
                    } else {
                        composite->Store(index, *value);
                    }
                }
                return value.has_value();
            },
            family->first);
    }
    return false;
}

} // namespace tarvo
