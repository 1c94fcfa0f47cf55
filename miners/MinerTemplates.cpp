/*
 * Builds miners and monsters in code and registers them as prefabs. Build makes the physics body
 * and colliders on one side and the drawn figure under two rotation nodes on the other, then adds
 * the components and wires their pointers together. Both kinds share this path; the monster flag
 * changes the layer, mask, name and figure. The order matters, since BuildBody reads fields that
 * Build has just filled in on the miner.
 */
#include "miners/MinerTemplates.h"

#include "objects/PropArt.h"

#include "miners/MinerAnimation.h"
#include "miners/MinerPose.h"

#include "engine/Animator.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerFigure.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "miners/blood/BloodTemplates.h"
#include "miners/body/DrowningScript.h"
#include "miners/body/EyeScript.h"
#include "miners/body/Ragdoll.h"
#include "miners/body/RagdollRig.h"
#include "miners/pathfinding/ScoutTemplate.h"
#include "objects/fluids/SplashCollider.h"

namespace {

// The position is relative to the parent, not to the world. The layer is not set here, so callers
// must do that themselves.
engine::GameObject* Child(engine::GameObject& parent, const char* name, glm::vec3 at) {
    engine::GameObject* o = parent.scene().CreateObject(name, &parent);
    o->transform().setLocalPosition(at);
    return o;
}

template <class C>
C* ColliderChild(engine::GameObject& root, const char* name, const char* tag, glm::vec3 at, float friction) {
    engine::GameObject* o = Child(root, name, at);
    o->tag = tag;
    auto* c = o->AddComponent<C>();
    // Each collider gets a material of its own, so the foot can have friction 1 while body and
    // head have 0.
    engine::PhysicsMaterial2D material;
    material.friction = friction;
    c->setSharedMaterial(material);
    return c;
}

// The eyes, the limbs and the breath sensor at the mouth.
void BuildBody(engine::GameObject& root, const MinerFigure::Parts& parts, MinerScript& miner) {
    auto* eyes = parts.eyes->AddComponent<EyeScript>();
    eyes->frames = EyeScript::BlinkFrames();
    eyes->leftEye = parts.eyeLeft;
    eyes->rightEye = parts.eyeRight;
    miner.eyeScript = eyes;
    miner.ragdoll = RagdollRig::Build(root, parts, miner);

    // The mouth's position is read after the figure has been scaled, so the sensor lands on the
    // mouth as drawn.
    engine::GameObject* sensor = Child(root, "DrowningSensor", parts.mouth->transform().position());
    sensor->layer = PhysicsLayer::Breath;
    auto* body = sensor->AddComponent<engine::Rigidbody2D>();
    // The sensor has its own body, so gravity and rotation are switched off to keep it from
    // falling or spinning on its own.
    body->setGravityScale(0.0f);
    body->setFreezeRotation(true);
    // Keeps the body simulated even when the miner stands still.
    body->setSleepingAllowed(false);
    auto* breath = sensor->AddComponent<engine::CircleCollider2D>();
    breath->setRadius(0.15f);
    breath->setIsTrigger(true);
    auto* drowning = sensor->AddComponent<DrowningScript>();
    drowning->miner = &miner;
    drowning->mouth = parts.mouth;
    drowning->minerSoundScript = miner.minerSoundScript;
    drowning->audioClips = {"bubble_pop_1", "bubble_pop_2", "bubble_pop_3"};
    miner.drowningScript = drowning;
    // A plunge into a pool splashes by the miner's speed.
    root.AddComponent<SplashCollider>()->thisRigidBody = miner.rigidBody;
    miner.splashCollider = miner.bodyCollider;
}

} // namespace

void MinerTemplates::Build(engine::GameObject& root, bool monster) {
    const int layer = monster ? PhysicsLayer::Monster : PhysicsLayer::Miner;
    root.layer = layer;
    auto* rb = root.AddComponent<engine::Rigidbody2D>();
    // Physics never tips the root over; a lean on a slope is shown by the RotateZ node instead.
    rb->setFreezeRotation(true);
    rb->setMass(1.0f);
    rb->setSleepingAllowed(false);

    // The foot grips the floor; body and head slide along walls. The body is
    // wider than the foot, so a box or wall ahead meets the body: a foot
    // touching a side would read it as a vertical floor and climb it.
    auto* foot = ColliderChild<engine::CircleCollider2D>(root, "FootCollider", "foot", {0.0f, 0.5f, 0.0f}, 1.0f);
    // Centred at 0.5 with radius 0.5, the circle touches y = 0, so the root's origin lies at floor
    // level.
    foot->setRadius(0.5f);
    auto* body = ColliderChild<engine::BoxCollider2D>(root, "BodyCollider", "body", {0.0f, 1.35f, 0.0f}, 0.0f);
    // With the offset the centre is at 1.35 - 0.125 = 1.225, so the box spans y from 0.45 to 2.0.
    // Its width of 1.1 leaves 0.05 beyond the foot on each side.
    body->setSize({1.1f, 1.55f});
    body->setOffset({0.0f, -0.125f});
    auto* head = ColliderChild<engine::CircleCollider2D>(root, "HeadCollider", "Untagged", {0.0f, 2.4f, 0.0f}, 0.0f);
    // Spans y from 1.95 to 2.85 and so overlaps the top of the body by 0.05, leaving no gap
    // between them.
    head->setRadius(0.45f);

    // Roll is the outer node and yaw the inner one, so a lean tilts the figure in the level's
    // plane whichever way it faces.
    engine::GameObject* rotateZ = Child(root, "RotateZ", {0.0f, 0.0f, 0.0f});
    engine::GameObject* rotateY = Child(*rotateZ, "RotateY", {0.0f, 0.0f, 0.0f});
    const MinerFigure::Parts parts = MinerFigure::Build(*rotateY, monster);
    // The figure is drawn a fifth larger than its colliders, so it reads as
    // a figure at phone size; its feet stay on the floor.
    rotateY->transform().setLocalScale(glm::vec3(MinerFigure::drawnScale));
    engine::GameObject* pickaxe = Child(*rotateY, "Pickaxe", {0.45f, 1.4f, 0.2f});
    engine::GameObject* jackhammer = Child(*rotateY, "Jackhammer", {-0.45f, 1.4f, 0.2f});
    // The tools a miner carries show in its hands.
    PropArt::AddCard(*pickaxe, PropPicture::Pickaxe, 1.8f);
    PropArt::AddCard(*jackhammer, PropPicture::Jackhammer, 1.8f);
    // Both start hidden, in line with ToolType::none; UpdateTool shows them later.
    pickaxe->SetActive(false);
    jackhammer->SetActive(false);

    auto* animator = root.AddComponent<engine::Animator>();
    auto* sound = root.AddComponent<MinerSoundScript>();
    auto* miner = root.AddComponent<MinerScript>();
    // Set here so that Setup finds it when it picks the layer.
    miner->isMonster = monster;
    if (monster) miner->minerMask = PhysicsLayer::kMonsterMask;
    miner->layerName = monster ? "monster" : "miner";
    miner->rigidBody = rb;
    miner->footCollider = foot;
    miner->bodyCollider = body;
    miner->headCollider = head;
    miner->rotateZObject = rotateZ;
    miner->rotateYObject = rotateY;
    miner->thisRenderer = parts.body;
    miner->helmetRenderer = parts.helmet;
    miner->spotRenderer = parts.lamp;
    miner->animator = animator;
    miner->minerSoundScript = sound;
    miner->pickaxe = pickaxe;
    miner->jackhammer = jackhammer;
    sound->miner = miner;
    // Must come after the assignments above, as it copies the miner's rigidBody, bodyCollider and
    // minerSoundScript into other parts. It also creates the ragdoll that is used further down.
    BuildBody(root, parts, *miner);
    MinerAnimation::AddClips(*animator);
    auto* pose = root.AddComponent<MinerPose>();
    pose->animator = animator;
    // The legs are looked up by name, so renaming them in the figure breaks this link.
    pose->leftLeg = rotateY->Find("LegLeft");
    pose->rightLeg = rotateY->Find("LegRight");
    miner->ragdoll->anim = pose;
    auto* animation = root.AddComponent<MinerAnimation>();
    animation->miner = miner;
    animation->animator = animator;
    // The collider children were created without a layer, so they get the root's here. The casts
    // give the three pointers one common type for the list.
    for (engine::Collider2D* c : {static_cast<engine::Collider2D*>(foot), static_cast<engine::Collider2D*>(body),
                                  static_cast<engine::Collider2D*>(head)})
        c->gameObject().layer = layer;
}

void MinerTemplates::Register(engine::PrefabRegistry& prefabs) {
    // The lambdas fix the monster flag, so a prefab's name alone decides which kind is built.
    prefabs.Register("Miner", [](engine::GameObject& root) { Build(root, false); });
    prefabs.Register("Monster", [](engine::GameObject& root) { Build(root, true); });
    ScoutTemplate::Register(prefabs);
    BloodTemplates::Register(prefabs);
}
