// The game's pictures: sizes, round shapes, distinct characters, moving animations, the cache.
#include "play/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using engine::PixelImage;

std::string Describe(ArtId id, int frame, ArtSize size)
{
    return std::string(ArtName(id)) + " frame " + std::to_string(frame) + " at " + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

int OpaquePixels(const PixelImage& image)
{
    int count = 0;
    for (const engine::Color32& p : image.pixels) {
        // Only pixels more than half opaque count, so faint edge pixels are left out.
        count += p.a > 128 ? 1 : 0;
    }
    return count;
}

bool IsRound(ArtId id)
{
    switch (id) {
    case ArtId::Stone:
    case ArtId::Stone1:
    case ArtId::RowBuilder:
    case ArtId::RowBuilder1:
    case ArtId::Wildcard:
    case ArtId::Coin:
    case ArtId::Mulligan:
    case ArtId::Spark:
    case ArtId::Orbiter:
    case ArtId::LauncherBase:
    case ArtId::Turret:
    case ArtId::Porthole:
    case ArtId::DangerSign:
    case ArtId::Heart:
    case ArtId::PauseButton:
    case ArtId::HelpButton:
    case ArtId::ZoomInButton:
    case ArtId::ZoomOutButton:
        return true;
    default:
        // The id's own number is tried as a character kind. This works as long as the characters'
        // ids are numbered like their kinds; an id numbered 10, which is no kind, is not round.
        return CharacterArt(static_cast<int>(id)).has_value();
    }
}

bool IsTile(ArtId id)
{
    return id == ArtId::DarkBricks || id == ArtId::Background;
}

TEST(ArtLibrary, EveryPictureIsPaintedAtTheAskedSize)
{
    for (int i = 0; i < kArtIdCount; ++i) {
        const auto id = static_cast<ArtId>(i);
        for (const ArtSize size : {ArtSize{23, 23}, ArtSize{96, 96}, ArtSize{150, 61}}) {
            for (int frame = 0; frame < FrameCount(id); ++frame) {
                const PixelImage image = PaintArt(id, frame, size);
                const std::string what = Describe(id, frame, size);
                // Asserted rather than expected: the corner reads below need these sizes to be
                // right.
                ASSERT_EQ(image.width, size.width) << what;
                ASSERT_EQ(image.height, size.height) << what;
                ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(size.width * size.height)) << what;
                // More than a fiftieth must be painted: at 23x23 that is 529 / 50 = 10, so 11
                // pixels or more.
                EXPECT_GT(OpaquePixels(image), image.width * image.height / 50) << what << " is almost empty";
                if (IsRound(id) && size.width == size.height) {
                    for (const auto& [x, y] : {std::pair{0, 0},
                                               {size.width - 1, 0},
                                               {0, size.height - 1},
                                               {size.width - 1, size.height - 1}}) {
                        EXPECT_EQ(image.At(x, y).a, 0) << what << " corner " << x << "," << y;
                    }
                }
                if (IsTile(id)) {
                    EXPECT_EQ(OpaquePixels(image), image.width * image.height) << what << " has holes";
                }
            }
        }
    }
    // Sizes below one are raised to one, so {0, -5} paints a single pixel.
    EXPECT_EQ(PaintArt(ArtId::Heart, 0, {0, -5}).pixels.size(), 1u);
}

// Average colour difference between two columns (or rows) of an image.
double LineDifference(const PixelImage& image, bool columns, int a, int b)
{
    // Walks down two columns or along two rows. The result is the mean per pixel of the three
    // channel differences added up, from 0 to 3 * 255 = 765; alpha is left out.
    const int length = columns ? image.height : image.width;
    double total = 0.0;
    for (int i = 0; i < length; ++i) {
        const engine::Color32 p = columns ? image.At(a, i) : image.At(i, a);
        const engine::Color32 q = columns ? image.At(b, i) : image.At(i, b);
        total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return total / length;
}

TEST(ArtLibrary, TilesRepeatWithoutSeams)
{
    struct Tile {
        ArtId id;
        int frame;
    };
    std::vector<Tile> tiles{{ArtId::DarkBricks, 0}};
    for (int frame = 0; frame < kBackgroundCount; ++frame) {
        tiles.push_back({ArtId::Background, frame});
    }
    for (const Tile& tile : tiles) {
        // 97 and 131 are primes, so no repeat of several pixels divides them evenly and the tile
        // has to fit itself to the size.
        for (const ArtSize size : {ArtSize{180, 120}, ArtSize{97, 131}}) {
            const PixelImage image = PaintArt(tile.id, tile.frame, size);
            for (const bool columns : {true, false}) {
                // The last column or row, which meets number 0 of the next copy. It is also the
                // number of neighbour pairs: 180 columns have 179.
                const int last = (columns ? size.width : size.height) - 1;
                double inside = 0.0;
                for (int k = 0; k < last; ++k) {
                    inside += LineDifference(image, columns, k, k + 1);
                }
                // Across the wrap the picture changes no more than between neighbours inside it.
                EXPECT_LE(LineDifference(image, columns, last, 0), 3.0 * inside / last + 4.0)
                    << Describe(tile.id, tile.frame, size) << (columns ? " left/right" : " top/bottom");
            }
        }
    }
}

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The most common colour of the opaque pixels, in coarse steps of 1/8.
Rgb DominantColour(const PixelImage& image)
{
    std::map<int, int> counts;
    for (const engine::Color32& p : image.pixels) {
        if (p.a == 255) {
            // The key packs three steps of 0 to 7 as digits in base 8: (200, 100, 30) gives 6, 3,
            // 0 and so 6 * 64 + 3 * 8 + 0 = 408.
            ++counts[(p.r / 32) * 64 + (p.g / 32) * 8 + p.b / 32];
        }
    }
    int best = 0;
    int bestCount = 0;
    for (const auto& [bucket, count] : counts) {
        if (count > bestCount) {
            best = bucket;
            bestCount = count;
        }
    }
    // Unpacks the key to the middle of each step: 408 gives 6.5 / 8 = 0.8125, 3.5 / 8 = 0.4375 and
    // 0.5 / 8 = 0.0625. Without an opaque pixel the answer is bucket 0, nearly black.
    return {(best / 64 + 0.5) / 8.0, (best / 8 % 8 + 0.5) / 8.0, (best % 8 + 0.5) / 8.0};
}

TEST(ArtLibrary, CharactersDifferInColourAndInShape)
{
    const int size = 48;
    std::vector<PixelImage> faces;
    for (int kind = 0; kind < 7; ++kind) {
        faces.push_back(PaintArt(*CharacterArt(kind), kFrameNormal, {size, size}));
    }
    for (int a = 0; a < 7; ++a) {
        for (int b = a + 1; b < 7; ++b) {
            const Rgb ca = DominantColour(faces[a]);
            const Rgb cb = DominantColour(faces[b]);
            const double distance = std::sqrt((ca.r - cb.r) * (ca.r - cb.r) + (ca.g - cb.g) * (ca.g - cb.g) +
                                              (ca.b - cb.b) * (ca.b - cb.b));
            // The coarse colours lie 1/8 apart in a channel, so one step in two channels, 0.177,
            // is too close, while two steps in one channel, 0.25, pass.
            EXPECT_GT(distance, 0.2) << "kinds " << a << " and " << b << " look alike in colour";
            // Players who cannot tell the colours apart still see different outlines.
            int silhouette = 0;
            for (std::size_t i = 0; i < faces[a].pixels.size(); ++i) {
                // Counts the pixels that are solid in one face and not in the other; 48 * 48 / 40
                // = 57, so 58 are needed.
                silhouette += (faces[a].pixels[i].a > 128) != (faces[b].pixels[i].a > 128) ? 1 : 0;
            }
            EXPECT_GT(silhouette, size * size / 40) << "kinds " << a << " and " << b << " have the same outline";
        }
    }
}

TEST(ArtLibrary, AnimationFramesDiffer)
{
    for (int i = 0; i < kArtIdCount; ++i) {
        const auto id = static_cast<ArtId>(i);
        std::vector<PixelImage> frames;
        for (int frame = 0; frame < FrameCount(id); ++frame) {
            frames.push_back(PaintArt(id, frame, {64, 64}));
        }
        for (std::size_t a = 0; a < frames.size(); ++a) {
            // Compares each pair, not just neighbours, so a frame repeated later in the animation
            // is found. Pictures with one frame have no pair.
            for (std::size_t b = a + 1; b < frames.size(); ++b) {
                EXPECT_NE(frames[a].pixels, frames[b].pixels) << ArtName(id) << " frames " << a << " and " << b;
            }
        }
    }
    // The pairs that the game swaps between are different pictures too.
    for (const auto& [a, b] : {std::pair{ArtId::Stone, ArtId::Stone1},
                               {ArtId::RowBuilder, ArtId::RowBuilder1},
                               {ArtId::ParachuteClosedA, ArtId::ParachuteClosedB},
                               {ArtId::ParachuteOpening1, ArtId::ParachuteOpening2},
                               {ArtId::ParachuteOpening2, ArtId::ParachuteOpen}}) {
        EXPECT_NE(PaintArt(a, 0, {40, 40}).pixels, PaintArt(b, 0, {40, 40}).pixels) << ArtName(a) << " " << ArtName(b);
    }
}

TEST(ArtLibrary, CachesEachRequest)
{
    ArtLibrary library;
    // The checks below compare addresses: the same address means the cached picture came back,
    // another one means a separate entry. A plain 40 stands for 40x40.
    const PixelImage& first = library.Picture(ArtId::Zod, 1, 40);
    EXPECT_EQ(&library.Picture(ArtId::Zod, 1, 40), &first);
    EXPECT_EQ(&library.Picture(ArtId::Zod, 1 + FrameCount(ArtId::Zod), {40, 40}), &first) << "frames wrap";
    // A frame below zero wraps upwards too: with 4 frames, 1 - 4 = -3 is frame 1 again, where the
    // % of C++ alone would leave -3.
    EXPECT_EQ(&library.Picture(ArtId::Zod, 1 - FrameCount(ArtId::Zod), 40), &first);
    EXPECT_NE(&library.Picture(ArtId::Zod, 1, 41), &first);
    EXPECT_NE(&library.Picture(ArtId::Zod, 2, 40), &first);
    EXPECT_EQ(library.CachedCount(), 3u);

    const std::shared_ptr<engine::Texture> texture = library.Texture(ArtId::Zod, 1, 40);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 40);
    EXPECT_EQ(library.Texture(ArtId::Zod, 1, 40), texture);
    // The texture joins the picture's entry instead of making one of its own.
    EXPECT_EQ(library.CachedCount(), 3u);

    library.Clear();
    EXPECT_EQ(library.CachedCount(), 0u);
    // The old texture is still held here, so the new one cannot have taken over its address and
    // look the same by chance.
    EXPECT_NE(library.Texture(ArtId::Zod, 1, 40), texture) << "a cleared library paints anew";
    EXPECT_EQ(texture->Width(), 40) << "a handed-out texture outlives the clear";
}

TEST(ArtLibrary, PicturesPaintedAheadTogetherAreThoseAskedForOneByOne)
{
    ArtLibrary library;
    const PixelImage& before = library.Picture(ArtId::Jake, 0, 30);
    const std::vector<ArtRequest> requests{
        {ArtId::Jake, 0, {30, 30}},                           // cached already: kept as it is
        {ArtId::Zod, 1, {40, 40}},                            //
        {ArtId::Zod, 1 + FrameCount(ArtId::Zod), {40, 40}},   // the same frame, wrapped
        {ArtId::TopBar, 0, {300, 60}},                        //
        {ArtId::Background, 2, {64, 64}},                     //
        {ArtId::Stone, 0, {0, -3}},                           // sizes below one become one
    };
    library.PaintAhead(requests);
    // Six requests leave five entries, as the two of Zod fall together and Jake's is the one from
    // before.
    EXPECT_EQ(library.CachedCount(), 5u);
    // Painting ahead must not move or replace an entry, or references handed out earlier would
    // dangle.
    EXPECT_EQ(&library.Picture(ArtId::Jake, 0, 30), &before);
    for (const ArtRequest& request : requests) {
        SCOPED_TRACE(Describe(request.id, request.frame, request.size));
        const PixelImage& ahead = library.Picture(request.id, request.frame, request.size);
        // PaintArt gets the raw request, so it has to wrap the frame and raise the size just as
        // the library does.
        const PixelImage alone = PaintArt(request.id, request.frame, request.size);
        EXPECT_EQ(ahead.width, alone.width);
        EXPECT_EQ(ahead.height, alone.height);
        EXPECT_TRUE(ahead.pixels == alone.pixels);
    }
    EXPECT_EQ(library.CachedCount(), 5u) << "asking after painting ahead paints nothing more";
}

TEST(ArtLibrary, DropsTheTexturesNoOneElseHolds)
{
    // A layout's pictures stay while shown; those of the layout before go.
    ArtLibrary library;
    const std::shared_ptr<engine::Texture> shown = library.Texture(ArtId::Zod, 1, 40);
    // The returned pointer is let go at once, so the library alone holds this texture.
    library.Texture(ArtId::Zod, 1, 64);
    library.Picture(ArtId::Jake, 0, 40);
    library.DropUnused();
    // Left are the texture held above and Jake's picture, for which no texture was asked.
    EXPECT_EQ(library.CachedCount(), 2u);
    EXPECT_EQ(library.Texture(ArtId::Zod, 1, 40), shown);
}

TEST(ArtLibrary, NamesAndKinds)
{
    std::set<std::string_view> names;
    for (int i = 0; i < kArtIdCount; ++i) {
        const auto id = static_cast<ArtId>(i);
        EXPECT_EQ(ArtIdFromName(ArtName(id)), id);
        names.insert(ArtName(id));
        EXPECT_GE(FrameCount(id), 1);
    }
    // The set drops duplicates, so a full count means that no two pictures share a name.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kArtIdCount));
    EXPECT_EQ(ArtIdFromName("Stone1"), ArtId::Stone1);
    EXPECT_EQ(ArtIdFromName("Nothing"), std::nullopt);
    EXPECT_EQ(CharacterArt(0), ArtId::Jake);
    EXPECT_EQ(CharacterArt(6), ArtId::Spike);
    EXPECT_EQ(CharacterArt(7), ArtId::Skull);
    EXPECT_EQ(CharacterArt(10), std::nullopt);
    EXPECT_EQ(CharacterArt(-1), std::nullopt);
    // Runs to 7, so the skull needs the full list of poses as well.
    for (int kind = 0; kind <= 7; ++kind) {
        EXPECT_GE(FrameCount(*CharacterArt(kind)), kFramesPerPoseList);
    }
}

} // namespace
} // namespace tarvo
