#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
} // namespace engine

// A miner's loose body. While the miner lives its figure is animated and the
// limb bodies sit out of the simulation; once it dies each limb takes the
// figure part it stands for and tumbles, held by hinges with limits, and the
// helmet falls off on its own.
class Ragdoll : public engine::Component {
public:
    // A body that carries a figure part while it is loose; the part goes back
    // to its noted place in the figure when the body is tied up again.
    struct Bone {
        engine::Rigidbody2D* body = nullptr;
        engine::GameObject* look = nullptr;
        engine::GameObject* lookParent = nullptr;
        glm::vec3 lookPos{0.0f};
        glm::quat lookRot{1.0f, 0.0f, 0.0f, 0.0f};
        engine::GameObject* bodyParent = nullptr;
        glm::vec3 bodyPos{0.0f};
        glm::quat bodyRot{1.0f, 0.0f, 0.0f, 0.0f};
    };

    std::vector<Bone> rigidBodies;
    engine::Rigidbody2D* rigidBody = nullptr;
    engine::GameObject* hip = nullptr;
    Bone helmet;
    engine::Collider2D* helmetCollider = nullptr;
    // What poses the figure while the miner lives; its clips and their
    // events run on regardless.
    engine::Component* anim = nullptr;
    bool ragdollToggle = false;
    bool ragdollOn = false;
    bool isSetup = false;
    // How fast (degrees a second) the hip starts to fold over the way the
    // figure faces: a body that lands straight would otherwise stand.
    float slump = 90.0f;

    void Setup();
    void ToggleRagdoll(bool active);
    void DropGear();
    void ResetGear();
    // A force on every limb for the coming step.
    void AddForce(glm::vec2 force);
    void Hide();
    void PausePhysics(bool paused);
    void SlowDown();

    // True while the limbs tumble.
    bool isLoose() const { return loose_; }
    // The dropped helmet's object, none while it sits on the head.
    engine::GameObject* droppedHelmet() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Note(Bone& bone);
    // The body takes the part's place and the part rides on it.
    static void Loosen(Bone& bone, engine::GameObject* newParent);
    // The part goes back into the figure, the body to its place.
    static void TieUp(Bone& bone);
    bool loose_ = false;
    bool started_ = false;
    engine::Ref<engine::GameObject> droppedHelmet_;
};
