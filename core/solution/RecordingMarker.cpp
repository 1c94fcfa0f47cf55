/*
 * Gives the marker a child object that draws a ring with a dot at its centre, then parks the
 * marker itself out of sight.
 */
#include "core/solution/RecordingMarker.h"

#include "core/GameGlobals.h"
#include "core/solution/FlatShapeMesh.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr glm::vec4 kRing{1.0f, 0.25f, 0.2f, 0.85f};
constexpr float kLine = 0.3f;
constexpr float kNearer = -1.5f;

std::shared_ptr<engine::Mesh> RingMesh() {
    // Built on first use and shared by later markers.
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        FlatShapeMesh shapes;
        // The line grows inwards, so the outer edge matches the cut radius exactly.
        shapes.AddRing({0.0f, 0.0f}, GameGlobals::cutRadius - kLine, GameGlobals::cutRadius, kRing);
        shapes.AddDisc({0.0f, 0.0f}, kLine, kRing);
        return shapes.Build("RecordingMarker");
    }();
    return mesh;
}

} // namespace

void RecordingMarker::Awake() {
    engine::GameObject* look = scene().CreateObject("MarkerRing", &gameObject());
    // The depth offset sits on the child, so it is kept wherever the marker itself is moved.
    look->transform().setLocalPosition({0.0f, 0.0f, kNearer});
    auto* renderer = look->AddComponent<engine::MeshRenderer>();
    renderer->mesh = RingMesh();
    renderer->setSharedMaterial(engine::Material::Transparent("RecordingMarker"));
    transform().setPosition(away);
}
