// A piece's meshes: the box and spokes round a carried piece, the trails of a sinking piece, and
// the aiming guide's struts, joint balls and crosshairs.
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GlobalMembers.h"
#include "play/MeshGLDraw.h"
#include "play/TarvoDecorations.h"
#include "play/TarvoSprite.h"

#include <cmath>
#include <string>

namespace tarvo {

namespace {

// Builds the line and quad meshes that accompany a piece, using OpenGL-style calls and a shared
// matrix stack. The draw methods fetch each mesh through CreateIfNullResetIfExists and store the
// returned pointer back in its slot, so a slot stays null until its first drawing and is reused
// afterwards. The step methods choose the frame's values first: counter and scale for the box and
// spokes, dy and y for the trails, the path points for the guide. The hide methods switch meshes
// off but keep the pointers for the next use.
constexpr const char* kGame = DrawingRoutines::LAYER_NAME_GAME;
constexpr float kRadiansToDegrees = 180.0f / 3.14159265f;

// The colour goes in before the vertex, since in OpenGL style a vertex takes the current colour; a
// bare glVertex2f after this call shares that colour.
void Vertex(MeshGLDraw& mesh, GameManagerState& gm, float r, float g, float b, float x, float y)
{
    mesh.glColor3f(r, g, b);
    mesh.glVertex2f(gm, x, y);
}

// Null is normal here: a mesh that has not been drawn yet has an empty slot.
void Hide(MeshGLDraw* mesh)
{
    if (mesh) {
        mesh->SetActive(false);
    }
}

} // namespace

// Draws two separately transformed groups from the carried piece's countdown: the box, which also
// shrinks with scale, and the spokes, which are placed at the piece without that scale.
// StepTransporting must set counter and scale first.
void TarvoSprite::DrawBoxAndSpokes(GameManagerState& gm)
{
    MeshGLCoordinateStack& stack = MeshGLCoordinateStack::Instance();
    // Far end of a bar that starts at -0.5. Counter 100 gives 0, half a side; 50 gives -0.25; 0
    // gives -0.5, a bar of no length.
    const float bar = counter / 200.0f - 0.5f;
    stack.glPushMatrix();
    stack.glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    stack.glScalef(scale * 1.1f, scale * 1.1f, 1.0f);
    for (int m = 0; m < 2; ++m) {
        // Mirrors the bars so that each side gets one from either corner, meeting in the middle at
        // counter 100. Four quarter turns bring the matrix back round, so the second flip undoes
        // the first and the two passes are mirror images.
        stack.glScalef(-1.0f, 1.0f, 1.0f);
        for (int side = 0; side < 4; ++side) {
            stack.glRotatef(90.0f, 0, 0, 1);
            MeshGLDraw*& mesh = boxAroundTransportingTarvo[static_cast<std::size_t>(m)][static_cast<std::size_t>(side)];
            mesh = MeshGLDraw::CreateIfNullResetIfExists(
                gm, mesh, "boxAroundTransportingTarvo_" + std::to_string(m) + "_" + std::to_string(side), GL_TARVO_SIZE,
                kGame, 100);
            mesh->ContinouslyChangingTheMeshTrianglesAndColors();
            mesh->glBegin(GL_QUADS, 4);
            Vertex(*mesh, gm, 1.0f, 1.0f, 0.5f, -0.5f, -0.5f);
            mesh->glVertex2f(gm, -0.5f, -0.45f);
            Vertex(*mesh, gm, 1.0f, 1.0f, 0.7f, bar, -0.45f);
            Vertex(*mesh, gm, 1.0f, 1.0f, 0.3f, bar, -0.5f);
            mesh->glEnd(gm);
        }
    }
    stack.glPopMatrix();
    if (tarvoDecorations && tarvoDecorations->BoxAroundTransportingTarvo) {
        tarvoDecorations->BoxAroundTransportingTarvo->SetActive(true);
    }

    // The two ends of a spoke move outwards at different speeds. At counter 100 they are at 0 and
    // -0.3, at 40 they meet at 0.3, and at 0 they stand at 0.5 and 0.7.
    const float inner = 0.5f - counter / 200.0f;
    const float outer = 0.7f - counter / 100.0f;
    // Falls from 1 to 0, so the inner end darkens from cyan to dark red while the outer end stays
    // cyan.
    const float fade = counter / 100.0f;
    stack.glPushMatrix();
    stack.glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    for (std::size_t i = 0; i < middleSpokes.size(); ++i) {
        // The turns add up inside one push, so eight steps of 45 degrees make a full circle.
        stack.glRotatef(45.0f, 0, 0, 1);
        MeshGLDraw*& mesh = middleSpokes[i];
        mesh = MeshGLDraw::CreateIfNullResetIfExists(gm, mesh, "middleSpokes_" + std::to_string(i), GL_TARVO_SIZE,
                                                     kGame, 100);
        mesh->ContinouslyChangingTheMeshTrianglesAndColors();
        mesh->glBegin(GL_QUADS, 4);
        Vertex(*mesh, gm, 0.3f, fade, fade, -0.01f, inner);
        mesh->glVertex2f(gm, 0.01f, inner);
        Vertex(*mesh, gm, 0.3f, 1.0f, 1.0f, 0.04f, outer);
        mesh->glVertex2f(gm, -0.04f, outer);
        mesh->glEnd(gm);
    }
    stack.glPopMatrix();
    if (tarvoDecorations && tarvoDecorations->spokes) {
        tarvoDecorations->spokes->SetActive(true);
    }
}

// Covers the meshes alone; the holder objects in the decorations are switched off by
// FinishCarried.
void TarvoSprite::HideBoxAndSpokes()
{
    for (auto& sides : boxAroundTransportingTarvo) {
        for (MeshGLDraw* mesh : sides) {
            Hide(mesh);
        }
    }
    for (MeshGLDraw* mesh : middleSpokes) {
        Hide(mesh);
    }
}

// The trail meshes are kept in the visual's decorations, not in the piece, so without decorations
// there is nothing to draw into. drawX is passed in because a sliding piece is drawn away from its
// stored x.
void TarvoSprite::DrawTrails(GameManagerState& gm, double drawX)
{
    if (!tarvoDecorations) {
        return;
    }
    MeshGLCoordinateStack& stack = MeshGLCoordinateStack::Instance();
    for (std::size_t i = 0; i < tarvoDecorations->Meshtrail.size(); ++i) {
        stack.glPushMatrix();
        stack.glTranslatef(0.0f, 0.0f, 0.1f);
        MeshGLDraw*& mesh = tarvoDecorations->Meshtrail[i];
        mesh =
            MeshGLDraw::CreateIfNullResetIfExists(gm, mesh, "meshTrail_" + std::to_string(i), GL_TARVO_SIZE, kGame, -2);
        mesh->ContinouslyChangingTheMeshTrianglesAndColors();
        // Blue drops with distance from the middle: 0.98 for the centre trail, 0.58 for the outer
        // ones, which look yellower.
        mesh->glColor3f(1.0f, 1.0f, 1.0f - trailAbsF[i]);
        const float left = static_cast<float>(drawX) + trailF[i];
        // Each trail stretches from near the starting row, held in dy, to the piece's present y.
        // The centre trail begins 0.186 above dy and the outer ones 0.094 below it, giving the
        // group a pointed top.
        mesh->glRectf(left, trailAbsF[i] * 0.7f + static_cast<float>(dy) - 0.2f, left + 0.04f, static_cast<float>(y),
                      gm);
        stack.glPopMatrix();
    }
}

void TarvoSprite::HideTrails()
{
    if (tarvoDecorations) {
        for (MeshGLDraw* mesh : tarvoDecorations->Meshtrail) {
            Hide(mesh);
        }
    }
}

// The lists keep their length, so DrawAimerPath can reuse the same meshes if the next path has as
// many segments.
void TarvoSprite::removeAimer()
{
    for (MeshGLDraw* mesh : AimerStrutsMesh) {
        Hide(mesh);
    }
    for (MeshGLDraw* mesh : AimerballAtJointsMesh) {
        Hide(mesh);
    }
    for (MeshGLDraw* mesh : aimerCrosshairFrame) {
        Hide(mesh);
    }
    Hide(aimerCrosshairs);
}

// Draws one ball and one strut per visible segment, from point i to point i + 1. StepAimer must
// have filled the path and moved point 0 out to the guide's start. Since the last segment reads
// point maxsteps, maxsteps has to stay below MAX_TARGET_STEPS.
void TarvoSprite::DrawAimerPath(GameManagerState& gm)
{
    const auto& layout = DrawingRoutines::Instance();
    MeshGLCoordinateStack& stack = MeshGLCoordinateStack::Instance();
    const double fromX = targetx[1] - layout.CenterX;
    const double fromY = targety[1] - layout.CenterY;
    // Point 0 already lies 2.6 out from the launcher centre. If point 1 is no farther out, the
    // first strut would have no length or point backwards, so the path is hidden; the crosshairs
    // are still drawn by the caller.
    if (std::sqrt(fromX * fromX + fromY * fromY) <= 2.6 || maxsteps <= 0) {
        for (MeshGLDraw* mesh : AimerStrutsMesh) {
            Hide(mesh);
        }
        for (MeshGLDraw* mesh : AimerballAtJointsMesh) {
            Hide(mesh);
        }
        return;
    }
    const auto segments = static_cast<std::size_t>(maxsteps);
    // Slot i belongs to segment i, so a path of another length drops the old meshes and starts
    // from null slots. They must be destroyed before assign overwrites the pointers to them.
    if (AimerStrutsMesh.size() != segments) {
        for (MeshGLDraw* mesh : AimerStrutsMesh) {
            if (mesh) {
                mesh->destroySceneObject(gm);
            }
        }
        for (MeshGLDraw* mesh : AimerballAtJointsMesh) {
            if (mesh) {
                mesh->destroySceneObject(gm);
            }
        }
        AimerStrutsMesh.assign(segments, nullptr);
        AimerballAtJointsMesh.assign(segments, nullptr);
    }
    const float stretch = layout.TARVO_Y_STRETCH;
    // Swings between 0.8 and 1.0. StepAimer advances ColorMod, which also drives the crosshairs,
    // so both pulse in step.
    const float pulse = 0.9f + 0.1f * std::sin(GlobalMembers::ColorMod);
    for (std::size_t i = 0; i < segments; ++i) {
        // y grows downwards, so a segment rises when its end has the smaller y. The first segment
        // is drawn whatever its direction; a later one that is level or descending has its old
        // meshes hidden, as they may be left from an earlier path.
        if (i > 0 && !(targety[i] > targety[i + 1])) {
            Hide(AimerStrutsMesh[i]);
            Hide(AimerballAtJointsMesh[i]);
            continue;
        }
        const auto px = static_cast<float>(targetx[i]);
        const auto py = static_cast<float>(targety[i]);
        stack.glPushMatrix();
        stack.glTranslatef(px, py, 0.3f);
        MeshGLDraw*& ball = AimerballAtJointsMesh[i];
        ball = MeshGLDraw::CreateIfNullResetIfExists(gm, ball, "AimerballAtJointsMesh", GL_TARVO_SIZE, kGame, 101);
        ball->glColor3f(0.3f, 1.0f, 0.3f);
        ball->glutSolidSphere(0.15f, 16, 6, gm);
        stack.glPopMatrix();

        const auto sx = static_cast<float>(targetx[i + 1] - targetx[i]);
        // The stretch is applied before both the angle and the length are taken, so the strut's
        // direction and reach agree.
        const auto sy = static_cast<float>(targety[i + 1] - targety[i]) * stretch;
        stack.glPushMatrix();
        stack.glTranslatef(px, py, 0.0f);
        // The strut is built along +y, hence the 90 degrees taken off. With sx 1 and sy -1 the
        // angle is -45, and a turn of -135 lays +y along that segment.
        stack.glRotatef(std::atan2(sy, sx) * kRadiansToDegrees - 90.0f, 0, 0, 1);
        MeshGLDraw*& strut = AimerStrutsMesh[i];
        strut = MeshGLDraw::CreateIfNullResetIfExists(gm, strut, "AimerStrutsMesh", GL_TARVO_SIZE, kGame, 100);
        strut->ContinouslyChangingTheMeshTrianglesAndColors();
        strut->glColor3f(pulse, pulse, 0.3f);
        const float length = std::sqrt(sx * sx + sy * sy);
        strut->glBegin(GL_QUADS, 4);
        strut->glVertex2f(gm, -0.06f, 0.0f, true);
        strut->glVertex2f(gm, 0.06f, 0.0f, true);
        strut->glVertex2f(gm, 0.06f, length, true);
        strut->glVertex2f(gm, -0.06f, length, true);
        strut->glEnd(gm);
        stack.glPopMatrix();
    }
}

void TarvoSprite::DrawCrosshairs(GameManagerState& gm)
{
    MeshGLCoordinateStack& stack = MeshGLCoordinateStack::Instance();
    // Scales the whole mark between 0.9 and 1.1 about the centre of the stop cell.
    const float grow = 1.0f + 0.1f * std::sin(GlobalMembers::ColorMod);
    stack.glPushMatrix();
    stack.glTranslatef(GlobalMembers::GetX(stopx, stopy), GlobalMembers::GetY(stopy, gm), 0.0f);
    stack.glScalef(grow, grow, 1.0f);
    aimerCrosshairs =
        MeshGLDraw::CreateIfNullResetIfExists(gm, aimerCrosshairs, "aimerCrosshairs", GL_TARVO_SIZE, kGame, 102);
    // Nine values of l from -0.4 to 0.4, two thin bars each: 18 quads, 72 vertices.
    aimerCrosshairs->glBegin(GL_QUADS, 72);
    for (int k = 0; k < 9; ++k) {
        const float l = -0.4f + 0.1f * static_cast<float>(k);
        // Bars shorten towards the centre: half-length 0.133 at l = -0.4 and 0.4, about 0 at l =
        // 0. Each l gives one upright and one level bar, so the shape is the same in both
        // directions.
        const float span = std::abs(l) / 3.0f;
        Vertex(*aimerCrosshairs, gm, 1.0f, 1.0f, 1.0f, l - 0.02f, -span);
        aimerCrosshairs->glVertex2f(gm, l - 0.02f, span);
        Vertex(*aimerCrosshairs, gm, 0.0f, 0.2f, 0.0f, l + 0.02f, span);
        aimerCrosshairs->glVertex2f(gm, l + 0.02f, -span);
        Vertex(*aimerCrosshairs, gm, 1.0f, 1.0f, 1.0f, -span, l - 0.02f);
        aimerCrosshairs->glVertex2f(gm, span, l - 0.02f);
        Vertex(*aimerCrosshairs, gm, 0.0f, 0.2f, 0.0f, span, l + 0.02f);
        aimerCrosshairs->glVertex2f(gm, -span, l + 0.02f);
    }
    aimerCrosshairs->glEnd(gm);
    for (std::size_t side = 0; side < aimerCrosshairFrame.size(); ++side) {
        // The frame is one slanted-end bar turned four times under the same growing scale. Its
        // outer edge runs from -0.4 to 0.4 at distance 0.5, so the corners stay open.
        stack.glRotatef(90.0f, 0, 0, 1);
        MeshGLDraw*& frame = aimerCrosshairFrame[side];
        frame = MeshGLDraw::CreateIfNullResetIfExists(gm, frame, "aimerCrosshairFrame", GL_TARVO_SIZE, kGame, 102);
        frame->glBegin(GL_QUADS, 4);
        Vertex(*frame, gm, 1.0f, 0.0f, 0.0f, 0.4f, 0.5f);
        frame->glVertex2f(gm, -0.4f, 0.5f);
        Vertex(*frame, gm, 0.1f, 0.0f, 0.0f, -0.35f, 0.45f);
        frame->glVertex2f(gm, 0.35f, 0.45f);
        frame->glEnd(gm);
    }
    stack.glPopMatrix();
}

} // namespace tarvo
