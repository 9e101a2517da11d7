// The offscreen backend.
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

// Owns an SDL surface, the software renderer that draws into it and the engine's renderer on top,
// and replaces all three together on a resize. MakeSurface builds the set for both the constructor
// and ResizeWindow, and sets the screen's size on the way. The destructor takes them down in
// reverse order and copes with a half-built set, so a throw in MakeSurface leaks nothing.
struct HeadlessBackend::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Renderer> renderer;

    ~Impl()
    {
        // The renderer releases its textures before SDL's renderer goes.
        renderer.reset();
        if (sdlRenderer) {
            SDL_DestroyRenderer(sdlRenderer);
        }
        if (surface) {
            SDL_FreeSurface(surface);
        }
    }
};

std::unique_ptr<HeadlessBackend::Impl> HeadlessBackend::MakeSurface(int width, int height, Screen& screen)
{
    auto impl = std::make_unique<Impl>();
    // SDL draws into no surface smaller than a pixel.
    impl->surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) {
        throw std::runtime_error(std::string("cannot make the offscreen surface: ") + SDL_GetError());
    }
    impl->sdlRenderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->sdlRenderer) {
        throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
    }
    // The screen gets the size as asked, even 0 x 0, while the surface has at least one pixel a
    // side. It is set after the SDL calls that can fail, so those failures leave the screen
    // unchanged.
    screen.SetSize(width, height);
    impl->renderer = std::make_unique<Renderer>(impl->sdlRenderer, screen);
    return impl;
}

HeadlessBackend::HeadlessBackend(int width, int height, Screen& screen) : m_impl(MakeSurface(width, height, screen)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::PollEvents(Input& /*input*/, Screen& /*screen*/) {}

void HeadlessBackend::ResizeWindow(int width, int height, Screen& screen)
{
    // The new set is complete before the old one is destroyed, so a throw leaves the old one in
    // use. References from an earlier GetRenderer dangle after a successful resize.
    m_impl = MakeSurface(width, height, screen);
}

Renderer& HeadlessBackend::GetRenderer()
{
    return *m_impl->renderer;
}

void HeadlessBackend::Present()
{
    // A frame the renderer reports as unchanged is not presented.
    if (m_impl->renderer->LastChange().changed) {
        SDL_RenderPresent(m_impl->sdlRenderer);
    }
}

void HeadlessBackend::SetClipboardText(const std::string& /*text*/)
{
    // No clipboard without a display; the platform logs what was shared.
}

} // namespace engine
