// Draws a scene through SDL_Renderer, the same code on a window and on an offscreen surface.
// Every active renderer component is drawn for each camera that shows it, sorted by camera depth,
// sorting layer and order. Primitives take window pixels (origin top left, y down); meshes are
// batched into as few geometry calls as the drawing order allows. A frame is first written down
// and compared with the last one: only what changed is drawn again, opaque pictures are copied
// without blending, and a tiled picture is composed once into one copy.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer; // opaque here: only the backends and the renderer's own code see SDL

namespace engine {

class Scene;

struct Vertex {
    Vec2 position; // pixels
    Color color;
};

struct TextureDraw {
    std::optional<Rect> source; // texels; the whole texture when empty
    Rect destination;           // pixels
    float angleDegrees = 0.0f;  // clockwise on screen, about the pivot
    Vec2 pivot;                 // pixels from the destination's top left
    Color tint;
    bool flipX = false;
    bool flipY = false;
};

// How the lines of a text with newlines line up with each other.
enum class TextAlign { Left, Center, Right };

// Text is drawn at pixelSize (the font's point size in pixels), its box's top left at the position.
struct TextStyle {
    int pixelSize = 16;
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::Left;
};

// What a frame is made of, and how much of it was drawn again.
struct RenderStats {
    int geometryCalls = 0;
    int textureCopies = 0;
    long long redrawnPixels = 0;
    // The pixels the copies and fills drawn were clipped to: what lies under opaque pictures
    // drawn later is left out.
    long long drawnPixels = 0;
};

// What the last frame changed on the target: nothing, all of it, or some areas (pixels).
struct FrameChange {
    bool changed = false;
    bool whole = false;
    std::vector<Rect> areas;
};

class Renderer final {
public:
    // The SDL renderer stays owned by the backend and must outlive this object.
    Renderer(SDL_Renderer* renderer, const Screen& screen);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame: clears to black and draws the scene's cameras, where it differs from the last.
    // When no camera has anything to draw (a scene just loaded, whose objects are not ready yet)
    // nothing is touched, so the last picture stays, and it returns false: that frame is not to
    // be presented.
    bool RenderScene(const Scene& scene);
    const FrameChange& LastChange() const;
    // The target lost its picture (a device reset, an uncovered window): the next frame is drawn whole.
    void RedrawWhole();
    // Draws every frame whole, blending every picture and copying each repeat of a tiled one:
    // what a frame shows must not change with it.
    void SetPlainDrawing(bool plain);
    // Draws every frame whole, with the shortcuts still on: what drawing a changed screen costs.
    void SetWholeDrawing(bool whole);

    void Clear(Color color);
    void DrawTexture(const Texture& texture, const TextureDraw& draw);
    // Repeats a texture over a rectangle: uv (x, y, width, height) is the part of the endlessly
    // repeated texture shown, y growing upwards from the bottom as in texture coordinates.
    // uv (0, 0, 3, 2) shows it three times across and twice down.
    void DrawTiled(const Texture& texture, const Rect& destination, const Rect& uv, Color tint);
    // indices: triangles, three per triangle, into vertices.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
    void FillRect(const Rect& rect, Color color);
    void DrawText(std::string_view text, Vec2 position, const TextStyle& style);
    // The pixel size of a text's box as DrawText draws it; (0, 0) for an empty text or no font.
    Vec2 MeasureText(std::string_view text, const TextStyle& style);
    // Limits drawing to a rectangle in pixels, within the viewport of the camera being drawn;
    // empty limits it to that viewport alone (or lifts the limit outside a camera's pass).
    void SetClip(const std::optional<Rect>& clip);

    // Writes the last frame to a PNG file (through a temporary file and a rename).
    bool SaveScreenshot(const std::filesystem::path& path);
    // The counts of the last RenderScene.
    RenderStats LastFrameStats() const { return m_lastStats; }

    // Closes the run of batched geometry; called before any other kind of draw.
    void Flush();
    // The graphics device was reset and its textures lost: each is uploaded again on its next draw.
    void ReleaseUploads();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    RenderStats m_stats;
    RenderStats m_lastStats;
};

} // namespace engine
