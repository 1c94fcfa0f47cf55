#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Rigidbody2D;
}
class BombScript;
class ObstacleScript;

// Beside the obstacle behaviour of an ice block: it shatters into debris on a
// hard hit or a strong blast, and melts away while it touches fire.
class IceBoxScript : public engine::Component {
public:
    engine::Rigidbody2D* rigidBody = nullptr;
    ObstacleScript* obstacleScript = nullptr;
    // x scale times y scale at start, and what is left of it.
    float startSize = 1.0f;
    float size = 1.0f;
    glm::vec3 scale{1.0f};

    // The speed a hit must pass to shatter the ice, by the other collider's tag.
    static float ImpactThreshold(std::string_view tag);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // Touching a burning prop melts it a step at a time.
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    // On top of the push the ice's obstacle behaviour gives it.
    void BombDidExplode(BombScript& bomb);
    // Recorded as a break; while a solution plays back only the playback's own call shatters it.
    void Shatter(glm::vec3 pos, glm::vec2 force, bool isSolutionPlayback = false);
    // One physics step of contact with fire.
    void Melt();
    bool gone() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Melt_CR();
    void Hide();
};
