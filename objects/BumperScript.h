#pragma once
#include <glm/vec3.hpp>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "objects/BumperState.h"

namespace engine {
class Collision2D;
class GameObject;
class Rigidbody2D;
} // namespace engine
class AudioSource;
class ObstacleScript;
struct Obstacle;

// Beside the obstacle behaviour of a bumper: a spring plate that shoots up
// when something lands on it, throws it, and settles back.
class BumperScript : public engine::Component {
public:
    static constexpr float kThrow = 30.0f;
    static constexpr float kGrowSeconds = 0.1f;
    static constexpr float kSettleSeconds = 0.3f;

    BumperState state = BumperState::idle;
    engine::Rigidbody2D* rb = nullptr;
    engine::GameObject* bumper = nullptr; // the plate
    engine::GameObject* spring = nullptr;
    AudioSource* audioSource = nullptr;
    float elapsedTime = 0.0f;
    float duration = 0.0f;
    float height = 1.0f;
    float minHeight = 1.0f;
    float middleHeight = 4.0f;
    float maxHeight = 5.0f;
    bool isReady = false;
    glm::vec3 startPos{0.0f};
    Obstacle* obstacle = nullptr;
    engine::Ref<engine::Rigidbody2D> thrown;
    glm::vec2 throwPoint{0.0f};
    // What was thrown rides the rising plate at no more than its throw speed.
    engine::Ref<engine::Rigidbody2D> lifted;
    float liftSpeed = 0.0f;

    // From the plate's trigger: fires, and throws the touching body at the
    // start of the next step, after every handler of this contact has run.
    void Bump(const engine::Collision2D& collision);
    // Fires without a throw (also a replayed Bump record).
    void BumpNow();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ApplyHeight();
    void Throw();
    void HoldToThrowSpeed();
    void NextState();
    ObstacleScript* prop() const;
    glm::vec2 Up() const;
};
