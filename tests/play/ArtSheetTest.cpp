// A contact sheet of every picture at a small and a large piece size, for looking at the art.
// Runs only when TARVO_ART_SHEET names the file to write (a binary PPM over a checkerboard).
#include "engine/core/GameObject.h"
#include "play/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace tarvo {
namespace {

// The shape each picture has on the game screen, as width and height in pieces.
engine::Vec2 SheetShape(ArtId id)
{
    switch (id) {
    case ArtId::Pusher:
        return {8.0f, 0.6f};
    case ArtId::TopBar:
        return {8.34f, 2.0f};
    case ArtId::KillLine:
        return {8.0f, 0.5f};
    case ArtId::CeilingRim:
        return {8.0f, 0.25f};
    case ArtId::Ceiling:
        return {4.0f, 4.0f};
    case ArtId::DangerLiquid:
        return {3.17f, 1.37f};
    case ArtId::DangerFrame:
        return {3.4f, 1.6f};
    case ArtId::Floor:
        return {8.0f, 0.8f};
    case ArtId::GameFrame:
        return {0.5f, 5.0f};
    case ArtId::DangerBarBg:
        return {1.0f, 2.0f};
    case ArtId::WoodPopup:
        return {4.5f, 3.0f};
    case ArtId::Finger:
        return {1.0f, 1.6f};
    case ArtId::SwipeArrow:
        return {3.0f, 0.8f};
    case ArtId::TipFrame:
        return {4.0f, 1.2f};
    case ArtId::Background:
        return {4.5f, 3.0f};
    case ArtId::DarkBricks:
        return {3.0f, 3.0f};
    case ArtId::LauncherBase:
    case ArtId::BaseBottom:
    case ArtId::Turret:
    case ArtId::Robot:
        return {2.7f, 2.7f};
    // A picture with no case above gets a square of one piece, so the sheet can still draw it.
    default:
        return {1.0f, 1.0f};
    }
}

// A canvas of fixed width that gets taller as pictures are put on it. The pixels lie row by row,
// and their count stays width times height, which the index in Put and the file header both rely
// on.
struct Sheet {
    int width = 1900;
    int height = 0;
    std::vector<engine::Color32> pixels;

    // Appends checkerboard rows from the current height down to the asked one. Asking for fewer
    // rows changes nothing, so pictures already put stay as they are.
    void Grow(int rows)
    {
        for (int y = height; y < rows; ++y) {
            for (int x = 0; x < width; ++x) {
                // Squares are 8 pixels wide: x 0 to 7 on the first row sum to 0 and are light, x 8
                // to 15 sum to 1 and are dark.
                const bool light = ((x / 8) + (y / 8)) % 2 == 0;
                const std::uint8_t v = light ? 150 : 120;
                pixels.push_back({v, v, static_cast<std::uint8_t>(v + 10), 255});
            }
        }
        height = std::max(height, rows);
    }

    // Blends a picture over the sheet at a corner that must not be negative. The sheet grows at
    // the bottom to fit it, but columns past the right edge are cut off.
    void Put(const engine::PixelImage& image, int left, int top)
    {
        Grow(top + image.height);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width && left + x < width; ++x) {
                const engine::Color32 s = image.At(x, y);
                engine::Color32& d = pixels[static_cast<std::size_t>(top + y) * width + left + x];
                const auto blend = [&](std::uint8_t a, std::uint8_t b) {
                    // Integer "over" blending: a 200 at alpha 128 over a 150 gives (25600 + 19050)
                    // / 255 = 175.
                    return static_cast<std::uint8_t>((a * s.a + b * (255 - s.a)) / 255);
                };
                d = {blend(s.r, d.r), blend(s.g, d.g), blend(s.b, d.b), 255};
            }
        }
    }
};

TEST(ArtSheet, WritesEveryPictureAtTwoSizes)
{
    const char* path = std::getenv("TARVO_ART_SHEET");
    if (path == nullptr) {
        GTEST_SKIP() << "set TARVO_ART_SHEET to a .ppm path to write the contact sheet";
    }
    Sheet sheet;
    int top = 4;
    for (int pieceSize : {34, 90}) {
        int x = 4;
        int rowHeight = 0;
        for (int i = 0; i < kArtIdCount; ++i) {
            const auto id = static_cast<ArtId>(i);
            const engine::Vec2 shape = SheetShape(id);
            const int w = static_cast<int>(shape.x * static_cast<float>(pieceSize));
            // Truncation could take a thin shape down to nothing, so the height is at least 1; the
            // ceiling rim at 34 is 8.5, drawn 8 high.
            const int h = std::max(1, static_cast<int>(shape.y * static_cast<float>(pieceSize)));
            for (int frame = 0; frame < FrameCount(id); ++frame) {
                // The wrap is checked for each frame, so one picture's frames may run on into the
                // next row.
                if (x + w > sheet.width - 4) {
                    x = 4;
                    top += rowHeight + 6;
                    rowHeight = 0;
                }
                sheet.Put(PaintArt(id, frame, {w, h}), x, top);
                x += w + 6;
                rowHeight = std::max(rowHeight, h);
            }
        }
        top += rowHeight + 16;
    }
    // The bottom margin has to be there before the header states the height.
    sheet.Grow(top);
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << sheet.width << ' ' << sheet.height << "\n255\n";
    for (const engine::Color32& p : sheet.pixels) {
        out.put(static_cast<char>(p.r)).put(static_cast<char>(p.g)).put(static_cast<char>(p.b));
    }
    // A path that can't be opened leaves the stream failed through all the writes, so it shows
    // here.
    EXPECT_TRUE(out.good());
}

} // namespace
} // namespace tarvo
