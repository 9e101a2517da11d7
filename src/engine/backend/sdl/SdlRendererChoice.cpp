// The window's renderer: a software OpenGL (no graphics device, or llvmpipe on one) costs several
// times what SDL's own software renderer does, so it is used only on a real GPU.
#include "engine/backend/sdl/SdlRendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER

// A device node a GPU driver would draw through; without one OpenGL can only rasterise in software.
bool HasGraphicsDevice()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

// The name the OpenGL driver behind an OpenGL renderer gives itself; empty for other renderers.
std::string OpenGlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) {
        return {};
    }
    using GetString = const unsigned char*(SDLCALL*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

SDL_Renderer* CreateSoftware(SDL_Window* window)
{
    // Without this SDL would present the software renderer's picture through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

bool IsSoftwareOpenGl(std::string_view glRenderer)
{
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("llvmpipe") != std::string::npos || lower.find("softpipe") != std::string::npos ||
           lower.find("swrast") != std::string::npos || lower.find("software rasterizer") != std::string::npos;
}

WindowRenderer CreateWindowRenderer(SDL_Window* window, RendererChoice choice)
{
    if (choice == RendererChoice::Software) {
        return {CreateSoftware(window), true, "SDL's software renderer (asked for)"};
    }
    if (choice == RendererChoice::Automatic && !HasGraphicsDevice()) {
        return {CreateSoftware(window), true, "SDL's software renderer (no graphics device)"};
    }
    SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!accelerated) {
        const std::string error = SDL_GetError();
        return {CreateSoftware(window), true, "SDL's software renderer (no accelerated one: " + error + ")"};
    }
    const std::string glName = OpenGlRendererName(accelerated);
    if (choice == RendererChoice::Automatic && IsSoftwareOpenGl(glName)) {
        SDL_DestroyRenderer(accelerated);
        return {CreateSoftware(window), true, "SDL's software renderer (the OpenGL driver is " + glName + ")"};
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(accelerated, &info);
    std::string why = std::string("the accelerated renderer (") + info.name;
    if (!glName.empty()) {
        why += ": " + glName;
    }
    why += choice == RendererChoice::Accelerated ? ", asked for)" : ")";
    return {accelerated, false, why};
}

} // namespace engine
