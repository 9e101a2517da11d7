// The pieces' visuals: one instance per piece from the template, named per cell, made on the
// first layout and reused by every later one, placed on the board and linked back.
#include "flow/GameManagerFixture.h"
#include "play/TarvoDecorations.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPose.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

// One pixel is enough, because the tests compare the texture objects themselves and never look at
// the colours.
std::shared_ptr<engine::Texture> Picture(std::uint8_t shade)
{
    const engine::Color32 pixel{shade, shade, shade, 255};
    return engine::Texture::FromPixels(1, 1, std::span<const engine::Color32>(&pixel, 1));
}

// The scene is laid out once before each test, so the pieces' instances already exist when its
// body starts. Tests then either inspect them, cause another layout, or call a piece's own set-up
// again.
class PieceVisuals : public ::testing::Test {
protected:
    PieceVisuals()
    {
        DrawingRoutines::Instance().SetBoardShape(8, 32);
        // Pictures, cells and the robot's empty kind are all set before the first step, since that
        // step builds the visuals from them. Setting them later would leave the pieces with
        // whatever was there at the time.
        gm.JakeSprites = {jake};
        gm.StoneSprites = {stone, glowingStone};
        gm.Geji = geji;
        gm.MapValue[1][0] = TARVO_JAKE;
        gm.MapValue[2][0] = TARVO_STONE;
        gm.MapValue[3][0] = TARVO_WILDCARD;
        gm.RobotTarvo.type = TARVO_EMPTY;
        s.screen.SetSize(1280, 720);
        s.Step();
    }

    int ContainerChildren() const { return static_cast<int>(gm.TarvoContainer->Children().size()); }

    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
    std::shared_ptr<engine::Texture> jake = Picture(10);
    std::shared_ptr<engine::Texture> stone = Picture(20);
    std::shared_ptr<engine::Texture> glowingStone = Picture(30);
    std::shared_ptr<engine::Texture> geji = Picture(40);
};

TEST_F(PieceVisuals, EveryPieceGetsItsOwnNamedInstanceUnderTheContainer)
{
    ASSERT_NE(gm.TarvoContainer, nullptr);
    // Two full grids, animated and resting, have one instance per cell. The launcher, elevator and
    // robot pieces add 3 and the row builders 5. The number depends on the grid's size and not on
    // the smaller board shape in play.
    EXPECT_EQ(ContainerChildren(), 2 * kGridSize * kGridSize + 3 + 5);

    const TarvoSprite& anim = gm.AnimTarvo[4][12];
    ASSERT_NE(anim.instTarvo, nullptr);
    EXPECT_EQ(anim.instTarvo->Name(), "Anim_col_4_row_12");
    ASSERT_NE(anim.tarvoDecorations, nullptr);
    EXPECT_EQ(anim.tarvoDecorations->Tarvo->GetGameObject().Name(), "s_Anim_col_4_row_12");
    EXPECT_EQ(anim.tarvoDecorations->TarvoParachute->GetGameObject().Name(), "s_ParachuteAnim_col_4_row_12");
    // The decorations point back to the piece itself, so pieces must stay at a fixed address once
    // their visuals are made.
    EXPECT_EQ(anim.tarvoDecorations->tarvoSprite, &anim);

    // Column 18 is outside the board of 8 columns, yet it has an instance like the others.
    const TarvoSprite& resting = gm.TarvoOnTarvoBoard[18][3];
    EXPECT_EQ(resting.instTarvo->Name(), "col_18_row_3");
    EXPECT_EQ(resting.tarvoDecorations->Tarvo->GetGameObject().Name(), "s_col_18_row_3");
    EXPECT_EQ(resting.tarvoDecorations->TarvoParachute->GetGameObject().Name(), "s_ParachuteAnim_col_18_row_3");

    EXPECT_EQ(gm.CurrentTarvo.instTarvo->Name(), "currentTarvo");
    EXPECT_EQ(gm.VatorTarvo.instTarvo->Name(), "VatorTarvo");
    EXPECT_EQ(gm.RobotTarvo.instTarvo->Name(), "RobotTarvo");
    for (const TarvoSprite& rowBuilder : gm.AnimRowBuilder) {
        EXPECT_EQ(rowBuilder.instTarvo->Name(), "rowBuilder");
        EXPECT_FALSE(rowBuilder.instTarvo->ActiveSelf());
        EXPECT_EQ(rowBuilder.tarvoDecorations->Tarvo->SortingOrder(), 1);
    }
}

TEST_F(PieceVisuals, ALaterLayoutReusesTheInstances)
{
    // Plain pointers are kept to compare identity later. They are only compared, so a replaced
    // instance would fail the check without being read.
    engine::GameObject* before = gm.AnimTarvo[2][5].instTarvo;
    engine::GameObject* launcher = gm.CurrentTarvo.instTarvo;
    gm.MapValue[0][1] = TARVO_JAKE;
    // Swapping width and height makes the next step lay the board out again. The cell filled just
    // above has to appear in that layout, through the instance it already had.
    s.screen.SetSize(720, 1280);
    s.Step();
    // An unchanged number of children also rules out new instances being added beside the old
    // ones.
    EXPECT_EQ(ContainerChildren(), 2 * kGridSize * kGridSize + 3 + 5);
    EXPECT_EQ(gm.AnimTarvo[2][5].instTarvo, before);
    EXPECT_EQ(gm.CurrentTarvo.instTarvo, launcher);
    EXPECT_EQ(gm.TarvoOnTarvoBoard[0][1].type, TARVO_JAKE);
    EXPECT_EQ(gm.TarvoOnTarvoBoard[0][1].tarvoDecorations->Tarvo->GetTexture(), jake);
}

TEST_F(PieceVisuals, RestingPiecesShowTheirKindsFirstPictureAndEmptyCellsAreHidden)
{
    EXPECT_EQ(gm.TarvoOnTarvoBoard[1][0].tarvoDecorations->Tarvo->GetTexture(), jake);
    EXPECT_EQ(gm.TarvoOnTarvoBoard[2][0].tarvoDecorations->Tarvo->GetTexture(), stone);
    // A wildcard has no picture list of its own in this set-up and shows the single Geji picture.
    EXPECT_EQ(gm.TarvoOnTarvoBoard[3][0].tarvoDecorations->Tarvo->GetTexture(), geji);
    EXPECT_TRUE(gm.TarvoOnTarvoBoard[1][0].instTarvo->ActiveSelf());
    EXPECT_FALSE(gm.TarvoOnTarvoBoard[5][5].instTarvo->ActiveSelf());
    EXPECT_EQ(gm.TarvoOnTarvoBoard[5][5].type, TARVO_EMPTY);

    // The pose only takes effect when the visuals are set up again, so that call follows. Pose 3
    // selects the second stone picture, the glowing one.
    gm.TarvoOnTarvoBoard[2][0].pose = 3;
    gm.TarvoOnTarvoBoard[2][0].InitTarvoThatHasPrefab(gm, 2, 0, false);
    EXPECT_EQ(gm.TarvoOnTarvoBoard[2][0].tarvoDecorations->Tarvo->GetTexture(), glowingStone);

    // Animation pieces wait hidden, drawn over the resting ones.
    const TarvoSprite& anim = gm.AnimTarvo[1][0];
    EXPECT_EQ(anim.type, TARVO_JAKE);
    EXPECT_FALSE(anim.instTarvo->ActiveSelf());
    EXPECT_EQ(anim.tarvoDecorations->Tarvo->SortingOrder(), 2);
}

TEST_F(PieceVisuals, PiecesStandOnTheirCellsAndTheLauncherPiecesAtTheLauncher)
{
    const DrawingRoutines& layout = DrawingRoutines::Instance();
    // Only the cell set up after this line sees the two drops: row 1 plus 2 gives y 3, and odd row
    // 1 adds half a cell to column 3.
    gm.WallDrops = 2;
    TarvoSprite& cell = gm.TarvoOnTarvoBoard[3][1];
    cell.InitTarvoThatHasPrefab(gm, 3, 1, false);
    EXPECT_DOUBLE_EQ(cell.x, 3.5);
    EXPECT_DOUBLE_EQ(cell.y, 3.0);
    EXPECT_FLOAT_EQ(cell.instTarvo->transform.position.x, layout.GLXToEngineXTarvoUnits(3.5f));
    EXPECT_FLOAT_EQ(cell.instTarvo->transform.position.y, layout.GLYToEngineYTarvoUnits(3.0f));

    const engine::Vec2 launcher{layout.GLXToEngineXTarvoUnits(layout.CenterX),
                                layout.GLYToEngineYTarvoUnits(layout.CenterY)};
    // Both pieces share the launcher's place, so which one is seen depends on its active flag. The
    // robot's is off because its kind was set to empty before the layout.
    for (const TarvoSprite* piece : {&gm.CurrentTarvo, &gm.RobotTarvo}) {
        EXPECT_FLOAT_EQ(piece->instTarvo->transform.position.x, launcher.x);
        EXPECT_FLOAT_EQ(piece->instTarvo->transform.position.y, launcher.y);
        EXPECT_EQ(piece->tarvoDecorations->Tarvo->SortingOrder(), 1);
    }
    EXPECT_FALSE(gm.RobotTarvo.instTarvo->ActiveSelf());
    EXPECT_TRUE(gm.CurrentTarvo.instTarvo->ActiveSelf());
}

TEST_F(PieceVisuals, LeavingAParachuteFallHidesTheParachute)
{
    TarvoSprite& piece = gm.AnimTarvo[1][0];
    gm.DropType = DropType_OpenParachute;
    gm.NumOfParachutesAllowed = 1;
    piece.tarvoDecorations->ParachuteOpen = geji;
    piece.SetupFalling(1, 0, gm);
    EXPECT_EQ(piece.tarvoDecorations->TarvoParachute->GetTexture(), geji);
    // The parachute is switched on by hand, so finding it hidden afterwards can only come from the
    // state change.
    piece.tarvoDecorations->TarvoParachute->GetGameObject().SetActive(true);
    piece.SetState(TARVO_DONOTHING);
    EXPECT_FALSE(piece.tarvoDecorations->TarvoParachute->GetGameObject().ActiveSelf());
}

TEST_F(PieceVisuals, APieceShownOffTheBoardStandsAtItsWorldPosition)
{
    engine::GameObject& chart = s.scene.CreateObject("chart");
    // The parent is moved, scaled and turned so that a local position used as a world one would
    // give a wrong place. The offset from parent to target is (3, 4), of length 5, so under a
    // scale of 2 the local offset must have length 2.5.
    chart.transform.position = {2.0f, -1.0f};
    chart.transform.scale = {2.0f, 2.0f};
    chart.transform.rotationDegrees = 90.0f;
    TarvoSprite shown;
    shown.InitTarvoFromPrefab(gm, "chartTarvo", &chart, {5.0f, 3.0f}, false);
    ASSERT_NE(shown.instTarvo, nullptr);
    EXPECT_EQ(shown.instTarvo->Parent(), &chart);
    EXPECT_FALSE(shown.instTarvo->ActiveSelf());
    const engine::WorldPose pose = engine::WorldPoseOf(*shown.instTarvo);
    EXPECT_NEAR(pose.position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(pose.position.y, 3.0f, 1e-4f);
    EXPECT_EQ(shown.tarvoDecorations->tarvoSprite, &shown);
}

} // namespace
