#pragma once
#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Mesh;
} // namespace engine

// The look of a miner or monster: a few coloured blocks under the yaw node
// (legs, body, head, helmet with a lamp on its front). The lamp and the face
// sit on the forward side, so the side pose shows where the miner walks and
// the back pose (facing into the cave) hides the face.
class MinerFigure {
public:
    static constexpr float drawnScale = 1.2f;
    // The parts a dead miner's limbs carry, and the face's pieces.
    struct Parts {
        engine::GameObject* body = nullptr;
        engine::GameObject* head = nullptr;
        engine::GameObject* legLeft = nullptr; // hangs from its hip
        engine::GameObject* legRight = nullptr;
        engine::GameObject* helmet = nullptr; // none on a monster
        engine::GameObject* lamp = nullptr;
        engine::GameObject* eyes = nullptr; // holds the two eyes
        engine::GameObject* eyeLeft = nullptr;
        engine::GameObject* eyeRight = nullptr;
        engine::GameObject* mouth = nullptr; // a point on the face
    };
    // Builds the parts under `yawNode`.
    static Parts Build(engine::GameObject& yawNode, bool monster);
    // A box mesh of `size` around the origin, one colour.
    static std::shared_ptr<engine::Mesh> BoxMesh(glm::vec3 size, glm::vec4 color);

private:
    static engine::GameObject* Part(engine::GameObject& parent, const char* name, glm::vec3 at, glm::vec3 size,
                                    glm::vec4 color);
};
