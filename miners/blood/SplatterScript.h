#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Renderer;
} // namespace engine

// A burst of blood drops; drops that land leave small splats where they hit
// (only in front of the back wall). The burst shrinks away, waits and goes.
class SplatterScript : public engine::Component {
public:
    static constexpr const char* kFade = "Fade";
    static constexpr float kShrink = 0.5f;
    static constexpr float kLinger = 4.5f;

    engine::ParticleSystem* ps = nullptr;
    engine::Renderer* splatterRenderer = nullptr;
    std::string splatPrefab = "BloodSplit";
    glm::vec4 color{1.0f};
    bool collide = false;
    float size = 1.0f;
    // What the drops land on.
    engine::LayerMask landMask;

    void Init(bool collides, glm::vec4 tint, int count, float scale);
    void Remove();

private:
    engine::Routine Fade();
    bool Land(const glm::vec3& from, const glm::vec3& to);
};
