/*
 * Builds the limb bodies under the miner's root and hands them to a Ragdoll, each paired with the
 * figure part it will carry. Head and legs are hinged to the hip, while the helmet gets no hinge
 * and can fall away. All of them start outside the simulation, until Ragdoll switches them on.
 */
#include "miners/body/RagdollRig.h"

#include "core/GameGlobals.h"
#include "core/PhysicsLayer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/body/HeadCollider.h"
#include "miners/body/Ragdoll.h"

namespace {

// Applied to the limbs' heights only; box sizes, offsets and anchors are given as they are.
constexpr float kScale = MinerFigure::drawnScale;

// A limb where its part rests in the figure, seen from the side.
engine::Rigidbody2D* Limb(engine::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, glm::vec2 offset,
                          float mass) {
    engine::GameObject* o = parent.scene().CreateObject(name, &parent);
    o->layer = PhysicsLayer::Ragdoll;
    o->transform().setLocalPosition({at.x, at.y, 0.0f});
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->setMass(mass);
    rb->setAngularDrag(0.5f);
    rb->setSimulated(false);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setOffset(offset);
    engine::PhysicsMaterial2D material;
    material.friction = 0.6f;
    material.bounciness = 0.1f;
    box->setSharedMaterial(material);
    return rb;
}

void Hinge(engine::Rigidbody2D& limb, engine::Rigidbody2D& hip, glm::vec2 anchor, float limit) {
    auto* joint = limb.gameObject().AddComponent<engine::HingeJoint2D>();
    joint->setConnectedBody(&hip);
    // The anchor is in the limb's own space: the head's -0.4 is the bottom edge of its 0.8 high
    // box.
    joint->setAnchor(anchor);
    joint->setUseLimits(true);
    joint->setLimits({-limit, limit});
}

} // namespace

Ragdoll* RagdollRig::Build(engine::GameObject& root, const MinerFigure::Parts& parts, MinerScript& miner) {
    auto* ragdoll = root.AddComponent<Ragdoll>();
    // The pointer is copied here, so the miner's rigidBody must be set before Build is called.
    ragdoll->rigidBody = miner.rigidBody;
    // Places of the parts in the figure, drawn a fifth larger than modelled.
    engine::Rigidbody2D* hip = Limb(root, "Hip", {0.0f, 1.35f * kScale}, {0.8f, 1.3f}, {0.0f, 0.0f}, 0.5f);
    engine::Rigidbody2D* head = Limb(root, "HeadBone", {0.0f, 2.3f * kScale}, {0.8f, 0.8f}, {0.0f, 0.0f}, 0.2f);
    Hinge(*head, *hip, {0.0f, -0.4f}, headLimit);
    auto* headCollider = head->gameObject().AddComponent<HeadCollider>();
    headCollider->miner = &miner;
    ragdoll->hip = &hip->gameObject();
    // The hip must stay first: ToggleRagdoll reads the facing from the front entry's part and
    // gives that entry's body the slump spin.
    ragdoll->rigidBodies.push_back({.body = hip, .look = parts.body});
    ragdoll->rigidBodies.push_back({.body = head, .look = parts.head});
    for (engine::GameObject* leg : {parts.legLeft, parts.legRight}) {
        // The leg turns about its hip, where its part hangs from.
        engine::Rigidbody2D* bone = Limb(root, leg == parts.legLeft ? "LegBoneLeft" : "LegBoneRight",
                                         {0.0f, 0.8f * kScale}, {0.4f, 0.96f}, {0.0f, -0.48f}, 0.15f);
        // The box is 0.96 high and shifted down by 0.48, so its top edge lies at the body's origin
        // and a zero anchor puts the joint there.
        Hinge(*bone, *hip, {0.0f, 0.0f}, legLimit);
        ragdoll->rigidBodies.push_back({.body = bone, .look = leg});
    }
    // Without a helmet part helmet.body stays null, and Ragdoll then skips its helmet steps.
    if (parts.helmet) {
        engine::Rigidbody2D* gear = Limb(root, "HelmetGear", {0.0f, 2.75f * kScale}, {1.0f, 0.36f}, {0.0f, 0.0f}, 0.1f);
        ragdoll->helmet = {.body = gear, .look = parts.helmet};
        ragdoll->helmetCollider = gear->gameObject().GetComponent<engine::Collider2D>();
    }
    // Rest places are not noted yet; Ragdoll::Setup does that at Start or at the first toggle,
    // from wherever parts and bodies are then.
    return ragdoll;
}
