#pragma once
#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Mesh;
}

// The look of a miner or monster: a few coloured blocks under the yaw node
// (legs, body, head, helmet with a lamp on its front). The lamp and the face
// sit on the forward side, so the side pose shows where the miner walks and
// the back pose (facing into the cave) hides the face.
class MinerFigure {
public:
    static constexpr float drawnScale = 1.2f;
    // Builds the parts under `yawNode`; returns the body part.
    static engine::GameObject* Build(engine::GameObject& yawNode, bool monster);
    // A box mesh of `size` around the origin, one colour.
    static std::shared_ptr<engine::Mesh> BoxMesh(glm::vec3 size, glm::vec4 color);

private:
    static engine::GameObject* Part(engine::GameObject& parent, const char* name, glm::vec3 at, glm::vec3 size,
                                    glm::vec4 color);
};
