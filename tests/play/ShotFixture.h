// A board for shot and scoring tests: a controller on a bare scene, the clock on virtual time,
// an 8-column board with big pieces, and the floating score texts the game screen shows.
#pragma once

#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "flow/GameManagerFixture.h"
#include "play/DrawingRoutines.h"
#include "play/GlobalMembers.h"
#include "play/KaboomSprite.h"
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
    }
    ~ShotBoard() override
    {
        tarvo::PlayerData::Unbind();
        tarvo::DrawingRoutines::ResetInstance();
        tarvo::Timing::Reset();
        tarvo::GlobalMembers::ShotGoneBad = false;
        tarvo::GameManager::NoLockin = false;
        tarvo::KaboomSprite::Reset();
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
    // The loss's skull change plays the died song.
    int Skullifications() const { return Played("SOUND_VXR_DIEDSONG"); }

    // A floating score text on the game screen: its text and where its rectangle sits.
    struct ShownText {
        std::string text;
        engine::Vec2 position;
        float alpha = 1.0f;
    };
    // The floating score texts shown, oldest first.
    std::vector<ShownText> Texts() const
    {
        std::vector<ShownText> shown;
        s.scene.ForEachObject([&](engine::GameObject& object) {
            if (object.Name() != "FloatingScore" || object.DestroyPending()) {
                return;
            }
            const auto* text = object.GetComponent<engine::RichText>();
            const auto* rect = object.GetComponent<engine::RectTransform>();
            std::string markup = text->Text();
            // Shown in bold.
            if (markup.starts_with("<b>") && markup.ends_with("</b>")) {
                markup = markup.substr(3, markup.size() - 7);
            }
            shown.push_back({markup, rect->anchoredPosition, text->GetColor().a});
        });
        return shown;
    }
    // Where a text placed at a board cell starts.
    engine::Vec2 CellPosition(int column, int row) const
    {
        return tarvo::DrawingRoutines::Instance().RectPositionOnBoardUsingTarvoGLUnits(
            tarvo::GlobalMembers::GetX(column, row), tarvo::GlobalMembers::GetY(row, gm));
    }

    engine::MemoryPreferenceStore store;
    engine::NullAudioMixer mixer{nullptr}; // outlives the scene, whose sources stop on destruction
    GameManagerScene s;
    tarvo::GameManager& gm = *s.gm;
};

} // namespace testsupport
