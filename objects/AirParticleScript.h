#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Rigidbody2D;
}

// A puff of air from a turbine: it flies along its lane between the walls,
// slides along sand it grazes, pushes what it hits and is gone.
class AirParticleScript : public engine::Component {
public:
    float trailTime = 0.2f;
    float laneForceFactor = 0.3f;
    float drag = 0.992f;
    float maxSpread = 5.0f;
    float speedFactor = 1.0f;
    float damp = 0.3f;
    float lookAhead = 0.325f;
    float lane = 0.0f;
    float speed = 2.0f;
    float elapsedTime = 0.0f;
    int counter = 0;
    glm::vec2 srcVel{0.0f};
    glm::vec2 vel{0.0f};
    // How long its trail lasts now (infinite while a hint holds it).
    float currentTrailTime = 0.2f;
    engine::LayerMask layerMask;

    AirParticleScript();

    void Setup(glm::vec2 speedVector, float laneOffset);
    void Pause();
    void Resume();
    bool dying() const { return dying_; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Rigidbody2D* body() const;
    void Die();
    void FollowShowing(bool showing);
    void LookAhead(glm::vec2 position, glm::vec2 dir);
    void KeepLane(glm::vec2 position, glm::vec2 dir);

    int soilLayer_ = -1;
    bool paused_ = false;
    bool showing_ = false;
    bool dying_ = false;
    double pausedAt_ = 0.0;
    glm::vec2 savedVelocity_{0.0f};
    float savedAngular_ = 0.0f;
};
