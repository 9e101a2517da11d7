// The backend without a window: the shared renderer drawing into an offscreen ARGB8888 surface
// through SDL's software renderer. No events: input comes from a script, time from a virtual clock.
#pragma once

#include "engine/platform/Backend.h"

#include <memory>

namespace engine {

class HeadlessBackend final : public Backend {
public:
    // Sets the screen to width x height pixels (0 x 0: a minimised window, drawn into a surface of
    // one pixel); throws std::runtime_error when SDL cannot make the surface or the renderer.
    HeadlessBackend(int width, int height, Screen& screen);
    ~HeadlessBackend() override;

    void PollEvents(Input& input, Screen& screen) override;
    // A new surface and renderer at the new size.
    void ResizeWindow(int width, int height, Screen& screen) override;
    Renderer& GetRenderer() override;
    void Present() override;
    bool QuitRequested() const override { return false; }
    void SetClipboardText(const std::string& text) override;
    bool IsHeadless() const override { return true; }

private:
    struct Impl;
    static std::unique_ptr<Impl> MakeSurface(int width, int height, Screen& screen);
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
