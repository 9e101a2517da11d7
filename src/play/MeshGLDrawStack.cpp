// The coordinate stack of the immediate-mode drawing, and the primitives' fixed triangle lists.
#include "play/MeshGLDraw.h"

#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

// Tracks a current position, rotation and scale for drawing, and supplies index lists that turn
// quads, strips, triangles and polygons into plain triangles. Push and pop move all three values
// together, so their stacks stay in step, while the translate, rotate and scale calls change only
// the current values. Their order matters, because a translation reads the current rotation and
// scale, and a rotation reads the signs of the scale. Separately, For picks a list by primitive
// kind and vertex count and returns a pointer to a list shared by all callers, or null when none
// fits.
float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Per strip segment from c = 0, 2, 4 ...: (c, c+1, c+2), (c+1, c+3, c+2).
std::vector<int> StripList(int vertices)
{
    std::vector<int> list;
    // Six vertices give c = 0 and 2, so 0 1 2, 1 3 2, 2 3 4, 3 5 4. The second triangle runs the
    // shared edge backwards, which keeps both turning the same way.
    for (int c = 0; c + 3 < vertices; c += 2) {
        list.insert(list.end(), {c, c + 1, c + 2, c + 1, c + 3, c + 2});
    }
    return list;
}

// Per quad from c = 0, 4, 8 ...: (c, c+1, c+3), (c+1, c+2, c+3).
std::vector<int> QuadList(int vertices)
{
    std::vector<int> list;
    // Quads share no vertices, hence the step of four: eight vertices give two quads and twelve
    // indices. One to three vertices left over form no quad.
    for (int c = 0; c + 3 < vertices; c += 4) {
        list.insert(list.end(), {c, c + 1, c + 3, c + 1, c + 2, c + 3});
    }
    return list;
}

} // namespace

void MeshGLCoordinateStack::glPushMatrix()
{
    positionStack.push_back(currentPosition);
    scaleStack.push_back(currentScale);
    RotationStack.push_back(currentRotation);
}

void MeshGLCoordinateStack::glPopMatrix()
{
    // A pop without a matching push does not fail: it drops whatever is saved and returns to the
    // origin, unrotated, at scale 1.
    if (positionStack.empty() || scaleStack.empty() || RotationStack.empty()) {
        positionStack.clear();
        scaleStack.clear();
        RotationStack.clear();
        currentPosition = {};
        currentRotation = {};
        currentScale = {1.0f, 1.0f, 1.0f};
        return;
    }
    currentPosition = positionStack.back();
    currentScale = scaleStack.back();
    currentRotation = RotationStack.back();
    positionStack.pop_back();
    scaleStack.pop_back();
    RotationStack.pop_back();
}

void MeshGLCoordinateStack::glTranslatef(float x, float y, float z)
{
    const float r = currentRotation.z;
    // Once turned about z, the offset is rotated and x and y take no scale: at 90 degrees, (1, 0)
    // moves the position by (0, 1). The scale counts for x and y only in the unturned branch.
    if (r != 0.0f) {
        const float radians = r * std::numbers::pi_v<float> / 180.0f;
        currentPosition.x += std::cos(radians) * x - std::sin(radians) * y;
        currentPosition.y += std::sin(radians) * x + std::cos(radians) * y;
    } else {
        currentPosition.x += currentScale.x * x;
        currentPosition.y += currentScale.y * y;
    }
    // The z axis runs the other way here, so at scale 1 a translation of -5 adds 5.
    currentPosition.z -= currentScale.z * z;
}

void MeshGLCoordinateStack::glRotatef(float degrees, int xAxis, int yAxis, int zAxis)
{
    currentRotation.x -= static_cast<float>(xAxis) * degrees * Sign(currentScale.x);
    currentRotation.y -= static_cast<float>(yAxis) * degrees * Sign(currentScale.y);
    // A mirror on one axis reverses the turn and mirrors on both cancel out: 30 degrees subtracts
    // 30 at scale (1, 1) but adds 30 at (-1, 1). Zero scale counts as positive.
    currentRotation.z -= static_cast<float>(zAxis) * degrees * Sign(currentScale.x) * Sign(currentScale.y);
}

void MeshGLCoordinateStack::glScalef(float x, float y, float z)
{
    currentScale.x *= x;
    currentScale.y *= y;
    currentScale.z *= z;
}

namespace GLTriangleLists {

const std::vector<int>& QuadStripTriangleArray_6()
{
    // Built on the first call and kept until the program ends, so references and pointers to it
    // stay valid.
    static const std::vector<int> list = StripList(6);
    return list;
}

const std::vector<int>& QuadStripTriangleArray_10()
{
    static const std::vector<int> list = StripList(10);
    return list;
}

const std::vector<int>& QuadTriangleArray_4()
{
    static const std::vector<int> list = QuadList(4);
    return list;
}

const std::vector<int>& QuadTriangleArray_8()
{
    static const std::vector<int> list = QuadList(8);
    return list;
}

const std::vector<int>& QuadTriangleArray_12()
{
    static const std::vector<int> list = QuadList(12);
    return list;
}

const std::vector<int>& QuadTriangleArray_72()
{
    static const std::vector<int> list = QuadList(72);
    return list;
}

const std::vector<int>& TriangleTriangleArray_6()
{
    static const std::vector<int> list{0, 1, 2, 3, 4, 5};
    return list;
}

// Triangle (0, 0, 0) covers no area, and the last one, (1, 0, 7), joins vertex 7 back to vertex 1.
const std::vector<int>& PolygonTriangleArray_8()
{
    // A fan round vertex 0.
    static const std::vector<int> list{2, 0, 1, 3, 0, 2, 4, 0, 3, 5, 0, 4, 6, 0, 5, 7, 0, 6, 0, 0, 0, 1, 0, 7};
    return list;
}

const std::vector<int>* For(GLDrawType kind, int vertexCount)
{
    const std::vector<int>* list = nullptr;
    switch (kind) {
    case GL_QUADS:
    case GL_RECT:
        list = vertexCount == 4    ? &QuadTriangleArray_4()
               : vertexCount == 8  ? &QuadTriangleArray_8()
               : vertexCount == 12 ? &QuadTriangleArray_12()
               : vertexCount == 72 ? &QuadTriangleArray_72()
                                   : nullptr;
        break;
    case GL_QUAD_STRIP:
        list = vertexCount == 6    ? &QuadStripTriangleArray_6()
               : vertexCount == 10 ? &QuadStripTriangleArray_10()
                                   : nullptr;
        break;
    case GL_TRIANGLES:
        // Triangles and polygons have one list each, whatever the count; the check below turns it
        // into null when there are fewer than six or eight vertices.
        list = &TriangleTriangleArray_6();
        break;
    case GL_POLYGON:
        list = &PolygonTriangleArray_8();
        break;
    }
    // A list never names a vertex the primitive was not given.
    if (list) {
        for (const int index : *list) {
            if (index >= vertexCount) {
                return nullptr;
            }
        }
    }
    return list;
}

} // namespace GLTriangleLists

} // namespace tarvo
