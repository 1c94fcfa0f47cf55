#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine {
class Collider2D;
class GameObject;
class Renderer;
class Rigidbody2D;
} // namespace engine
class AudioSource;

// One fragment of a debris burst: a small body with a trigger collider
// tagged "splitter" that the terrain and props bounce back, and a model that
// shrinks away over the burst's life.
class SplitterPart : public engine::Component {
public:
    float size = 1.0f;
    float lifeTime = 1.0f;
    engine::Renderer* thisRenderer = nullptr;
    engine::Rigidbody2D* thisRigidbody = nullptr;
    engine::GameObject* model = nullptr;
    AudioSource* audioSource = nullptr;
    std::vector<std::string> sandClips, stoneClips, woodClips, metalClips;
    const std::vector<std::string>* audioClips = nullptr;
    // The template's colour; none: the fragment takes the level's sand look.
    std::optional<glm::vec4> material;

    void Init(float fragmentSize, float life);
    // The fragment hit `collider` at `velocity`; loud hits on known surfaces sound.
    void CollisionSound(const engine::Collider2D& collider, glm::vec2 velocity);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;
    // Shrinking is only looks: it follows the frame clock.
    void Update() override;

private:
    float elapsed_ = 0.0f;
    bool shrinking_ = false;
};
