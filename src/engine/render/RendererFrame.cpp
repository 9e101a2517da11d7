// A frame's drawing steps: recorded, compared with the last frame's, and replayed where they differ.
#include "engine/render/RendererImpl.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Past this many separate areas, one rectangle around them all is redrawn instead.
constexpr std::size_t kMostAreas = 8;
// Areas this close are redrawn as one.
constexpr int kNearPixels = 16;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Shared edges count as inside, so a rectangle contains itself. FinishFrame relies on that: an
// area grown to just the bounds of a scaled copy is not grown again.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Half-open rectangles: two that only share an edge do not overlap, and neither does an empty one
// with anything.
bool Overlaps(const SDL_Rect& a, const SDL_Rect& b)
{
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

SDL_Rect Around(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Takes a rectangle away from a set of rectangles that do not overlap: each one it touches
// is replaced by the at most four bands around it that it leaves.
void CutAway(std::vector<SDL_Rect>& parts, const SDL_Rect& cut)
{
    // Runs from the back because a hit moves the last part into slot i and appends bands at the
    // end. Both kinds need no second look: the moved part was already tested, and the bands lie
    // outside the cut.
    for (std::size_t i = parts.size(); i-- > 0;) {
        const SDL_Rect part = parts[i];
        SDL_Rect common;
        if (!SDL_IntersectRect(&part, &cut, &common)) {
            continue;
        }
        parts[i] = parts.back();
        parts.pop_back();
        const int partBottom = part.y + part.h;
        const int commonBottom = common.y + common.h;
        // The bands above and below take the full width, those at the sides only the height of the
        // common part, so the results do not overlap either. Cutting {2,3,4,5} out of {0,0,10,10}
        // leaves {0,0,10,3}, {0,8,10,2}, {0,3,2,5} and {6,3,4,5}: 30 + 20 + 10 + 20 = 80 pixels,
        // which is 100 less the 20 cut.
        if (common.y > part.y) {
            parts.push_back({part.x, part.y, part.w, common.y - part.y});
        }
        if (commonBottom < partBottom) {
            parts.push_back({part.x, commonBottom, part.w, partBottom - commonBottom});
        }
        if (common.x > part.x) {
            parts.push_back({part.x, common.y, common.x - part.x, common.h});
        }
        if (common.x + common.w < part.x + part.w) {
            parts.push_back({common.x + common.w, common.y, part.x + part.w - common.x - common.w, common.h});
        }
    }
}

long long Area(const SDL_Rect& r)
{
    // Widened before the multiplication, so the product is not limited to the range of int.
    return static_cast<long long>(r.w) * r.h;
}

// Compares contents, not positions in the arrays: indices count from the step's own first vertex,
// so the same run matches even when other geometry before it has shifted where it is stored.
bool SameGeometry(const DrawStep& a, const DrawnFrame& fa, const DrawStep& b, const DrawnFrame& fb)
{
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) {
        return false;
    }
    // SDL_Vertex is three packed parts without padding, so equal bytes are equal vertices.
    return std::memcmp(&fa.vertices[static_cast<std::size_t>(a.firstVertex)],
                       &fb.vertices[static_cast<std::size_t>(b.firstVertex)],
                       sizeof(SDL_Vertex) * static_cast<std::size_t>(a.vertexCount)) == 0 &&
           std::equal(fa.indices.begin() + a.firstIndex, fa.indices.begin() + a.firstIndex + a.indexCount,
                      fb.indices.begin() + b.firstIndex);
}

bool SameStep(const DrawStep& a, const DrawnFrame& fa, const DrawStep& b, const DrawnFrame& fb)
{
    // Clip and bounds are part of a step's identity. ChangedAreas relies on it: two equal steps
    // occupy the same place, so one rectangle stands for both.
    if (a.kind != b.kind || a.blend != b.blend || a.color.r != b.color.r || a.color.g != b.color.g ||
        a.color.b != b.color.b || a.color.a != b.color.a || !SameRect(a.clip, b.clip) ||
        !SameRect(a.bounds, b.bounds)) {
        return false;
    }
    // Floats are compared exactly, so a shift by a fraction of a pixel already counts as a change
    // and the step is drawn again.
    switch (a.kind) {
    case DrawStep::Kind::Fill:
        return a.destination.x == b.destination.x && a.destination.y == b.destination.y &&
               a.destination.w == b.destination.w && a.destination.h == b.destination.h;
    case DrawStep::Kind::Copy:
        return a.picture == b.picture && a.texture == b.texture && SameRect(a.source, b.source) &&
               a.destination.x == b.destination.x && a.destination.y == b.destination.y &&
               a.destination.w == b.destination.w && a.destination.h == b.destination.h && a.angle == b.angle &&
               a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y && a.flip == b.flip;
    case DrawStep::Kind::Geometry:
        return SameGeometry(a, fa, b, fb);
    }
    return false;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

// Equal steps hash alike; the geometry's vertices are left out (its bounds stand for them).
std::uint64_t Hash(const DrawStep& step)
{
    // A collision costs only an extra comparison, since ChangedAreas confirms each candidate with
    // SameStep before it accepts a match.
    std::uint64_t hash = static_cast<std::uint64_t>(step.kind);
    for (const int value : {step.bounds.x, step.bounds.y, step.bounds.w, step.bounds.h, step.vertexCount}) {
        hash = Mix(hash, static_cast<std::uint32_t>(value));
    }
    return Mix(hash, step.picture);
}

// Adds an area to redraw, merging it with those it touches or nearly touches.
void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect area)
{
    // Starts over after each merge, because the grown area may now reach others that were too far
    // away before. Each merge removes one entry, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        // Only the new area is widened. With {0,0,10,10} the reach ends at x = 26, so an area
        // starting at x = 25 is merged into one rectangle and one starting at x = 26 stays
        // separate.
        const SDL_Rect reach{area.x - kNearPixels, area.y - kNearPixels, area.w + 2 * kNearPixels,
                             area.h + 2 * kNearPixels};
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            if (Overlaps(*it, reach)) {
                area = Around(*it, area);
                // Erasing invalidates the iterator, so the scan has to stop here and begin again.
                areas.erase(it);
                merged = true;
                break;
            }
        }
    }
    areas.push_back(area);
    // The ninth separate area collapses the list to a single rectangle, which may be much larger
    // than the sum of its parts. FinishFrame measures the result afterwards and may choose a whole
    // redraw.
    if (areas.size() > kMostAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& each : areas) {
            all = Around(all, each);
        }
        areas = {all};
    }
}

// Where the new frame differs from the old: the places of steps gone, added or moved in the
// order. Steps equal at the start and at the end are matched in place, those between by content.
std::vector<SDL_Rect> ChangedAreas(const DrawnFrame& before, const DrawnFrame& after)
{
    const auto& a = before.steps;
    const auto& b = after.steps;
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && SameStep(a[head], before, b[head], after)) {
        ++head;
    }
    std::size_t tail = 0;
    // Bounded by what the head left over, so no step is matched from both ends. Old X X against
    // new X gives head 1 and tail 0, and the second old X is then reported as gone.
    while (tail < a.size() - head && tail < b.size() - head &&
           SameStep(a[a.size() - 1 - tail], before, b[b.size() - 1 - tail], after)) {
        ++tail;
    }
    std::vector<SDL_Rect> areas;
    // A multimap, because a frame may hold several equal steps. The kept flags below let each old
    // one be matched only once.
    std::unordered_multimap<std::uint64_t, std::size_t> old;
    for (std::size_t i = head; i < a.size() - tail; ++i) {
        old.emplace(Hash(a[i]), i);
    }
    std::vector<bool> kept(a.size(), false);
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    // Not kept yet at this point, so the comparison with >= below lets the very first old step be
    // matched too.
    std::size_t lastKept = head;
    for (std::size_t j = head; j < b.size() - tail; ++j) {
        // The earliest equal old step after the last one kept; else one before it.
        std::size_t match = kNone;
        std::size_t behind = kNone;
        const auto [first, last] = old.equal_range(Hash(b[j]));
        for (auto it = first; it != last; ++it) {
            if (kept[it->second] || !SameStep(a[it->second], before, b[j], after)) {
                continue;
            }
            if (it->second >= lastKept) {
                // The order within equal_range is not the drawing order, so the smallest index is
                // searched for. Taking the earliest leaves the most old steps available to the new
                // ones that follow.
                match = std::min(match, it->second);
            } else if (behind == kNone) {
                behind = it->second;
            }
        }
        if (match == kNone && behind == kNone) {
            AddArea(areas, b[j].bounds);
        } else if (match == kNone) {
            // A step drawn in another order than before may now lie over what it lay under.
            kept[behind] = true;
            // Old A B against new B A: B matches index 1, then A is found only behind it, at index
            // 0. Redrawing A's bounds is enough, since the order of the two matters only where
            // they overlap.
            AddArea(areas, b[j].bounds);
        } else {
            kept[match] = true;
            lastKept = match;
        }
    }
    // What is left was removed or altered. A picture that moved therefore gives two areas: its new
    // place from the loop above and its old place here.
    for (std::size_t i = head; i < a.size() - tail; ++i) {
        if (!kept[i]) {
            AddArea(areas, a[i].bounds);
        }
    }
    return areas;
}

} // namespace

// Must run before anything is recorded: after the swap in FinishFrame, current still holds the
// steps of an older frame. Clearing keeps the vectors' storage for reuse.
void Renderer::Impl::BeginFrame()
{
    current.steps.clear();
    current.vertices.clear();
    current.indices.clear();
    batchVertex = 0;
    batchIndex = 0;
    // With an unknown size the target counts as 0 by 0: the clip is empty, Record drops what it is
    // given and FinishFrame replays nothing. The next frame with a real size differs from it and
    // is drawn whole.
    if (SDL_GetRendererOutputSize(sdl, &current.width, &current.height) != 0) {
        current.width = 0;
        current.height = 0;
    }
    clip = {0, 0, current.width, current.height};
}

// Combines a requested clip with the camera's viewport while both are still floats, then turns the
// result into pixels within the target. {10,10,100,50} inside a viewport {0,0,60,40} gives
// {10,10,50,30}.
SDL_Rect Renderer::Impl::ClipArea(const std::optional<Rect>& wanted) const
{
    std::optional<Rect> limit = viewClip;
    if (wanted && limit) {
        const float left = std::max(wanted->x, limit->x);
        const float top = std::max(wanted->y, limit->y);
        const float right = std::min(wanted->x + wanted->width, limit->x + limit->width);
        const float bottom = std::min(wanted->y + wanted->height, limit->y + limit->height);
        // Rectangles that miss each other would give a negative size. Zero keeps the limit present
        // but empty, which means nothing is drawn, whereas no limit at all means the whole target.
        limit = Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    } else if (wanted) {
        limit = wanted;
    }
    const SDL_Rect whole{0, 0, current.width, current.height};
    if (!limit) {
        return whole;
    }
    SDL_Rect area{0, 0, 0, 0};
    if (limit->width > 0.0f && limit->height > 0.0f) {
        const SDL_Rect wantedArea = ToSdlRect(*limit);
        if (!SDL_IntersectRect(&wantedArea, &whole, &area)) {
            area = {0, 0, 0, 0};
        }
    }
    return area;
}

// Keeps the rule the comparison and Replay build on: a recorded step has bounds that are not empty
// and lie within its clip. A step out of sight is dropped, so changes to it cause no redraw.
void Renderer::Impl::Record(DrawStep step, const SDL_Rect& reach, const SDL_Rect& within)
{
    step.clip = within;
    if (SDL_IntersectRect(&reach, &within, &step.bounds) == SDL_TRUE) {
        // Counted when recorded, not when replayed, so the number describes what the frame is made
        // of even if nothing is drawn again.
        if (stats && step.picture != 0) {
            ++stats->textureCopies;
        }
        current.steps.push_back(step);
    }
}

// Turns the vertices and indices added since the last call into one step. The run is recorded
// under the clip in force now, so it has to be closed before the clip changes or another kind of
// step is recorded.
void Renderer::Impl::CloseGeometry()
{
    const int vertexCount = static_cast<int>(current.vertices.size()) - batchVertex;
    const int indexCount = static_cast<int>(current.indices.size()) - batchIndex;
    if (indexCount > 0) {
        float left = std::numeric_limits<float>::max();
        float top = left;
        float right = std::numeric_limits<float>::lowest();
        float bottom = right;
        for (int i = batchVertex; i < batchVertex + vertexCount; ++i) {
            const SDL_FPoint at = current.vertices[static_cast<std::size_t>(i)].position;
            left = std::min(left, at.x);
            top = std::min(top, at.y);
            right = std::max(right, at.x);
            bottom = std::max(bottom, at.y);
        }
        // A pixel of margin for SDL's rounding; a vertex far outside (or not a number) reaches everywhere.
        SDL_Rect reach = clip;
        constexpr float kFar = 1.0e6f;
        // The limit also keeps the conversions to int below in range. Beyond it the whole clip
        // serves as the reach, which redraws more but misses nothing.
        if (left > -kFar && top > -kFar && right < kFar && bottom < kFar) {
            // For x from 10.2 to 20.5 the reach starts at 9 and is 21 - 10 + 3 = 14 wide, so it
            // ends at 23: a pixel spare on the left and two on the right.
            reach = {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                     static_cast<int>(std::ceil(right) - std::floor(left)) + 3,
                     static_cast<int>(std::ceil(bottom) - std::floor(top)) + 3};
        }
        DrawStep step;
        step.kind = DrawStep::Kind::Geometry;
        step.firstVertex = batchVertex;
        step.vertexCount = vertexCount;
        step.firstIndex = batchIndex;
        step.indexCount = indexCount;
        if (stats) {
            ++stats->geometryCalls;
        }
        Record(step, reach, clip);
    } else {
        // Vertices that no index refers to draw nothing. They are removed so that the next run
        // starts at its own first vertex, from which its indices count.
        current.vertices.resize(static_cast<std::size_t>(batchVertex));
    }
    batchVertex = static_cast<int>(current.vertices.size());
    batchIndex = static_cast<int>(current.indices.size());
}

void Renderer::Impl::FinishFrame()
{
    // The last run may still be open; without this its geometry would be missing from both the
    // comparison and the drawing.
    CloseGeometry();
    const SDL_Rect whole{0, 0, current.width, current.height};
    bool redrawAll =
        plain || everyFrameWhole || redrawWhole || current.width != previous.width || current.height != previous.height;
    std::vector<SDL_Rect> areas;
    if (!redrawAll) {
        areas = ChangedAreas(previous, current);
        // A scaled copy cut by an area's edge would be sampled differently from a whole one.
        for (bool grown = !areas.empty(); grown;) {
            grown = false;
            for (const DrawStep& step : current.steps) {
                if (!step.scaled) {
                    continue;
                }
                for (auto it = areas.begin(); it != areas.end(); ++it) {
                    if (Overlaps(*it, step.bounds) && !Contains(*it, step.bounds)) {
                        const SDL_Rect both = Around(*it, step.bounds);
                        areas.erase(it);
                        AddArea(areas, both);
                        grown = true;
                        break;
                    }
                }
            }
        }
        long long changed = 0;
        for (const SDL_Rect& area : areas) {
            changed += Area(area);
        }
        // Without a target that keeps its picture, any change means drawing everything. Otherwise
        // the limit is half the target: on 800 by 600, 250000 changed pixels redraw all 480000,
        // while exactly 240000 do not. No areas means no drawing at all.
        redrawAll = !areas.empty() && (!keepsPicture || 2 * changed > Area(whole));
    }
    // A request for a whole redraw lasts for one frame only.
    redrawWhole = false;
    if (redrawAll) {
        areas = {whole};
    }
    change = {};
    for (SDL_Rect& area : areas) {
        if (!SDL_IntersectRect(&area, &whole, &area)) {
            continue;
        }
        Replay(current, area);
        if (stats) {
            stats->redrawnPixels += Area(area);
        }
        change.areas.push_back({static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                                static_cast<float>(area.h)});
    }
    change.changed = !change.areas.empty();
    change.whole = change.changed && redrawAll;
    // Comes last, since the replay above reads current. This frame becomes the one the next is
    // compared with, and the older one's storage is refilled by BeginFrame.
    std::swap(previous, current);
}

// Draws all steps that touch the area in their recorded order, including unchanged ones, because
// the pixels there are built up again from the bottom.
void Renderer::Impl::Replay(const DrawnFrame& frame, const SDL_Rect& area)
{
    const auto& steps = frame.steps;
    // The opaque steps, latest first: what lies under them, together, is not drawn.
    std::vector<std::size_t>& covers = coverSteps;
    covers.clear();
    for (std::size_t i = steps.size(); i-- > 0;) {
        SDL_Rect inside;
        // Only a step that replaces each pixel of its bounds may hide others. A turned picture
        // leaves corners of its bounds free and geometry need not fill its box, so neither counts.
        if (steps[i].blend == SDL_BLENDMODE_NONE && !steps[i].turned && steps[i].kind != DrawStep::Kind::Geometry &&
            SDL_IntersectRect(&steps[i].bounds, &area, &inside)) {
            covers.push_back(i);
        }
    }
    // The box around what of a step's part the opaque steps after it leave showing; empty when
    // they hide all of it.
    std::vector<SDL_Rect>& showing = showingParts;
    const auto shown = [&](std::size_t index, const SDL_Rect& part) {
        showing.assign(1, part);
        for (const std::size_t cover : covers) {
            // The covers are sorted latest first, so the first one at or before this step ends the
            // search: the rest were drawn earlier and cannot hide it.
            if (cover <= index || showing.empty()) {
                break;
            }
            CutAway(showing, steps[cover].bounds);
        }
        SDL_Rect box{0, 0, 0, 0};
        for (const SDL_Rect& each : showing) {
            // The box can include hidden pixels: a cover in the middle of a part leaves four bands
            // whose box is the whole part. That is harmless, as the cover is drawn over it later.
            box = box.w > 0 ? Around(box, each) : each;
        }
        return box;
    };
    // A negative size equals no real clip, so the first step drawn always sets its own.
    SDL_Rect setClip{0, 0, -1, -1};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const DrawStep& step = steps[i];
        SDL_Rect touched;
        if (!SDL_IntersectRect(&step.bounds, &area, &touched)) {
            continue;
        }
        const SDL_Rect showingBox = shown(i, touched);
        // A fill or an unscaled, unturned copy is cut exactly by its clip: on a target drawn pixel
        // by pixel only what shows is drawn; a graphics card is spared the changes of clip.
        const bool cutsExactly = keepsPicture && (step.kind == DrawStep::Kind::Fill ||
                                                  (step.kind == DrawStep::Kind::Copy && !step.scaled && !step.turned));
        SDL_Rect here;
        // Even a step that is not cut to what shows stays within the area. Outside it the old
        // picture remains, and a translucent step would be blended onto itself a second time.
        if (showingBox.w <= 0 || !SDL_IntersectRect(&step.clip, cutsExactly ? &showingBox : &area, &here)) {
            continue;
        }
        SDL_Rect drawn;
        // Geometry is left out because its bounds say little about how many pixels its triangles
        // fill.
        if (stats && step.kind != DrawStep::Kind::Geometry && SDL_IntersectRect(&here, &step.bounds, &drawn)) {
            stats->drawnPixels += Area(drawn);
        }
        if (!SameRect(here, setClip)) {
            SDL_RenderSetClipRect(sdl, &here);
            setClip = here;
        }
        switch (step.kind) {
        case DrawStep::Kind::Fill:
            SDL_SetRenderDrawBlendMode(sdl, step.blend);
            SDL_SetRenderDrawColor(sdl, step.color.r, step.color.g, step.color.b, step.color.a);
            SDL_RenderFillRectF(sdl, &step.destination);
            break;
        case DrawStep::Kind::Copy: {
            SDL_Texture* texture = step.tiling    ? Composed(*step.tiling)
                                   : step.turning ? Turned(*step.turning)
                                                  : step.texture;
            if (!texture) {
                break;
            }
            // Blend mode and tint are state of the texture, not of the copy, so they are set each
            // time: the same texture may appear in several steps with different colors.
            SDL_SetTextureBlendMode(texture, step.blend);
            SDL_SetTextureColorMod(texture, step.color.r, step.color.g, step.color.b);
            SDL_SetTextureAlphaMod(texture, step.color.a);
            if (step.turned) {
                SDL_RenderCopyExF(sdl, texture, &step.source, &step.destination, step.angle, &step.pivot, step.flip);
            } else {
                SDL_RenderCopyF(sdl, texture, &step.source, &step.destination);
            }
            break;
        }
        case DrawStep::Kind::Geometry:
            // Without a texture, SDL takes the blend mode from the renderer, where a fill may have
            // left another one. The colors come from the vertices.
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(sdl, nullptr, &frame.vertices[static_cast<std::size_t>(step.firstVertex)],
                               step.vertexCount, &frame.indices[static_cast<std::size_t>(step.firstIndex)],
                               step.indexCount);
            break;
        }
    }
    // Lifts the clip, which would otherwise still limit whatever is drawn on this renderer next.
    SDL_RenderSetClipRect(sdl, nullptr);
}

} // namespace engine
