// The game screen: the background set-up after a layout, the danger meter and its alarm, the
// ceiling's easing, the turret's turn, the pose frames of the pieces, and where things land.
#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "flow/GameManagerFixture.h"
#include "play/GameScreenObjects.h"
#include "play/TarvoDecorations.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tarvo;

// One opaque grey pixel. The tests compare pictures by pointer, so two calls with the same shade
// still give different pictures.
std::shared_ptr<engine::Texture> Picture(std::uint8_t shade)
{
    const engine::Color32 pixel{shade, shade, shade, 255};
    return engine::Texture::FromPixels(1, 1, std::span<const engine::Color32>(&pixel, 1));
}

// Short silent clips for every sound slot.
SoundBank SilentBank()
{
    SoundBank bank;
    // Each clip carries its slot's name, which is how AlarmSounds later finds the alarm among the
    // playing clips.
    for (const SoundSlot& slot : SoundSlots()) {
        bank.clips.emplace(std::string(slot.name), std::make_shared<const engine::AudioClip>(
                                                       std::string(slot.name), std::vector<float>(441, 0.0f)));
    }
    return bank;
}

// A controller on a 1280 x 720 screen with the null mixer behind its audio manager, laid out by one frame.
class GameScreen : public ::testing::Test {
protected:
    // The order counts: the mixer is in the services before the audio manager is created, and the
    // screen size and board shape are set before the step, so that the first frame lays out for
    // them.
    GameScreen()
    {
        s.services.audio = &mixer;
        AudioManager::Reset();
        s.scene.CreateObject("AudioManager").AddComponent<AudioManager>(SilentBank());
        s.screen.SetSize(1280, 720);
        DrawingRoutines::Instance().SetBoardShape(8, Tarvo::BIG_TARVO_SIZE);
        gm.MapValue[0][0] = TARVO_JAKE;
        gm.TotalTarvos = 1; // a game not yet won
        s.Step();
    }
    ~GameScreen() override { AudioManager::Reset(); }

    // Asks the mixer what is playing now, so it turns false again once the alarm is stopped.
    bool AlarmSounds() const
    {
        return std::ranges::any_of(mixer.Playing(),
                                   [](const engine::AudioCall& call) { return call.clip == "SOUND_DANGER_ALARM"; });
    }
    // The fixture has the same name as the game's own GameScreen and hides it in here, hence the
    // full qualification.
    GameScreenObjects& Objects() { return tarvo::GameScreen::Objects(gm); }

    // Declared before the scene, so it is destroyed after it and the services' pointer to it holds
    // for the scene's whole life.
    engine::NullAudioMixer mixer{&s.clock};
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
    DrawingRoutines& d = DrawingRoutines::Instance();
};

TEST_F(GameScreen, TheBackgroundSetUpRunsFromTheFrameOnlyWithFastDrawOn)
{
    for (const bool fastDraw : {true, false}) {
        PlayerData::UseFastDraw.Set(fastDraw);
        // With the picture taken away, finding one again afterwards proves that the set-up ran.
        Objects().DarkBricks.image->SetTexture(nullptr);
        d.NeedBkgReset = true;
        for (int frame = 0; frame < 3; ++frame) {
            d.DrawGameScreen(gm);
        }
        // With fast draw off the request is not dropped: the flag is still up after three frames.
        EXPECT_EQ(d.NeedBkgReset, !fastDraw) << fastDraw;
        EXPECT_EQ(Objects().DarkBricks.image->GetTexture() != nullptr, fastDraw) << fastDraw;
    }
}

TEST_F(GameScreen, TheDangerMeterMovesHalfAStepAtMostAndStopsAtItsLength)
{
    Timing::Instance().timefactor = 40.0f; // a long frame: the unclamped step would be several units
    Timing::Instance().DangerCreep = 0.0f;
    d.DangerIncrements = 8;
    // The first run starts empty with an interval of 12, past the 8 steps of the meter, and must
    // stop at 8. The second starts full and drains to 0.
    for (const auto& [from, interval, target] : {std::tuple{0.0f, 12, 8.0f}, std::tuple{8.0f, 0, 0.0f}}) {
        d.CounterY = from;
        d.CounterInterval = interval;
        float last = d.CounterY;
        // At half a unit a frame the whole length takes 16 frames, so 40 leave time to settle and
        // then to show that the level stays put.
        for (int frame = 0; frame < 40; ++frame) {
            d.DrawDangerBar(gm);
            EXPECT_LE(std::abs(d.CounterY - last), 0.5f + 1e-6f);
            EXPECT_LE(d.CounterY, 8.0f);
            last = d.CounterY;
        }
        EXPECT_NEAR(d.CounterY, target, 1e-4f) << interval;
        // The liquid's fill is the level as a share of the 8 steps: 1 when full, 0 when drained.
        EXPECT_NEAR(Objects().TopBarDangerBarLiquidRect.image->FillAmount(), target / 8.0f, 1e-4f);
    }
}

TEST_F(GameScreen, TheAlarmSoundsFromOneStepBeforeTheDropUnlessTheGameIsOver)
{
    d.DangerIncrements = 8;
    struct Case {
        int interval;
        bool died;
        bool alarm;
    };
    // With 8 steps the alarm starts at 7. The cases share one scene, so their order matters: the
    // death at 7 comes while the alarm from 8 is still sounding, and has to stop it.
    for (const Case c : {Case{5, false, false}, Case{6, false, false}, Case{7, false, true}, Case{8, false, true},
                         Case{7, true, false}, Case{3, false, false}}) {
        d.CounterInterval = c.interval;
        gm.WeDied = c.died;
        d.DrawDangerBar(gm);
        EXPECT_EQ(AlarmSounds(), c.alarm) << c.interval << " died " << c.died;
        EXPECT_EQ(gm.DangerBarFlashing, c.alarm) << c.interval;
    }
}

TEST_F(GameScreen, TheCeilingEasesDownToWallDropsAndTheSinkTimerDrawsItBackUp)
{
    Timing::Instance().timefactor = 0.55f;
    // Coming down: never past WallDrops, and there in the end.
    d.WallY = 0.0f;
    gm.WallDrops = 3;
    gm.SinkTimer = 0.0f;
    // Two demands on the easing: it may not overshoot in any frame, and it must arrive at 3 rather
    // than only come near it.
    for (int frame = 0; frame < 400; ++frame) {
        d.DrawWall(gm);
        ASSERT_LE(d.WallY, 3.0f) << frame;
    }
    EXPECT_FLOAT_EQ(d.WallY, 3.0f);

    // A ceiling above its drops (a raise) snaps to them outside the sink timer.
    d.WallY = 5.0f;
    // One call is enough here, where the same start with the sink timer running takes many.
    d.DrawWall(gm);
    EXPECT_FLOAT_EQ(d.WallY, 3.0f);

    // While the sink timer runs the ceiling rises step by step; when it ends it stays at WallDrops.
    d.WallY = 5.0f;
    gm.SinkTimer = 50.0f;
    float last = d.WallY;
    d.DrawWall(gm);
    EXPECT_LT(d.WallY, last);
    EXPECT_GT(d.WallY, 3.0f);
    // Nothing but DrawWall runs in this loop, so it is DrawWall that counts the sink timer down to
    // its end.
    for (int frame = 0; frame < 100; ++frame) {
        d.DrawWall(gm);
        // The ceiling may only rise or stand still; the 3 allows for the settling at WallDrops.
        ASSERT_LE(d.WallY, std::max(last, 3.0f)) << frame;
        last = d.WallY;
    }
    EXPECT_LE(gm.SinkTimer, 0.0f);
    EXPECT_FLOAT_EQ(d.WallY, 3.0f);
}

TEST_F(GameScreen, TheTurretTurnsWithTheGunAngle)
{
    // The turn is about 90 degrees less the gun angle: 0.17 radians is 9.74 degrees and gives
    // 80.26, straight up gives 0, and 2.97 radians is 170.20 degrees and gives -80.20.
    for (const auto& [angle, degrees] :
         {std::pair{1.570795f, 0.0f}, std::pair{0.17f, 80.25972f}, std::pair{2.97059f, -80.20318f}}) {
        gm.GunAngle = angle;
        d.DrawGunPart(GUN_PART, 0, gm);
        EXPECT_NEAR(Objects().GunTurretContainer.rect->rotationDegrees, degrees, 1e-3f) << angle;
    }
}

TEST(PoseFrames, OddPosesBlinkIntoTheListAndEvenOnesShowTheFirstFrame)
{
    struct Case {
        int pose;
        std::size_t frames;
        std::size_t frame;
    };
    // The odd poses fit (pose + 1) / 2 wrapped by the list's length: 3 gives 2, 9 gives 5 and
    // wraps to 2 in a list of 3, and 7 gives 4 and wraps to 0 in a list of 4. An empty list must
    // give 0 and not divide by its length.
    for (const Case c : {Case{3, 4, 2}, Case{4, 4, 0}, Case{9, 3, 2}, Case{1, 4, 1}, Case{5, 4, 3}, Case{0, 4, 0},
                         Case{7, 4, 0}, Case{3, 0, 0}}) {
        EXPECT_EQ(DrawingRoutines::PoseFrameIndex(c.pose, c.frames), c.frame) << c.pose << " of " << c.frames;
    }
}

TEST_F(GameScreen, APieceShowsItsPoseFrameAtItsCellAndEmptyHidesIt)
{
    const std::vector<std::shared_ptr<engine::Texture>> skulls{Picture(1), Picture(2), Picture(3)};
    const std::vector<std::shared_ptr<engine::Texture>> jakes{Picture(10), Picture(11), Picture(12), Picture(13)};
    gm.SkullSprites = skulls;
    gm.JakeSprites = jakes;
    TarvoSprite& piece = gm.TarvoOnTarvoBoard[2][1];
    // Reads the texture at each call, so it follows the redraws of the one piece below.
    const auto shown = [&] { return piece.tarvoDecorations->Tarvo->GetTexture(); };

    // Pose 9 in a list of three pictures shows the one at index 2.
    d.DrawTarvo(gm, TARVO_SKULL, 9, piece, 2.5f, 1.0f, 1.0f, 0.0f, true);
    EXPECT_EQ(shown(), skulls[2]);
    EXPECT_TRUE(piece.instTarvo->ActiveSelf());
    const engine::Vec2 at = piece.instTarvo->transform.position;
    EXPECT_FLOAT_EQ(at.x, d.GLXToEngineXTarvoUnits(2.5f));
    EXPECT_FLOAT_EQ(at.y, d.GLYToEngineYTarvoUnits(1.0f));

    // The same piece is drawn again as another kind, so its picture has to come from the other
    // list.
    d.DrawTarvo(gm, TARVO_JAKE, 3, piece, 2.5f, 1.0f, 0.5f, 30.0f, true);
    EXPECT_EQ(shown(), jakes[2]);
    const engine::Transform& picture = piece.tarvoDecorations->Tarvo->GetGameObject().transform;
    EXPECT_FLOAT_EQ(picture.scale.x, 0.5f);
    // The angle is stored with its sign turned round, and like the scale it goes on the picture's
    // own transform.
    EXPECT_FLOAT_EQ(picture.rotationDegrees, -30.0f);
    d.DrawTarvo(gm, TARVO_JAKE, 4, piece, 2.5f, 1.0f, 1.0f, 0.0f, true);
    EXPECT_EQ(shown(), jakes[0]);

    // An empty cell keeps its object and only switches it off.
    d.DrawTarvo(gm, TARVO_EMPTY, 0, piece, 2.5f, 1.0f, 1.0f, 0.0f, true);
    EXPECT_FALSE(piece.instTarvo->ActiveSelf());
}

TEST_F(GameScreen, PiecePicturesAreMadeAtTheDrawnSizeAgainAfterALayout)
{
    // Reads the list anew each time, because the layout after the size change has to put new
    // pictures in it.
    const auto side = [&] { return gm.JakeSprites.front()->Width(); };
    EXPECT_EQ(side(), static_cast<int>(std::lround(d.TARVO_SIZE_IN_PIXELS)));
    s.screen.SetSize(720, 1280);
    s.Step();
    EXPECT_EQ(side(), static_cast<int>(std::lround(d.TARVO_SIZE_IN_PIXELS)));
    // Every picture of the screen is made at the size it is drawn at.
    for (const ScreenImage* slot : Objects().images) {
        // Hidden slots and slots with no picture have no drawn size to compare.
        if (!slot->object->ActiveInHierarchy() || !slot->image->GetTexture()) {
            continue;
        }
        const engine::Vec2 size = slot->image->PixelSize();
        // A side that rounds to 0, such as 0.4, still needs a picture one pixel wide.
        EXPECT_EQ(slot->image->GetTexture()->Width(), std::max(1, static_cast<int>(std::lround(size.x))))
            << slot->object->Name();
        EXPECT_EQ(slot->image->GetTexture()->Height(), std::max(1, static_cast<int>(std::lround(size.y))))
            << slot->object->Name();
    }
}

// The launcher, the danger meter, the buttons and the signs lie inside the safe area, whatever its insets.
TEST_F(GameScreen, TheLauncherDangerMeterButtonsAndSignsStayInsideTheSafeArea)
{
    struct Case {
        int width;
        int height;
        engine::Rect insets; // left, top, right, bottom
    };
    // The insets leave 720 x 1124 of the tall screen and 1104 x 678 of the wide one.
    for (const Case c : {Case{720, 1280, {}}, Case{1280, 720, {}}, Case{720, 1280, {0, 88, 0, 68}},
                         Case{1280, 720, {88, 0, 88, 42}}}) {
        s.screen.SetSize(c.width, c.height);
        // Set for every case, zeros included, so that no insets carry over from the case before.
        // The rectangle's width and height stand for the right and bottom insets here.
        s.screen.SetInsets(c.insets.x, c.insets.y, c.insets.width, c.insets.height);
        // The bounds read below are right only after a frame has laid the screen out for the new
        // size and insets.
        s.Step();
        const engine::Rect safe = s.screen.SafeArea();
        GameScreenObjects& o = Objects();
        for (const ScreenImage* slot :
             {&o.GunBase, &o.GunBottomOfBase, &o.DangerBarBgImage, &o.TopBarDangerBarLiquidRect, &o.NewPauseButtonRT,
              &o.WoodPauseButton, &o.WoodHelpButton}) {
            // A slot the current layout does not show may lie anywhere, so only visible ones are
            // held to the safe area.
            if (!slot->object->ActiveInHierarchy()) {
                continue;
            }
            const engine::Rect box = slot->rect->WindowBounds();
            const std::string where = slot->object->Name() + " at " + std::to_string(c.width) + "x" +
                                      std::to_string(c.height) + " inset " + std::to_string(c.insets.y);
            // Half a pixel of slack on every side takes up rounding in the layout.
            EXPECT_GE(box.x, safe.x - 0.5f) << where;
            EXPECT_GE(box.y, safe.y - 0.5f) << where;
            EXPECT_LE(box.x + box.width, safe.x + safe.width + 0.5f) << where;
            EXPECT_LE(box.y + box.height, safe.y + safe.height + 0.5f) << where;
        }
    }
}

} // namespace
