// The immediate-mode drawer: vertices converted by its projection, written into its object's mesh.
#include "play/MeshGLDraw.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"

#include <cmath>
#include <numbers>

namespace tarvo {

// The projection is stored before init runs, because init chooses by it how to convert the stack's
// position. The scene object belongs to the scene; the drawer holds plain pointers to it and its
// renderer.
MeshGLDraw::MeshGLDraw(GameManagerState& gm, const std::string& name, GLProjection projection,
                       const std::string& layerName, int layerOrder, engine::GameObject* parent)
    : glProjection(projection), m_layerName(layerName), m_layerOrder(layerOrder)
{
    instMesh = &gm.GetScene().CreateObject(name, parent);
    renderer = &instMesh->AddComponent<engine::MeshRenderer>();
    renderer->SetSortingLayer(layerName);
    renderer->SetSortingOrder(layerOrder);
    init(gm);
}

MeshGLDraw* MeshGLDraw::CreateIfNullResetIfExists(GameManagerState& gm, MeshGLDraw* drawer, const std::string& name,
                                                  GLProjection projection, const std::string& layerName, int layerOrder,
                                                  engine::GameObject* parent)
{
    // When the drawer is reused, the name, projection, layer, order and parent passed here are
    // ignored; they count only for a drawer taken from the pool.
    if (drawer && drawer->HasSceneObject()) {
        drawer->init(gm);
        return drawer;
    }
    return MeshPooling::Instance(gm).GetNextAvailiableInstance(gm, name, projection, layerName, layerOrder, parent);
}

void MeshGLDraw::init(GameManagerState& /*gm*/)
{
    const MeshGLCoordinateStack& stack = MeshGLCoordinateStack::Instance();
    if (instMesh) {
        instMesh->transform.position = {};
    }
    // These are copies: later pushes, moves or pops on the stack do not reach this drawer until
    // the next init.
    meshScale = stack.currentScale;
    meshRotation = stack.currentRotation;
    // Board-unit positions become scene positions here, so PlaceObject leaves them alone. The
    // other projections keep reference units until PlaceObject converts them.
    if (glProjection == GL_TARVO_SIZE) {
        const DrawingRoutines& layout = DrawingRoutines::Instance();
        meshPosition = {layout.GLXToEngineXTarvoUnits(stack.currentPosition.x),
                        layout.GLYToEngineYTarvoUnits(stack.currentPosition.y), stack.currentPosition.z};
    } else {
        meshPosition = stack.currentPosition;
    }
}

void MeshGLDraw::init(GameManagerState& gm, const std::string& name, GLProjection projection,
                      const std::string& layerName, int layerOrder, engine::GameObject* /*parent*/)
{
    // The projection must be replaced before init(gm) below reads it. The parent is not applied,
    // so the caller has to pick a drawer that already sits under the right one.
    glProjection = projection;
    m_layerName = layerName;
    m_layerOrder = layerOrder;
    if (instMesh) {
        instMesh->SetName(name);
    }
    if (renderer) {
        renderer->SetSortingLayer(layerName);
        renderer->SetSortingOrder(layerOrder);
    }
    init(gm);
}

void MeshGLDraw::glBegin(GLDrawType kind, int n)
{
    drawType = kind;
    if (n <= 0) {
        return;
    }
    numberOfPoints = n;
    pointIndex = 0;
    const auto size = static_cast<std::size_t>(n);
    // With an unchanged size the old contents stay, so a slot that gets no new vertex keeps its
    // value from the previous begin.
    if (vectorArray.size() != size) {
        vectorArray.assign(size, GLVector3{});
        colorArray.assign(size, engine::Color{});
    }
}

void MeshGLDraw::glColor3f(float r, float g, float b)
{
    color = {r, g, b, 1.0f};
}

// The drawing's y runs down and the scene's runs up, hence the minus signs. Only board units use
// the stretch: with pieces of 40 pixels and a stretch of 1, (1, 2) becomes (40, -80).
GLVector3 MeshGLDraw::Convert(float x, float y, float z, float stretch) const
{
    const DrawingRoutines& layout = DrawingRoutines::Instance();
    switch (glProjection) {
    case GL_TARVO_SIZE: {
        const float px = layout.TARVO_SIZE_IN_PIXELS;
        return {px * x, -(stretch * px * y), -z};
    }
    case GL_400_300_SIZE_SCALED_CANVAS:
        return {x, -y, -z};
    case GL_400_300_SIZE:
        return {layout.SCREEN_WIDTH_FACTOR * x, -(layout.SCREEN_HEIGHT_FACTOR * y), -z};
    }
    return {x, y, z};
}

void MeshGLDraw::glVertex3f(GameManagerState& /*gm*/, float x, float y, float z, bool overideStretch)
{
    const float stretch = overideStretch ? 1.0f : DrawingRoutines::Instance().TARVO_Y_STRETCH;
    vertex = Convert(x, y, z, stretch);
    // Before the first begin the count is -1: the vertex is converted and remembered, but there is
    // no slot to put it in.
    if (numberOfPoints <= 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(pointIndex);
    vectorArray[slot] = vertex;
    colorArray[slot] = color;
    pointIndex = (pointIndex + 1) % numberOfPoints;
}

void MeshGLDraw::glVertex2f(GameManagerState& gm, float x, float y, bool overideStretch)
{
    glVertex3f(gm, x, y, 0.0f, overideStretch);
}

void MeshGLDraw::glRectf(float x0, float y0, float x2, float y2, GameManagerState& gm)
{
    const float stretch = DrawingRoutines::Instance().TARVO_Y_STRETCH;
    // The corners go round the rectangle in order and into buffers of their own, so vertices
    // collected since a begin are not overwritten. The draw type does stay GL_RECT until the next
    // begin.
    vectorRectArray[0] = Convert(x0, y0, 0.0f, stretch);
    vectorRectArray[1] = Convert(x2, y0, 0.0f, stretch);
    vectorRectArray[2] = Convert(x2, y2, 0.0f, stretch);
    vectorRectArray[3] = Convert(x0, y2, 0.0f, stretch);
    colorRectArray.assign(4, color);
    drawType = GL_RECT;
    glEnd(gm);
}

void MeshGLDraw::PlaceObject()
{
    const DrawingRoutines& layout = DrawingRoutines::Instance();
    // For the two reference projections meshPosition is converted in place, so each end needs a
    // position freshly set by init or glSetTranslatef. With a width factor of 2 and a screen width
    // of 800, x = 200 becomes 400 - 400 = 0, the centre.
    switch (glProjection) {
    case GL_400_300_SIZE_SCALED_CANVAS:
        if (layout.Landscape) {
            meshPosition.x -= 120.0f;
            meshPosition.y = -meshPosition.y + 80.0f;
        } else {
            meshPosition.x -= 80.0f;
            meshPosition.y = -meshPosition.y;
        }
        break;
    case GL_400_300_SIZE:
        meshPosition.x = layout.SCREEN_WIDTH_FACTOR * meshPosition.x - layout.SCREEN_WIDTH() / 2.0f;
        meshPosition.y = -layout.SCREEN_HEIGHT_FACTOR * meshPosition.y + layout.SCREEN_HEIGHT() / 2.0f;
        break;
    case GL_TARVO_SIZE:
        break;
    }
    if (!instMesh) {
        return;
    }
    // Board-unit meshes hold their vertices in pixels of one piece; the scene counts in board units.
    const float unit =
        glProjection == GL_TARVO_SIZE && layout.TARVO_SIZE_IN_PIXELS > 0.0f ? 1.0f / layout.TARVO_SIZE_IN_PIXELS : 1.0f;
    // With pieces of 40 pixels, a vertex one piece out is stored as 40 and scaled by 1/40 back to
    // one unit. A piece size of zero leaves the scale alone instead of dividing by it.
    instMesh->transform.position = {meshPosition.x, meshPosition.y};
    instMesh->transform.scale = {meshScale.x * unit, meshScale.y * unit};
    instMesh->transform.rotationDegrees = meshRotation.z;
}

void MeshGLDraw::WriteMesh(const std::vector<GLVector3>& vertices, const std::vector<engine::Color>& colors,
                           const std::vector<int>* triangles)
{
    if (!renderer) {
        return;
    }
    engine::Mesh& mesh = renderer->GetMesh();
    // Without the flag only vertex positions change, and the old triangles and colours stay. A new
    // colour, kind or vertex count therefore needs the flag set before the end.
    if (continouslyChangingTheMeshTrianglesAndColors) {
        mesh.Clear();
    }
    mesh.vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        mesh.vertices[i] = {vertices[i].x, vertices[i].y};
    }
    if (continouslyChangingTheMeshTrianglesAndColors) {
        // A kind and vertex count with no index list leaves the cleared mesh without triangles.
        if (triangles) {
            mesh.triangles = *triangles;
        }
        mesh.colors = colors;
    }
}

void MeshGLDraw::glEnd(GameManagerState& /*gm*/)
{
    PlaceObject();
    if (drawType == GL_RECT) {
        WriteMesh(vectorRectArray, colorRectArray, GLTriangleLists::For(GL_RECT, 4));
    } else {
        WriteMesh(vectorArray, colorArray, GLTriangleLists::For(drawType, static_cast<int>(vectorArray.size())));
    }
    SetActive(true);
    // Later ends take the cheaper path that only moves vertices, until a caller asks for a rebuild
    // or the drawer returns to the pool.
    continouslyChangingTheMeshTrianglesAndColors = false;
}

void MeshGLDraw::glTranslatef(float x, float y, float z, GameManagerState& /*gm*/)
{
    if (glProjection == GL_TARVO_SIZE) {
        // A move in board units: down the board is down the scene.
        meshPosition.x += x;
        // The position is already in scene units here, so y is subtracted; the other branch adds,
        // because PlaceObject flips y later. Here z is replaced, not summed.
        meshPosition.y -= DrawingRoutines::Instance().TARVO_Y_STRETCH * y;
        meshPosition.z = z;
    } else {
        meshPosition.x += x;
        meshPosition.y += y;
        meshPosition.z += z;
    }
}

void MeshGLDraw::glRotatef(float degrees, int xAxis, int yAxis, int zAxis)
{
    // Turns add up with the sign reversed to match the flipped y: 30 degrees about z gives -30.
    // PlaceObject uses only z.
    meshRotation.x -= static_cast<float>(xAxis) * degrees;
    meshRotation.y -= static_cast<float>(yAxis) * degrees;
    meshRotation.z -= static_cast<float>(zAxis) * degrees;
}

void MeshGLDraw::glScalef(float x, float y, float z)
{
    meshScale.x *= x;
    meshScale.y *= y;
    meshScale.z *= z;
}

void MeshGLDraw::SetActive(bool show)
{
    // This shows or hides the scene object only; the active field is the pool's mark for a drawer
    // that is handed out.
    if (instMesh && instMesh->ActiveSelf() != show) {
        instMesh->SetActive(show);
    }
}

void MeshGLDraw::destroySceneObject(GameManagerState& gm)
{
    MeshPooling::Instance(gm).ReturnToPool(this, gm);
    // The next user must begin before its vertices are stored, and its first end rebuilds
    // triangles and colours instead of keeping those of the last shape.
    numberOfPoints = -1;
    continouslyChangingTheMeshTrianglesAndColors = true;
}

void MeshGLDraw::ForgetSceneObject()
{
    // The objects are dropped, not destroyed, as they go with their scene. The null pointers make
    // placing, writing and showing do nothing.
    instMesh = nullptr;
    renderer = nullptr;
    active = false;
}

void MeshGLDraw::glutSolidSphere(float radius, int nbLong, int nbLat, GameManagerState& /*gm*/)
{
    if (nbLong < 1 || nbLat < 1) {
        return;
    }
    const float stretch = DrawingRoutines::Instance().TARVO_Y_STRETCH;
    // Each ring has one extra vertex to close the seam, and the poles add two: nbLong 4 and nbLat
    // 3 give 3 * 5 + 2 = 17.
    const int count = nbLat * (nbLong + 1) + 2;
    std::vector<GLVector3> vertices(static_cast<std::size_t>(count));
    const auto at = [&](float px, float py, float pz) {
        const GLVector3 v = Convert(px, py, pz, stretch);
        return GLVector3{v.x * radius, v.y * radius, v.z * radius};
    };
    // The poles go through the projection like the rings, so the sphere closes round them.
    vertices.front() = at(0.0f, 1.0f, 0.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    for (int lat = 0; lat < nbLat; ++lat) {
        // The angle skips both poles: three rings lie at a quarter, a half and three quarters of
        // pi.
        const float a = pi * static_cast<float>(lat + 1) / static_cast<float>(nbLat + 1);
        for (int lon = 0; lon <= nbLong; ++lon) {
            // The last vertex of a ring uses angle 0 rather than 2 pi, so it matches the first
            // exactly and no rounding gap opens.
            const float b = lon == nbLong ? 0.0f : 2.0f * pi * static_cast<float>(lon) / static_cast<float>(nbLong);
            vertices[static_cast<std::size_t>(lon + lat * (nbLong + 1) + 1)] =
                at(std::sin(a) * std::cos(b), std::cos(a), std::sin(a) * std::sin(b));
        }
    }
    vertices.back() = at(0.0f, -1.0f, 0.0f);

    // Six entries per vertex, the rest of them zero.
    std::vector<int> triangles(static_cast<std::size_t>(6 * count), 0);
    std::size_t i = 0;
    const auto add = [&](int p, int q, int r) {
        triangles[i++] = p;
        triangles[i++] = q;
        triangles[i++] = r;
    };
    // The top cap joins pole 0 to the first ring, vertices 1 to nbLong + 1.
    for (int k = 2; k <= nbLong + 1; ++k) {
        add(k, k - 1, 0);
    }
    for (int m = 0; m < nbLat - 1; ++m) {
        for (int b = 0; b < nbLong; ++b) {
            // With nbLong 4, c = 1 gives triangles 1, 2, 7 and 1, 7, 6: one quad between the first
            // ring and the next, which starts at 6.
            const int c = m * (nbLong + 1) + b + 1;
            add(c, c + 1, c + nbLong + 2);
            add(c, c + nbLong + 2, c + nbLong + 1);
        }
    }
    // The bottom cap counts back from the last pole. In the 17-vertex case it starts with 16, 14,
    // 15; 72 of the 102 indices are then used, and the zeros left over form triangles without
    // area.
    for (int m = 0; m < nbLong; ++m) {
        add(count - 1, count - 3 - m, count - 2 - m);
    }

    // Placed as an end places its primitive, for every projection.
    PlaceObject();
    continouslyChangingTheMeshTrianglesAndColors = true;
    WriteMesh(vertices, std::vector<engine::Color>(vertices.size(), color), &triangles);
    continouslyChangingTheMeshTrianglesAndColors = false;
    SetActive(true);
}

} // namespace tarvo
