#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/terrain/TerrainLook.h"
#include "core/terrain/TerrainPath.h"
#include "engine/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
class MeshRenderer;
}

// What sand and rock cells share: an outline, a front face drawn by the
// cell's own renderer and a side wall drawn by the child `bevelObject`.
// Cells stand at the world origin; their meshes carry world coordinates.
class TerrainCell : public engine::Component {
public:
    explicit TerrainCell(const TerrainLook* look) : look_(look) {}

    IntPath path;
    int px = 0;
    int py = 0;
    float area = 0.0f;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Mesh> bevelMesh;
    float back_depth = 7.0f;
    float front_depth = 2.0f;
    engine::GameObject* bevelObject = nullptr;
    float size = 0.0f;

    // Clears and drops both meshes and destroys the side-wall object.
    void CleanUp();
    // Centre of the face's bounds, in world units.
    glm::vec2 Centre() const;

    // Debris fragments (tagged "splitter") bounce off the cell.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    const TerrainLook& look() const;
    void SetFaceLook(const std::shared_ptr<engine::Texture>& texture, const std::shared_ptr<engine::Texture>& bump,
                     glm::vec4 color);
    void SetBevelLook(const std::shared_ptr<engine::Texture>& texture, const std::shared_ptr<engine::Texture>& bump,
                      glm::vec4 color, int renderQueue, glm::vec2 textureScale, bool normalMap);
    // Runs once the meshes exist: the cell's first build.
    virtual void BuildAtCreation() = 0;

private:
    template <class Rule>
    void Deflect(engine::Collider2D& other, Rule rule);

    const TerrainLook* look_;
    engine::MeshRenderer* faceRenderer_ = nullptr;
    engine::MeshRenderer* bevelRenderer_ = nullptr;
};
