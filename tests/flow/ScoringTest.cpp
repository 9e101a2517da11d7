// Matching after a shot: group and release points, the danger meter, the shot budget, losing at
// the bottom, the tutorial hint, and the score's check copy.
#include "play/ShotFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

// The tests put pieces straight onto a board, run CheckForScore as if a shot had just locked
// there, and read back the score, counts, animation states, sounds and ceiling. Table tests build
// a new board for each case, while the fixture tests use one board throughout. The danger meter
// lives in the DrawingRoutines singleton, so tests set it before the shot whose effect they
// measure. The second half drives AddScore directly, with a scripted match platform noting what is
// reported or aborted. There a score must agree with its check copies before an award is added.
class Scoring : public testsupport::ShotBoard {
public:
    // A piece of `kind` locks into (x, y) as a plain shot does.
    void Arrive(int x, int y, TarvoType kind)
    {
        // The piece goes on the board first, because the check counts it as a member of its own
        // group.
        Put(x, y, kind);
        gm.CheckForScore(x, y, kind);
    }
    int Counter() const { return DrawingRoutines::Instance().CounterInterval; }
};

// A board of its own for each case of a table.
struct FreshBoard : testsupport::ShotBoard {
    // Test leaves TestBody pure virtual, so an empty one is needed to build the fixture as a local
    // object. Made this way, gtest does not run its SetUp or TearDown.
    void TestBody() override {}
};

// Two pieces are no group and score 0. Three give 3 * 3 + 1 = 10 and four give 17, while a hundred
// would give 10001 and are held at 10000.
TEST(ScoringTable, AGroupScoresItsSizeSquaredPlusOneUpToTenThousand)
{
    struct Case {
        int columns;
        int rows;
        int score;
    };
    // A block of Jakes hanging from row 0, completed by the last one at (0, rows - 1).
    for (const Case c : {Case{2, 1, 0}, Case{3, 1, 10}, Case{4, 1, 17}, Case{10, 10, 10000}}) {
        SCOPED_TRACE(c.columns * c.rows);
        FreshBoard board;
        board.gm.LastDifficulty = DIFF_EASY;
        // The block of ten columns needs a board that wide; the other cases fit in 8.
        DrawingRoutines::Instance().SetBoardShape(c.columns == 10 ? 10 : 8, 24);
        for (int column = 0; column < c.columns; ++column) {
            for (int row = 0; row < c.rows; ++row) {
                // The shot's own cell is left out here, so that it is not put twice.
                if (column != 0 || row != c.rows - 1) {
                    board.Put(column, row, TARVO_JAKE);
                }
            }
        }
        board.Put(0, c.rows - 1, TARVO_JAKE);
        board.gm.CheckForScore(0, c.rows - 1, TARVO_JAKE);
        EXPECT_EQ(board.gm.Score, c.score);
        const int n = c.columns * c.rows;
        if (n >= 3) {
            EXPECT_EQ(board.gm.MaxMatch, n);
            // Cell (0, 0) belongs to the block in each case, so it can stand for the whole group.
            EXPECT_EQ(board.gm.AnimTarvo[0][0].state, TARVO_TRANSPORTING);
            const auto texts = board.Texts();
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts[0].text, "+" + std::to_string(c.score));
            EXPECT_FLOAT_EQ(texts[0].position.x, board.CellPosition(0, c.rows - 1).x);
            EXPECT_FLOAT_EQ(texts[0].position.y, board.CellPosition(0, c.rows - 1).y);
        } else {
            // Below three pieces the shot only locks in: one sound, and no award text.
            EXPECT_EQ(board.Played("SOUND_LOCKIN_VXR"), 1);
            EXPECT_TRUE(board.Texts().empty());
        }
        board.ExpectCountsMatchTheBoard();
    }
}

// The group of three Zods gives 10, the falling pieces 10 * n * n up to 10000, and then the
// group's 10 is added again. Two pieces make 10 + 40 + 10 = 60. For 31 the middle part is 9610,
// still under the limit; for 32 it would be 10240 and is cut to 10000.
TEST(ScoringTable, FallingPiecesScoreTenTimesTheirCountSquaredAndTheMatchAgain)
{
    struct Case {
        int hanging;
        int score;
    };
    for (const Case c : {Case{2, 10 + 40 + 10}, Case{31, 10 + 9610 + 10}, Case{32, 10 + 10000 + 10}}) {
        SCOPED_TRACE(c.hanging);
        FreshBoard board;
        DrawingRoutines::Instance().SetBoardShape(16, 24);
        // The floor of 0 applies to the finished sum: 3 - 4 + 1 is exactly 0 for two fallen
        // pieces. Flooring before the shot's own step was added would leave 1.
        DrawingRoutines::Instance().CounterInterval = 3;
        board.Put(0, 0, TARVO_ZOD);
        board.Put(1, 0, TARVO_ZOD);
        // Geji hang under the Zods, from row 1 down, and nothing else holds them.
        for (int i = 0; i < c.hanging; ++i) {
            // Rows fill from the left, 16 to a row: 31 pieces take all of row 1 and 15 cells of
            // row 2.
            board.Put(i % 16, 1 + i / 16, TARVO_GEJI);
        }
        board.Put(2, 0, TARVO_ZOD);
        board.gm.CheckForScore(2, 0, TARVO_ZOD);
        EXPECT_EQ(board.gm.Score, c.score);
        EXPECT_EQ(board.gm.TotalDrops, c.hanging);
        EXPECT_EQ(board.gm.MaxDrops, c.hanging);
        // The first Geji is at (0, 1) whatever the count, so this cell falls in all three cases.
        EXPECT_EQ(board.gm.AnimTarvo[0][1].state, TARVO_FALLING);
        // Down by two for each fallen piece, up by one for the shot, never below 0.
        EXPECT_EQ(DrawingRoutines::Instance().CounterInterval, 0);
        EXPECT_EQ(board.Played("SOUND_TRANSPORT_VXR"), 1);
        EXPECT_EQ(board.Played("SOUND_DONG"), 2); // the last Zod and the last Geji
        const auto texts = board.Texts();
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1].text, "<color=green>X2</color>");
        EXPECT_EQ(texts[1].alpha, 0.0f) << "shown after its delay";
        // Taking off 20, the match counted twice, leaves the part earned by falling, such as 60 -
        // 20 = 40.
        EXPECT_EQ(texts[2].text, "<size=50%><color=red>Release Bonus</color></size>\n<color=yellow>+" +
                                     std::to_string(c.score - 20) + "</color>");
        // The bonus text stands at cell (3, 7) in all three cases, not where the shot locked.
        EXPECT_FLOAT_EQ(texts[2].position.x, board.CellPosition(3, 7).x);
        EXPECT_FLOAT_EQ(texts[2].position.y, board.CellPosition(3, 7).y);
        board.ExpectCountsMatchTheBoard();
    }
}

TEST_F(Scoring, AMatchAndTwoFallenPiecesScoreSixtyAndTakeFourOffTheMeter)
{
    DrawingRoutines::Instance().CounterInterval = 5;
    // A length of 8 leaves room above the starting 5, so the meter cannot run over and bring the
    // ceiling down during this shot.
    DrawingRoutines::Instance().DangerIncrements = 8;
    Put(0, 0, TARVO_ZOD);
    Put(1, 0, TARVO_ZOD);
    Put(1, 1, TARVO_GEJI);
    Put(1, 2, TARVO_GEJI);
    Arrive(2, 0, TARVO_ZOD);
    EXPECT_EQ(gm.Score, 60);
    EXPECT_EQ(Counter(), 5 - 4 + 1);
}

TEST_F(Scoring, PiecesHangingFromRowZeroThroughAnyChainStay)
{
    // The Jakes at (0, 1), (1, 1) touch the Zods that go, but hang from (0, 0) through (0, 1).
    Put(0, 0, TARVO_SPIKE);
    Put(0, 1, TARVO_JAKE);
    Put(1, 1, TARVO_JAKE);
    Put(1, 2, TARVO_JAKE);
    Put(2, 0, TARVO_ZOD);
    Put(3, 0, TARVO_ZOD);
    // This completes three Zods for 10 points. With nothing falling there is no release bonus, and
    // the match is not added a second time.
    Arrive(2, 1, TARVO_ZOD);
    EXPECT_EQ(gm.TotalDrops, 0);
    EXPECT_EQ(gm.MapValue[1][2], TARVO_JAKE);
    EXPECT_EQ(gm.Score, 10);
    ExpectCountsMatchTheBoard();
}

TEST_F(Scoring, TheCeilingComesDownOnEveryShotPastTheMetersLength)
{
    DrawingRoutines::Instance().DangerIncrements = 5;
    std::vector<int> dropsAfterShot;
    // Shots 1 to 7 go to columns 1 to 7 of row 0, and shots 8 to 12 to columns 0 to 4 of row 2.
    // The kind changes with each shot, so no two side by side are alike.
    for (int shot = 1; shot <= 12; ++shot) {
        // Lone pieces side by side in row 0: nothing matches, nothing falls.
        Arrive(shot % 8, shot / 8 * 2, static_cast<TarvoType>(shot % 7));
        dropsAfterShot.push_back(gm.WallDrops);
    }
    // The meter reaches its length of 5 at the fifth shot. The sixth takes it past, lowers the
    // ceiling and starts the count again, so the next drop comes six shots later, at the twelfth.
    EXPECT_EQ(dropsAfterShot, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2}));
    EXPECT_GT(gm.SinkTimer, 0.0f) << "the board sinks with the ceiling";
    EXPECT_EQ(Timing::Instance().DangerCreepTime, 0);
}

TEST_F(Scoring, TheTimedDifficultiesDropTheirOwnWay)
{
    // With a length of 0 a single shot already runs past the meter, so each Arrive below sets off
    // its difficulty's own kind of drop.
    DrawingRoutines::Instance().DangerIncrements = 0;
    gm.LastDifficulty = DIFF_ARMAGEDDON;
    Put(0, 0, TARVO_JAKE);
    Arrive(4, 0, TARVO_ZOD);
    // The board moved down a row under a new top row; the ceiling stayed.
    EXPECT_EQ(gm.WallDrops, 0);
    EXPECT_EQ(gm.MapValue[4][1], TARVO_ZOD);
    EXPECT_NE(gm.MapValue[4][0], TARVO_EMPTY);

    gm.LastDifficulty = DIFF_TIME_ATTACK;
    Arrive(6, 2, TARVO_SPIKE);
    EXPECT_EQ(gm.WallDrops, 1);
    // The drop empties the meter, so the shot that caused it is not left counted.
    EXPECT_EQ(Counter(), 0);
}

TEST_F(Scoring, APieceLockedAtTheBottomLineLosesAndOneHigherDoesNot)
{
    gm.WallDrops = 2;
    Arrive(3, 4, TARVO_JAKE); // 4 + 2 < 7 rows
    EXPECT_FALSE(gm.WeDied);
    Arrive(3, 5, TARVO_ZOD); // 5 + 2 = 7: the bottom line
    EXPECT_TRUE(gm.WeDied);
    EXPECT_EQ(Skullifications(), 1);
}

TEST_F(Scoring, AWildTrialThatFindsNoGroupLeavesSoundAndMeterAlone)
{
    Put(3, 1, TARVO_GEJI);
    // A colour of 100 plus a kind is a trial of that kind. One Geji makes no group, and where a
    // plain shot would then play the lock-in sound and move the meter, a trial must do neither.
    gm.CheckForScore(3, 1, 100 + TARVO_GEJI);
    EXPECT_TRUE(PlayedNothing());
    EXPECT_EQ(Counter(), 0);
}

TEST_F(Scoring, OtherColoursDoNothing)
{
    // The values -1 and 8 lie just outside the plain kinds, 99 and 108 just outside the trial
    // range of 100 plus a kind. The int casts give the braced list one element type, which the
    // loop needs.
    for (const int color : {-1, 8, int{TARVO_EMPTY}, int{TARVO_WILDCARD}, 99, 108}) {
        gm.CheckForScore(3, 1, color);
    }
    EXPECT_TRUE(PlayedNothing());
    EXPECT_EQ(Counter(), 0);
}

TEST_F(Scoring, TheLastPieceOfAKindRingsUnlessSwitchedOff)
{
    Put(0, 0, TARVO_ZOD);
    Put(1, 0, TARVO_ZOD);
    PlayerData::NoDong.Set(true);
    Arrive(2, 0, TARVO_ZOD);
    EXPECT_EQ(Played("SOUND_DONG"), 0);
    // The count did reach 0, the condition for the ring, so the silence above comes from the
    // switch alone.
    EXPECT_EQ(gm.TarvoCount[TARVO_ZOD], 0);
}

TEST_F(Scoring, TheStoneBlastsItsNeighboursAndThrowsThemAway)
{
    Put(2, 0, TARVO_JAKE);
    Put(3, 0, TARVO_ZOD);
    Put(4, 0, TARVO_SPIKE);
    Put(2, 1, TARVO_GEJI);
    Put(4, 1, TARVO_GEJI);
    Put(5, 2, TARVO_MILDRED); // hangs from (4, 1) alone
    gm.MapValue[3][1] = TARVO_STONE;
    // In an odd row a piece touches columns x and x + 1 of the row above. The stone at (3, 1)
    // therefore reaches (3, 0) and (4, 0) but not (2, 0), whose Jake stays.
    gm.CheckForScore(3, 1, TARVO_STONE);
    EXPECT_EQ(gm.Score, 10); // nothing for the blast, 10 for the one that fell
    EXPECT_EQ(gm.AnimTarvo[3][1].state, TARVO_TRANSPORTING);
    for (const auto& [x, y] : {std::pair{2, 1}, std::pair{3, 0}, std::pair{4, 0}, std::pair{4, 1}, std::pair{5, 2}}) {
        EXPECT_EQ(gm.MapValue[x][y], TARVO_EMPTY) << x << "," << y;
        EXPECT_EQ(gm.AnimTarvo[x][y].state, TARVO_FALLING) << x << "," << y;
    }
    // Only the Mildred counts as a drop, having lost its support; the four blasted neighbours also
    // fall but are not counted.
    EXPECT_EQ(gm.TotalDrops, 1);
    EXPECT_EQ(gm.MapValue[2][0], TARVO_JAKE);
    ExpectCountsMatchTheBoard();
}

TEST_F(Scoring, TheShotBudgetWarnsThenBringsTheCeilingDownEverySecondShot)
{
    struct Case {
        Difficulty difficulty;
        int budget;
    };
    // From an allowance of 10, easy gets twice as much (20), hard one and a half times (15) and
    // puzzle just 10. A difficulty outside the known values gets a fixed 500.
    gm.TarvosAllowed = 10;
    for (const Case c :
         {Case{DIFF_EASY, 20}, Case{DIFF_HARD, 15}, Case{DIFF_PUZZLE, 10}, Case{static_cast<Difficulty>(9), 500}}) {
        SCOPED_TRACE(c.budget);
        gm.LastDifficulty = c.difficulty;
        // One shot before the budget nothing happens, at the budget the warning sounds, and ten
        // shots later the penalty starts. Both sounds are tied to the exact count.
        for (const int used : {c.budget - 1, c.budget, c.budget + 10}) {
            mixer.ClearCalls();
            // The meter's length is put back for each count, because the penalty leaves it at 1.
            // At that length the second shot runs past it.
            DrawingRoutines::Instance().DangerIncrements = 5;
            gm.TarvosUsed = used;
            gm.MouseClick = true;
            gm.MapValue[7][0] = TARVO_JAKE;
            gm.CheckForScore(7, 0, TARVO_JAKE);
            gm.MapValue[7][0] = TARVO_EMPTY;
            EXPECT_FALSE(gm.MouseClick);
            EXPECT_EQ(Played("SOUND_ENDITNOW"), used == c.budget ? 1 : 0) << used;
            EXPECT_EQ(Played("SOUND_TIMEFORPAIN"), used == c.budget + 10 ? 1 : 0) << used;
            EXPECT_EQ(DrawingRoutines::Instance().DangerIncrements, used == c.budget + 10 ? 1 : 5) << used;
        }
    }
}

TEST_F(Scoring, TheTutorialFlashesAGroupTheNextPieceWouldComplete)
{
    PlayerData::TutorialCompleted.Set(false);
    PlayerData::difficulty.Set(DIFF_HARD);
    gm.RobotTarvo.type = TARVO_SUNNY;
    Put(5, 0, TARVO_SUNNY);
    Put(6, 0, TARVO_SUNNY);
    // The Jake locks far from the Sunnys and matches nothing. The hint comes from the next piece,
    // a Sunny, which would make their pair a group of three.
    Arrive(0, 0, TARVO_JAKE);
    EXPECT_EQ(gm.AnimTarvo[5][0].state, TARVO_FLASHING);
    EXPECT_EQ(gm.AnimTarvo[6][0].state, TARVO_FLASHING);
    EXPECT_FALSE(gm.FlashGroupOfTarvosThatMatchesColor(TARVO_GEJI));
    // Empty cells lie together all over the board but must never pass for a group.
    EXPECT_FALSE(gm.FlashGroupOfTarvosThatMatchesColor(TARVO_EMPTY));
}

TEST_F(Scoring, TheHintStaysInsideTheGridWhenAPieceLiesInTheLastRow)
{
    // A neighbour search from row 18, the last, would look into row 19 if it were not bounded. A
    // pair is enough for the hint.
    Put(0, 18, TARVO_MILDRED);
    Put(1, 18, TARVO_MILDRED);
    EXPECT_TRUE(gm.FlashGroupOfTarvosThatMatchesColor(TARVO_MILDRED));
}

// The tournament platform, scripted.
class ScriptedMatch final : public MatchPlatform {
public:
    bool InMatch() const override { return inMatch; }
    void ReportMatchScore(int score) override { reported.push_back(score); }
    void AbortMatch() override { ++aborted; }
    void SubmitScore(int, Success, Failure) override {}
    void DisplayResults(int) override {}
    bool ReturnToArena() override { return true; }
    void UpdateProgression(const UpdateDict&, Success, Failure) override {}

    bool inMatch = false;
    int aborted = 0;
    std::vector<int> reported;
};

// Lets AddScore run against a scripted platform. It is declared ahead of the references, since
// members are built in order and the references bind to its fields.
class Score : public testsupport::ShotBoard {
public:
    Score() { gm.seams.platform = &platform; }
    ScriptedMatch platform;
    bool& inMatch = platform.inMatch;
    int& aborted = platform.aborted;
    std::vector<int>& reported = platform.reported;
};

TEST_F(Score, AddsThroughTheCheckCopy)
{
    gm.AddScore(10);
    gm.AddScore(17);
    EXPECT_EQ(gm.Score, 27);
    // IncScore holds the latest award, not the sum.
    EXPECT_EQ(gm.IncScore, 17);
    EXPECT_FLOAT_EQ(gm.IncScoreColor, 0.3f);
    EXPECT_EQ(gm.CryptScore, gm.OldScore);
    EXPECT_NE(gm.CryptScore, 27);
    EXPECT_GE(gm.CryptScore, 0);
    EXPECT_EQ(GameManager::ScoreFromCheckCopy(gm.CryptScore), 27);
    // The platform is given the running total after each award, not the award itself.
    EXPECT_EQ(reported, (std::vector<int>{10, 27}));
}

TEST_F(Score, TheCheckCopyIsReversibleAndNeverNegative)
{
    // The list includes both ends of the range, 0 and the largest int, where a reversible change
    // could most easily spill into the sign bit.
    for (const int score : {0, 1, 60, 9610, 123456789, INT32_MAX}) {
        const int copy = GameManager::ScoreCheckCopy(score);
        EXPECT_GE(copy, 0) << score;
        EXPECT_EQ(GameManager::ScoreFromCheckCopy(copy), score);
    }
}

TEST_F(Score, ATamperedScoreOrCheckCopyEndsTheGameAndReturnsToTheMenu)
{
    struct Case {
        const char* what;
        void (*tamper)(GameManager&);
    };
    // The first case moves the score away from both copies, the second makes the copies differ
    // from each other, and the third keeps them equal but wrong for the score. Comparing only the
    // two copies would miss the first and third.
    const Case cases[] = {
        {"score", [](GameManager& g) { g.Score += 5000; }},
        {"check copy", [](GameManager& g) { g.CryptScore ^= 4; }},
        {"both copies", [](GameManager& g) { g.CryptScore = g.OldScore = GameManager::ScoreCheckCopy(99999); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before leaves score and copies at odds and the mode changed, so both are set
        // right before the next.
        gm.SetCheckedScore(100);
        gm.SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_PLAYGAME);
        s.analytics.events.clear();
        c.tamper(gm);
        // Read after the tampering, since the first case changes Score itself; the check is that
        // the award of 10 is not added.
        const int before = gm.Score;
        gm.AddScore(10);
        EXPECT_EQ(gm.Score, before);
        const auto changes = s.ModeChanges();
        // The events were cleared after play was set, so these two are AddScore's own: first the
        // bad score, then the pop-up before the menu.
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].Text(AnalyticsComponent::PARAM_NEW_MODE), "MODE_BADSCORE");
        EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
        EXPECT_EQ(aborted, 0);
    }
}

TEST_F(Score, InAMatchATamperedScoreAbortsTheMatch)
{
    inMatch = true;
    // Writing Score directly leaves its check copies behind, which is the mismatch AddScore finds.
    gm.Score = 400;
    gm.AddScore(10);
    EXPECT_EQ(aborted, 1);
    // In a match the mode stays here, while outside one it goes on to the pop-up.
    EXPECT_EQ(gm.Mode, MODE_BADSCORE);
}

TEST_F(Score, NoLegitimateAwardTripsTheBoundButAnAbsurdOneDoes)
{
    // The biggest award of play: a group of 100 with 100 falling pieces, counted twice.
    gm.AddScore(10000);
    gm.AddScore(20000);
    // A cleared tutorial level's bonus, taken outside the bonus phase.
    gm.TarvosAllowed = 500;
    // Leaving the bonus phase matters, as the bound is not applied there; this award of 51000 has
    // to pass it.
    gm.SetMode(MODE_DO_NOTHING, DONT_SET_OLD_MODE, MODE_DO_NOTHING);
    gm.AddScore(100 * 500 + 1000);
    EXPECT_EQ(gm.Score, 10000 + 20000 + 51000);
    gm.SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_PLAYGAME);
    gm.AddScore(gm.MaxPlausibleAward() + 1);
    // The award one over the bound is refused whole, not cut down to it, so the total stays at
    // 10000 + 20000 + 51000.
    EXPECT_EQ(gm.Score, 81000);
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
}

TEST_F(Score, TheBonusPhaseMayAwardAnything)
{
    gm.SetMode(MODE_BONUS, DONT_SET_OLD_MODE, MODE_BONUS);
    // In MODE_BONUS the size of an award is not checked, so the mode stays and the full sum is
    // added.
    gm.AddScore(5'000'000);
    EXPECT_EQ(gm.Score, 5'000'000);
    EXPECT_EQ(gm.Mode, MODE_BONUS);
}

} // namespace
