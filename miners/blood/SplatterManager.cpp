/*
 * Turns a death position or a physics contact into blood objects made from prefabs, and caps how
 * many stay. The two entry points for dead miners check the blood switch and pass on to
 * AddSplatter, which places splats through NewSplat and a burst of drops through NewSplatter.
 * Bursts join their list as they are made, but a splat joins splatList only when AddSplat is
 * called with it. Removal runs through Forget, which drops the handle and destroys the object.
 */
#include "miners/blood/SplatterManager.h"

#include <algorithm>

#include <glm/trigonometric.hpp>

#include "core/EditState.h"
#include "core/GJMath.h"
#include "core/theme/VisualRandom.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/physics/Collision2D.h"
#include "miners/MinerHost.h"
#include "miners/blood/SplatScript.h"
#include "miners/blood/SplatterScript.h"

namespace {

constexpr glm::vec3 kBack{0.0f, 0.0f, -1.0f};
// Lifts a splat just off its surface so the two do not share a plane: the wall splats lie at 7.0 -
// 0.001 = 6.999, on the side kBack faces.
constexpr float kNudge = 0.001f;

// Drops the oldest entries over `limit`: the live ones through their own
// removal, the ones that went elsewhere without more ado.
template <class Script>
void Trim(std::deque<engine::Ref<Script>>& list, std::size_t limit) {
    // The entry is popped before Remove runs, because SplatterScript::Remove comes back through
    // Forget and searches this same list. Were it still at the front, Forget would erase it and
    // the pop would then drop a second, newer one.
    while (list.size() > limit) {
        engine::Ref<Script> oldest = list.front();
        list.pop_front();
        if (Script* script = oldest.get()) script->Remove();
    }
}

template <class Script>
void Forget(std::deque<engine::Ref<Script>>& list, Script& script) {
    // Finding nothing is normal, after Trim or Reset for instance; the object is still destroyed
    // below as long as it is alive.
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const engine::Ref<Script>& r) { return r.get() == &script; });
    if (it != list.end()) list.erase(it);
    if (script.alive()) script.scene().Destroy(&script.gameObject());
}

template <class Script>
std::size_t Live(const std::deque<engine::Ref<Script>>& list) {
    // Handles whose script has gone stay in the list until they reach the front in Trim, so this
    // count can be lower than the list's size.
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const engine::Ref<Script>& r) { return r.get() != nullptr; }));
}

} // namespace

void SplatterManager::Awake() {
    // The first manager to wake keeps the place, and a later one does not push it out.
    if (!instance) instance = this;
}

// However the scene goes, no splat may reach a manager that is gone.
SplatterManager::~SplatterManager() {
    if (instance == this) instance = nullptr;
}

void SplatterManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::GameObject* SplatterManager::ObstacleParent() const {
    return MinerHost::current ? MinerHost::current->obstaclesParent() : nullptr;
}

void SplatterManager::AddSplatterAfterMinerIsDead(glm::vec3 position) {
    if (EditState::current.bloodOn) AddSplatter(position);
}

void SplatterManager::AddSplatterAfterMinerIsDead(const engine::Collision2D& collision) {
    if (EditState::current.bloodOn) AddSplatter(collision);
}

void SplatterManager::AddSplatter(glm::vec3 position) {
    const float wallZ = kWallDepth - kNudge;
    NewSplat(splatPrefab, kBack, {position.x, position.y, wallZ}, wallSplatSize);
    for (int i = 0; i < kScatteredSplats; ++i) {
        // An angle and a distance give a point in a ring 2.5 to 7.5 units around the head: t = 0
        // and r = 5 land at (x + 5, y).
        const float t = VisualRandom::Range(0.0f, 360.0f);
        const float r = VisualRandom::Range(2.5f, 7.5f);
        const glm::vec3 at{position.x + r * GJMath::Cos(t), position.y + r * GJMath::Sin(t), wallZ};
        NewSplat(splitPrefab, kBack, at, VisualRandom::Range(0.25f, 1.0f) * wallSplitSize);
    }
    NewSplatter({position.x, position.y, kBurstDepth}, particleCount, splatSize);
}

void SplatterManager::AddSplatter(const engine::Collision2D& collision) {
    // A collision can come without contact points, and GetContact(0) below needs one.
    if (collision.contactCount <= 0) return;
    const engine::ContactPoint2D& contact = collision.GetContact(0);
    const glm::vec3 n{contact.normal.x, contact.normal.y, 0.0f};
    const glm::vec3 p = glm::vec3(contact.point, kBurstDepth) + n * kNudge;
    NewSplat(splatPrefab, n, p, floorSplatSize);
    // A knock gives a quarter of the drops, 20 / 4 = 5 by default. With size 0 the burst's
    // renderer stays at zero scale throughout, while Land does not depend on that size.
    NewSplatter({contact.point, kBurstDepth}, particleCount / 4, 0.0f);
}

SplatScript* SplatterManager::NewSplat(const std::string& prefab, glm::vec3 normal, glm::vec3 pos, float size) {
    engine::PrefabRegistry& prefabs = scene().engine().prefabs();
    if (!prefabs.Has(prefab)) return nullptr;
    engine::GameObject* o = prefabs.Instantiate(prefab, pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SplatScript* splat = o ? o->GetComponent<SplatScript>() : nullptr;
    if (splat) splat->Init(ObstacleParent(), normal, pos, bloodColor, size);
    return splat;
}

void SplatterManager::NewSplatter(glm::vec3 at, int count, float size) {
    engine::PrefabRegistry& prefabs = scene().engine().prefabs();
    if (!prefabs.Has(splatterPrefab)) return;
    engine::GameObject* o = prefabs.Instantiate(splatterPrefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SplatterScript* splatter = o ? o->GetComponent<SplatterScript>() : nullptr;
    if (!splatter) return;
    // Set up first, then listed: with 1000 bursts held, the next one makes Trim remove the oldest.
    splatter->Init(true, bloodColor, count, size);
    splatterList.emplace_back(splatter);
    Trim(splatterList, kMaxSplatters);
}

void SplatterManager::AddSplat(SplatScript& splat) {
    splatList.emplace_back(&splat);
    Trim(splatList, kMaxSplats);
}

void SplatterManager::RemoveSplat(SplatScript& splat) { Forget(splatList, splat); }
void SplatterManager::RemoveSplatter(SplatterScript& splatter) { Forget(splatterList, splatter); }

// Only the handles are dropped; the objects live on, and a later RemoveSplat or RemoveSplatter
// still destroys them.
void SplatterManager::Reset() {
    splatList.clear();
    splatterList.clear();
}

std::size_t SplatterManager::liveSplats() const { return Live(splatList); }
std::size_t SplatterManager::liveSplatters() const { return Live(splatterList); }
