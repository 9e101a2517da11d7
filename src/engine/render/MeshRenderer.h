// A mesh drawn unlit at its object's pose: vertex positions in the object's own space,
// per-vertex colours and triangle indices. Meshes in a row of the drawing order share one call.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

struct Mesh {
    std::vector<Vec2> vertices;
    // One per vertex; vertices without a colour are white.
    std::vector<Color> colors;
    // Three indices per triangle; triangles naming a missing vertex are not drawn.
    std::vector<int> triangles;

    void Clear()
    {
        vertices.clear();
        colors.clear();
        triangles.clear();
    }
};

class MeshRenderer final : public RenderComponent {
public:
    Mesh& GetMesh() { return m_mesh; }
    const Mesh& GetMesh() const { return m_mesh; }

    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    Mesh m_mesh;
    std::vector<Vertex> m_pixels; // reused each frame
};

} // namespace engine
