// The SDL window, its renderer and its event pump.
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/backend/sdl/SdlKeys.h"
#include "engine/backend/sdl/SdlRendererChoice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace {

// Used when either requested dimension is 0, and then for both: a request of 0 x 600 makes a 1280
// x 720 window, not one 600 high.
constexpr int kRestoredWidth = 1280;
constexpr int kRestoredHeight = 720;

} // namespace

// Owns the SDL handles. They start null so that the destructor can clean up after a constructor
// that threw part way, when only some of them exist.
struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Renderer> renderer;
    // SDL's software renderer draws into the window's own surface, which can be shown in parts.
    bool software = false;
    // Refilled by each partial Present; a member so that its storage is reused from frame to
    // frame.
    std::vector<SDL_Rect> shownAreas;
    // Window points to renderer pixels (2 on a high-DPI screen).
    float pointScaleX = 1.0f;
    float pointScaleY = 1.0f;

    // The order matters: the engine's renderer was built on the SDL renderer, which in turn draws
    // into the window, and the video subsystem goes last. Left to its own destructor, the renderer
    // member would go only after this body, when SDL's objects are already gone.
    ~Impl()
    {
        renderer.reset();
        if (sdlRenderer) {
            SDL_DestroyRenderer(sdlRenderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The drawing size in pixels, and the point-to-pixel scale of mouse positions.
    void MeasureOutput(Screen& screen)
    {
        int pixelWidth = 0;
        int pixelHeight = 0;
        int pointWidth = 0;
        int pointHeight = 0;
        SDL_GetRendererOutputSize(sdlRenderer, &pixelWidth, &pixelHeight);
        SDL_GetWindowSize(window, &pointWidth, &pointHeight);
        // An output 2560 pixels wide in a window of 1280 points gives 2. A window with no width or
        // height gets 1, which avoids dividing by zero.
        pointScaleX = pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1.0f;
        pointScaleY = pointHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(pointHeight) : 1.0f;
        screen.SetSize(pixelWidth, pixelHeight);
    }

    // Uses the scale of the last MeasureOutput: at a scale of 2, the point (100, 50) becomes the
    // pixel (200, 100).
    Vec2 ToPixels(int x, int y) const
    {
        return {static_cast<float>(x) * pointScaleX, static_cast<float>(y) * pointScaleY};
    }
};

SdlBackend::SdlBackend(int width, int height, Screen& screen, RendererChoice choice) : m_impl(std::make_unique<Impl>())
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window (no display?): ") + SDL_GetError() +
                                 "; use --headless to run without one");
    }
    // 0 x 0 asks for a minimised window, of the default size once it is restored.
    const bool minimised = width == 0 || height == 0;
    m_impl->window =
        SDL_CreateWindow("Tarvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, minimised ? kRestoredWidth : width,
                         minimised ? kRestoredHeight : height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (minimised ? SDL_WINDOW_MINIMIZED : 0));
    if (!m_impl->window) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    const WindowRenderer chosen = CreateWindowRenderer(m_impl->window, choice);
    if (!chosen.renderer) {
        throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    }
    m_impl->sdlRenderer = chosen.renderer;
    m_impl->software = chosen.software;
    Log::Info("drawing with ", chosen.why);
    // Needs both the window and the SDL renderer in place, as it asks each for its size.
    m_impl->MeasureOutput(screen);
    // After measuring, so that the mouse scale is set while the game still sees a 0 x 0 screen.
    if (minimised) {
        screen.SetSize(0, 0);
    }
    m_impl->renderer = std::make_unique<Renderer>(m_impl->sdlRenderer, screen);
}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
SdlBackend::~SdlBackend() = default;

void SdlBackend::PollEvents(Input& input, Screen& screen)
{
    // One look at the window system a frame: polling would look again before each event.
    SDL_PumpEvents();
    SDL_Event event;
    // Takes events off the queue one at a time; an empty queue (0) or an error (negative) ends the
    // loop.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        switch (event.type) {
        case SDL_QUIT:
            m_quitRequested = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            // After a device reset the textures are lost and have to be uploaded again; a targets
            // reset, below, loses only what was drawn into them.
            m_impl->renderer->ReleaseUploads();
            break;
        case SDL_RENDER_TARGETS_RESET:
            m_impl->renderer->RedrawWhole();
            break;
        case SDL_KEYDOWN:
            // A held key keeps sending key-down events with a non-zero repeat; only the first
            // counts as a press. Keys without a game code are ignored.
            if (const auto code = GameKeyCode(event.key.keysym.sym); code && event.key.repeat == 0) {
                input.PressKey(*code);
            }
            break;
        case SDL_KEYUP:
            if (const auto code = GameKeyCode(event.key.keysym.sym)) {
                input.ReleaseKey(*code);
            }
            break;
        // Typed text comes apart from key presses, with layout and Shift applied: Shift+A presses
        // the key 'a' but types "A".
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.PressMouse(m_impl->ToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.ReleaseMouse(m_impl->ToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            input.MoveMouse(m_impl->ToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input.SetFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                input.SetFocus(true);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Restoring measures too, because minimising set the screen to 0 x 0 and the window
            // may come back at its old size.
            case SDL_WINDOWEVENT_RESTORED:
                m_impl->MeasureOutput(screen);
                m_impl->renderer->RedrawWhole();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                m_impl->renderer->RedrawWhole();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                screen.SetSize(0, 0);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

void SdlBackend::ResizeWindow(int width, int height, Screen& screen)
{
    // The real window is left alone; a later call with a non-zero size measures it and gives the
    // screen its size back.
    if (width == 0 || height == 0) {
        screen.SetSize(0, 0);
        return;
    }
    SDL_SetWindowSize(m_impl->window, width, height);
    // Reads the size back, since the window system may not grant exactly what was asked.
    m_impl->MeasureOutput(screen);
}

Renderer& SdlBackend::GetRenderer()
{
    return *m_impl->renderer;
}

void SdlBackend::Present()
{
    const FrameChange& change = m_impl->renderer->LastChange();
    // The last picture stays on the window. With a vsynced renderer this also skips the wait for
    // the display, so such a frame is not paced here.
    if (!change.changed) {
        return;
    }
    if (!m_impl->software || change.whole) {
        SDL_RenderPresent(m_impl->sdlRenderer);
        return;
    }
    // SDL queues drawing commands. SDL_RenderPresent would run them itself, but this path bypasses
    // it, so they must reach the window's surface before parts of it are shown.
    SDL_RenderFlush(m_impl->sdlRenderer);
    m_impl->shownAreas.clear();
    for (const Rect& area : change.areas) {
        m_impl->shownAreas.push_back({static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                                      static_cast<int>(area.height)});
    }
    // If the partial update fails, the whole picture is presented instead, so the change still
    // gets shown.
    if (SDL_UpdateWindowSurfaceRects(m_impl->window, m_impl->shownAreas.data(),
                                     static_cast<int>(m_impl->shownAreas.size())) != 0) {
        SDL_RenderPresent(m_impl->sdlRenderer);
    }
}

void SdlBackend::SetClipboardText(const std::string& text)
{
    // A failure is only logged; the caller is not told.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warn("cannot copy to the clipboard: ", SDL_GetError());
    }
}

} // namespace engine
