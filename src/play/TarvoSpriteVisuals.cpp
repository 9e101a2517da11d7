// The pieces' visuals: instances of the piece template, made once and reused, and their placing.
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/TarvoDecorations.h"
#include "play/TarvoSprite.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldPose.h"

#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

// With prefix "s_", column 3 and row 7 the name is "s_col_3_row_7".
std::string CellName(const char* prefix, int col, int row)
{
    return std::string(prefix) + "col_" + std::to_string(col) + "_row_" + std::to_string(row);
}

// The local position under `parent` that puts an object at `world`.
engine::Vec2 LocalPositionFor(const engine::GameObject* parent, engine::Vec2 world)
{
    if (!parent) {
        return world;
    }
    // Undoes the parent's pose in reverse order: take off its position, turn by the negative
    // angle, then divide by its scale. With a parent at (10, 0), turned 90 degrees and scaled by
    // 2, world (10, 4) gives the offset (0, 4), turned to (4, 0), so the local position is (2, 0).
    const engine::WorldPose pose = engine::WorldPoseOf(*parent);
    const float radians = -pose.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = world.x - pose.position.x;
    const float dy = world.y - pose.position.y;
    const float x = std::cos(radians) * dx - std::sin(radians) * dy;
    const float y = std::sin(radians) * dx + std::cos(radians) * dy;
    // An axis with scale 0 is left undivided, which keeps infinities and NaN out of the transform.
    return {pose.scale.x != 0.0f ? x / pose.scale.x : x, pose.scale.y != 0.0f ? y / pose.scale.y : y};
}

} // namespace

// Overwrites instTarvo without touching an instance it pointed to before. tarvoDecorations still
// belongs to the earlier state afterwards, so ResetDecorations has to follow before anything uses
// it.
void TarvoSprite::CreateInstance(GameManagerState& gm, const std::string& name, engine::GameObject* parent)
{
    instTarvo = &gm.GetScene().Instantiate(gm.TarvoPrefab, name, parent);
    instTarvo->transform.scale = {1.0f, 1.0f};
}

void TarvoSprite::ResetDecorations()
{
    // Caches the component of the current instance. Without an instance or component the cache
    // becomes null, and SetPictureSortingOrder and SetTarvoActive then do nothing.
    tarvoDecorations = instTarvo ? instTarvo->GetComponent<TarvoDecorations>() : nullptr;
    if (tarvoDecorations) {
        tarvoDecorations->ResetBoxAroundTransportingTarvo();
        tarvoDecorations->tarvoSprite = this;
    }
}

void TarvoSprite::PlaceInstance(double atX, double atY)
{
    if (instTarvo) {
        DrawingRoutines::Instance().SetPositionOnBoardUsingTarvoGLUnits(*instTarvo, static_cast<float>(atX),
                                                                        static_cast<float>(atY));
        instTarvo->transform.scale = {1.0f, 1.0f};
    }
}

// Works through the cached decorations, so it has an effect only after ResetDecorations has found
// them.
void TarvoSprite::SetPictureSortingOrder(int order)
{
    if (tarvoDecorations && tarvoDecorations->Tarvo) {
        tarvoDecorations->Tarvo->SetSortingOrder(order);
    }
}

// With createPrefab false the existing instance is reused, but it still goes back to the centre of
// the layout.
void TarvoSprite::InitCurrentTarvo(GameManagerState& gm, bool createPrefab)
{
    if (createPrefab) {
        CreateInstance(gm, "currentTarvo", &gm.PieceContainer());
    }
    const DrawingRoutines& layout = DrawingRoutines::Instance();
    PlaceInstance(layout.CenterX, layout.CenterY);
    ResetDecorations();
    SetPictureSortingOrder(1);
}

// Unlike the current piece, a reused instance keeps its place here: centring belongs to creation
// only, and the sorting order is left alone.
void TarvoSprite::InitVatorTarvo(GameManagerState& gm, bool createPrefab)
{
    if (createPrefab) {
        CreateInstance(gm, "VatorTarvo", &gm.PieceContainer());
        const DrawingRoutines& layout = DrawingRoutines::Instance();
        PlaceInstance(layout.CenterX, layout.CenterY);
    }
    ResetDecorations();
}

void TarvoSprite::InitRobotTarvo(GameManagerState& gm, bool createPrefab)
{
    if (createPrefab) {
        CreateInstance(gm, "RobotTarvo", &gm.PieceContainer());
    }
    const DrawingRoutines& layout = DrawingRoutines::Instance();
    PlaceInstance(layout.CenterX, layout.CenterY);
    ResetDecorations();
    SetPictureSortingOrder(1);
    // An empty kind can only hide the instance; for other kinds the active state stays as it was.
    if (type == TARVO_EMPTY) {
        SetInstanceActive(false);
    }
}

void TarvoSprite::InitTarvoFromPrefab(GameManagerState& gm, int col, int row, bool isAnim)
{
    CreateInstance(gm, CellName(isAnim ? "Anim_" : "", col, row), &gm.PieceContainer());
    // Looks the component up on the new instance, because the cached pointer is not renewed until
    // InitTarvoThatHasPrefab runs below. Names are set only here, so a reused instance keeps the
    // ones it was made with.
    if (auto* decorations = instTarvo->GetComponent<TarvoDecorations>()) {
        if (decorations->Tarvo) {
            decorations->Tarvo->GetGameObject().SetName(CellName(isAnim ? "s_Anim_" : "s_", col, row));
        }
        if (decorations->TarvoParachute) {
            decorations->TarvoParachute->GetGameObject().SetName(CellName("s_ParachuteAnim_", col, row));
        }
    }
    InitTarvoThatHasPrefab(gm, col, row, isAnim);
}

void TarvoSprite::InitTarvoThatHasPrefab(GameManagerState& gm, int col, int row, bool isAnim)
{
    // Odd rows sit half a column to the right, and the dropped ceiling pushes every row down.
    // Column 3, row 5 with WallDrops at 2 lands at x = 3.5, y = 7.
    x = col + (row % 2) * 0.5;
    y = row + gm.WallDrops;
    PlaceInstance(x, y);
    ResetDecorations();
    // The kind comes from the map, so MapValue has to be filled before the visuals are set up. The
    // kind must be known before the texture is chosen.
    type = gm.MapValue[col][row];
    if (type == TARVO_EMPTY) {
        SetInstanceActive(false);
    } else if (tarvoDecorations && tarvoDecorations->Tarvo) {
        tarvoDecorations->Tarvo->SetTexture(gm.FirstPictureOf(type, pose));
    }
    // Animation pieces start hidden even when their cell is occupied, and draw at order 2, above
    // the order 1 of the current, robot and row-builder pieces.
    if (isAnim) {
        SetInstanceActive(false);
        SetPictureSortingOrder(2);
    }
}

void TarvoSprite::InitTarvoFromPrefab(GameManagerState& gm, const std::string& name, engine::GameObject* parent,
                                      engine::Vec2 position, bool show)
{
    CreateInstance(gm, name, parent);
    // The position comes in world units while the transform is relative to the parent, hence the
    // conversion. Neither the board map nor the piece's kind is involved in this overload.
    instTarvo->transform.position = LocalPositionFor(parent, position);
    ResetDecorations();
    instTarvo->SetActive(show);
}

void TarvoSprite::InitRowBuilderFromPrefab(GameManagerState& gm)
{
    CreateInstance(gm, "rowBuilder", &gm.PieceContainer());
    InitRowBuilderTarvoThatHasPrefab();
}

// Leaves the instance hidden and its position unset; whoever shows the row builder has to place it
// first.
void TarvoSprite::InitRowBuilderTarvoThatHasPrefab()
{
    if (instTarvo) {
        instTarvo->transform.scale = {1.0f, 1.0f};
    }
    ResetDecorations();
    SetInstanceActive(false);
    SetPictureSortingOrder(1);
}

void TarvoSprite::SetInstanceActive(bool active)
{
    // The engine is called only on a real change, so repeated calls with the same value cost just
    // the comparison.
    if (instTarvo && instTarvo->ActiveSelf() != active) {
        instTarvo->SetActive(active);
    }
}

// Switches only the picture's object, whereas SetInstanceActive switches the whole instance.
void TarvoSprite::SetTarvoActive(bool active)
{
    if (tarvoDecorations && tarvoDecorations->Tarvo) {
        engine::GameObject& picture = tarvoDecorations->Tarvo->GetGameObject();
        if (picture.ActiveSelf() != active) {
            picture.SetActive(active);
        }
    }
}

} // namespace tarvo
