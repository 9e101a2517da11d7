// Meshes: vertices through the object's world pose and the camera into the geometry batch.
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/WorldPose.h"

namespace engine {

void MeshRenderer::Draw(Renderer& renderer, const CameraView& view)
{
    if (m_mesh.triangles.empty() || m_mesh.vertices.empty()) {
        return;
    }
    const WorldPose pose = WorldPoseOf(GetGameObject());
    m_pixels.resize(m_mesh.vertices.size());
    for (std::size_t i = 0; i < m_mesh.vertices.size(); ++i) {
        m_pixels[i].position = view.WorldToPixel(pose.Apply(m_mesh.vertices[i]));
        m_pixels[i].color = i < m_mesh.colors.size() ? m_mesh.colors[i] : Color{};
    }
    renderer.DrawTriangles(m_pixels, m_mesh.triangles);
}

} // namespace engine
