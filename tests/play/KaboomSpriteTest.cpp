// The stone's explosion: the fuse's length, the blast handed to the matching with the danger step
// taken back, a blast that clears the board winning the game, and the orbiters that follow a stone.
#include "play/KaboomSprite.h"
#include "play/ShotFixture.h"

namespace {

using namespace tarvo;

class Kaboom : public testsupport::ShotBoard {
protected:
    Kaboom()
    {
        KaboomSprite::Reset();
        Timing::Instance().timefactor = 1.0f;
    }
    ~Kaboom() override { KaboomSprite::Reset(); }

    // A stone fired straight up into the board's top left, and its lock-in.
    void LockInStone(int column, int row)
    {
        gm.CurrentTarvo.type = TARVO_STONE;
        gm.CurrentTarvo.stopx = column;
        gm.CurrentTarvo.stopy = row;
        Shot::HandleLockin(gm.CurrentTarvo, gm);
    }
    void Burn(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            KaboomSprite::Instance().Handle(gm);
        }
    }
};

TEST_F(Kaboom, TheFuseBurnsFiftyUnitsThenTheBlastThrowsTheNeighboursAndTakesBackTheDangerStep)
{
    Put(2, 0, TARVO_JAKE);
    Put(3, 0, TARVO_ZOD);
    Put(1, 1, TARVO_GEJI);
    Put(3, 1, TARVO_SPIKE);
    Put(5, 0, TARVO_MILDRED); // away from the blast
    LockInStone(2, 1);
    ASSERT_TRUE(KaboomSprite::Instance().active);
    EXPECT_EQ(DrawingRoutines::Instance().CounterInterval, 1);
    EXPECT_TRUE(KaboomSprite::ExplosionActive());

    Burn(50);
    EXPECT_TRUE(KaboomSprite::Instance().active) << "50 units of fuse are not yet burnt down";
    EXPECT_EQ(gm.MapValue[2][0], TARVO_JAKE);
    EXPECT_EQ(Played("SOUND_STONEBOOM"), 0);

    Burn(1);
    EXPECT_FALSE(KaboomSprite::Instance().active);
    EXPECT_FALSE(KaboomSprite::ExplosionActive());
    EXPECT_EQ(Played("SOUND_STONEBOOM"), 1);
    EXPECT_EQ(DrawingRoutines::Instance().CounterInterval, 1) << "one danger step for the stone's shot, not two";
    for (const auto& [column, row] : {std::pair{2, 0}, {3, 0}, {1, 1}, {3, 1}}) {
        EXPECT_EQ(gm.MapValue[column][row], TARVO_EMPTY);
        EXPECT_EQ(gm.AnimTarvo[column][row].state, TARVO_FALLING);
    }
    EXPECT_EQ(gm.MapValue[2][1], TARVO_EMPTY);
    EXPECT_EQ(gm.AnimTarvo[2][1].state, TARVO_TRANSPORTING);
    EXPECT_EQ(gm.MapValue[5][0], TARVO_MILDRED);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    ExpectCountsMatchTheBoard();
}

TEST_F(Kaboom, ABlastThatLeavesNothingWinsTheGame)
{
    Put(2, 0, TARVO_JAKE);
    Put(3, 0, TARVO_ZOD);
    LockInStone(2, 1);
    ASSERT_NE(gm.Mode, MODE_BONUS);
    Burn(51);
    EXPECT_EQ(gm.Mode, MODE_BONUS);
    EXPECT_EQ(Played("SOUND_GAMEWON_VXR"), 1);
}

TEST_F(Kaboom, TheFlyingStonesOrbitersStayWithItsBlast)
{
    KaboomSprite& kaboom = KaboomSprite::Instance();
    const KaboomSprite::OrbiterRow lift = kaboom.Orb[KaboomSprite::ORBS_VATOR];
    // Lift to robot, robot to launcher, launcher to flight: the same three orbiters go along.
    kaboom.CopyOrbiterRow(KaboomSprite::ORBS_ROBOT, KaboomSprite::ORBS_LAUNCHER);
    kaboom.CopyOrbiterRow(KaboomSprite::ORBS_VATOR, KaboomSprite::ORBS_ROBOT);
    kaboom.CopyOrbiterRow(KaboomSprite::ORBS_ROBOT, KaboomSprite::ORBS_LAUNCHER);
    kaboom.CopyOrbiterRow(KaboomSprite::ORBS_LAUNCHER, KaboomSprite::ORBS_FLYING);
    LockInStone(4, 2);
    EXPECT_EQ(kaboom.Orb[KaboomSprite::ORBS_EXPLOSION], lift);
    EXPECT_FLOAT_EQ(kaboom.x, 4.0f);
    EXPECT_FLOAT_EQ(kaboom.y, 2.0f);
    EXPECT_FLOAT_EQ(kaboom.life, KaboomSprite::FUSE);
}

} // namespace
