// A game controller in a bare scene over a fresh in-memory player record, with the shipped level
// files, for starting games and levels and playing out their ends.
#pragma once

#include "GameManagerFixture.h"

#include "base/ResourceTexts.h"
#include "engine/store/PreferenceStore.h"
#include "play/LevelData.h"
#include "play/LevelLoader.h"
#include "play/RandomGenerator.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace testsupport {

class NewGameTest : public ::testing::Test {
protected:
    NewGameTest()
    {
        tarvo::SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
        tarvo::PlayerData::Bind(store);
        // The tutorial level is tested on its own; the other games start straight away.
        tarvo::PlayerData::TutorialCompleted.Set(true);
    }
    ~NewGameTest() override
    {
        tarvo::RandomGenerator::SetMatchSource({});
        tarvo::PlayerData::Unbind();
        tarvo::SetResourceRoot({});
        tarvo::LoadLevs::Reset();
        tarvo::LevelData::Reset();
    }

    // A new game at this difficulty, as the mode dispatch starts it.
    void StartGame(tarvo::Difficulty diff)
    {
        tarvo::PlayerData::difficulty.Set(diff);
        gm.Mode = tarvo::MODE_NEWGAME;
        gm.display();
    }

    // Puts a piece of this kind on a cell and counts it.
    void Put(int column, int row, tarvo::TarvoType kind)
    {
        gm.MapValue[column][row] = kind;
        ++gm.TotalTarvos;
        if (tarvo::IsCountedKind(kind)) {
            ++gm.TarvoCount[kind];
        }
    }

    engine::MemoryPreferenceStore store;
    GameManagerScene s;
    tarvo::GameManager& gm = *s.gm;
};

} // namespace testsupport
