// One frame of the game, in the engine's order: time, input (window events, then scripted
// events), focus changes to the scene, dispatched work, the scene's update, drawing, presenting
// (neither while the window is minimised), committing preferences, then the frame limiter (in a
// window, only once the first picture has shown). Also keeps the time each frame took.
#pragma once

#include "engine/Engine.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class Backend;
class Clock;

struct FrameStats {
    std::int64_t frames = 0;
    std::int64_t drawnFrames = 0; // frames that changed what the screen shows
    double totalMs = 0.0;
    double maxMs = 0.0;
    // Frames counted by their work's length in steps of 1 % from 1 microsecond (the last step holds
    // everything longer), so a game left open for days keeps the same few kilobytes.
    std::array<std::uint32_t, 1600> frameCounts{};

    void Add(double workMs);
    double MeanMs() const { return frames > 0 ? totalMs / static_cast<double>(frames) : 0.0; }
    // The frame time that the given share of frames (0..1) stays at or below, within 1 %; 0 with
    // no frames.
    double PercentileMs(double share) const;
};

class FrameLoop final {
public:
    // The frame's number, as Time::FrameCount counts it (the first frame is 0).
    using FrameHook = std::function<void(std::int64_t frame)>;

    // engine needs time, input, dispatcher, scene and screen; preferences, platform and the
    // renderer when present. Frames last at least framePeriod on clock (60 Hz by default).
    FrameLoop(Engine& engine, Backend& backend, Clock& clock,
              std::chrono::nanoseconds framePeriod = std::chrono::nanoseconds(1'000'000'000 / 60));

    // Extra input for a frame, after the window's events (the input script).
    void SetInputHook(FrameHook hook) { m_inputHook = std::move(hook); }
    // After the frame is drawn and before it is presented (screenshots).
    void SetDrawnHook(FrameHook hook) { m_drawnHook = std::move(hook); }

    // Without drawing the scene runs the same; nothing is rendered or presented.
    void SetDrawing(bool draw) { m_draw = draw; }
    // On a virtual clock: wait for the answers workers are expected to give before the frame's
    // dispatched work runs (the wait is not counted in the frame's time).
    void SetAwaitingAnswers(bool await) { m_awaitAnswers = await; }

    void RunFrame();
    // The window was closed or the game asked to quit.
    bool QuitRequested() const;
    // The scene's quit handlers, then a last commit of the preferences.
    void Quit();

    const FrameStats& Stats() const { return m_stats; }

private:
    void CommitPreferences();

    Engine& m_engine;
    Backend& m_backend;
    Clock& m_clock;
    std::chrono::nanoseconds m_framePeriod;
    FrameHook m_inputHook;
    FrameHook m_drawnHook;
    FrameStats m_stats;
    bool m_quit = false;
    bool m_draw = true;
    bool m_awaitAnswers = false;
    bool m_firstPictureShown = false;
};

} // namespace engine
