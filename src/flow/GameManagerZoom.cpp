// The zoom buttons: the play field's zoom from a portrait game, and the landscape zoom's steps.
#include "flow/GameManager.h"

#include "play/DrawingRoutines.h"
#include "play/GameScreenObjects.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

namespace tarvo {

void GameManager::OnZoomClicked()
{
    // A layout under a piece in flight would move the board beneath it.
    if (WeDied || !LauncherPieceWaiting()) {
        return;
    }
    DrawingRoutines& layout = DrawingRoutines::Instance();
    // The zoom switched on from portrait: a desktop window cannot turn itself to landscape, so
    // the zoom waits for a landscape window.
    layout.LandScapeZoomInGameActivatedFromPortrait = true;
    PlayerData::LandscapeZoomMode.Set(LANDSCAPE_ZOOM_MODE::ZOOM2);
    onOrientaionChanged();
    AnalyticsComponent::OnZoomClicked(IsLandscape, resolution.x, resolution.y, layout.isZoomActive());
}

void GameManager::onLandscapeZoomClicked()
{
    DrawingRoutines::Instance().LandScapeZoomInGameActivatedFromPortrait = false;
    switch (PlayerData::LandscapeZoomMode()) {
    case LANDSCAPE_ZOOM_MODE::NONE:
        LandscapeZoomModeSet(LANDSCAPE_ZOOM_MODE::ZOOM1);
        break;
    case LANDSCAPE_ZOOM_MODE::ZOOM1:
        LandscapeZoomModeSet(LANDSCAPE_ZOOM_MODE::ZOOM2);
        break;
    default:
        LandscapeZoomModeSet(LANDSCAPE_ZOOM_MODE::NONE);
        break;
    }
}

void GameManager::LandscapeZoomModeSet(LANDSCAPE_ZOOM_MODE mode)
{
    PlayerData::LandscapeZoomMode.Set(mode);
    AnalyticsComponent::OnLandscapeZoomClicked(IsLandscape, resolution.x, resolution.y,
                                               static_cast<std::int64_t>(PlayerData::LandscapeZoomMode()));
    onOrientaionChanged();
}

void GameManager::SetZoomIcon()
{
    // The most zoomed view leads back out; any other leads further in.
    const bool zoomedIn = DrawingRoutines::Instance().sceneLayout.zoomButtonShowsZoomOut;
    GameScreenObjects& o = GameScreen::Objects(*this);
    o.ZoomInButtonIcon.object->SetActive(!zoomedIn);
    o.ZoomOutButtonIcon.object->SetActive(zoomedIn);
}

} // namespace tarvo
