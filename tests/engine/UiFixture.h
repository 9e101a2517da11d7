// A 400 x 300 screen with a user-interface canvas and an event system fed by a test's input.
// Canvas point (x, y) is window pixel (200 + x, 150 - y).
#pragma once

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : time(clock), scene(time)
    {
        screen.SetSize(400, 300);
        engine.time = &time;
        engine.input = &input;
        engine.scene = &scene;
        engine.screen = &screen;
        scene.SetEngine(&engine);
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>().SetScreen(&screen);
        events = &scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    }

    // A centre-anchored rectangle at a canvas point, with an image that catches the pointer.
    engine::RectTransform& Box(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                               engine::GameObject* parent = nullptr)
    {
        auto& object = scene.CreateObject(name, parent ? parent : canvas);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        object.AddComponent<engine::Image>();
        return rect;
    }

    static engine::Vec2 Pixel(engine::Vec2 canvasPoint) { return {200.0f + canvasPoint.x, 150.0f - canvasPoint.y}; }

    // One frame of input handed to the event system.
    void Tap(engine::Vec2 canvasPoint) { PressAndRelease(canvasPoint, canvasPoint); }
    void PressAndRelease(engine::Vec2 from, engine::Vec2 to)
    {
        input.BeginFrame();
        input.PressMouse(Pixel(from));
        input.MoveMouse(Pixel(to));
        input.ReleaseMouse(Pixel(to));
        events->Process(input);
    }
    void Key(int code)
    {
        input.BeginFrame();
        input.PressKey(code);
        input.ReleaseKey(code);
        events->Process(input);
    }

    engine::VirtualClock clock;
    engine::Time time;
    engine::Scene scene;
    engine::Input input;
    engine::Screen screen;
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

} // namespace uitest
