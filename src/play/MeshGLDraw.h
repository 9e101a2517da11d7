// Immediate-mode drawing on the engine's meshes: a coordinate stack (push, translate, rotate,
// scale, pop), drawers that collect a primitive's vertices and colours between begin and end, and
// the pool the drawers come from.
#pragma once

#include "base/Singleton.h"

#include "engine/render/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class Scene;
} // namespace engine

namespace tarvo {

class GameManagerState;

enum GLDrawType : int {
    GL_QUADS = 1,
    GL_QUAD_STRIP = 2,
    GL_TRIANGLES = 3,
    GL_POLYGON = 4,
    GL_RECT = 5,
};

// How a drawer's coordinates map to the scene.
enum GLProjection : int {
    GL_TARVO_SIZE = 1,                 // board units
    GL_400_300_SIZE = 2,               // the 400 x 300 reference scaled to the safe area
    GL_400_300_SIZE_SCALED_CANVAS = 3, // 400 x 300 reference units on a canvas that is itself scaled
};

struct GLVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const GLVector3&, const GLVector3&) = default;
};

// The one coordinate stack: callers also read its current values to place ordinary scene objects.
class MeshGLCoordinateStack final : public Singleton<MeshGLCoordinateStack> {
public:
    std::vector<GLVector3> positionStack;
    std::vector<GLVector3> scaleStack;
    std::vector<GLVector3> RotationStack;
    GLVector3 currentPosition{};
    GLVector3 currentRotation{}; // degrees
    GLVector3 currentScale{1.0f, 1.0f, 1.0f};

    void glPushMatrix();
    // Past the bottom of the stacks the transform starts again from the identity.
    void glPopMatrix();
    // A rotated translation turns the move but does not scale it.
    void glTranslatef(float x, float y, float z);
    void glRotatef(float degrees, int xAxis, int yAxis, int zAxis);
    void glScalef(float x, float y, float z);
};

// The fixed triangle index lists of the primitives, by vertex count.
namespace GLTriangleLists {
const std::vector<int>& QuadStripTriangleArray_6();
const std::vector<int>& QuadStripTriangleArray_10();
const std::vector<int>& QuadTriangleArray_4();
const std::vector<int>& QuadTriangleArray_8();
const std::vector<int>& QuadTriangleArray_12();
const std::vector<int>& QuadTriangleArray_72();
const std::vector<int>& TriangleTriangleArray_6();
const std::vector<int>& PolygonTriangleArray_8();
// The list a primitive of this kind and vertex count draws with; nullptr for none.
const std::vector<int>* For(GLDrawType kind, int vertexCount);
} // namespace GLTriangleLists

// One drawer owns one scene object with a mesh. Begin sizes its buffers, vertices are converted
// by the projection as they come, end writes them into the mesh and shows the object.
class MeshGLDraw final {
public:
    // A new drawer with its own scene object, hidden until its first end.
    MeshGLDraw(GameManagerState& gm, const std::string& name, GLProjection projection, const std::string& layerName,
               int layerOrder, engine::GameObject* parent);
    MeshGLDraw(const MeshGLDraw&) = delete;
    MeshGLDraw& operator=(const MeshGLDraw&) = delete;

    bool active = false;
    engine::Color color{};
    GLVector3 vertex{};
    engine::GameObject* instMesh = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    GLVector3 meshScale{1.0f, 1.0f, 1.0f};
    GLVector3 meshRotation{};
    GLVector3 meshPosition{};
    GLDrawType drawType = GL_QUADS;
    GLProjection glProjection = GL_TARVO_SIZE;
    std::vector<GLVector3> vectorRectArray = std::vector<GLVector3>(4);
    std::vector<engine::Color> colorRectArray = std::vector<engine::Color>(4);
    std::vector<GLVector3> vectorArray;
    std::vector<engine::Color> colorArray;
    int numberOfPoints = -1;
    int pointIndex = 0;
    bool continouslyChangingTheMeshTrianglesAndColors = true;

    // With no drawer (or one whose scene is gone) a drawer from the pool with these settings; with
    // one, the same drawer re-reading the coordinate stack.
    static MeshGLDraw* CreateIfNullResetIfExists(GameManagerState& gm, MeshGLDraw* drawer, const std::string& name,
                                                 GLProjection projection, const std::string& layerName, int layerOrder,
                                                 engine::GameObject* parent = nullptr);

    // Takes the coordinate stack's current transform for the next begin-end.
    void init(GameManagerState& gm);
    void init(GameManagerState& gm, const std::string& name, GLProjection projection, const std::string& layerName,
              int layerOrder, engine::GameObject* parent);
    void resetMesh(GameManagerState& gm) { init(gm); }

    // n <= 0 keeps the buffers and the count of the last begin.
    void glBegin(GLDrawType kind, int n);
    void glColor3f(float r, float g, float b);
    // Surplus vertices wrap round and overwrite the first ones.
    void glVertex3f(GameManagerState& gm, float x, float y, float z, bool overideStretch = false);
    void glVertex2f(GameManagerState& gm, float x, float y, bool overideStretch = false);
    // A rectangle in the current colour, drawn at once.
    void glRectf(float x0, float y0, float x2, float y2, GameManagerState& gm);
    void glEnd(GameManagerState& gm);
    // Moves, turns and scales the drawer's object (board units for GL_TARVO_SIZE).
    void glTranslatef(float x, float y, float z, GameManagerState& gm);
    void glRotatef(float degrees, int xAxis, int yAxis, int zAxis);
    void glScalef(float x, float y, float z);
    void glSetTranslatef(float x, float y, float z) { meshPosition = {x, y, z}; }
    void glSetScalef(float x, float y, float z) { meshScale = {x, y, z}; }
    void glSetRotation(float x, float y, float z) { meshRotation = {x, y, z}; }
    // The next end rebuilds triangles and colours; otherwise it only moves the vertices.
    void ContinouslyChangingTheMeshTrianglesAndColors() { continouslyChangingTheMeshTrianglesAndColors = true; }
    void SetActive(bool show);
    bool IsActive() const { return active; }
    bool HasSceneObject() const { return instMesh != nullptr; }
    // Back to the pool.
    void destroySceneObject(GameManagerState& gm);
    // A flat-coloured sphere (a disc seen from the front) of this radius around the drawer's position.
    void glutSolidSphere(float radius, int nbLong, int nbLat, GameManagerState& gm);

    // The scene has gone: the drawer keeps its buffers and draws nothing.
    void ForgetSceneObject();

private:
    // The vertex in the drawer's mesh units for its projection.
    GLVector3 Convert(float x, float y, float z, float stretch) const;
    void PlaceObject();
    void WriteMesh(const std::vector<GLVector3>& vertices, const std::vector<engine::Color>& colors,
                   const std::vector<int>* triangles);
    std::string m_layerName;
    int m_layerOrder = 0;
};

// The pool the drawers come from, so that effects drawn every frame create no new scene objects.
class MeshPooling final : public Singleton<MeshPooling> {
public:
    static constexpr int maximumInstanceCount = 250;
    static constexpr const char* kPooledName = "PooledMeshGLDraw";

    // The pool of the controller's scene, filled on first use (again after that scene has gone).
    static MeshPooling& Instance(GameManagerState& gm);

    // The free drawers.
    std::vector<MeshGLDraw*> instances;

    // The first free drawer under this parent (nullptr: the pieces' container for board units,
    // the scene's root otherwise), set up anew; a new drawer when none is free. The engine does
    // not move objects between parents, so a drawer keeps the parent it was made under.
    MeshGLDraw* GetNextAvailiableInstance(GameManagerState& gm, const std::string& name, GLProjection projection,
                                          const std::string& layerName, int layerOrder, engine::GameObject* parent);
    void ReturnToPool(MeshGLDraw* drawer, GameManagerState& gm);
    // Every drawer ever made, free or handed out.
    std::size_t DrawerCount() const { return m_drawers.size(); }

    // The scene of the pool's drawers has gone (its anchor object was destroyed).
    void SceneGone(const engine::Scene* scene);

private:
    void Fill(GameManagerState& gm);
    engine::Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<MeshGLDraw>> m_drawers;
};

} // namespace tarvo
