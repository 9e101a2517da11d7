// A board for shot and scoring tests: a controller on a bare scene, the clock on virtual time,
// an 8-column board with big pieces, and every call into the rest of the game recorded.
#pragma once

#include "engine/audio/NullAudioMixer.h"
#include "engine/store/PreferenceStore.h"
#include "flow/GameManagerFixture.h"
#include "flow/audio/AudioManager.h"
#include "flow/audio/SoundBank.h"
#include "play/DrawingRoutines.h"
#include "play/GlobalMembers.h"
#include "play/RandomGenerator.h"
#include "play/Shot.h"
#include "play/Timing.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace testsupport {

class ShotBoard : public ::testing::Test {
public:
    ShotBoard()
    {
        tarvo::PlayerData::Bind(store);
        s.services.audio = &mixer;
        s.scene.CreateObject("AudioManager").AddComponent<tarvo::AudioManager>(SilentBank());
        tarvo::DrawingRoutines::Instance().SetBoardShape(8, 32);
        auto& drawing = tarvo::DrawingRoutines::Instance();
        drawing.CenterX = 3.0f;
        drawing.CenterY = 8.0f;
        drawing.CounterInterval = 0;
        drawing.DangerIncrements = 5;
        tarvo::Timing::Create(s.clock);
        tarvo::RandomGenerator::PutSeed(1234);
        gm.LastDifficulty = tarvo::DIFF_EASY;
        gm.TarvosAllowed = 100;
        gm.RobotTarvo.type = tarvo::TARVO_EMPTY;
        gm.VatorTarvo.type = tarvo::TARVO_EMPTY;
        for (auto& column : gm.AnimTarvo) {
            for (auto& piece : column) {
                piece.type = tarvo::TARVO_EMPTY;
            }
        }
        auto& hooks = gm.hooks;
        hooks.ShowFloatingScore = [this](const tarvo::FloatingScore& text) { texts.push_back(text); };
        hooks.SetupWallDrop = [this] { ++wallDropSetups; };
        hooks.SetupSkullification = [this] { ++skullifications; };
        hooks.IsGameWon = [this] { return gm.TarvoCount[tarvo::TARVO_SKULL] >= gm.TotalTarvos || gm.TotalTarvos <= 0; };
        hooks.SetupExplosion = [this](int x, int y, tarvo::TarvoSprite&) { explosions.push_back({x, y}); };
    }
    ~ShotBoard() override
    {
        tarvo::PlayerData::Unbind();
        tarvo::DrawingRoutines::ResetInstance();
        tarvo::Timing::Reset();
        tarvo::GlobalMembers::ShotGoneBad = false;
        tarvo::GameManager::NoLockin = false;
        tarvo::Shot::AngleX = 0.0;
        tarvo::Shot::AngleY = -1.0;
    }

    // Kinds by cell; counted kinds also go into the counts, as a level's layout does.
    void Put(int column, int row, tarvo::TarvoType kind)
    {
        gm.MapValue[column][row] = kind;
        if (tarvo::IsCountedKind(kind)) {
            ++gm.TarvoCount[kind];
            ++gm.TotalTarvos;
        }
    }
    void Aim(double gunAngleDegrees)
    {
        const double angle = gunAngleDegrees * (std::numbers::pi / 180.0);
        tarvo::Shot::AngleX = std::cos(angle - 3.14159);
        tarvo::Shot::AngleY = std::sin(angle - 3.14159);
    }
    // The counts agree with the board (the tests keep nothing in the launcher or lift).
    void ExpectCountsMatchTheBoard() const
    {
        int total = 0;
        std::array<int, tarvo::kCountedKinds> counts{};
        for (int column = 0; column < tarvo::kGridSize; ++column) {
            for (int row = 0; row < tarvo::kGridSize; ++row) {
                const tarvo::TarvoType kind = gm.MapValue[column][row];
                if (tarvo::IsCountedKind(kind)) {
                    ++counts[kind];
                    ++total;
                }
            }
        }
        EXPECT_EQ(gm.TotalTarvos, total);
        EXPECT_EQ(gm.TarvoCount, counts);
    }
    // One short clip for every effect, named after its slot.
    static tarvo::SoundBank SilentBank()
    {
        tarvo::SoundBank bank;
        for (const tarvo::SoundSlot& slot : tarvo::SoundSlots()) {
            bank.clips.emplace(std::string(slot.name), std::make_shared<const engine::AudioClip>(
                                                           std::string(slot.name), std::vector<float>(64)));
        }
        return bank;
    }
    int Played(std::string_view clip) const
    {
        return static_cast<int>(std::ranges::count_if(mixer.Calls(), [&](const engine::AudioCall& call) {
            return call.kind == engine::AudioCall::Kind::Play && call.clip == clip;
        }));
    }
    bool PlayedNothing() const { return mixer.Calls().empty(); }

    engine::MemoryPreferenceStore store;
    engine::NullAudioMixer mixer{nullptr}; // outlives the scene, whose sources stop on destruction
    GameManagerScene s;
    tarvo::GameManager& gm = *s.gm;
    std::vector<tarvo::FloatingScore> texts;
    std::vector<std::pair<int, int>> explosions;
    int wallDropSetups = 0;
    int skullifications = 0;
};

} // namespace testsupport
