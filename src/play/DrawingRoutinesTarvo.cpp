// Drawing one piece: its instance shown at its place, scale and turn, with the frame of its pose.
#include "engine/render/SpriteRenderer.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/TarvoDecorations.h"
#include "play/TarvoSprite.h"

namespace tarvo {

namespace {

// The pointer refers to a list inside gm, so it is good only as long as gm is. Null marks a kind
// with no pose list, which sends DrawTarvo on to its two-picture kinds.
const GameManagerState::TarvoPictures* PicturesOf(const GameManagerState& gm, TarvoType kind)
{
    switch (kind) {
    case TARVO_JAKE:
        return &gm.JakeSprites;
    case TARVO_ZOD:
        return &gm.ZodSprites;
    case TARVO_MIDORIBE:
        return &gm.MidoribeSprites;
    case TARVO_GEJI:
        return &gm.GejiSprites;
    case TARVO_SUNNY:
        return &gm.SunnySprites;
    case TARVO_MILDRED:
        return &gm.MildredSprites;
    case TARVO_SPIKE:
        return &gm.SpikeSprites;
    case TARVO_SKULL:
        return &gm.SkullSprites;
    default:
        return nullptr;
    }
}

// The instance's first child holds the picture.
engine::GameObject* PictureObject(const TarvoSprite& piece)
{
    if (!piece.instTarvo || piece.instTarvo->Children().empty()) {
        return nullptr;
    }
    return piece.instTarvo->Children().front().get();
}

} // namespace

// Even poses, 0 among them, show frame 0, and odd poses step through the rest: 1 gives 1, 3 gives
// 2, 5 gives 3. The result wraps at the list's length, so pose 5 with 3 frames is back at frame 0.
// An empty list also gives 0, which is no valid index, so callers must check for it first.
std::size_t DrawingRoutines::PoseFrameIndex(int pose, std::size_t frames)
{
    if (frames == 0) {
        return 0;
    }
    const int index = pose % 2 != 0 ? (pose + 1) / 2 : 0;
    return static_cast<std::size_t>(index < 0 ? -index : index) % frames;
}

void DrawingRoutines::DrawTarvo(GameManagerState& gm, TarvoType kind, int pose, TarvoSprite& piece, float x, float y,
                                float scale, float rotation, bool boardSized)
{
    if (kind == TARVO_EMPTY) {
        piece.SetInstanceActive(false);
        return;
    }
    // These two kinds leave the instance as it was, neither shown nor hidden.
    if (kind == TARVO_EXPLO || kind == TARVO_ROBOT || !piece.instTarvo) {
        return;
    }
    piece.SetInstanceActive(true);
    engine::GameObject* picture = PictureObject(piece);
    // Pieces are one board unit across at scale 1, in the board's units either way.
    if (boardSized || !IsCountedKind(kind)) {
        SetPositionOnBoardUsingTarvoGLUnits(*piece.instTarvo, x, y);
    } else {
        // The origin moves to the middle and y turns upward: in landscape (120, 80) lands on (0,
        // 0), in portrait (80, 0) does.
        piece.instTarvo->transform.position =
            Landscape ? engine::Vec2{x - 120.0f, 80.0f - y} : engine::Vec2{x - 80.0f, -y};
    }
    if (!picture) {
        return;
    }
    // Scale and turn go on the child, so the instance itself carries only the position.
    picture->transform.scale = {scale, scale};
    picture->transform.rotationDegrees = -rotation;
    auto* sprite = picture->GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
        return;
    }
    if (const GameManagerState::TarvoPictures* pictures = PicturesOf(gm, kind)) {
        if (!pictures->empty()) {
            sprite->SetTexture((*pictures)[PoseFrameIndex(pose, pictures->size())]);
        }
    } else if (kind == TARVO_ROWBUILDER && gm.RowBuilderSprites.size() >= 2) {
        // Any pose but 0 picks the second picture, hence the check for two entries. If no branch
        // applies, the sprite keeps its last texture.
        sprite->SetTexture(gm.RowBuilderSprites[pose != 0 ? 1 : 0]);
    } else if (kind == TARVO_STONE && gm.StoneSprites.size() >= 2) {
        sprite->SetTexture(gm.StoneSprites[pose != 0 ? 1 : 0]);
    }
}

} // namespace tarvo
