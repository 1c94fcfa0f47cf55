#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Renderer;
} // namespace engine

// One splat of blood: it faces its surface, fades out over its duration and
// goes. On a wall its drip runs down by half its size meanwhile.
class SplatScript : public engine::Component {
public:
    static constexpr const char* kFade = "Fade";

    engine::Renderer* renderer1 = nullptr;
    engine::Renderer* renderer2 = nullptr;
    engine::GameObject* trn = nullptr;
    float duration = 5.0f;
    glm::vec3 pos{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec4 color{1.0f};
    float size = 1.0f;

    void Init(engine::GameObject* parent, glm::vec3 surfaceNormal, glm::vec3 at, glm::vec4 tint, float scale);
    void Remove();

private:
    engine::Routine Fade();
    void Paint(const glm::vec4& c);
};
