// The renderer: the scene walk, texture uploads, batched geometry and screenshots.
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileSafety.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RendererImpl.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// How often unused uploads are released, and how long an unused text stays cached.
constexpr std::int64_t kPruneEveryFrames = 60;
constexpr std::int64_t kTextKeptFrames = 600;
// An opaque inside smaller than this is blended with the rest of its picture: copying it apart
// costs more calls than it saves.
constexpr long long kLeastOpaqueInside = 4096;

// Drops the entries a frame did not draw, and their textures.
template <class Entries> void DropUndrawn(Entries& entries, std::int64_t frame)
{
    std::erase_if(entries, [frame](const auto& entry) {
        if (entry.second.lastUsedFrame == frame) {
            return false;
        }
        if (entry.second.texture) {
            SDL_DestroyTexture(entry.second.texture);
        }
        return true;
    });
}

// Where a turned copy lands: inside the box around its corners turned about the pivot, with two
// pixels for SDL's rounding.
SDL_Rect TurnedReach(const SDL_FRect& destination, SDL_FPoint pivot, double angleDegrees)
{
    const double radians = angleDegrees * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const double px = destination.x + pivot.x;
    const double py = destination.y + pivot.y;
    double left = px;
    double top = py;
    double right = px;
    double bottom = py;
    for (const double cornerX : {0.0, static_cast<double>(destination.w)}) {
        for (const double cornerY : {0.0, static_cast<double>(destination.h)}) {
            const double vx = cornerX - pivot.x;
            const double vy = cornerY - pivot.y;
            const double x = px + vx * cosine - vy * sine;
            const double y = py + vx * sine + vy * cosine;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    return {static_cast<int>(std::floor(left)) - 2, static_cast<int>(std::floor(top)) - 2,
            static_cast<int>(std::ceil(right) - std::floor(left)) + 4,
            static_cast<int>(std::ceil(bottom) - std::floor(top)) + 4};
}

} // namespace

Renderer::Impl::Impl(SDL_Renderer* sdlRenderer, const Screen& screenRef) : sdl(sdlRenderer), screen(screenRef)
{
    ttfReady = TTF_Init() == 0;
    if (!ttfReady) {
        Log::Error("text is not available: ", TTF_GetError());
    }
    SDL_RendererInfo info{};
    keepsPicture = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

Renderer::Impl::~Impl()
{
    ReleaseUploads();
    for (auto& [key, font] : fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (ttfReady) {
        TTF_Quit();
    }
}

SDL_Texture* Renderer::Impl::Upload(const Texture& texture)
{
    if (const auto found = uploads.find(texture.Id()); found != uploads.end()) {
        return found->second.texture;
    }
    SDL_Texture* made =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
    if (made) {
        SDL_UpdateTexture(made, nullptr, texture.ArgbPixels().data(), texture.Width() * 4);
        texture.Uploaded();
    } else {
        Log::Error("cannot upload a ", texture.Width(), "x", texture.Height(), " texture: ", SDL_GetError());
    }
    // A refused texture is remembered too, so it is not retried and logged every frame.
    uploads[texture.Id()] = {texture.weak_from_this(), made};
    return made;
}

SDL_Texture* Renderer::Impl::TintedUpload(const Texture& texture, SDL_Color tint)
{
    auto [entry, added] = tinted.try_emplace({texture.Id(), PackTint(tint)});
    TintedTexture& found = entry->second;
    if (added) {
        found = {texture.weak_from_this(), nullptr, frame, frame};
        return nullptr;
    }
    found.lastUsedFrame = frame;
    if (found.texture || found.firstFrame == frame) {
        return found.texture;
    }
    std::vector<std::uint32_t> pixels = texture.ArgbPixels();
    for (std::uint32_t& pixel : pixels) {
        pixel = TintPixel(pixel, tint);
    }
    found.texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
    if (found.texture) {
        SDL_UpdateTexture(found.texture, nullptr, pixels.data(), texture.Width() * 4);
    }
    // A refused copy is not asked for again: the entry stays until the tint goes out of use.
    found.firstFrame = frame;
    return found.texture;
}

void Renderer::Impl::PruneTinted()
{
    std::erase_if(tinted, [this](const auto& entry) {
        if (frame - entry.second.lastUsedFrame <= 1 && !entry.second.owner.expired()) {
            return false;
        }
        if (entry.second.texture) {
            SDL_DestroyTexture(entry.second.texture);
        }
        return true;
    });
    // A turned copy stands for one angle, and a composed tiling is as large as what it shows:
    // each goes once a frame does not draw it.
    DropUndrawn(turnings, frame);
    DropUndrawn(tilings, frame);
}

SDL_Texture* Renderer::Impl::MakeOnce(MadePicture& picture, const char* what,
                                      const std::function<void(const Texture&, std::uint32_t*, int)>& paint)
{
    if (picture.made) {
        return picture.texture;
    }
    picture.made = true;
    const std::shared_ptr<const Texture> source = picture.source.lock();
    if (!source) {
        return nullptr;
    }
    const SDL_Rect& shown = picture.shown;
    picture.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, shown.w, shown.h);
    void* locked = nullptr;
    int pitch = 0;
    if (!picture.texture || SDL_LockTexture(picture.texture, nullptr, &locked, &pitch) != 0) {
        Log::Error("cannot make a ", shown.w, "x", shown.h, " ", what, ": ", SDL_GetError());
        if (picture.texture) {
            SDL_DestroyTexture(picture.texture);
            picture.texture = nullptr;
        }
        return nullptr;
    }
    paint(*source, static_cast<std::uint32_t*>(locked), pitch / 4);
    SDL_UnlockTexture(picture.texture);
    return picture.texture;
}

void Renderer::Impl::ReleaseUploads()
{
    for (auto& [id, upload] : uploads) {
        if (upload.texture) {
            SDL_DestroyTexture(upload.texture);
        }
    }
    uploads.clear();
    for (auto& [key, copy] : tinted) {
        if (copy.texture) {
            SDL_DestroyTexture(copy.texture);
        }
    }
    tinted.clear();
    for (auto& [key, composed] : tilings) {
        if (composed.texture) {
            SDL_DestroyTexture(composed.texture);
        }
    }
    tilings.clear();
    for (auto& [key, turning] : turnings) {
        if (turning.texture) {
            SDL_DestroyTexture(turning.texture);
        }
    }
    turnings.clear();
}

void Renderer::Impl::Prune()
{
    std::erase_if(texts, [this](const auto& entry) { return frame - entry.second.lastUsedFrame > kTextKeptFrames; });
    std::erase_if(uploads, [](const auto& entry) {
        if (!entry.second.owner.expired()) {
            return false;
        }
        if (entry.second.texture) {
            SDL_DestroyTexture(entry.second.texture);
        }
        return true;
    });
}

Renderer::Renderer(SDL_Renderer* renderer, const Screen& screen) : m_impl(std::make_unique<Impl>(renderer, screen)) {}

Renderer::~Renderer() = default;

bool Renderer::RenderScene(const Scene& scene)
{
    auto& cameras = m_impl->cameras;
    auto& drawn = m_impl->drawn;
    cameras.clear();
    drawn.clear();
    scene.ForEachShownComponent([&](Component& component) {
        if (!component.Enabled()) {
            return;
        }
        if (const Camera* camera = component.AsCamera()) {
            cameras.push_back(camera);
        } else if (RenderComponent* renderable = component.AsDrawn()) {
            drawn.push_back({renderable, renderable->GetSortingLayer(), renderable->SortingOrder(), drawn.size()});
        }
    });
    m_stats = {};
    if (cameras.empty() || drawn.empty()) {
        m_impl->change = {};
        m_lastStats = m_stats;
        return false;
    }
    ++m_impl->frame;
    m_impl->stats = &m_stats;
    m_impl->BeginFrame();
    m_impl->viewClip.reset();
    SetClip(std::nullopt);
    Clear({0.0f, 0.0f, 0.0f, 1.0f});

    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    std::sort(drawn.begin(), drawn.end(), [](const Impl::Drawn& a, const Impl::Drawn& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.sequence < b.sequence;
    });

    for (const Camera* camera : cameras) {
        const CameraView view = camera->View(m_impl->screen);
        if (view.viewport.width <= 0.0f || view.viewport.height <= 0.0f) {
            continue;
        }
        m_impl->viewClip = view.viewport;
        SetClip(std::nullopt);
        for (const Impl::Drawn& item : drawn) {
            if ((item.component->RenderGroups() & camera->CullingMask()) != 0) {
                item.component->Draw(*this, view);
            }
        }
        Flush();
    }
    m_impl->viewClip.reset();
    SetClip(std::nullopt);
    m_impl->FinishFrame();
    m_impl->PruneTinted();
    if (m_impl->frame % kPruneEveryFrames == 0) {
        m_impl->Prune();
    }
    m_impl->stats = nullptr;
    m_lastStats = m_stats;
    return true;
}

const FrameChange& Renderer::LastChange() const
{
    return m_impl->change;
}

void Renderer::RedrawWhole()
{
    m_impl->redrawWhole = true;
}

void Renderer::SetPlainDrawing(bool plain)
{
    m_impl->plain = plain;
}

void Renderer::SetWholeDrawing(bool whole)
{
    m_impl->everyFrameWhole = whole;
}

void Renderer::Clear(Color color)
{
    Flush();
    DrawStep step;
    step.kind = DrawStep::Kind::Fill;
    step.blend = SDL_BLENDMODE_NONE;
    step.color = ToSdl(color);
    step.clip = {0, 0, m_impl->current.width, m_impl->current.height};
    step.destination = {0.0f, 0.0f, static_cast<float>(step.clip.w), static_cast<float>(step.clip.h)};
    m_impl->Record(step, step.clip, step.clip);
}

void Renderer::FillRect(const Rect& rect, Color color)
{
    Flush();
    DrawStep step;
    step.kind = DrawStep::Kind::Fill;
    step.color = ToSdl(color);
    step.blend = step.color.a == 255 && !m_impl->plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_Rect area = ToSdlRect(rect);
    step.destination = {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                        static_cast<float>(area.h)};
    m_impl->Record(step, area, m_impl->clip);
}

void Renderer::SetClip(const std::optional<Rect>& clip)
{
    Flush();
    m_impl->clip = m_impl->ClipArea(clip);
}

void Renderer::DrawTexture(const Texture& texture, const TextureDraw& draw)
{
    Flush();
    SDL_Texture* uploaded = m_impl->Upload(texture);
    if (!uploaded) {
        return;
    }
    // Whole pixels, so a texture made at its drawn size is copied without scaling.
    const SDL_FRect destination{std::round(draw.destination.x), std::round(draw.destination.y),
                                std::round(draw.destination.width), std::round(draw.destination.height)};
    if (destination.w <= 0.0f || destination.h <= 0.0f) {
        return;
    }
    SDL_Rect source{0, 0, texture.Width(), texture.Height()};
    if (draw.source) {
        source = ToSdlRect(*draw.source);
        SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
        if (!SDL_IntersectRect(&source, &whole, &source)) {
            return;
        }
    }
    const SDL_Color tint = ToSdl(draw.tint);
    const bool turned = draw.angleDegrees != 0.0f || draw.flipX || draw.flipY;
    const SDL_Rect placed{static_cast<int>(destination.x), static_cast<int>(destination.y),
                          static_cast<int>(destination.w), static_cast<int>(destination.h)};
    const SDL_FPoint pivot{draw.pivot.x, draw.pivot.y};
    DrawStep step;
    step.picture = texture.Id();
    if (texture.Width() == 1 && texture.Height() == 1 && !turned) {
        // A one-pixel picture is a solid colour: a fill costs far less than stretching a copy.
        const std::uint32_t argb = texture.ArgbPixels().front();
        auto channel = [](std::uint32_t value, int shift, Uint8 mod) {
            return static_cast<Uint8>((((value >> shift) & 0xFFu) * mod + 127u) / 255u);
        };
        step.kind = DrawStep::Kind::Fill;
        step.color = {channel(argb, 16, tint.r), channel(argb, 8, tint.g), channel(argb, 0, tint.b),
                      channel(argb, 24, tint.a)};
        step.blend = step.color.a == 255 && !m_impl->plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        step.destination = destination;
        m_impl->Record(step, placed, m_impl->clip);
        return;
    }
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    SDL_Texture* baked = white ? nullptr : m_impl->TintedUpload(texture, tint);
    step.color = baked ? SDL_Color{255, 255, 255, 255} : tint;
    const bool whole = source.w == texture.Width() && source.h == texture.Height();
    const bool unscaled = placed.w == source.w && placed.h == source.h;
    if (turned && !baked && whole && unscaled && m_impl->keepsPicture && !m_impl->plain &&
        std::fmod(draw.angleDegrees, 90.0) != 0.0) {
        // Turned by the renderer as SDL would turn it, then copied as SDL copies its own turn.
        TurnedCopy* turning = m_impl->Turning(texture, draw.angleDegrees, pivot, draw.flipX, draw.flipY);
        if (!turning) {
            return;
        }
        const SDL_Rect& shown = turning->shown;
        const SDL_Rect reach{placed.x + shown.x, placed.y + shown.y, shown.w, shown.h};
        step.picture = turning->picture;
        step.turning = turning;
        step.source = {0, 0, shown.w, shown.h};
        step.destination = {static_cast<float>(reach.x), static_cast<float>(reach.y), static_cast<float>(reach.w),
                            static_cast<float>(reach.h)};
        m_impl->Record(step, reach, m_impl->clip);
        return;
    }
    const SDL_Rect reach = turned ? TurnedReach(destination, pivot, draw.angleDegrees) : placed;
    const bool opaque = texture.Opaque() && tint.a == 255 && !turned;
    step.blend = opaque && !m_impl->plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    step.texture = baked ? baked : uploaded;
    step.source = source;
    step.destination = destination;
    if (!turned && !opaque && unscaled && !m_impl->plain) {
        // A graphics card blends for nothing: the opaque middle is copied apart only pixel by pixel.
        m_impl->RecordBlendedCopy(step, texture, tint.a == 255 && m_impl->keepsPicture);
        return;
    }
    step.turned = turned;
    step.scaled = !turned && (source.w != reach.w || source.h != reach.h);
    if (turned) {
        step.angle = draw.angleDegrees;
        step.pivot = pivot;
        step.flip = static_cast<SDL_RendererFlip>((draw.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (draw.flipY ? SDL_FLIP_VERTICAL : 0));
    }
    m_impl->Record(step, reach, m_impl->clip);
}

void Renderer::Impl::RecordBlendedCopy(DrawStep step, const Texture& texture, bool splitOpaque)
{
    const SDL_Rect source = step.source;
    const int offsetX = static_cast<int>(step.destination.x) - source.x;
    const int offsetY = static_cast<int>(step.destination.y) - source.y;
    const auto copy = [&](const SDL_Rect& texels, SDL_BlendMode blend) {
        if (texels.w <= 0 || texels.h <= 0) {
            return;
        }
        step.blend = blend;
        step.source = texels;
        const SDL_Rect placed{texels.x + offsetX, texels.y + offsetY, texels.w, texels.h};
        step.destination = {static_cast<float>(placed.x), static_cast<float>(placed.y), static_cast<float>(placed.w),
                            static_cast<float>(placed.h)};
        Record(step, placed, clip);
    };
    const TexelRect shownPart = texture.ShownPart();
    const SDL_Rect shown{shownPart.x, shownPart.y, shownPart.width, shownPart.height};
    SDL_Rect kept;
    if (!SDL_IntersectRect(&source, &shown, &kept)) {
        return;
    }
    const TexelRect opaquePart = texture.OpaqueInside();
    const SDL_Rect opaqueTexels{opaquePart.x, opaquePart.y, opaquePart.width, opaquePart.height};
    SDL_Rect inside;
    if (!splitOpaque || !SDL_IntersectRect(&kept, &opaqueTexels, &inside) ||
        static_cast<long long>(inside.w) * inside.h < kLeastOpaqueInside) {
        copy(kept, SDL_BLENDMODE_BLEND);
        return;
    }
    copy(inside, SDL_BLENDMODE_NONE);
    const int keptRight = kept.x + kept.w;
    const int insideRight = inside.x + inside.w;
    const int insideBottom = inside.y + inside.h;
    copy({kept.x, kept.y, kept.w, inside.y - kept.y}, SDL_BLENDMODE_BLEND);
    copy({kept.x, insideBottom, kept.w, kept.y + kept.h - insideBottom}, SDL_BLENDMODE_BLEND);
    copy({kept.x, inside.y, inside.x - kept.x, inside.h}, SDL_BLENDMODE_BLEND);
    copy({insideRight, inside.y, keptRight - insideRight, inside.h}, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices)
{
    auto& frameVertices = m_impl->current.vertices;
    auto& frameIndices = m_impl->current.indices;
    const int base = static_cast<int>(frameVertices.size()) - m_impl->batchVertex;
    const int count = static_cast<int>(vertices.size());
    for (const Vertex& vertex : vertices) {
        frameVertices.push_back({{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {0.0f, 0.0f}});
    }
    // A triangle naming a vertex that does not exist is dropped; SDL would refuse the whole batch.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            continue;
        }
        frameIndices.insert(frameIndices.end(), {base + a, base + b, base + c});
    }
}

void Renderer::Flush()
{
    m_impl->CloseGeometry();
}

void Renderer::ReleaseUploads()
{
    m_impl->ReleaseUploads();
    m_impl->redrawWhole = true;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path)
{
    // A target that does not keep its picture holds nothing after a frame that drew nothing.
    if (!m_impl->keepsPicture && !m_impl->change.changed) {
        m_impl->Replay(m_impl->previous, {0, 0, m_impl->previous.width, m_impl->previous.height});
    }
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_impl->sdl, &width, &height) != 0) {
        Log::Error("cannot take a screenshot: ", SDL_GetError());
        return false;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!shot || SDL_RenderReadPixels(m_impl->sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        Log::Error("cannot read the frame for a screenshot: ", SDL_GetError());
        return false;
    }
    // Written whole under a name nobody could have planted a link at, then renamed over the old one.
    const bool written = WriteFileAtomicallyWith(path, [&shot, &path](int fd) {
        // A picture is the player's to share: readable as other new files are.
        ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
        FILE* file = ::fdopen(::dup(fd), "wb");
        SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
        if (!out) {
            if (file) {
                std::fclose(file);
            }
            Log::Error("cannot write the screenshot ", path.string(), ": ", SDL_GetError());
            return false;
        }
        if (IMG_SavePNG_RW(shot.get(), out, 1) != 0) {
            Log::Error("cannot write the screenshot ", path.string(), ": ", IMG_GetError());
            return false;
        }
        return true;
    });
    if (!written) {
        Log::Error("the screenshot ", path.string(), " was not written");
    }
    return written;
}

} // namespace engine
