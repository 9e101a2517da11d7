// The player record's sanity check: every bounded value is brought back into its bounds at the start of a run.
#include "player/PlayerData.h"

#include "engine/core/Log.h"

#include <cmath>
#include <sstream>

namespace tarvo {

namespace {

// Enum values are printed as their numbers, since a scoped enum has no stream output of its own.
template <class T> std::string ValueText(const T& value)
{
    std::ostringstream text;
    if constexpr (std::is_enum_v<T>) {
        text << static_cast<int>(value);
    } else {
        text << value;
    }
    return text.str();
}

// The common end of the corrections: it logs the old and new values, then hands the new one to the
// caller's store function. Callers test first, so values within bounds cause neither a log entry
// nor a write.
template <class T> void Correct(std::string_view what, const T& was, const T& now, auto store)
{
    engine::Log::Warn("player record: ", what, " was ", ValueText(was), ", now ", ValueText(now));
    store(now);
}

template <class T> void Correct(const Property<T>& property, const T& was, const T& now)
{
    Correct(property.key, was, now, [&](const T& value) { property.Set(value); });
}

// Below `low` becomes `low`, above `high` becomes `high`. A value that is not a number at all (a damaged
// float) becomes the default.
template <class T> void ClampStored(const Property<T>& property, T low, T high)
{
    const T value = property();
    if constexpr (std::is_floating_point_v<T>) {
        // NaN compares false with both limits and would pass the tests below unchanged. Infinity
        // is caught here too, so it becomes the default rather than the upper limit.
        if (!std::isfinite(value)) {
            Correct(property, value, property.DefaultValue());
            return;
        }
    }
    if (value < low) {
        Correct(property, value, low);
    } else if (value > high) {
        Correct(property, value, high);
    }
}

template <class T> void AtLeast(const Property<T>& property, T low)
{
    const T value = property();
    if (value < low) {
        Correct(property, value, low);
    }
}

// Outside [low, high] becomes `fallback`.
template <class T> void ResetOutside(const Property<T>& property, int low, int high, T fallback)
{
    const T value = property();
    // The cast to int lets one function serve both plain numbers and enums. Both limits are
    // accepted values.
    if (static_cast<int>(value) < low || static_cast<int>(value) > high) {
        Correct(property, value, fallback);
    }
}

// The first `count` characters (not bytes: names may hold any letters).
std::string FirstCharacters(const std::string& text, int count)
{
    std::size_t end = 0;
    for (int seen = 0; end < text.size() && seen < count; ++seen) {
        ++end;
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Skipping them
        // keeps letters whole: "né" is 3 bytes, and a count of 2 returns all 3.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return text.substr(0, end);
}

void CutStored(const Property<std::string>& property, int count)
{
    const std::string value = property();
    const std::string cut = FirstCharacters(value, count);
    if (cut != value) {
        Correct(property, value, cut);
    }
}

// Games played and won, wherever they are kept: neither below 0, and never more wins than games.
struct PlayedAndWon {
    std::string where;
    // Functions rather than values, so that one check serves single properties and array entries
    // and can read a count again after correcting it.
    std::function<int()> played;
    std::function<void(int)> setPlayed;
    std::function<int()> won;
    std::function<void(int)> setWon;
};

void AtLeastZero(std::string_view what, int value, const std::function<void(int)>& store)
{
    if (value < 0) {
        Correct(what, value, 0, store);
    }
}

// Negative counts are raised to 0 before the two are compared. With 4 played and 6 won, the wins
// become 4; the number of games is never raised to match.
void CheckPlayedAndWon(const PlayedAndWon& counts)
{
    AtLeastZero(counts.where + " games played", counts.played(), counts.setPlayed);
    AtLeastZero(counts.where + " games won", counts.won(), counts.setWon);
    // Read again because the steps above may have stored new values: -3 played and 5 won first
    // becomes 0 played, and then the wins drop to 0.
    const int played = counts.played();
    const int won = counts.won();
    if (won > played) {
        Correct(counts.where + " games won", won, played, counts.setWon);
    }
}

// Takes one index or two, as the arrays need. The arrays are captured by reference and must
// outlive the result, while the indexes are copied.
template <class Array> PlayedAndWon EntriesOf(std::string where, const Array& played, const Array& won, auto... index)
{
    return PlayedAndWon{
        .where = std::move(where),
        .played = [&played, index...] { return played.Get(index...); },
        .setPlayed = [&played, index...](int value) { played.Set(index..., value); },
        .won = [&won, index...] { return won.Get(index...); },
        .setWon = [&won, index...](int value) { won.Set(index..., value); },
    };
}

// The log label joins key and index, for example "TournWins[2]" for a property with the key
// "TournWins".
void EntryAtLeastZero(const Property<std::vector<int>>& property, int index)
{
    const int value = property.Get(index);
    if (value < 0) {
        Correct(ValueText(property.key) + "[" + std::to_string(index) + "]", value, 0,
                [&](int fixed) { property.Set(index, fixed); });
    }
}

} // namespace

// EnsureStarted sets its started flag before calling this, since the properties read here may lead
// back to it; without that the check could call itself without end.
void PlayerData::CheckSanity()
{
    ClampStored(WindowX, 500, 3000);
    ClampStored(WindowY, 375, 2250);

    // An unknown difficulty has no meaningful nearest value, so it falls back to DIFF_CHILD at
    // either end.
    ResetOutside(difficulty, DIFF_CHILD, DIFF_ARMAGEDDON, DIFF_CHILD);

    const bool big = CustomBig();
    const int columns = CustomColumns();
    // The limit depends on CustomBig: 20 columns become 13 when it is set and 17 when it is not.
    if (big && columns >= 14) {
        Correct(CustomColumns, columns, 13);
    } else if (!big && columns >= 18) {
        Correct(CustomColumns, columns, 17);
    }
    // Comes after the upper limit and covers both sizes: 0 or a negative number becomes 1.
    AtLeast(CustomColumns, 1);

    ClampStored(CustomSkulls, 0, 50);
    ClampStored(MagicFrequency, 0, 4);
    ClampStored(GameSpeed, 0.01f, 100.0f);
    ClampStored(SoundVolume, 0, 100);
    ClampStored(MusicVolume, 0.0f, 1.0f);
    ClampStored(SfxVolume, 0.0f, 1.0f);
    ClampStored(MinimumFramePeriod, 0, 100);
    AtLeast(TotalGames, 0);
    ResetOutside(PuzzleOrder, PUZZ_NUMERIC, PUZZ_RANDOM, PUZZ_NUMERIC);
    ResetOutside(CurrentPlayer, 0, kLocalPlayers, 0);
    AtLeast(ActiveDaysInARow, 0);
    AtLeast(TotalActiveDaysSinceInstall, 0);
    for (int i = 0; i < PersonalHighScores.Length(); ++i) {
        EntryAtLeastZero(PersonalHighScores, i);
    }
    ResetOutside(StartingLevel, 0, 49, 0);
    CutStored(LastScoreName, kMaxScoreNameLength);

    CheckPlayedAndWon(PlayedAndWon{
        .where = "all",
        .played = [] { return GamesPlayed(); },
        .setPlayed = [](int value) { GamesPlayed.Set(value); },
        .won = [] { return GamesWon(); },
        .setWon = [](int value) { GamesWon.Set(value); },
    });
    // Sets how many difficulty entries are checked, indexes 0 to 9, both in the overall counts and
    // for each player.
    constexpr int kCountedDifficulties = 10;
    for (int d = 0; d < kCountedDifficulties; ++d) {
        CheckPlayedAndWon(EntriesOf("difficulty " + std::to_string(d), GamesPlayedDiff, GamesWonDiff, d));
    }
    for (int p = 0; p < kLocalPlayers; ++p) {
        const std::string player = "player " + std::to_string(p);
        CheckPlayedAndWon(EntriesOf(player, PlayerGamesPlayed, PlayerGamesWon, p));
        EntryAtLeastZero(TournWins, p);
        EntryAtLeastZero(TournLosses, p);
        EntryAtLeastZero(TournTies, p);
        // Each player and difficulty pair is checked by itself; the entries are not added up or
        // compared with the player's totals.
        for (int d = 0; d < kCountedDifficulties; ++d) {
            CheckPlayedAndWon(EntriesOf(player + " difficulty " + std::to_string(d), PlayerGamesPlayedDiff,
                                        PlayerGamesWonDiff, p, d));
        }
    }

    ResetOutside(WhichGraphicsSet, 0, 15, 0);
    CutStored(PuzzleLevelFilename, kMaxPuzzleFilenameLength);
    ResetOutside(UseSmallTarvoGraphics, 0, 2, 0);
}

} // namespace tarvo
