#include "miners/pathfinding/ScoutTemplate.h"

#include "core/PhysicsLayer.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/pathfinding/ScoutScript.h"

namespace {
constexpr const char* kName = "Scout";
} // namespace

void ScoutTemplate::Build(engine::GameObject& root) {
    root.layer = PhysicsLayer::Scout;
    auto* scout = root.AddComponent<ScoutScript>();
    // Walls and slopes stop or lift it, ladders and the exit are what it looks for.
    scout->collisionMask = PhysicsLayer::kTerrain | PhysicsLayer::Bit(PhysicsLayer::Ladder) |
                           PhysicsLayer::Bit(PhysicsLayer::Exit) | PhysicsLayer::Bit(PhysicsLayer::Obstacle) |
                           PhysicsLayer::Bit(PhysicsLayer::Water);
    scout->ladderMask = PhysicsLayer::Bit(PhysicsLayer::Ladder);
    scout->obstacleMask =
        PhysicsLayer::kTerrain | PhysicsLayer::Bit(PhysicsLayer::Obstacle) | PhysicsLayer::Bit(PhysicsLayer::Hinge);
}

void ScoutTemplate::Register(engine::PrefabRegistry& prefabs) { prefabs.Register(kName, Build); }

engine::GameObject* ScoutTemplate::Instantiate(engine::PrefabRegistry& prefabs, glm::vec3 pos,
                                               engine::GameObject* parent) {
    if (!prefabs.Has(kName)) Register(prefabs);
    engine::GameObject* object = prefabs.Instantiate(kName, pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    if (!object) return nullptr;
    object->name = kName;
    if (!object->GetComponent<ScoutScript>()) Build(*object);
    // A scout is placed by hand each step; a body from another template must not fall.
    if (auto* body = object->GetComponent<engine::Rigidbody2D>()) body->setBodyType(engine::RigidbodyType2D::Kinematic);
    return object;
}
