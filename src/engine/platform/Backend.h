// What the frame loop needs from a window system: events, a renderer, presenting and quitting.
// Two implementations: backend/sdl (a real window) and backend/headless (an offscreen surface).
#pragma once

#include <string>

namespace engine {

class Input;
class Screen;
class Renderer;

// Which SDL renderer a window draws with: chosen from what the machine has, or forced.
enum class RendererChoice { Automatic, Software, Accelerated };

class Backend {
public:
    virtual ~Backend() = default;

    // Feeds this frame's window events into input and, on a resize, the screen.
    virtual void PollEvents(Input& input, Screen& screen) = 0;
    // Gives the window this size, as a player's resize would (0 x 0: minimised); the screen
    // follows. The renderer may be a new one afterwards.
    virtual void ResizeWindow(int width, int height, Screen& screen) = 0;
    virtual Renderer& GetRenderer() = 0;
    // Shows what the last frame changed; nothing when it changed nothing.
    virtual void Present() = 0;
    // The window was closed.
    virtual bool QuitRequested() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual bool IsHeadless() const = 0;
};

} // namespace engine
