// The saved game's file format: a record reads back as it was written, a stream written by another
// hand from the format's document reads too, and streams outside the closed set or the bounds do not.
#include "SaveGameSamples.h"

#include "play/SaveGameCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

namespace {

using namespace tarvo;
using savetest::Bytes;

// Every member away from its default, negative and large values, a text over 127 bytes (a two-byte
// length) and non-ASCII, every grid cell different.
Save EveryMemberSet()
{
    // Starting from the game's record fills the members not named below, such as the counts and
    // the sequence.
    Save s = savetest::GameRecord();
    s.CryptScore = -101;
    s.OldCryptScore = 102;
    s.OldScore = 2147483647;
    s.Score = 104;
    s.OldMullScore = 105;
    s.WeDied = true;
    s.CheesyScore = true;
    // Minus 2 to the 40th does not fit in 32 bits, so a reader or writer that narrowed it would be
    // caught.
    s.DangerCreepTime = -(std::int64_t{1} << 40);
    s.DangerCreep = 0.25f;
    s.DangerCreepDivisor = 4500.5f;
    s.ShowingBonus = true;
    s.JustMulliganed = false;
    // 150 letters and the two UTF-8 bytes of one accented letter make 152 bytes. In groups of
    // seven bits, low group first, that length is written as 0x98 0x01.
    s.GameSessionId = std::string(150, 'x') + "\xc3\xa9";
    // Far below what a float can hold: passing through one would turn it into 0.
    s.CalculatedElapsedGameSecondsInLastSave = 1e-300;
    s.Mode = MODE_BONUS;
    s.WallY = -1.5f;
    s.FirstTimeWait = true;
    s.LastDifficulty = DIFF_ARMAGEDDON;
    s.ReviveOfferIsShowing = true;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            SavedTarvoSprite& piece = s.AnimTarvo->cells[c][r];
            piece.x = c - 0.5;
            piece.dy = -r;
            piece.scalespeed = static_cast<float>(c * r);
            // Rows stay below 100, so no two cells share a number. Column 2, row 3 holds 203 and
            // column 3, row 2 holds 302, which shows up swapped sides.
            s.MulliganMap->cells[c][r] = c * 100 + r;
        }
    }
    return s;
}

TEST(SaveGameCodec, ARecordReadsBackAsItWasWritten)
{
    // Missing members must come back missing. Decoding does not judge whether a game can be
    // resumed: a record without GameSessionId reads here, though IsValid refuses it.
    Save sparse = EveryMemberSet();
    sparse.PuzzleNumber.reset();
    sparse.GameSessionId.reset();
    sparse.RobotTarvo.reset();
    sparse.AnimTarvo.reset();
    // Present but empty, which must not be confused with the missing members above.
    sparse.TarvoSequence = std::vector<TarvoType>{};
    // A grid without cells still has to bring back its 3 columns.
    sparse.MapValue = SavedGrid<TarvoType>{.columns = 3, .rows = 0, .cells = {}};
    for (const Save& record : {EveryMemberSet(), sparse}) {
        const DecodedSave decoded = DecodeSave(EncodeSave(record));
        ASSERT_TRUE(decoded.save) << decoded.error;
        EXPECT_TRUE(*decoded.save == record);
    }
}

TEST(SaveGameCodec, TheGamesFileReadsAndNamesThePiecesClassOnce)
{
    const Save record = savetest::GameRecord();
    EXPECT_EQ(record.GameNumber, 26868);
    EXPECT_EQ(record.kBallColumns, 10);
    ASSERT_TRUE(record.AnimTarvo && record.TarvoSequence);
    EXPECT_EQ(record.AnimTarvo->columns, kGridSize);
    EXPECT_EQ(record.TarvoSequence->size(), kSequenceLength);
    // The first piece's record lays out its class (the name, then 11 members); the 363 others
    // refer to it.
    const Bytes bytes = savetest::GameFileBytes();
    const std::string text(bytes.begin(), bytes.end());
    // The explicit length is needed because the literal contains zero bytes: 1 for the name's
    // length, 16 for the name and 4 for the member count make 21. The pieces are 19 x 19 = 361 on
    // the grid plus the current, robot and lift ones, 364 in all.
    const std::string layout("\x10SavedTarvoSprite\x0b\0\0\0", 21);
    ASSERT_NE(text.find(layout), std::string::npos);
    // The first and the last match are at the same place, so the layout occurs once.
    EXPECT_EQ(text.find(layout), text.rfind(layout));
}

TEST(SaveGameCodec, AStreamWrittenFromTheFormatDocumentReads)
{
    const DecodedSave decoded = DecodeSave(savetest::HandBuiltStream());
    ASSERT_TRUE(decoded.save) << decoded.error;
    EXPECT_TRUE(*decoded.save == savetest::HandBuiltRecord());
    EXPECT_FALSE(decoded.save->MagicTarvoPoint);
    // An off-diagonal cell, so reading the grid with its sides swapped would find a different one.
    EXPECT_EQ(decoded.save->AnimTarvo->cells[0][1].pose, 1);
}

// Bytes of a stream with the first `from` replaced by `to`.
Bytes Replaced(Bytes bytes, std::string_view from, std::string_view to)
{
    // Patterns hold zero bytes, so callers pass their length along. Only the first match is
    // replaced, and a pattern that is not found fails the test and leaves the stream unchanged.
    const Bytes pattern(from.begin(), from.end());
    const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    EXPECT_NE(at, bytes.end()) << from;
    if (at != bytes.end()) {
        // Kept as a number because erasing invalidates the iterator.
        const auto offset = at - bytes.begin();
        bytes.erase(at, at + static_cast<std::ptrdiff_t>(pattern.size()));
        bytes.insert(bytes.begin() + offset, to.begin(), to.end());
    }
    return bytes;
}

struct Refusal {
    const char* name;
    std::function<Bytes()> stream;
    const char* error; // a part of the reader's message
};

TEST(SaveGameCodec, StreamsOutsideTheClosedSetOrItsBoundsAreRefused)
{
    using savetest::HandBuiltDamage;
    using savetest::HandBuiltStream;
    const Bytes game = savetest::GameFileBytes();
    // Each row spoils one thing in a stream that otherwise reads, so the message shows which check
    // stopped it. Numbers in the patterns are little-endian, four bytes each.
    const Refusal refusals[] = {
        {"empty", [] { return Bytes{}; }, "ends early"},
        {"truncated", [&] { return Bytes(game.begin(), game.begin() + static_cast<std::ptrdiff_t>(game.size() / 2)); },
         "ends early"},
        {"no message end", [&] { return Bytes(game.begin(), game.end() - 1); }, "ends early"},
        {"bytes after the end",
         [&] {
             Bytes more = game;
             more.push_back(0);
             return more;
         },
         "follow the end"},
        {"another version",
         [&] {
             return Replaced(game, std::string_view("\xff\xff\xff\xff\x01\0\0\0", 8),
                             std::string_view("\xff\xff\xff\xff\x02\0\0\0", 8));
         },
         "version 2.0"},
        {"another class", [] { return HandBuiltStream(HandBuiltDamage{.saveClass = "Process", .missingMember = ""}); },
         "'Process'"},
        {"a missing member",
         [] { return HandBuiltStream(HandBuiltDamage{.saveClass = "Save", .missingMember = "TarvosAllowed"}); },
         "51 members"},
        {"a member renamed", [&] { return Replaced(game, "\x0dTarvosAllowed", "\x0dTarvosAllOwed"); },
         "'TarvosAllOwed'"},
        {"a member of another type",
         [&] {
             // The 52 type codes follow the last member's name; CryptScore's Int32 (8) comes first
             // after them.
             Bytes bytes = game;
             const std::string text(bytes.begin(), bytes.end());
             // 21 skips the name with its length byte and 52 skips the type codes, which lands on
             // CryptScore's own type.
             bytes[text.find("\x14ReviveOfferIsShowing") + 21 + 52] = 9;
             return bytes;
         },
         "'CryptScore' of class 'Save' has another type"},
        {"a grid past 19 columns",
         [] {
             // The bytes are record 7, object 0x16, the array's shape, its rank of 2 and the two
             // sides. The second side goes from 2 to 0x14, which is 20.
             return Replaced(HandBuiltStream(), std::string_view("\x07\x16\0\0\0\x02\x02\0\0\0\x02\0\0\0", 14),
                             std::string_view("\x07\x16\0\0\0\x02\x02\0\0\0\x14\0\0\0", 14));
         },
         "a grid side 20"},
        {"an array of 1001 entries",
         [] {
             Bytes bytes = HandBuiltStream();
             // Record 15, object 26, length 3, element type 8. The length starts at offset 5 and
             // the entries at offset 10.
             const Bytes header{15, 26, 0, 0, 0, 3, 0, 0, 0, 8};
             const auto at = std::search(bytes.begin(), bytes.end(), header.begin(), header.end()) - bytes.begin();
             bytes[static_cast<std::size_t>(at) + 5] = 0xE9; // 1001 = 0x3E9
             bytes[static_cast<std::size_t>(at) + 6] = 0x03;
             // The 998 added entries of four bytes bring the 3 up to 1001, so the data matches the
             // length and the refusal comes from the bound, not from an early end.
             bytes.insert(bytes.begin() + at + 10, 998 * 4, 0);
             return bytes;
         },
         "length 1001"},
        {"LastSeen of nine entries",
         [&] {
             Save s = savetest::GameRecord();
             s.LastSeen->push_back(0);
             return EncodeSave(s);
         },
         "LastSeen holds 9 entries"},
        {"a reference to nothing",
         [] {
             // Record 9 refers to an object by number. 0x29 is 41 and becomes 0x63, 99, a number
             // no object in the stream has.
             return Replaced(HandBuiltStream(), std::string_view("\x09\x29\0\0\0", 5),
                             std::string_view("\x09\x63\0\0\0", 5));
         },
         "does not hold"},
        {"an object twice",
         [] {
             // Object 51 is renumbered to 50, a number already taken.
             return Replaced(HandBuiltStream(), std::string_view("\x01\x33\0\0\0", 5),
                             std::string_view("\x01\x32\0\0\0", 5));
         },
         "comes twice"},
        {"a text where a piece belongs",
         [] {
             // The reference now leads to object 0x1e, 30, which exists but is a text.
             return Replaced(HandBuiltStream(), std::string_view("\x09\x29\0\0\0", 5),
                             std::string_view("\x09\x1e\0\0\0", 5));
         },
         "not SavedTarvoSprite"},
        {"a boolean of 2",
         [&] {
             // The record's last value, right before its first array (record 15, object 2).
             Save s = savetest::GameRecord();
             // Set to true so that the pattern's leading byte is 1. It then becomes 2, while the
             // array's header after it stays as it was.
             s.ReviveOfferIsShowing = true;
             return Replaced(EncodeSave(s), std::string_view("\x01\x0f\x02\0\0\0", 6),
                             std::string_view("\x02\x0f\x02\0\0\0", 6));
         },
         "neither 0 nor 1"},
        {"random bytes",
         [] {
             // A fixed seed gives the same bytes on each run, so a failure can be repeated.
             std::mt19937 random(5);
             Bytes bytes(4096);
             std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random()); });
             return bytes;
         },
         ""},
        {"a file too large",
         [&] {
             Bytes bytes = game;
             // One byte over the limit, the smallest size that must be refused.
             bytes.resize(kMaxSaveFileBytes + 1);
             return bytes;
         },
         "larger than"},
    };
    for (const Refusal& refusal : refusals) {
        const DecodedSave decoded = DecodeSave(refusal.stream());
        EXPECT_FALSE(decoded.save) << refusal.name;
        // An empty expected text is found in any message, so the row of random bytes asks for a
        // refusal but not for a particular reason.
        EXPECT_NE(decoded.error.find(refusal.error), std::string::npos) << refusal.name << ": " << decoded.error;
    }
}

} // namespace
