#include "miners/body/Ragdoll.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerHost.h"

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

// The planar turn that brings the world's up to the part's up, as seen
// from the camera: the turn the part's body takes about the depth axis.
float PlanarAngle(const engine::GameObject& part) {
    const glm::vec3 up = part.transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    if (std::fabs(up.x) < 1e-6f && std::fabs(up.y) < 1e-6f) return 0.0f;
    return std::atan2(-up.x, up.y) * kRadToDeg;
}

glm::quat AboutDepth(float degrees) {
    const float h = degrees * 0.5f / kRadToDeg;
    return glm::quat(std::cos(h), 0.0f, 0.0f, std::sin(h));
}

} // namespace

void Ragdoll::Note(Bone& bone) {
    if (bone.look) {
        bone.lookParent = bone.look->parent();
        bone.lookPos = bone.look->transform().localPosition();
        bone.lookRot = bone.look->transform().localRotation();
    }
    if (bone.body) {
        engine::GameObject& o = bone.body->gameObject();
        bone.bodyParent = o.parent();
        bone.bodyPos = o.transform().localPosition();
        bone.bodyRot = o.transform().localRotation();
    }
}

void Ragdoll::Loosen(Bone& bone, engine::GameObject* newParent) {
    if (!bone.body) return;
    engine::GameObject& o = bone.body->gameObject();
    if (o.parent() != newParent) o.SetParent(newParent);
    if (bone.look) {
        o.transform().setPosition(bone.look->transform().position());
        o.transform().setRotation(AboutDepth(PlanarAngle(*bone.look)));
        bone.look->SetParent(&o);
    }
}

void Ragdoll::TieUp(Bone& bone) {
    if (bone.body) {
        engine::GameObject& o = bone.body->gameObject();
        if (o.parent() != bone.bodyParent) o.SetParent(bone.bodyParent);
        o.transform().setLocalPosition(bone.bodyPos);
        o.transform().setLocalRotation(bone.bodyRot);
    }
    if (bone.look && bone.lookParent) {
        bone.look->SetParent(bone.lookParent);
        bone.look->transform().setLocalPosition(bone.lookPos);
        bone.look->transform().setLocalRotation(bone.lookRot);
    }
}

void Ragdoll::Setup() {
    if (isSetup) return;
    for (Bone& bone : rigidBodies) Note(bone);
    Note(helmet);
    ResetGear();
    isSetup = true;
}

void Ragdoll::ToggleRagdoll(bool active) {
    if (!isSetup) Setup();
    const glm::vec2 velocity = rigidBody ? rigidBody->velocity() : glm::vec2(0.0f);
    if (active) {
        // Which way the figure faces, seen from the camera (into the cave counts as right).
        float facing = 1.0f;
        if (!rigidBodies.empty() && rigidBodies.front().look) {
            const glm::vec3 forward = rigidBodies.front().look->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
            if (forward.x < -1e-3f) facing = -1.0f;
        }
        for (Bone& bone : rigidBodies) {
            Loosen(bone, bone.bodyParent);
            if (!bone.body) continue;
            bone.body->setSimulated(true);
            bone.body->setVelocity(velocity);
            bone.body->setAngularVelocity(bone.body == rigidBodies.front().body ? -facing * slump : 0.0f);
        }
        if (anim) anim->setEnabled(false);
        loose_ = true;
        DropGear();
        return;
    }
    for (Bone& bone : rigidBodies) {
        if (bone.body) bone.body->setSimulated(false);
        TieUp(bone);
    }
    if (anim) anim->setEnabled(true);
    loose_ = false;
    ResetGear();
}

void Ragdoll::DropGear() {
    if (helmet.body) {
        const glm::vec2 velocity = rigidBody ? rigidBody->velocity() : glm::vec2(0.0f);
        // Off the head and out of the miner: it rolls away on its own, but
        // stays with the level (its object goes with the miner's, see OnDestroy).
        Loosen(helmet, MinerHost::current ? MinerHost::current->levelRoot() : nullptr);
        helmet.body->setSimulated(true);
        helmet.body->setVelocity(velocity);
        droppedHelmet_ = &helmet.body->gameObject();
    }
    if (rigidBody) {
        rigidBody->setVelocity({0.0f, 0.0f});
        rigidBody->setSimulated(false);
        rigidBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    }
}

void Ragdoll::ResetGear() {
    if (helmet.body) {
        helmet.body->setSimulated(false);
        TieUp(helmet);
        droppedHelmet_ = nullptr;
    }
    if (rigidBody) {
        rigidBody->setBodyType(engine::RigidbodyType2D::Dynamic);
        rigidBody->setSimulated(true);
    }
}

void Ragdoll::AddForce(glm::vec2 force) {
    for (Bone& bone : rigidBodies)
        if (bone.body) bone.body->AddForce(force, engine::ForceMode2D::Force);
}

void Ragdoll::Hide() {
    for (Bone& bone : rigidBodies)
        if (bone.body) bone.body->setSimulated(false);
    if (rigidBody) rigidBody->setSimulated(true);
}

// Frozen rather than made kinematic, as the miner's own body is paused, so
// the limbs keep their contacts and do not land again on resume.
void Ragdoll::PausePhysics(bool paused) {
    const int constraints = paused ? engine::RigidbodyConstraints2D::FreezeAll : engine::RigidbodyConstraints2D::None;
    auto apply = [&](engine::Rigidbody2D* body) {
        if (!body) return;
        body->setConstraints(constraints);
        // Held still, a body falls asleep; it must go on where it was.
        if (!paused) body->WakeUp();
    };
    for (Bone& bone : rigidBodies) apply(bone.body);
    apply(helmet.body);
}

void Ragdoll::SlowDown() {
    for (Bone& bone : rigidBodies) {
        if (!bone.body) continue;
        const glm::vec2 v = bone.body->velocity();
        const float speed = glm::length(v);
        if (speed <= 0.0f) continue;
        bone.body->setVelocity(v / speed * std::max(0.0f, speed * 0.995f - 0.1f));
    }
}

engine::GameObject* Ragdoll::droppedHelmet() const { return droppedHelmet_.get(); }

void Ragdoll::Start() {
    ragdollToggle = false;
    if (!isSetup) Setup();
    // A miner that died before its first frame keeps its loose limbs.
    if (!loose_)
        for (Bone& bone : rigidBodies)
            if (bone.body) bone.body->setSimulated(false);
    if (hip) hip->SetActive(true);
}

void Ragdoll::Update() {
    if (ragdollToggle == ragdollOn) return;
    ragdollOn = ragdollToggle;
    ToggleRagdoll(ragdollOn);
}

void Ragdoll::OnDestroy() {
    // A dropped helmet is no longer the miner's child.
    if (engine::GameObject* dropped = droppedHelmet_.get()) scene().Destroy(dropped);
    droppedHelmet_ = nullptr;
}
