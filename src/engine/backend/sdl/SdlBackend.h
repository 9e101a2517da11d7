// The desktop window: a resizable, high-DPI aware SDL window, its events turned into the game's
// input. It draws with the accelerated renderer on a real graphics device, and with SDL's own
// software renderer, presented without OpenGL, on a software OpenGL or none.
#pragma once

#include "engine/platform/Backend.h"

#include <memory>

namespace engine {

class SdlBackend final : public Backend {
public:
    // A window of width x height pixels; throws std::runtime_error when there is no display.
    SdlBackend(int width, int height, Screen& screen, RendererChoice choice = RendererChoice::Automatic);
    ~SdlBackend() override;

    // A minimised window shows the game a screen of 0 x 0 until it is restored.
    void PollEvents(Input& input, Screen& screen) override;
    // 0 x 0 minimises the window as far as the game is concerned.
    void ResizeWindow(int width, int height, Screen& screen) override;
    Renderer& GetRenderer() override;
    void Present() override;
    bool QuitRequested() const override { return m_quitRequested; }
    void SetClipboardText(const std::string& text) override;
    bool IsHeadless() const override { return false; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    bool m_quitRequested = false;
};

} // namespace engine
