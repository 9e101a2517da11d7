// The game screen's pictures at the size they are shown at, from the art library.
#include "play/GameScreenArt.h"

#include "engine/render/Texture.h"
#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <optional>

namespace tarvo::GameScreenArt {

namespace {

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

} // namespace

std::vector<std::shared_ptr<engine::Texture>> PieceFrames(TarvoType kind, int side)
{
    ArtLibrary& art = ArtLibrary::Instance();
    side = std::max(1, side);
    std::vector<std::shared_ptr<engine::Texture>> frames;
    if (const std::optional<ArtId> character = CharacterArt(kind)) {
        for (int frame = 0; frame < kFramesPerPoseList; ++frame) {
            frames.push_back(art.Texture(*character, frame, side));
        }
    } else if (kind == TARVO_STONE) {
        frames = {art.Texture(ArtId::Stone, 0, side), art.Texture(ArtId::Stone1, 0, side)};
    } else if (kind == TARVO_ROWBUILDER) {
        frames = {art.Texture(ArtId::RowBuilder, 0, side), art.Texture(ArtId::RowBuilder1, 0, side)};
    } else {
        frames = {art.Texture(ArtId::Wildcard, 0, side)};
    }
    return frames;
}

std::shared_ptr<engine::Texture> Picture(ScreenPicture picture, int width, int height)
{
    return ArtLibrary::Instance().Texture(LibraryArt(picture), 0, ArtSize{std::max(1, width), std::max(1, height)});
}

} // namespace tarvo::GameScreenArt
