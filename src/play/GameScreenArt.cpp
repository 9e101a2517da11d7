// The game screen's pictures at the size they are shown at, from the art library.
#include "play/GameScreenArt.h"

#include "engine/render/Texture.h"
#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <optional>

namespace tarvo::GameScreenArt {

namespace {

// Turns the screen's picture names and the piece kinds into requests to the art library, each made
// of an id, a frame and a size of at least one pixel. Two functions paint a batch ahead and two
// hand out textures. Both sides build their requests through the same helpers, so a picture
// painted ahead is later asked for under the same id, frame and size. A picture value outside the
// enumeration falls through to the background.
ArtId LibraryArt(ScreenPicture picture)
{
    switch (picture) {
    case ScreenPicture::Background:
        return ArtId::Background;
    case ScreenPicture::DarkBricks:
        return ArtId::DarkBricks;
    case ScreenPicture::Ceiling:
        return ArtId::Ceiling;
    case ScreenPicture::CeilingRim:
        return ArtId::CeilingRim;
    case ScreenPicture::KillLine:
        return ArtId::KillLine;
    case ScreenPicture::LauncherBase:
        return ArtId::LauncherBase;
    case ScreenPicture::LauncherBottom:
        return ArtId::BaseBottom;
    case ScreenPicture::Turret:
        return ArtId::Turret;
    case ScreenPicture::DangerBarBg:
        return ArtId::DangerBarBg;
    case ScreenPicture::DangerSign:
        return ArtId::DangerSign;
    case ScreenPicture::DangerLiquid:
        return ArtId::DangerLiquid;
    case ScreenPicture::DangerFrame:
        return ArtId::DangerFrame;
    case ScreenPicture::Heart:
        return ArtId::Heart;
    case ScreenPicture::WoodBar:
        return ArtId::TopBar;
    case ScreenPicture::WoodButtonPause:
        return ArtId::PauseButton;
    case ScreenPicture::WoodButtonHelp:
        return ArtId::HelpButton;
    case ScreenPicture::WoodButtonZoomIn:
        return ArtId::ZoomInButton;
    case ScreenPicture::WoodButtonZoomOut:
        return ArtId::ZoomOutButton;
    case ScreenPicture::GameFrame:
        return ArtId::GameFrame;
    case ScreenPicture::Pusher:
        return ArtId::Pusher;
    case ScreenPicture::Floor:
        return ArtId::Floor;
    }
    return ArtId::Background;
}

// The library's pictures of a piece kind's frames, in pose order.
std::vector<ArtRequest> FrameRequests(TarvoType kind, int side)
{
    const ArtSize size{std::max(1, side), std::max(1, side)};
    // A character's frames share one id and differ only in their frame number, while the stone and
    // the row builder below have a separate id for each picture, each at frame 0.
    if (const std::optional<ArtId> character = CharacterArt(kind)) {
        std::vector<ArtRequest> frames;
        for (int frame = 0; frame < kFramesPerPoseList; ++frame) {
            frames.push_back({*character, frame, size});
        }
        return frames;
    }
    if (kind == TARVO_STONE) {
        return {{ArtId::Stone, 0, size}, {ArtId::Stone1, 0, size}};
    }
    if (kind == TARVO_ROWBUILDER) {
        return {{ArtId::RowBuilder, 0, size}, {ArtId::RowBuilder1, 0, size}};
    }
    // Whatever kind was not handled above gets this one picture, not only the wild card, so the
    // list always has a first entry for callers that take its front.
    return {{ArtId::Wildcard, 0, size}};
}

} // namespace

std::vector<std::shared_ptr<engine::Texture>> PieceFrames(TarvoType kind, int side)
{
    ArtLibrary& art = ArtLibrary::Instance();
    std::vector<std::shared_ptr<engine::Texture>> frames;
    for (const ArtRequest& request : FrameRequests(kind, side)) {
        frames.push_back(art.Texture(request.id, request.frame, request.size));
    }
    return frames;
}

void PaintAhead(const std::vector<PictureSize>& pictures)
{
    std::vector<ArtRequest> requests;
    for (const PictureSize& wanted : pictures) {
        requests.push_back({LibraryArt(wanted.picture), 0, {std::max(1, wanted.width), std::max(1, wanted.height)}});
    }
    ArtLibrary::Instance().PaintAhead(requests);
}

void PaintAhead(const std::vector<TarvoType>& kinds, int side)
{
    std::vector<ArtRequest> requests;
    for (const TarvoType kind : kinds) {
        const std::vector<ArtRequest> frames = FrameRequests(kind, side);
        // The frames of all kinds go into one list, so the library gets the whole batch in a
        // single call: two characters and the stone make 4 + 4 + 2 = 10 requests.
        requests.insert(requests.end(), frames.begin(), frames.end());
    }
    ArtLibrary::Instance().PaintAhead(requests);
}

std::shared_ptr<engine::Texture> Picture(ScreenPicture picture, int width, int height)
{
    return ArtLibrary::Instance().Texture(LibraryArt(picture), 0, ArtSize{std::max(1, width), std::max(1, height)});
}

} // namespace tarvo::GameScreenArt
