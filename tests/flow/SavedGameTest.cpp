// The game in progress saved when the application goes away: read back as it was, restored into the
// next run's controller to play on the same, taken during any moment of play, counted once, kept
// only while a game is in play, and gone once the game has ended.
#include "SavedGameFixture.h"

#include "play/DrawingRoutines.h"
#include "play/SaveGameCodec.h"
#include "services/AnalyticsComponent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace tarvo;

// Plays seeded games, makes the application lose focus or quit, and checks the save that results:
// as raw bytes, as a decoded record, or by loading it into a fresh controller. Loading has two
// stages: loadGameIntoMemory reads the file into the controller's `save`, then LoadGame or
// onResumeSavedGameClicked turns that into the running game. NewController replaces the controller
// but keeps the folder and the player's store, which are the link between two runs. Position
// gathers the values that decide how play goes on, so comparing two of them tells whether a game
// is the same.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A failed decode is reported with the decoder's own message and gives an empty optional.
// GoogleTest's ASSERT macros can't be used in a function that returns a value, so the test carries
// on and callers should check the result.
std::optional<Save> SavedRecord(const std::filesystem::path& path)
{
    DecodedSave decoded = DecodeSave(FileBytes(path));
    EXPECT_TRUE(decoded.save) << decoded.error;
    return decoded.save;
}

using SavedGame = testsupport::SavedGameTest;
using testsupport::Position;
using testsupport::PositionOf;

TEST_F(SavedGame, LosingFocusDuringPlayWritesTheGameAsItStands)
{
    StartGame();
    FireAndSettle(1.2f);
    FireAndSettle(1.9f);
    LoseAndRegainFocus();

    const std::optional<Save> saved = SavedRecord(SavePath());
    ASSERT_TRUE(saved);
    // Compares the file with a record made after the pause screen has come and gone, so pausing
    // must not alter anything that is recorded. The test's clock stands still, which keeps the
    // elapsed time equal too.
    EXPECT_TRUE(*saved == gm().CreateSaveRecord());
    EXPECT_TRUE(saved->IsValid());
    EXPECT_EQ(saved->MapValue->cells, gm().MapValue);
    EXPECT_EQ(*saved->TarvoCount, std::vector<int>(gm().TarvoCount.begin(), gm().TarvoCount.end()));
    EXPECT_EQ(saved->TotalTarvos, gm().TotalTarvos);
    EXPECT_EQ(saved->TarvosUsed, 2);
    EXPECT_EQ(saved->Score, gm().Score);
    EXPECT_EQ(saved->CryptScore, gm().CryptScore);
    EXPECT_EQ(saved->CurrentTarvo->type, gm().CurrentTarvo.type);
    EXPECT_EQ(saved->VatorTarvo->type, gm().VatorTarvo.type);
    EXPECT_EQ(saved->SequenceStep, gm().SequenceStep);
    EXPECT_EQ(saved->GameNumber, gm().GameNumber);
    EXPECT_EQ(*saved->GameSessionId, gm().GameSessionId);
    EXPECT_EQ(saved->LastDifficulty, DIFF_HARD);
    EXPECT_EQ(saved->kBallColumns, 10);
    // The record holds the mode of play, not that of the pause screen that losing focus brings up.
    EXPECT_EQ(saved->Mode, MODE_PLAYGAME);
}

TEST_F(SavedGame, TheNextRunResumesTheGameAndTheSameShotGivesTheSameBoard)
{
    StartGame();
    FireAndSettle(1.2f);
    FireAndSettle(1.9f);
    LoseAndRegainFocus();
    // `atSave` is what the next run must start from, and `original` is where two more shots lead.
    // Were the two equal, the final comparison would prove nothing, hence the ASSERT_NE.
    const Position atSave = PositionOf(gm());
    FireAndSettle(1.4f);
    FireAndSettle(2.3f);
    const Position original = PositionOf(gm());
    ASSERT_NE(original, atSave);

    NewController();
    gm().Mode = MODE_POPUP_BEFORE_MENU;
    Step();
    gm().loadGameIntoMemory();
    ASSERT_TRUE(gm().save);
    gm().onResumeSavedGameClicked();
    EXPECT_EQ(gm().Mode, MODE_PLAYGAME);
    // Resuming uses up the save both in memory and on disk, so the same game can't be resumed a
    // second time.
    EXPECT_FALSE(gm().save);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(PositionOf(gm()), atSave);
    EXPECT_EQ(run->s.analytics.Named(AnalyticsComponent::EVT_LEVEL_RESUME).size(), 1u);

    // The same two angles must end in the same position, including SequenceStep and the pieces in
    // launcher and lift. That works only if the piece sequence continues at the step where it was
    // saved.
    FireAndSettle(1.4f);
    FireAndSettle(2.3f);
    EXPECT_EQ(PositionOf(gm()), original);
}

TEST_F(SavedGame, AShotInFlightIsTakenBackInTheRecordOnlyAndCannotBeTakenBackTwice)
{
    StartGame();
    FireAndSettle(1.2f);
    const Position beforeShot = PositionOf(gm());
    // Position has no coordinates, so the lift piece's place is noted separately before the shot
    // sets things moving.
    const double liftX = gm().VatorTarvo.x;
    const double liftY = gm().VatorTarvo.y;
    Fire(1.9f);
    Step();
    ASSERT_EQ(gm().CurrentTarvo.state, TARVO_FLYING);
    const Position inFlight = PositionOf(gm());
    LoseAndRegainFocus();
    // The running game goes on with its shot.
    EXPECT_EQ(PositionOf(gm()), inFlight);
    EXPECT_EQ(gm().CurrentTarvo.state, TARVO_FLYING);
    EXPECT_FALSE(gm().JustMulliganed);

    // Three mulligans in stock make sure that the refusal below comes from the shot already taken
    // back, not from having none left. The number lives in the player's store and so reaches the
    // next controller.
    PlayerData::Mulligan.Set(3);
    NewController();
    gm().loadGameIntoMemory();
    ASSERT_TRUE(gm().save);
    gm().LoadGame();
    // The record describes the moment before the shot: one shot used instead of two, the launcher
    // loaded and waiting, and nothing with the robot.
    EXPECT_EQ(PositionOf(gm()), beforeShot);
    EXPECT_EQ(gm().CurrentTarvo.state, TARVO_WAITING);
    EXPECT_EQ(gm().RobotTarvo.type, TARVO_EMPTY);
    EXPECT_EQ(gm().VatorTarvo.state, TARVO_VATOR);
    // The lift piece is back where it stands.
    EXPECT_EQ(gm().VatorTarvo.x, liftX);
    EXPECT_EQ(gm().VatorTarvo.y, liftY);

    // Saving in flight counts as a mulligan for the restored game. A second one is refused with a
    // message, and neither the shots used nor the stock of 3 changes.
    gm().RunMulliganOrShowProperMsg();
    EXPECT_EQ(gm().MessageText[1], GameManager::MULLIGAN_ONLY_ONE);
    EXPECT_EQ(gm().TarvosUsed, 1);
    EXPECT_EQ(PlayerData::Mulligan(), 3);
}

TEST_F(SavedGame, EverySaveTakenDuringPlayPassesItsChecks)
{
    // Special pieces every few shots; shots fired as soon as the launcher is loaded again, so the
    // saves fall into flights, lock-ins before the robot has delivered (its way is long on a tall
    // screen), rows being laid and stones burning.
    run->s.screen.SetSize(600, 1000);
    StartGame(4, 8);
    const float angles[] = {1.1f, 2.0f, 1.5f, 0.7f, 2.5f, 1.3f, 1.8f};
    int shots = 0;
    int inFlight = 0;
    int awaitingDelivery = 0;
    int layingRows = 0;
    int explosions = 0;
    // Ends after 6000 frames, or earlier when the game is lost or leaves play.
    for (int frame = 0; frame < 6000 && IsPlayingMode(gm().Mode) && !gm().WeDied; ++frame) {
        const Save record = gm().CreateSaveRecord();
        ASSERT_TRUE(record.IsValid()) << "frame " << frame;
        // Validity is checked on each frame, the round trip through the codec on one in 25, at
        // most 240 times.
        if (frame % 25 == 0) {
            const DecodedSave decoded = DecodeSave(EncodeSave(record));
            ASSERT_TRUE(decoded.save && *decoded.save == record) << "frame " << frame;
        }
        const TarvoSprite& launcher = gm().CurrentTarvo;
        inFlight += launcher.state == TARVO_FLYING ? 1 : 0;
        // A waiting but empty launcher means that the shot has locked in and the next piece has
        // not arrived yet.
        awaitingDelivery += launcher.state == TARVO_WAITING && launcher.type == TARVO_EMPTY ? 1 : 0;
        layingRows += launcher.state == TARVO_ROWBUILDING ? 1 : 0;
        explosions += KaboomSprite::Exists() && KaboomSprite::Instance().active ? 1 : 0;
        if (gm().ShotInProgress()) {
            Step();
        } else {
            // Runs through the seven angles in turn, so the eighth shot is fired at 1.1 again.
            Fire(angles[shots++ % std::size(angles)]);
        }
    }
    // These counts prove that the run really passed through each kind of moment. Without them the
    // checks above could succeed on a game that never got there.
    EXPECT_GT(shots, 20);
    EXPECT_GT(inFlight, 0);
    EXPECT_GT(awaitingDelivery, 0);
    EXPECT_GT(layingRows, 0);
    EXPECT_GT(explosions, 0);
}

TEST_F(SavedGame, ThePlayTimeBetweenTwoSavesIsCountedOnce)
{
    StartGame();
    run->utcNow += std::chrono::seconds(30);
    run->s.scene.BroadcastApplicationPause(true);
    EXPECT_DOUBLE_EQ(SavedRecord(SavePath())->CalculatedElapsedGameSecondsInLastSave, 30.0);
    // Quit without regaining focus: only the ten seconds since the save are added.
    run->utcNow += std::chrono::seconds(10);
    run->s.scene.BroadcastApplicationQuit();
    // 30 + 10 = 40. If the second save counted from the start of the game again, it would give 30
    // + 40 = 70.
    EXPECT_DOUBLE_EQ(SavedRecord(SavePath())->CalculatedElapsedGameSecondsInLastSave, 40.0);
}

TEST_F(SavedGame, OutsidePlayNothingIsSavedAndTheFileThereIsKept)
{
    StartGame();
    FireAndSettle(1.2f);
    LoseAndRegainFocus();
    const auto before = FileBytes(SavePath());
    for (const GameMode mode : {MODE_BETWEENGAMES, MODE_POPUP_BEFORE_MENU, MODE_PAUSE_GAMEPLAY_CONT_ANIM}) {
        gm().Mode = mode;
        // Score and clock are moved on so that a save written by mistake would differ from the
        // bytes kept in `before`.
        gm().Score += 10;
        run->utcNow += std::chrono::seconds(5);
        LoseAndRegainFocus();
        run->s.scene.BroadcastApplicationQuit();
        EXPECT_EQ(FileBytes(SavePath()), before) << GameModeName(mode);
    }
}

TEST_F(SavedGame, ALostGameTakesItsSavedGameWithIt)
{
    // Eleven rows leave little room, so shots straight up lose the game within the 20 allowed
    // here.
    StartGame(0, 11);
    LoseAndRegainFocus();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    for (int shot = 0; shot < 20 && !gm().WeDied; ++shot) {
        FireAndSettle(GameManager::kStraightUp);
    }
    ASSERT_TRUE(gm().WeDied);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    // While the board turns to skulls, nothing is saved.
    LoseAndRegainFocus();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SavedGame, AWonGamesSummaryDeletesItsSavedGameAndASavedBonusResumesIntoTheBonus)
{
    StartGame();
    // Two Jakes under the ceiling and a Jake in the launcher fired straight up: the board is clear.
    for (auto& column : gm().MapValue) {
        column.fill(TARVO_EMPTY);
    }
    // The counts have to match the board built by hand. TarvoCount includes launcher and lift, so
    // there are 3 Jakes (2 on the board, 1 in the launcher) and 1 Zod, while TotalTarvos is 2 for
    // the board alone.
    gm().TarvoCount.fill(0);
    gm().MapValue[4][0] = TARVO_JAKE;
    gm().MapValue[5][0] = TARVO_JAKE;
    gm().TotalTarvos = 2;
    gm().CurrentTarvo.type = TARVO_JAKE;
    gm().VatorTarvo.type = TARVO_ZOD;
    gm().TarvoCount[TARVO_JAKE] = 3;
    gm().TarvoCount[TARVO_ZOD] = 1;
    LoseAndRegainFocus();
    Fire(GameManager::kStraightUp);
    for (int frame = 0; frame < 600 && gm().Mode != MODE_BONUS; ++frame) {
        Step();
    }
    ASSERT_EQ(gm().Mode, MODE_BONUS);
    LoseAndRegainFocus();
    const std::optional<Save> bonus = SavedRecord(SavePath());
    ASSERT_TRUE(bonus && bonus->IsValid());
    EXPECT_EQ(bonus->Mode, MODE_BONUS);
    // Kept in memory because the next step deletes the file.
    const auto bonusBytes = FileBytes(SavePath());
    // The bonus step brings up the summary: the game is over.
    Step();
    EXPECT_EQ(gm().Mode, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // Puts the file back as if the application had ended during the bonus. The temporary stream
    // closes at the end of the statement, so the bytes are on disk before the load below.
    std::ofstream(SavePath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bonusBytes.data()), static_cast<std::streamsize>(bonusBytes.size()));
    NewController();
    gm().loadGameIntoMemory();
    gm().LoadGame();
    EXPECT_EQ(gm().Mode, MODE_BONUS);
    EXPECT_EQ(AnalyticsComponent::CurrentScreen(), AnalyticsComponent::SCREEN_BONUS);
    Step();
    EXPECT_EQ(gm().Mode, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
}

TEST_F(SavedGame, GameNumberZeroSavesButIsNeverResumed)
{
    StartGame();
    // Writing doesn't depend on the number, but loading rejects the record as not valid and leaves
    // `save` empty.
    gm().GameNumber = 0;
    LoseAndRegainFocus();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    gm().loadGameIntoMemory();
    EXPECT_FALSE(gm().save);
    const auto failed = run->s.analytics.Named(AnalyticsComponent::EVT_LEVEL_RESUME_FAILED);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].Text(AnalyticsComponent::PARAM_ERROR), "not_valid");
    // Kept aside, not deleted, and not offered again.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    // The second attempt finds no file, so the count of failure events stays at 1.
    gm().loadGameIntoMemory();
    EXPECT_EQ(run->s.analytics.Named(AnalyticsComponent::EVT_LEVEL_RESUME_FAILED).size(), 1u);
}

TEST_F(SavedGame, DismissingTheOfferDeletesTheSavedGame)
{
    StartGame();
    LoseAndRegainFocus();
    gm().loadGameIntoMemory();
    ASSERT_TRUE(gm().save);
    // Declining removes the file for good, unlike a record that fails its checks, and reports a
    // single event.
    gm().onDismissResumeSavedGame();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(run->s.analytics.Named(AnalyticsComponent::EVT_DISMISS_RESUME_SAVED_GAME).size(), 1u);
}

} // namespace
