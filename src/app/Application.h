// The running game: owns every subsystem (created in start-up order, destroyed in reverse),
// wires them into the engine's services and runs the frame loop until the game ends.
#pragma once

#include "app/CommandLine.h"
#include "app/GameBootstrap.h"
#include "engine/Engine.h"
#include "engine/backend/headless/InputScript.h"
#include "engine/platform/DataFolders.h"

#include <filesystem>
#include <memory>

namespace engine {
class Clock;
class FrameLoop;
class Backend;
class AudioMixer;
} // namespace engine

namespace tarvo {

class Application final {
public:
    // Starts every subsystem. Throws UsageError for a missing input file,
    // engine::InputScriptError for a bad input line, std::runtime_error when start-up fails.
    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs frames until the window closes, the game quits or --frames is reached; then the quit
    // handlers run and the summary is printed. Returns the exit code.
    int Run();

    // The game's scenes and what the bootstrap made for them.
    engine::Scene& GetScene() const { return *m_scene; }
    const GameHooks& Game() const { return m_game; }

private:
    void TakeScreenshots(std::int64_t frame);
    void PrintSummary() const;

    const Options& m_options;
    engine::InputScript m_script;
    // Checked before anything else starts: without its resources the game cannot run.
    std::filesystem::path m_resources;
    engine::DataFolders m_folders;
    // Held until everything else has let go of the folder's files.
    std::unique_ptr<engine::DataFolderLock> m_folderLock;
    std::unique_ptr<engine::Clock> m_clock;
    std::unique_ptr<engine::Time> m_time;
    std::unique_ptr<engine::Input> m_input;
    std::unique_ptr<engine::Dispatcher> m_dispatcher;
    std::unique_ptr<engine::Screen> m_screen;
    std::unique_ptr<engine::Backend> m_backend;
    std::unique_ptr<engine::AudioMixer> m_audio; // outlives the scene, whose sources stop on destruction
    std::unique_ptr<engine::PreferenceStore> m_preferences;
    // After the dispatcher: its last callbacks may still queue work there.
    std::unique_ptr<engine::Fetcher> m_fetcher;
    std::unique_ptr<engine::Platform> m_platform;
    // Outlives the scene: the objects' last calls at teardown still reach the game's seams and
    // services.
    GameHooks m_game;
    std::unique_ptr<engine::Scene> m_scene;
    engine::Engine m_engine;
    std::unique_ptr<engine::FrameLoop> m_loop;
    bool m_screenshotFailed = false;
};

} // namespace tarvo
