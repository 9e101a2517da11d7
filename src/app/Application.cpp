// Start-up, the frame loop and the summary of a run.
#include "app/Application.h"

#include "app/ResourceFolder.h"
#include "app/ScreenMemory.h"

#include "engine/audio/NullAudioMixer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlAudioMixer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/CurlFetcher.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/store/EncryptedPreferenceStore.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace tarvo {

namespace {

// A drawing switch for tests and benchmarks, set by "1" in the environment.
bool Switched(const char* name)
{
    // The variable may be unset, which gives null; the pointer is tested first because a
    // string_view must not be made from null. Only the exact text "1" switches on: "true" or "01"
    // leaves it off.
    const char* value = std::getenv(name);
    return value && std::string_view(value) == "1";
}

// Called from the constructor's initialiser list, so a wrong path ends the run before any folder
// is created or window opened. A folder given as the path is refused too, not just a missing file.
engine::InputScript LoadScript(const Options& options)
{
    if (!options.inputFile) {
        return {};
    }
    if (!std::filesystem::is_regular_file(*options.inputFile)) {
        throw UsageError("--input: cannot read " + options.inputFile->string());
    }
    return engine::InputScript::FromFile(*options.inputFile);
}

// Headless runs get the virtual clock, so their time does not follow the machine's speed.
std::unique_ptr<engine::Clock> MakeClock(bool headless)
{
    if (headless) {
        return std::make_unique<engine::VirtualClock>();
    }
    return std::make_unique<engine::SteadyClock>();
}

} // namespace

// Keeps a reference to the options, which Run and TakeScreenshots still read: the caller's object
// must outlive this one. If a step throws, the destructor does not run, but the members made so
// far are destroyed in reverse order of declaration.
Application::Application(const Options& options)
    : m_options(options), m_script(LoadScript(options)), m_resources(FindResourceFolder()),
      m_folders(engine::LocateDataFolders(options.dataDir))
{
    engine::CreateDataFolders(m_folders);
    // The folder is created first and locked second, and both come before the preference store is
    // opened in it.
    m_folderLock = std::make_unique<engine::DataFolderLock>(m_folders.data);
    m_clock = MakeClock(options.headless);
    m_time = std::make_unique<engine::Time>(*m_clock);
    m_input = std::make_unique<engine::Input>();
    m_dispatcher = std::make_unique<engine::Dispatcher>();
    m_screen = std::make_unique<engine::Screen>();
    m_screen->SetInsets(options.insets[0], options.insets[1], options.insets[2], options.insets[3]);
    m_screen->SetHasGyroscope(options.gyroscope);
    // Comes before either backend is given the same width and height, so a refused size never
    // reaches one.
    RefuseScreenBeyondMemory(options.width, options.height, AvailableMemory());
    if (options.headless) {
        m_backend = std::make_unique<engine::HeadlessBackend>(options.width, options.height, *m_screen);
        m_audio = std::make_unique<engine::NullAudioMixer>(m_clock.get());
    } else {
        m_backend = std::make_unique<engine::SdlBackend>(options.width, options.height, *m_screen, options.renderer);
        m_audio = engine::CreateSdlAudioMixer(m_clock.get());
    }
    m_preferences = engine::OpenPreferenceStore(m_folders.data);
    m_fetcher = std::make_unique<engine::CurlFetcher>(m_dispatcher.get());
    m_platform = std::make_unique<engine::Platform>(m_folders, *m_backend);
    m_scene = std::make_unique<engine::Scene>(*m_time);

    // The engine struct holds plain pointers; the unique_ptr members keep ownership. It is filled
    // before the scene, the frame loop and the bootstrap receive it, since the bootstrap reads the
    // time, scene, audio and preferences through it.
    m_engine.time = m_time.get();
    m_engine.input = m_input.get();
    m_engine.dispatcher = m_dispatcher.get();
    m_engine.scene = m_scene.get();
    m_engine.screen = m_screen.get();
    m_engine.renderer = &m_backend->GetRenderer();
    m_engine.audio = m_audio.get();
    m_engine.preferences = m_preferences.get();
    m_engine.fetcher = m_fetcher.get();
    m_engine.platform = m_platform.get();
    m_scene->SetEngine(&m_engine);

    m_loop = std::make_unique<engine::FrameLoop>(m_engine, *m_backend, *m_clock);
    m_loop->SetInputHook([this](std::int64_t frame) {
        m_script.Apply(frame, *m_input, [this](int width, int height) {
            m_backend->ResizeWindow(width, height, *m_screen);
            // Fetched again after every scripted resize, so that the services point at the
            // renderer the backend has now.
            m_engine.renderer = &m_backend->GetRenderer();
        });
    });
    m_loop->SetDrawnHook([this](std::int64_t frame) { TakeScreenshots(frame); });
    m_loop->SetDrawing(options.draw);
    // Every frame drawn whole and plainly: what the shortcuts are checked against.
    m_backend->GetRenderer().SetPlainDrawing(Switched("TARVO_DRAW_PLAIN"));
    m_backend->GetRenderer().SetWholeDrawing(Switched("TARVO_DRAW_WHOLE"));
    m_loop->SetAwaitingAnswers(options.headless);
    engine::Log::Info("data in ", m_folders.data.string(), ", config in ", m_folders.config.string());
    // Last, because it builds the scenes on the finished services. It can still throw UsageError,
    // for a bad --pref.
    m_game = BootstrapGame(m_engine, options, m_resources);
}

// Defined here, where the subsystem types are complete: the header only forward-declares some of
// them, and unique_ptr needs the full type to delete its object.
Application::~Application() = default;

int Application::Run()
{
    // The count is compared before each frame: with --frames 3 the loop runs at 0, 1 and 2 and
    // stops at 3, and with --frames 0 it runs none. Without --frames only a quit request ends it.
    while (!(m_options.frames && m_loop->Stats().frames >= *m_options.frames) && !m_loop->QuitRequested()) {
        m_loop->RunFrame();
    }
    // Quits before the summary is printed, so the summary shows the state after the quit.
    m_loop->Quit();
    if (m_options.summary) {
        PrintSummary();
    }
    return m_screenshotFailed ? 1 : 0;
}

void Application::TakeScreenshots(std::int64_t frame)
{
    // Goes through the whole list, as several shots may name the same frame. A failed save does
    // not stop the run; it is remembered and turns the exit code into 1.
    for (const auto& shot : m_options.screenshots) {
        if (shot.frame == frame && !m_backend->GetRenderer().SaveScreenshot(shot.path)) {
            m_screenshotFailed = true;
        }
    }
}

void Application::PrintSummary() const
{
    const engine::FrameStats& stats = m_loop->Stats();
    nlohmann::ordered_json summary;
    summary["frames"] = stats.frames;
    summary["frames_drawn"] = stats.drawnFrames;
    summary["frame_ms_mean"] = stats.MeanMs();
    summary["frame_ms_max"] = stats.maxMs;
    summary["frame_ms_p99"] = stats.PercentileMs(0.99);
    if (m_game.summary) {
        // Held in a named variable because items() only refers to the object: looping over a
        // temporary would leave it dangling.
        const nlohmann::ordered_json fields = m_game.summary();
        for (const auto& [key, value] : fields.items()) {
            // The game's fields follow the frame figures in the order they were added. A game
            // field with the name of a frame figure would replace its value.
            summary[key] = value;
        }
    }
    // dump() without an indent keeps the object on one line.
    std::cout << summary.dump() << std::endl;
}

} // namespace tarvo
