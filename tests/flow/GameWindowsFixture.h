// A game in play in the controller's scene with its windows (a pointer, the keys, sound), over
// the shipped level files: the panels that pause it are opened on a real board.
#pragma once

#include "WindowsFixture.h"

#include "base/ResourceTexts.h"
#include "play/LevelData.h"
#include "play/LevelLoader.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace testsupport {

class GameWindowsTest : public ::testing::Test {
protected:
    GameWindowsTest()
    {
        tarvo::SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
        tarvo::PlayerData::TutorialCompleted.Set(true);
        tarvo::PlayerData::MagicFrequency.Set(0);
        tarvo::PlayerData::difficulty.Set(tarvo::DIFF_EVIL);
        gm.Mode = tarvo::MODE_NEWGAME;
        gm.display();
        s.Frames(2);
        s.analytics.events.clear();
    }
    ~GameWindowsTest() override
    {
        tarvo::SetResourceRoot({});
        tarvo::LoadLevs::Reset();
        tarvo::LevelData::Reset();
    }

    int Events(const char* name) const { return static_cast<int>(s.analytics.Named(name).size()); }

    WindowsScene s;
    tarvo::GameManager& gm = *s.gm;
};

} // namespace testsupport
