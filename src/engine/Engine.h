// The engine's services as the game sees them. The app owns each one and fills this in once;
// game code reaches it through its scene (Scene::GetEngine) or is handed it at creation.
#pragma once

namespace engine {

class Time;
class Input;
class Dispatcher;
class Scene;
class Screen;
class Renderer;
class AudioMixer;
class PreferenceStore;
class Fetcher;
class Platform;

struct Engine {
    Time* time = nullptr;
    Input* input = nullptr;
    Dispatcher* dispatcher = nullptr;
    Scene* scene = nullptr;
    Screen* screen = nullptr;
    Renderer* renderer = nullptr;       // none in tests that do not draw
    AudioMixer* audio = nullptr;
    PreferenceStore* preferences = nullptr;
    Fetcher* fetcher = nullptr;
    Platform* platform = nullptr;
};

} // namespace engine
