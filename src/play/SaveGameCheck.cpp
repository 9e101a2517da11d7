// The checks a saved game's record passes before it is restored: complete, in range, and counted
// as its board holds.
#include "play/SaveGame.h"

#include "engine/core/Log.h"
#include "play/LevelFile.h"
#include "play/Tarvo.h"
#include "play/TarvoSprite.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace tarvo {

namespace {

// A kind read from a file can hold a number that is no enumerator, which falls through to false.
// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added. TARVO_TYPE_INVALID counts as known.
bool KnownKind(TarvoType kind)
{
    switch (kind) {
    case TARVO_JAKE:
    case TARVO_ZOD:
    case TARVO_MIDORIBE:
    case TARVO_GEJI:
    case TARVO_SUNNY:
    case TARVO_MILDRED:
    case TARVO_SPIKE:
    case TARVO_SKULL:
    case TARVO_EMPTY:
    case TARVO_ROWBUILDER:
    case TARVO_STONE:
    case TARVO_WILDCARD:
    case TARVO_EXPLO:
    case TARVO_ROBOT:
    case TARVO_TYPE_INVALID:
        return true;
    }
    return false;
}

// The modes a game is saved in (the aim-sensitivity screen is saved as play).
bool SavedMode(GameMode mode)
{
    return mode == MODE_PLAYGAME || mode == MODE_PAUSE || mode == MODE_BONUS || mode == MODE_PAUSE_GAME_PLAY;
}

// Gives the first negative value in list order, so the order of a list decides which name is
// logged. Zero passes, and so does NaN, because NaN < 0 is false; the floating-point values
// therefore need Finite as well.
std::optional<std::string> Negative(std::initializer_list<std::pair<const char*, double>> values)
{
    for (const auto& [name, value] : values) {
        if (value < 0.0) {
            return std::string(name) + " is negative";
        }
    }
    return std::nullopt;
}

// Takes presence flags instead of the optionals, so one list can cover members of different types.
// FirstProblem must call it for a member before it dereferences that member.
std::optional<std::string> Missing(std::initializer_list<std::pair<const char*, bool>> present)
{
    for (const auto& [name, there] : present) {
        if (!there) {
            return std::string(name) + " is missing";
        }
    }
    return std::nullopt;
}

// Kinds 0 to 7 of a grid, and the two pieces in hand when they are of such a kind.
struct Counts {
    // The total covers the grid alone, while the kinds also include the pieces in hand, so the
    // kinds can add up to as much as 2 more than the total.
    int total = 0;
    std::array<int, kCountedKinds> kinds{};
};

// Three pieces of kind 2 on the grid, another in the launcher and an uncounted kind in the lift
// give a total of 3 and kinds[2] = 4. Kinds outside the counted range are skipped, so an unknown
// number in a cell never indexes the array. The template serves both the board of kinds and the
// mulligan board of plain integers.
template <class T> Counts Recount(const SavedGrid<T>& grid, TarvoType launcher, TarvoType lift)
{
    Counts counts;
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            const int kind =
                static_cast<int>(grid.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]);
            if (IsCountedKind(kind)) {
                ++counts.total;
                ++counts.kinds[static_cast<std::size_t>(kind)];
            }
        }
    }
    for (const TarvoType inHand : {launcher, lift}) {
        if (IsCountedKind(inHand)) {
            ++counts.kinds[static_cast<std::size_t>(inHand)];
        }
    }
    return counts;
}

// A disagreement is reported to analytics with the stored name, as `total` and `perKind` say.
std::optional<std::string> Disagreement(const Counts& recount, int storedTotal, const std::vector<int>& storedKinds,
                                        const char* total, const char* perKind)
{
    std::string error;
    // The total is compared first, and the kinds just when it agrees; the loop ends at its first
    // mismatch, so one record yields at most one message here. storedKinds is indexed for each of
    // the counted kinds, so the caller must have checked its length.
    if (recount.total != storedTotal) {
        error = std::string("save invalid ") + total + " our count " + std::to_string(recount.total) +
                " != " + std::to_string(storedTotal);
    } else {
        for (std::size_t k = 0; k < recount.kinds.size() && error.empty(); ++k) {
            if (recount.kinds[k] != storedKinds[k]) {
                error = std::string("save invalid ") + perKind + "[" + std::to_string(k) + "] our count " +
                        std::to_string(recount.kinds[k]) + " != " + std::to_string(storedKinds[k]);
            }
        }
    }
    if (error.empty()) {
        return std::nullopt;
    }
    AnalyticsComponent::ErrorDetected(error);
    return error;
}

// False for NaN as well as for either infinity; range comparisons alone would let some of these
// through.
bool Finite(std::initializer_list<double> values)
{
    for (const double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// The messages begin with the given name, so the log tells the pieces in hand from those of the
// cells. The first failing test decides the message.
std::optional<std::string> PieceProblem(const char* name, const SavedTarvoSprite& piece)
{
    if (!KnownKind(piece.type)) {
        return std::string(name) + " is of an unknown kind " + std::to_string(piece.type);
    }
    // The range test relies on TARVO_DONOTHING being the lowest state and TARVO_FLASHING the
    // highest; a state added outside them would make saves that hold it invalid.
    if (piece.state < TARVO_DONOTHING || piece.state > TARVO_FLASHING) {
        return std::string(name) + " is in an unknown state " + std::to_string(piece.state);
    }
    // The same bound the robot uses when it picks a random pose, so a pose saved from play lies
    // below it.
    if (piece.pose < 0 || piece.pose >= TarvoSprite::NUM_OF_ADJUSTED_POSES) {
        return std::string(name) + " has an unknown pose " + std::to_string(piece.pose);
    }
    if (!Finite(
            {piece.x, piece.y, piece.dx, piece.dy, piece.rotation, piece.rotspeed, piece.scale, piece.scalespeed})) {
        return std::string(name) + " is at no number";
    }
    return std::nullopt;
}

bool AllKnownKinds(const std::vector<TarvoType>& kinds)
{
    return std::ranges::all_of(kinds, KnownKind);
}

// The cast lets the mulligan board, stored as integers, go through the same test as the board of
// kinds.
template <class T> bool GridOfKnownKinds(const SavedGrid<T>& grid)
{
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            const T kind = grid.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            if (!KnownKind(static_cast<TarvoType>(kind))) {
                return false;
            }
        }
    }
    return true;
}

// Dereferences without a test, so it may be called just after Missing has passed the grid. A grid
// is at most 19 x 19, so this asks for exactly that size.
template <class T> bool FullGrid(const std::optional<SavedGrid<T>>& grid)
{
    return grid->columns >= kGridSize && grid->rows >= kGridSize;
}

// The first reason the record may not be restored, in the order of its checks.
std::optional<std::string> FirstProblem(const Save& s)
{
    // Complete, and nothing negative.
    if (auto problem = Negative({{"CryptScore", s.CryptScore},
                                 {"OldCryptScore", s.OldCryptScore},
                                 {"OldScore", s.OldScore},
                                 {"OldMullScore", s.OldMullScore},
                                 {"Score", s.Score},
                                 {"CurrLevel", s.CurrLevel},
                                 {"DangerCreepTime", static_cast<double>(s.DangerCreepTime)},
                                 {"DangerCreep", s.DangerCreep},
                                 {"DangerCreepDivisor", s.DangerCreepDivisor},
                                 {"NumberOfRevivesInARow", s.NumberOfRevivesInARow},
                                 {"ScoreAtLastLevelEnd", s.ScoreAtLastLevelEnd},
                                 {"CalculatedElapsedGameSecondsInLastSave", s.CalculatedElapsedGameSecondsInLastSave},
                                 {"DangerIncrements", s.DangerIncrements},
                                 {"kBallColumns", s.kBallColumns},
                                 {"kBallSize", s.kBallSize}})) {
        return problem;
    }
    // Stricter than the list above, which would accept 0.
    if (s.GameNumber <= 0) {
        return "GameNumber " + std::to_string(s.GameNumber) + " is not above 0";
    }
    // These five come first because the grid checks below dereference three of them. PuzzleNumber
    // is needed later, for its length.
    if (auto problem = Missing({{"PuzzleNumber", s.PuzzleNumber.has_value()},
                                {"GameSessionId", s.GameSessionId.has_value()},
                                {"MapValue", s.MapValue.has_value()},
                                {"MulliganMap", s.MulliganMap.has_value()},
                                {"AnimTarvo", s.AnimTarvo.has_value()}})) {
        return problem;
    }
    // Numbers the game would index or divide by, or that it never writes.
    if (s.kBallColumns > kGridSize) {
        return "kBallColumns " + std::to_string(s.kBallColumns) + " is more than the board's 19";
    }
    // The piece size must be one of the game's two; any other value is refused, 0 included.
    if (s.kBallSize != Tarvo::BIG_TARVO_SIZE && s.kBallSize != Tarvo::SMALL_TARVO_SIZE) {
        return "kBallSize " + std::to_string(s.kBallSize) + " is no piece size";
    }
    // The list above refused negatives, so this adds 0. NaN passes this test too and is caught by
    // Finite below.
    if (s.DangerCreepDivisor <= 0.0f) {
        return "DangerCreepDivisor is not above 0";
    }
    // Levels count from 0, so CurrLevel must stay below kLevelsPerSet: a set of 10 would end at
    // level 9.
    if (s.CurrLevel >= kLevelsPerSet) {
        return "CurrLevel " + std::to_string(s.CurrLevel) + " is past the last level";
    }
    // Needed after the sign checks, because NaN and positive infinity pass those.
    if (!Finite({s.DangerCreep, s.DangerCreepDivisor, s.WallY, s.CalculatedElapsedGameSecondsInLastSave})) {
        return "a clock or ceiling value is no number";
    }

    // The grids and the counts.
    if (!FullGrid(s.AnimTarvo) || !FullGrid(s.MapValue) || !FullGrid(s.MulliganMap)) {
        return "a grid is smaller than 19 x 19";
    }
    // The counts and the two pieces in hand are dereferenced in the next steps, so their presence
    // is settled here. RobotTarvo is left to the later list, as the recount does not use it.
    if (auto problem = Missing({{"TarvoCount", s.TarvoCount.has_value()},
                                {"OldTarvoCount", s.OldTarvoCount.has_value()},
                                {"CurrentTarvo", s.CurrentTarvo.has_value()},
                                {"VatorTarvo", s.VatorTarvo.has_value()}})) {
        return problem;
    }
    // Disagreement reads one stored entry for each counted kind, so a shorter array has to be
    // refused before it is called. Longer arrays pass, and their extra entries are not compared.
    if (s.TarvoCount->size() < kCountedKinds || s.OldTarvoCount->size() < kCountedKinds) {
        return "a piece count has fewer than 8 entries";
    }
    if (auto problem = Negative({{"TotalTarvos", s.TotalTarvos}, {"OldTotalTarvos", s.OldTotalTarvos}})) {
        return problem;
    }
    // The launcher's and the lift's pieces belong to the counts per kind. The robot's piece is not
    // passed to the recount, so a change to what the game counts must be matched here.
    if (auto problem = Disagreement(Recount(*s.MapValue, s.CurrentTarvo->type, s.VatorTarvo->type), s.TotalTarvos,
                                    *s.TarvoCount, "TotalTarvos", "TarvoCount")) {
        return problem;
    }
    // Before the first piece has been used, the mulligan board is not compared with its counts.
    // From then on it is recounted with the old launcher and lift kinds, just as the current board
    // is with its own.
    if (s.TarvosUsed > 0) {
        if (auto problem = Disagreement(Recount(*s.MulliganMap, s.OldCurrentTarvo, s.OldNextTarvo), s.OldTotalTarvos,
                                        *s.OldTarvoCount, "OldTotalTarvos", "OldTarvoCount")) {
            return problem;
        }
    }

    // The rest of the game.
    if (auto problem = Negative({{"TarvosAllowed", s.TarvosAllowed},
                                 {"LastDifficulty", s.LastDifficulty},
                                 {"BkgNumber", s.BkgNumber},
                                 {"SequenceStep", s.SequenceStep},
                                 {"MagicStep", s.MagicStep},
                                 {"MagicWrap", s.MagicWrap},
                                 {"TarvosUsed", s.TarvosUsed},
                                 {"OldCurrentTarvo", s.OldCurrentTarvo},
                                 {"OldNextTarvo", s.OldNextTarvo},
                                 {"WallDrops", s.WallDrops},
                                 {"OldWallDrops", s.OldWallDrops},
                                 {"WallY", s.WallY},
                                 {"CounterInterval", s.CounterInterval},
                                 {"OldCounter", s.OldCounter}})) {
        return problem;
    }
    // The last of the optional members. After this each optional in the record is known to be
    // present, and the steps below dereference them freely.
    if (auto problem = Missing({{"TarvoSequence", s.TarvoSequence.has_value()},
                                {"MagicTarvoPoint", s.MagicTarvoPoint.has_value()},
                                {"RobotTarvo", s.RobotTarvo.has_value()},
                                {"LastSeen", s.LastSeen.has_value()}})) {
        return problem;
    }
    // Negative values were refused in the list above, so this upper bound completes the range.
    if (s.LastDifficulty >= kDifficultyCount) {
        return "LastDifficulty " + std::to_string(s.LastDifficulty) + " is no difficulty";
    }
    if (!SavedMode(s.Mode)) {
        return "Mode " + std::to_string(s.Mode) + " is never saved";
    }
    // The arrays may be longer than the game needs but not shorter. PuzzleNumber's presence was
    // established by the first list of required members.
    if (s.TarvoSequence->size() < kSequenceLength || s.MagicTarvoPoint->size() < kMagicPoints ||
        s.LastSeen->size() < kCountedKinds || s.PuzzleNumber->size() < static_cast<std::size_t>(kLevelsPerSet)) {
        return "an array is shorter than the game's";
    }
    // The steps are indexes, so with 10 entries the last valid one is 9. They were found not to be
    // negative above, so the casts to an unsigned type keep their values.
    if (static_cast<std::size_t>(s.SequenceStep) >= s.TarvoSequence->size() ||
        static_cast<std::size_t>(s.MagicStep) >= s.MagicTarvoPoint->size()) {
        return "a sequence step is past its end";
    }
    // The recount ignores kinds it does not count, so an unknown number in a cell can get this
    // far. The two old kinds are tested even when TarvosUsed is 0 and their counts were not
    // compared.
    if (!GridOfKnownKinds(*s.MapValue) || !GridOfKnownKinds(*s.MulliganMap) || !AllKnownKinds(*s.TarvoSequence) ||
        !KnownKind(s.OldCurrentTarvo) || !KnownKind(s.OldNextTarvo)) {
        return "the board or the sequence holds an unknown kind";
    }
    // The pairs hold pointers, so the pieces are not copied into the list. Taking them is valid
    // because all three were found present above.
    for (const auto& [name, piece] :
         {std::pair{"CurrentTarvo", &*s.CurrentTarvo}, std::pair{"RobotTarvo", &*s.RobotTarvo},
          std::pair{"VatorTarvo", &*s.VatorTarvo}}) {
        if (auto problem = PieceProblem(name, *piece)) {
            return problem;
        }
    }
    // Every cell is tested, those with no piece included, so an empty cell must also hold a known
    // kind, a pose in range and finite numbers. The message does not say which cell failed.
    for (const auto& column : s.AnimTarvo->cells) {
        for (const SavedTarvoSprite& piece : column) {
            if (auto problem = PieceProblem("a cell's piece", piece)) {
                return problem;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Changes nothing in the record, so a caller can check it before handing it to LoadGame. A failure
// is logged once with its reason; a count mismatch has by then also gone to analytics, so each
// further call on such a record reports it again.
bool Save::IsValid() const
{
    const std::optional<std::string> problem = FirstProblem(*this);
    if (problem) {
        engine::Log::Warn("the saved game is not valid: ", *problem);
    }
    return !problem;
}

} // namespace tarvo
