// The picture table (names, frame counts, designs) and the cache of painted pictures.
#include "play/art/ArtLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/ParallelJobs.h"
#include "play/art/ArtDesigns.h"

#include <algorithm>
#include <array>
#include <functional>

namespace tarvo {

namespace {

using Design = void (*)(engine::PixelImage& image, int frame);

// One row of the picture table. The frame count must be at least 1 because WrapFrame divides by
// it, and the design receives a frame already wrapped into that count.
struct ArtEntry {
    ArtId id;
    std::string_view name;
    int frames;
    Design paint;
};

// Carries the kind as a template argument, so each character gets a plain function that fits the
// Design pointer in the constant table; a lambda capturing the kind would not convert to one.
template <int Kind> void Character(engine::PixelImage& image, int frame)
{
    art::PaintCharacter(image, Kind, frame);
}

// Same trick for the parachute's stages 0 to 4. The frame is ignored because each stage is an id
// of its own with a single frame.
template <int Stage> void Parachute(engine::PixelImage& image, int)
{
    art::PaintParachute(image, Stage);
}

// In ArtId order.
constexpr std::array kArt{
    ArtEntry{ArtId::Jake, "Jake", 6, Character<0>},
    ArtEntry{ArtId::Zod, "Zod", 6, Character<1>},
    ArtEntry{ArtId::Midoribe, "Midoribe", 6, Character<2>},
    ArtEntry{ArtId::Geji, "Geji", 6, Character<3>},
    ArtEntry{ArtId::Sunny, "Sunny", 6, Character<4>},
    ArtEntry{ArtId::Mildred, "Mildred", 6, Character<5>},
    ArtEntry{ArtId::Spike, "Spike", 6, Character<6>},
    ArtEntry{ArtId::Skull, "Skull", kFramesPerPoseList, art::PaintSkull},
    ArtEntry{ArtId::Stone, "Stone", 1, [](engine::PixelImage& image, int) { art::PaintStone(image, false); }},
    ArtEntry{ArtId::Stone1, "Stone1", 1, [](engine::PixelImage& image, int) { art::PaintStone(image, true); }},
    ArtEntry{ArtId::RowBuilder, "RowBuilder", 1,
             [](engine::PixelImage& image, int) { art::PaintRowBuilder(image, false); }},
    ArtEntry{ArtId::RowBuilder1, "RowBuilder1", 1,
             [](engine::PixelImage& image, int) { art::PaintRowBuilder(image, true); }},
    ArtEntry{ArtId::Wildcard, "Wildcard", 1, [](engine::PixelImage& image, int) { art::PaintWildcard(image); }},
    ArtEntry{ArtId::Coin, "Coin", 1, [](engine::PixelImage& image, int) { art::PaintCoin(image); }},
    ArtEntry{ArtId::Mulligan, "Mulligan", 1, [](engine::PixelImage& image, int) { art::PaintMulligan(image); }},
    ArtEntry{ArtId::Flame, "Flame", 4, art::PaintFlame},
    ArtEntry{ArtId::Spark, "Spark", 2, art::PaintSpark},
    ArtEntry{ArtId::Orbiter, "Orbiter", 1, [](engine::PixelImage& image, int) { art::PaintOrbiter(image); }},
    ArtEntry{ArtId::ParachuteClosedA, "ParachuteClosedA", 1, Parachute<0>},
    ArtEntry{ArtId::ParachuteClosedB, "ParachuteClosedB", 1, Parachute<1>},
    ArtEntry{ArtId::ParachuteOpening1, "ParachuteOpening1", 1, Parachute<2>},
    ArtEntry{ArtId::ParachuteOpening2, "ParachuteOpening2", 1, Parachute<3>},
    ArtEntry{ArtId::ParachuteOpen, "ParachuteOpen", 1, Parachute<4>},
    ArtEntry{ArtId::Robot, "Robot", 4, art::PaintRobot},
    ArtEntry{ArtId::RobotArm, "RobotArm", 1, [](engine::PixelImage& image, int) { art::PaintRobotArm(image); }},
    ArtEntry{ArtId::LauncherBase, "LauncherBase", 1,
             [](engine::PixelImage& image, int) { art::PaintLauncherBase(image); }},
    ArtEntry{ArtId::BaseBottom, "BaseBottom", 1, [](engine::PixelImage& image, int) { art::PaintBaseBottom(image); }},
    ArtEntry{ArtId::Turret, "Turret", 1, [](engine::PixelImage& image, int) { art::PaintTurret(image); }},
    ArtEntry{ArtId::Porthole, "Porthole", 1, [](engine::PixelImage& image, int) { art::PaintPorthole(image); }},
    ArtEntry{ArtId::Pusher, "Pusher", 1, [](engine::PixelImage& image, int) { art::PaintPusher(image); }},
    ArtEntry{ArtId::DarkBricks, "DarkBricks", 1, [](engine::PixelImage& image, int) { art::PaintDarkBricks(image); }},
    ArtEntry{ArtId::Ceiling, "Ceiling", 1, [](engine::PixelImage& image, int) { art::PaintCeiling(image); }},
    ArtEntry{ArtId::CeilingRim, "CeilingRim", 1, [](engine::PixelImage& image, int) { art::PaintCeilingRim(image); }},
    ArtEntry{ArtId::KillLine, "KillLine", 1, [](engine::PixelImage& image, int) { art::PaintKillLine(image); }},
    ArtEntry{ArtId::DangerLiquid, "DangerLiquid", 1,
             [](engine::PixelImage& image, int) { art::PaintDangerLiquid(image); }},
    ArtEntry{ArtId::DangerFrame, "DangerFrame", 1,
             [](engine::PixelImage& image, int) { art::PaintDangerFrame(image); }},
    ArtEntry{ArtId::DangerBarBg, "DangerBarBg", 1,
             [](engine::PixelImage& image, int) { art::PaintDangerBarBg(image); }},
    ArtEntry{ArtId::DangerSign, "DangerSign", 1, [](engine::PixelImage& image, int) { art::PaintDangerSign(image); }},
    ArtEntry{ArtId::Heart, "Heart", 1, [](engine::PixelImage& image, int) { art::PaintHeart(image); }},
    ArtEntry{ArtId::TopBar, "TopBar", 1, [](engine::PixelImage& image, int) { art::PaintTopBar(image); }},
    ArtEntry{ArtId::PauseButton, "PauseButton", 1,
             [](engine::PixelImage& image, int) { art::PaintWoodButton(image, art::ButtonMark::Pause); }},
    ArtEntry{ArtId::HelpButton, "HelpButton", 1,
             [](engine::PixelImage& image, int) { art::PaintWoodButton(image, art::ButtonMark::Help); }},
    ArtEntry{ArtId::ZoomInButton, "ZoomInButton", 1,
             [](engine::PixelImage& image, int) { art::PaintWoodButton(image, art::ButtonMark::ZoomIn); }},
    ArtEntry{ArtId::ZoomOutButton, "ZoomOutButton", 1,
             [](engine::PixelImage& image, int) { art::PaintWoodButton(image, art::ButtonMark::ZoomOut); }},
    ArtEntry{ArtId::WoodPopup, "WoodPopup", 1, [](engine::PixelImage& image, int) { art::PaintWoodPopup(image); }},
    ArtEntry{ArtId::GameFrame, "GameFrame", 1, [](engine::PixelImage& image, int) { art::PaintGameFrame(image); }},
    ArtEntry{ArtId::Floor, "Floor", 1, [](engine::PixelImage& image, int) { art::PaintFloor(image); }},
    ArtEntry{ArtId::Finger, "Finger", 1, [](engine::PixelImage& image, int) { art::PaintFinger(image); }},
    ArtEntry{ArtId::SwipeArrow, "SwipeArrow", 1, [](engine::PixelImage& image, int) { art::PaintSwipeArrow(image); }},
    ArtEntry{ArtId::TipFrame, "TipFrame", 1, [](engine::PixelImage& image, int) { art::PaintTipFrame(image); }},
    ArtEntry{ArtId::Background, "Background", kBackgroundCount, art::PaintBackground},
};
// Catches a row forgotten after adding an ArtId. It compares counts only, so two swapped rows
// would still compile and show each other's pictures.
static_assert(kArt.size() == kArtIdCount);

// Uses the id as the row number and does not compare it with the row's own id, hence the need for
// ArtId order. Numbers out of range are clamped: -3 gives the first row, Jake, and one past the
// end gives Background.
const ArtEntry& EntryOf(ArtId id)
{
    const auto index = static_cast<std::size_t>(std::clamp(static_cast<int>(id), 0, kArtIdCount - 1));
    return kArt[index];
}

// The remainder in C++ keeps the sign of the dividend, so the count is added and the remainder
// taken again. With 6 frames, -1 gives -1, then 5, then 5; 7 gives 1, then 7, then 1.
int WrapFrame(ArtId id, int frame)
{
    const int frames = EntryOf(id).frames;
    return ((frame % frames) + frames) % frames;
}

} // namespace

std::string_view ArtName(ArtId id)
{
    return EntryOf(id).name;
}

// Compares the exact name, including upper and lower case, row by row. An unknown or empty name
// gives no id.
std::optional<ArtId> ArtIdFromName(std::string_view name)
{
    for (const ArtEntry& entry : kArt) {
        if (entry.name == name) {
            return entry.id;
        }
    }
    return std::nullopt;
}

int FrameCount(ArtId id)
{
    return EntryOf(id).frames;
}

// The cast holds because the first eight ArtIds stand in the order of the piece kinds. Kind 7 is
// the skull; 8 would already be Stone, so it gives nothing. Inserting an id before Skull would
// shift the pieces.
std::optional<ArtId> CharacterArt(int kind)
{
    if (kind < 0 || kind > static_cast<int>(ArtId::Skull)) {
        return std::nullopt;
    }
    return static_cast<ArtId>(kind);
}

// Works on a fresh image and touches no cache, which lets the jobs of PaintAhead and a texture's
// repaint callback use it as well as the library's own methods.
engine::PixelImage PaintArt(ArtId id, int frame, ArtSize size)
{
    engine::PixelImage image = engine::Painter::Blank(size.width, size.height);
    EntryOf(id).paint(image, WrapFrame(id, frame));
    return image;
}

// Brings equal requests to one key, so they share one painting: Jake's frames 1 and 7 at 64 by 64
// both become {0, 1, 64, 64}. A width or height of 0 or less counts as 1.
ArtLibrary::Key ArtLibrary::KeyOf(ArtId id, int frame, ArtSize size)
{
    return {static_cast<int>(id), WrapFrame(id, frame), std::max(size.width, 1), std::max(size.height, 1)};
}

// Looks a picture up and paints it on the first request. On return the entry holds an image, a
// texture or both, which Texture relies on. The reference stays good while other pictures are
// added, since a std::map does not move its elements.
ArtLibrary::Entry& ArtLibrary::Find(ArtId id, int frame, ArtSize size)
{
    const Key key = KeyOf(id, frame, size);
    Entry& entry = m_cache[key];
    // An entry whose pixels were given up for a texture counts as present; painting it again here
    // would waste the work for callers who want only the texture.
    if (!entry.image && !entry.texture) {
        entry.image = PaintArt(id, std::get<1>(key), {std::get<2>(key), std::get<3>(key)});
    }
    return entry;
}

// Works in three steps: collect the missing keys, paint them in parallel, then store the results.
// The cache is read and written only outside the jobs, so it needs no lock.
void ArtLibrary::PaintAhead(const std::vector<ArtRequest>& requests)
{
    std::vector<Key> missing;
    for (const ArtRequest& request : requests) {
        const Key key = KeyOf(request.id, request.frame, request.size);
        // The second test drops repeats within one call, so that no picture is painted twice:
        // frames 0 and 6 of Jake at one size make a single job.
        if (!m_cache.contains(key) && std::find(missing.begin(), missing.end(), key) == missing.end()) {
            missing.push_back(key);
        }
    }
    // Each design paints only into its own image, so they paint side by side.
    std::vector<engine::PixelImage> painted(missing.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // The index is captured by value because the loop changes it, the vectors by reference.
        // Both vectors have their final size before the jobs run, so no element moves while a job
        // writes to its own slot.
        jobs.emplace_back([&painted, &missing, i] {
            const auto [id, frame, width, height] = missing[i];
            painted[i] = PaintArt(static_cast<ArtId>(id), frame, {width, height});
        });
    }
    // The results are read right after this call and the jobs refer to local vectors, so it must
    // not return before the last job is done.
    engine::RunParallel(jobs);
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // Leaves the entry with an image and no texture, the same state as a first painting in
        // Find, so a later Picture or Texture call finds it ready.
        m_cache[missing[i]].image = std::move(painted[i]);
    }
}

const engine::PixelImage& ArtLibrary::Picture(ArtId id, int frame, ArtSize size)
{
    Entry& entry = Find(id, frame, size);
    // Happens when the picture was asked for as a texture before and its pixels were dropped. They
    // are painted again and then kept beside the texture.
    if (!entry.image) {
        entry.image = PaintArt(id, WrapFrame(id, frame), {std::max(size.width, 1), std::max(size.height, 1)});
    }
    return *entry.image;
}

// Makes the texture on the first request and hands out the same shared one afterwards. Returns
// null when it cannot be made, so callers need to check.
std::shared_ptr<engine::Texture> ArtLibrary::Texture(ArtId id, int frame, ArtSize size)
{
    Entry& entry = Find(id, frame, size);
    if (!entry.texture) {
        const int wrapped = WrapFrame(id, frame);
        // The image is certain to be there: Find leaves an entry without a texture only when it
        // holds an image. Its real size is taken so that a repaint matches the texture.
        const ArtSize painted{entry.image->width, entry.image->height};
        // The callback captures the id, frame and size by value and nothing of the library, so it
        // can still paint after the cache has dropped this entry.
        entry.texture =
            engine::Texture::FromImage(*entry.image, [id, wrapped, painted] { return PaintArt(id, wrapped, painted); });
        // The image stays in the entry on failure, so the next request tries again without
        // painting anew.
        if (!entry.texture) {
            engine::Log::Warn("cannot make a texture of the picture ", ArtName(id));
            return nullptr;
        }
        // Released only once the texture exists, since the pixels were its source until then.
        entry.image.reset();
    }
    return entry.texture;
}

void ArtLibrary::DropUnused()
{
    // A use count of 1 means that the cache's own pointer is the last one; a texture on one sprite
    // counts 2 and stays. Entries that hold only an image are kept, so pictures painted ahead but
    // not yet shown survive.
    std::erase_if(m_cache,
                  [](const auto& entry) { return entry.second.texture && entry.second.texture.use_count() == 1; });
}

} // namespace tarvo
