// The cut scenes' players beside a game scene and on their own: the chosen character alone is
// played, an end counts once per showing and hands over to the game, and on its own the cut scene
// comes round with the next character.
#include "../../engine/TimelineFixture.h"

#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "play/CutSceneManager.h"
#include "play/animations/CutScenes.h"
#include "play/animations/OpeningAnimation.h"
#include "player/PlayerData.h"

namespace {

using namespace tarvo;

TEST(CutSceneCharacters, TheNextShowingCyclesTheSevenAndNeverReachesNumbskull)
{
    struct Case {
        TarvoType from;
        TarvoType next;
    };
    const Case cases[] = {{TARVO_JAKE, TARVO_ZOD},   {TARVO_SUNNY, TARVO_MILDRED}, {TARVO_MILDRED, TARVO_SPIKE},
                          {TARVO_SPIKE, TARVO_JAKE}, {TARVO_SKULL, TARVO_JAKE},    {TARVO_EMPTY, TARVO_JAKE},
                          {TARVO_STONE, TARVO_JAKE}};
    for (const Case& c : cases) {
        EXPECT_EQ(OpeningAnimation::NextCharacter(c.from), c.next) << c.from;
    }
    // A kind beyond the eight plays Jake's group; Numbskull has its own.
    EXPECT_EQ(OpeningAnimation::CharacterIndex(TARVO_ROBOT), 0u);
    EXPECT_EQ(OpeningAnimation::CharacterIndex(TARVO_SKULL), 7u);
    const engine::Color zod = OpeningAnimation::CharacterColor(TARVO_ZOD);
    EXPECT_NEAR(zod.r, 219.0f / 255.0f, 1e-4f);
    EXPECT_EQ(zod.g, 0.0f);
}

// CutSceneManager's state is static and outlives a test, so it is reset both before and after;
// otherwise a dismiss action or scene kind set by one test would leak into the next. The store is
// bound first because the selected character is written to it.
class CutSceneTest : public uitest::TimelineFixture {
protected:
    CutSceneTest()
    {
        PlayerData::Bind(store);
        PlayerData::SelectedCharacter.Set(TARVO_MIDORIBE);
        CutSceneManager::Reset();
        scene.RegisterScene("GameScene", [](engine::Scene& s) { s.CreateObject("GameManager"); });
        scene.RegisterScene(CutSceneManager::SCENE_NAME, CutScenes::Build);
    }
    ~CutSceneTest() override
    {
        CutSceneManager::Reset();
        PlayerData::Unbind();
    }

    // The enum value is the index, so the players must be listed in the order of CutSceneType.
    // Once the cut scene is unloaded the list is empty and at() throws.
    OpeningAnimation& Player(CutSceneType type)
    {
        return *CutScenes::Players(scene).at(static_cast<std::size_t>(type));
    }
    // Gives the index of the one active character, which can be compared directly with a
    // TarvoType. 99 means none is shown; a second active one is recorded as a failure.
    std::size_t ShownCharacter(CutSceneType type)
    {
        const auto& characters = Player(type).TarvoOutArray;
        std::size_t shown = 99;
        for (std::size_t k = 0; k < characters.size(); ++k) {
            if (characters[k]->ActiveSelf()) {
                EXPECT_EQ(shown, 99u) << "two characters shown";
                shown = k;
            }
        }
        return shown;
    }

    engine::MemoryPreferenceStore store;
};

TEST_F(CutSceneTest, BesideTheGameAnEndCountsOnceHandsOverToTheGameAndUnloadsTheCutScene)
{
    int dismissed = 0;
    CutSceneManager::LosingAnimationDismissAction = [&dismissed] { ++dismissed; };
    // Only the action that belongs to the kind being shown may run, so calling this one fails the
    // test.
    CutSceneManager::OpeningAnimationDismissAction = [] { ADD_FAILURE() << "not the opening"; };
    CutSceneManager::cutSceneType = LOSE;
    // The game scene is loaded and run first, so the additively loaded cut scene finds it there
    // and takes the path that hands over to the game.
    scene.LoadScene("GameScene");
    Run(0.1);
    scene.LoadSceneAdditive(CutSceneManager::SCENE_NAME);
    Run(0.2);
    ASSERT_TRUE(scene.IsSceneLoaded(CutSceneManager::SCENE_NAME));
    EXPECT_FALSE(Player(OPENING).CutSceneContainer->ActiveSelf());
    EXPECT_TRUE(Player(LOSE).CutSceneContainer->ActiveSelf());
    EXPECT_EQ(ShownCharacter(LOSE), static_cast<std::size_t>(TARVO_MIDORIBE));
    EXPECT_TRUE(Player(LOSE).playableDirector->IsPlaying());

    // A tap, then the timeline's end in the same frame.
    Player(LOSE).TransparrentButton->Invoke();
    // Stopping the director is a second end of the same showing. The count must stay at 1, or the
    // game would be told twice.
    Player(LOSE).playableDirector->Stop();
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(CutSceneManager::AnimationEnded);
    // The dismiss action has already run at this point; the unloading is checked only after
    // further frames.
    Run(0.1);
    EXPECT_FALSE(scene.IsSceneLoaded(CutSceneManager::SCENE_NAME));
    EXPECT_TRUE(CutScenes::Players(scene).empty());
    EXPECT_NE(scene.Find("GameManager"), nullptr);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(CutSceneTest, OnItsOwnTheCutSceneComesRoundWithTheNextCharacterAtItsEnd)
{
    CutSceneManager::cutSceneType = WIN;
    scene.LoadScene(CutSceneManager::SCENE_NAME);
    Run(0.2);
    EXPECT_EQ(ShownCharacter(WIN), static_cast<std::size_t>(TARVO_MIDORIBE));
    // Together with the 0.2 s already run, this passes the end of the timeline, so the next
    // character is up and playing again.
    Run(CutScenes::kDuration);
    EXPECT_EQ(ShownCharacter(WIN), static_cast<std::size_t>(TARVO_GEJI));
    EXPECT_TRUE(Player(WIN).playableDirector->IsPlaying());
    // Only the chosen character's group is heard and seen: the others are muted.
    for (const auto& track : Player(WIN).playableDirector->playableAsset->RootTracks()) {
        // Only group tracks belong to a character; tracks of other kinds are left out of the
        // muting check.
        if (track->Kind() == engine::TrackKind::Group) {
            EXPECT_EQ(track->muted, track->Name() != "Geji") << track->Name();
        }
    }
    // A tap ends the showing as the timeline does, and the next character is there at once, with
    // no frame in between.
    Player(WIN).TransparrentButton->Invoke();
    EXPECT_EQ(ShownCharacter(WIN), static_cast<std::size_t>(TARVO_SUNNY));
    EXPECT_TRUE(scene.IsSceneLoaded(CutSceneManager::SCENE_NAME));
}

// The scene kind is left as Reset set it. The colour expected is that of the character chosen in
// the fixture, a pure green of 158 out of 255.
TEST_F(CutSceneTest, TheOpeningTintsItsSplatWithTheCharactersColour)
{
    scene.LoadScene(CutSceneManager::SCENE_NAME);
    Run(0.2);
    const engine::Color tint = Player(OPENING).SplatSprite->GetColor();
    EXPECT_EQ(tint.r, 0.0f);
    EXPECT_NEAR(tint.g, 158.0f / 255.0f, 1e-4f);
    EXPECT_EQ(tint.b, 0.0f);
}

} // namespace
