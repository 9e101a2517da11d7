// The frame loop's single frame.
#include "engine/platform/FrameLoop.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A local worker answers in milliseconds; this only keeps a stuck one from hanging the run.
constexpr std::chrono::milliseconds kAnswerLimit{10'000};

constexpr double kShortestMs = 0.001;
constexpr double kStep = 1.01;

} // namespace

void FrameStats::Add(double workMs)
{
    ++frames;
    totalMs += workMs;
    maxMs = std::max(maxMs, workMs);
    const double steps = workMs > kShortestMs ? std::log(workMs / kShortestMs) / std::log(kStep) : 0.0;
    const auto last = static_cast<double>(frameCounts.size() - 1);
    ++frameCounts[static_cast<std::size_t>(std::min(steps, last))];
}

double FrameStats::PercentileMs(double share) const
{
    if (frames <= 0) {
        return 0.0;
    }
    // The frame at this rank, counted from the shortest, as a sorted list of every frame would hold.
    const auto rank = static_cast<std::int64_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(frames - 1) + 0.5);
    std::int64_t seen = 0;
    for (std::size_t step = 0; step < frameCounts.size(); ++step) {
        seen += frameCounts[step];
        if (seen > rank && step + 1 < frameCounts.size()) {
            // The middle of its step, never past the longest frame seen.
            return std::min(kShortestMs * std::pow(kStep, static_cast<double>(step) + 0.5), maxMs);
        }
    }
    return maxMs; // the last step has no upper end
}

FrameLoop::FrameLoop(Engine& engine, Backend& backend, Clock& clock, std::chrono::nanoseconds framePeriod)
    : m_engine(engine), m_backend(backend), m_clock(clock), m_framePeriod(framePeriod)
{
}

void FrameLoop::RunFrame()
{
    // The cost of a frame is measured on the real clock even when the game's clock is virtual.
    const auto workStart = std::chrono::steady_clock::now();
    const auto frameStart = m_clock.Now();

    m_engine.time->BeginFrame();
    const std::int64_t frame = m_engine.time->FrameCount();
    m_engine.input->BeginFrame();
    m_backend.PollEvents(*m_engine.input, *m_engine.screen);
    if (m_inputHook) {
        m_inputHook(frame);
    }
    if (const auto focus = m_engine.input->FocusChange()) {
        m_engine.scene->BroadcastApplicationFocus(*focus);
        m_engine.scene->BroadcastApplicationPause(!*focus);
        // Losing the foreground may be the last thing the game sees: keep what changed.
        CommitPreferences();
    }
    // Waiting for workers and taking screenshots are the harness's work, not the game's: kept out
    // of the frame's cost.
    std::chrono::steady_clock::duration hookTime{};
    if (m_awaitAnswers) {
        const auto waitStart = std::chrono::steady_clock::now();
        if (!m_engine.dispatcher->AwaitExpected(kAnswerLimit)) {
            Log::Warn("a worker's answer is late; frame ", frame, " goes on without it");
        }
        hookTime += std::chrono::steady_clock::now() - waitStart;
    }
    if (m_engine.platform) {
        m_engine.platform->Update();
    }
    m_engine.dispatcher->Drain();
    m_engine.scene->Update();

    if (m_draw) {
        // A minimised window shows nothing: it keeps its last frame until it is back, as it does
        // when a frame has nothing to draw.
        const bool shown = m_engine.screen->Width() > 0 && m_engine.screen->Height() > 0;
        const bool drawn = shown && m_backend.GetRenderer().RenderScene(*m_engine.scene);
        if (m_drawnHook) {
            const auto hookStart = std::chrono::steady_clock::now();
            m_drawnHook(frame);
            hookTime += std::chrono::steady_clock::now() - hookStart;
        }
        if (drawn) {
            m_backend.Present();
        }
        const Renderer& renderer = m_backend.GetRenderer();
        const bool changed = drawn && renderer.LastChange().changed;
        m_stats.drawnFrames += changed ? 1 : 0;
        // The first frame that shows a picture, not only the black of a screen not built yet.
        const RenderStats made = renderer.LastFrameStats();
        if (!m_firstPictureShown && changed && made.textureCopies + made.geometryCalls > 0) {
            m_firstPictureShown = true;
            if (!m_backend.IsHeadless()) {
                Log::Info("first picture shown ", static_cast<int>(m_engine.time->RealtimeSinceStartup() * 1000.0),
                          " ms after start-up");
            }
        }
    }
    CommitPreferences();

    const double workMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - workStart - hookTime).count();
    m_stats.Add(workMs);

    // A virtual clock advances by exactly the rest of the period here: a fixed 60 Hz step. In a
    // window the player waits for the first picture: until it shows, no frame waits out its period.
    if (m_firstPictureShown || m_backend.IsHeadless()) {
        m_clock.SleepFor(frameStart + m_framePeriod - m_clock.Now());
    }
}

bool FrameLoop::QuitRequested() const
{
    return m_backend.QuitRequested() || (m_engine.platform && m_engine.platform->QuitRequested());
}

void FrameLoop::Quit()
{
    if (m_quit) {
        return;
    }
    m_quit = true;
    m_engine.scene->BroadcastApplicationQuit();
    CommitPreferences();
}

void FrameLoop::CommitPreferences()
{
    if (m_engine.preferences) {
        m_engine.preferences->Commit();
    }
}

} // namespace engine
