// A bare scene with its own clock, screen and input, holding one game controller whose mode
// changes are recorded.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "flow/GameManager.h"

#include <chrono>
#include <vector>

namespace testsupport {

struct GameManagerScene {
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::Scene scene{time};
    engine::Screen screen;
    engine::Input input;
    engine::Engine services;
    tarvo::GameManager* gm = nullptr;
    std::vector<tarvo::ModeChange> modeChanges;

    GameManagerScene()
    {
        services.time = &time;
        services.input = &input;
        services.scene = &scene;
        services.screen = &screen;
        scene.SetEngine(&services);
        gm = &scene.CreateObject("GameManager").AddComponent<tarvo::GameManager>();
        gm->reportModeChange = [this](const tarvo::ModeChange& change) { modeChanges.push_back(change); };
    }

    // One frame of 1/60 s, as the headless loop runs it; input fed before it counts in it.
    void Step()
    {
        clock.Advance(std::chrono::nanoseconds(16'666'667));
        time.BeginFrame();
        scene.Update();
        input.BeginFrame();
    }
};

} // namespace testsupport
