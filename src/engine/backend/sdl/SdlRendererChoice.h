// Choosing the window's SDL renderer from what the machine has.
#pragma once

#include "engine/platform/Backend.h"

#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Whether an OpenGL renderer's name is that of a software rasteriser (llvmpipe, softpipe, swrast).
bool IsSoftwareOpenGl(std::string_view glRenderer);

struct WindowRenderer {
    SDL_Renderer* renderer = nullptr; // null when SDL could make none
    bool software = false;
    std::string why; // for the log: what was chosen and why
};

// Automatic: the accelerated renderer on a graphics device that does not rasterise in software;
// otherwise SDL's software renderer presented straight to the window, without OpenGL.
WindowRenderer CreateWindowRenderer(SDL_Window* window, RendererChoice choice);

} // namespace engine
