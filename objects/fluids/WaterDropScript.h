#pragma once
#include <deque>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {
class Rigidbody2D;
}

// One loose drop of a water hole: a small body that runs down what it
// meets, drawn smaller the faster it goes, with a short tail behind it.
class WaterDropScript : public engine::Component {
public:
    engine::Rigidbody2D* rigidbody = nullptr;
    std::vector<engine::GameObject*> tail;
    engine::GameObject* scaleObject = nullptr;
    std::deque<glm::vec3> posList;
    std::vector<engine::Rigidbody2D*> contacts;
    bool paused = false;
    glm::vec2 savedVelocity{0.0f};
    float savedAngularVelocity = 0.0f;

    void Pause();
    void Resume();
    void AddContact(engine::Rigidbody2D* body);
    void RemoveContact(engine::Rigidbody2D* body);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};
