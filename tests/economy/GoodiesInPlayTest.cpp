// Goodies in a game the controller plays: special pieces loaded, taken back and fired, the counts
// a saved game is checked against, the stone's hum, the shop for a goodie the player has none of,
// and an unfired goodie given back at the next game.
#include "flow/NewGameFixture.h"
#include "play/ShotFixture.h"

#include "economy/GameInventory.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace tarvo;

// The mixer outlives the scene, whose sound sources stop on destruction.
struct SilentMixer {
    // With no clock a one-shot ends the moment it starts, so Playing() reports looped sounds only,
    // such as the stone's hum.
    engine::NullAudioMixer mixer{nullptr};
};

// SilentMixer must stay the first base. Bases are built in order and destroyed in reverse, so the
// mixer is still there when the scene in NewGameTest goes.
class GoodiesInPlay : public SilentMixer, public testsupport::NewGameTest {
protected:
    void SetUp() override
    {
        s.services.audio = &mixer;
        s.scene.CreateObject("AudioManager").AddComponent<AudioManager>(testsupport::ShotBoard::SilentBank());
        // Fire() clicks at (500, 300), the middle of this screen, so the two must change together.
        s.screen.SetSize(1000, 600);
        PlayerData::MagicFrequency.Set(0);
        StartGame(DIFF_EASY);
        Settle();
        inventory = s.scene.FindComponent<GameInventory>();
        ASSERT_NE(inventory, nullptr) << "the game's wiring makes the inventory";
        // The tests count from these balances: a loaded stone takes 2 to 1, a loaded wild card
        // takes 1 to 0. Row builders are not handed out here, which the shop test relies on.
        GameInventory::updateGoodiesInPlayerData(Stone, 2);
        GameInventory::updateGoodiesInPlayerData(WildCard, 1);
    }
    // Balances, active goodies and the remembered launcher piece are reached through static
    // members, so they outlive the scene and would leak into the next test without this.
    void TearDown() override { GameInventory::Reset(); }

    // Frames until the launcher holds a waiting piece and the lift is loaded again.
    void Settle()
    {
        // The limit of 600 frames turns a launcher that never reloads into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 600; ++frame) {
            s.Step();
            if (gm.LauncherPieceWaiting() && gm.VatorTarvo.type != TARVO_EMPTY && gm.VatorTarvo.state == TARVO_VATOR) {
                return;
            }
        }
        // FAIL returns from this helper only. During SetUp it also keeps the test body from
        // running, but a test that calls Settle itself carries on after it.
        FAIL() << "the launcher never got its next piece";
    }
    // Press and release are both queued before the single Step, so one frame sees a whole click.
    // The flying state is checked before Settle, because Settle runs until a new piece waits and
    // the flight is over by then.
    void Fire()
    {
        s.input.PressMouse({500.0f, 300.0f});
        s.input.ReleaseMouse({500.0f, 300.0f});
        s.Step();
        ASSERT_EQ(gm.CurrentTarvo.state, TARVO_FLYING);
        Settle();
    }
    // The rule a saved game is checked by: the board, the launcher's and the lift's pieces, by kind.
    std::array<int, kCountedKinds> Recount() const
    {
        // Counted afresh from the pieces themselves, so a mistake in the running gm.TarvoCount
        // shows up as a difference. Kinds that are not counted are skipped before the cast, which
        // keeps the index inside the array.
        std::array<int, kCountedKinds> counts{};
        for (const auto& column : gm.MapValue) {
            for (const TarvoType kind : column) {
                if (IsCountedKind(kind)) {
                    ++counts[static_cast<std::size_t>(kind)];
                }
            }
        }
        // The launcher's and the lift's pieces are not on the board and are added here: three of a
        // kind on the board and one in the lift make 4.
        for (const TarvoType kind : {gm.CurrentTarvo.type, gm.VatorTarvo.type}) {
            if (IsCountedKind(kind)) {
                ++counts[static_cast<std::size_t>(kind)];
            }
        }
        return counts;
    }
    // Looks at the voices playing now, not at the record of calls, so a hum that was started and
    // then stopped gives false.
    bool StoneHums() const
    {
        const auto playing = mixer.Playing();
        return std::ranges::any_of(playing, [](const engine::AudioCall& c) { return c.clip == "SOUND_STONESOUND"; });
    }
    // Counts from the start of the test, so a test that cares about one step takes the number
    // before it and compares.
    int Reports(const std::string& event) const { return static_cast<int>(s.analytics.Named(event).size()); }

    GameInventory* inventory = nullptr;
};

TEST_F(GoodiesInPlay, ASecondPressTakesTheStoneBackAndLeavesEverythingAsItWas)
{
    const TarvoType first = gm.CurrentTarvo.type;
    const auto counts = gm.TarvoCount;
    // A stone is paid for when it is loaded, not when it is fired: the balance goes from 2 to 1
    // here, and the second press must refund it.
    inventory->LoadStone();
    EXPECT_EQ(gm.CurrentTarvo.type, TARVO_STONE);
    EXPECT_EQ(GameInventory::productBalance(Stone), 1);
    EXPECT_TRUE(StoneHums());
    // Loading swaps the launcher's piece, so the running counts have to follow the swap at once,
    // before any shot.
    EXPECT_EQ(Recount(), gm.TarvoCount);

    inventory->LoadStone();
    EXPECT_EQ(gm.CurrentTarvo.type, first);
    EXPECT_EQ(GameInventory::productBalance(Stone), 2);
    EXPECT_EQ(gm.TarvoCount, counts);
    EXPECT_FALSE(StoneHums());
}

TEST_F(GoodiesInPlay, AWildCardAfterAStoneGivesTheStoneBackAndAFiredWildCardKeepsTheCountsTrue)
{
    const TarvoType first = gm.CurrentTarvo.type;
    inventory->LoadStone();
    // Stones go 2, 1, 2 and wild cards 1, 0. The piece remembered underneath must still be the
    // first one; if it were the stone, taking the wild card back would leave a refunded stone in
    // the launcher.
    inventory->LoadWildCard();
    EXPECT_EQ(gm.CurrentTarvo.type, TARVO_WILDCARD);
    EXPECT_EQ(GameInventory::productBalance(Stone), 2);
    EXPECT_EQ(GameInventory::productBalance(WildCard), 0);
    EXPECT_EQ(GameInventory::lastTarvoTypeInGun, first) << "the piece first in the launcher comes back under it";
    EXPECT_FALSE(StoneHums());
    EXPECT_EQ(Recount(), gm.TarvoCount);

    Fire();
    // Two goodies were loaded but one shot was fired, so one piece is used.
    EXPECT_EQ(gm.TarvosUsed, 1);
    EXPECT_EQ(Recount(), gm.TarvoCount) << "a game saved now is valid";
    // The empty braces make an array of four false values. With the flag cleared and the balance
    // still 0, the wild card was used up and not refunded.
    EXPECT_EQ(GameInventory::activeGoodies, (std::array<bool, 4>{})) << "the fired wild card is spent";
    EXPECT_EQ(GameInventory::productBalance(WildCard), 0);
}

TEST_F(GoodiesInPlay, WithNoneLeftTheShopOpensAndNothingIsLoaded)
{
    const TarvoType first = gm.CurrentTarvo.type;
    inventory->LoadRowBuilder();
    EXPECT_EQ(gm.CurrentTarvo.type, first);
    EXPECT_EQ(GameInventory::activeGoodies[RowBuilder], false);
    // A use is reported apart from a click, and a press with nothing to load must not count as a
    // use.
    EXPECT_EQ(Reports(AnalyticsComponent::EVT_USE_GOODIE), 0);
}

TEST_F(GoodiesInPlay, InFlightOrAfterALossAPressIsOnlyReported)
{
    // The flight comes first because WeDied is never cleared again. The state is put back to
    // waiting at the end of each pass, so in the second pass the loss alone has to block the
    // press.
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost);
        if (lost) {
            gm.WeDied = true;
        } else {
            gm.CurrentTarvo.SetState(TARVO_FLYING);
        }
        const TarvoType before = gm.CurrentTarvo.type;
        const int clicked = Reports(AnalyticsComponent::EVT_USE_GOODIE_CLICKED);
        // Clears the sounds made so far, so the check for silence covers just the two presses
        // below.
        mixer.ClearCalls();
        inventory->LoadStone();
        inventory->UseMulligan();
        // One click report for the stone and one for the mulligan. The count is taken anew in each
        // pass because the reports of the first pass are still there in the second.
        EXPECT_EQ(Reports(AnalyticsComponent::EVT_USE_GOODIE_CLICKED), clicked + 2);
        EXPECT_EQ(gm.CurrentTarvo.type, before);
        EXPECT_EQ(GameInventory::productBalance(Stone), 2);
        EXPECT_TRUE(mixer.Calls().empty()) << "not even the click";
        gm.CurrentTarvo.SetState(TARVO_WAITING);
    }
}

TEST_F(GoodiesInPlay, AStoneNeverFiredGoesBackAtTheNextGameWhoseLauncherIsItsOwn)
{
    inventory->LoadStone();
    ASSERT_EQ(GameInventory::productBalance(Stone), 1);
    StartGame(DIFF_EASY);
    Settle();
    // The balance went 2, 1 and is 2 again: starting a new game refunds the unfired stone and
    // clears its flag, so it cannot be refunded a second time.
    EXPECT_EQ(GameInventory::productBalance(Stone), 2);
    EXPECT_EQ(GameInventory::activeGoodies, (std::array<bool, 4>{}));
    EXPECT_NE(gm.CurrentTarvo.type, TARVO_STONE);
    EXPECT_EQ(Recount(), gm.TarvoCount);

    // A press now loads a stone of this game; a second press brings back this game's piece.
    const TarvoType first = gm.CurrentTarvo.type;
    inventory->LoadStone();
    inventory->LoadStone();
    EXPECT_EQ(gm.CurrentTarvo.type, first);
    EXPECT_EQ(Recount(), gm.TarvoCount);
}

TEST_F(GoodiesInPlay, AStoneLoadedWhenTheGameWasSavedIsStillLoadedAndPaidOnceWhenItIsResumed)
{
    inventory->LoadStone();
    ASSERT_EQ(GameInventory::productBalance(Stone), 1);
    // The record is made with the stone in the launcher and already paid for. Resuming must
    // neither charge for it again nor refund it, so the balance is 1 before the save and still 1
    // after the shot.
    gm.save = gm.CreateSaveRecord();
    gm.LoadGame();
    EXPECT_EQ(gm.CurrentTarvo.type, TARVO_STONE);
    EXPECT_EQ(Recount(), gm.TarvoCount);
    Fire();
    EXPECT_EQ(GameInventory::productBalance(Stone), 1);
}

TEST_F(GoodiesInPlay, TheCountersShowEachBalanceOrAPlusForNone)
{
    // The scene owns the labels and the inventory holds plain pointers to them. Only three
    // counters get a label, so updateAllCounters also runs with the others unassigned by this
    // test.
    auto label = [this](const char* name) { return &s.scene.CreateObject(name).AddComponent<engine::Label>(); };
    inventory->StoneCountLabel = label("Stone");
    inventory->LeftStoneCountLabel = label("LeftStone");
    inventory->RowBuilderCountLabel = label("RowBuilder");
    GameInventory::updateGoodiesInPlayerData(RowBuilder, 0);
    inventory->updateAllCounters();
    EXPECT_EQ(inventory->StoneCountLabel->Text(), "2");
    EXPECT_EQ(inventory->LeftStoneCountLabel->Text(), "2");
    EXPECT_EQ(inventory->RowBuilderCountLabel->Text(), "+");

    // The stored balance is still 2, so the plus sign must come from the number passed in.
    inventory->onGoodBalanceChanged(Stone, 0);
    EXPECT_EQ(inventory->LeftStoneCountLabel->Text(), "+");
}

TEST_F(GoodiesInPlay, TheExpandButtonTurnsItsIconAndTheBarStaysClosed)
{
    auto& icon = s.scene.CreateObject("ExpandButtonIcon").AddComponent<engine::RectTransform>();
    inventory->ExpandButtonIcon = &icon;
    // Each layout closes both bars, and each closing is reported too.
    const int reportsBefore = Reports(AnalyticsComponent::EVT_SHOW_GOODIE_BAR_BTNS);
    inventory->OnExpandGameButtonsPressed();
    EXPECT_TRUE(inventory->GoodieBarButtonsShowing);
    // The angles are set, not added up: the second press gives 90, where turning back by 90 from
    // -90 would give 0.
    EXPECT_EQ(icon.rotationDegrees, -90.0f);
    inventory->OnExpandGameButtonsPressed();
    EXPECT_FALSE(inventory->GoodieBarButtonsShowing);
    EXPECT_EQ(icon.rotationDegrees, 90.0f);
    EXPECT_EQ(Reports(AnalyticsComponent::EVT_SHOW_GOODIE_BAR_BTNS) - reportsBefore, 2);
}

} // namespace
