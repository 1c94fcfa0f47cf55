#pragma once
#include <deque>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
struct Collision2D;
} // namespace engine
class SplatScript;
class SplatterScript;

// The blood a dying miner leaves while the staff's blood switch is on: a big
// splat on the cave's back wall, small ones around it, a burst of drops, and
// splats where the tumbling body knocks. One per game scene. The pools hold
// handles, so splats and bursts that went with their parents are dropped.
class SplatterManager : public engine::Component {
public:
    static constexpr std::size_t kMaxSplats = 2000;
    static constexpr std::size_t kMaxSplatters = 1000;
    static constexpr int kScatteredSplats = 10;
    static constexpr float kWallDepth = 7.0f;
    static constexpr float kBurstDepth = 1.5f;

    // Template names: the burst, the big splat and the small scattered one.
    std::string splatterPrefab = "BloodSplatter";
    std::string splatPrefab = "BloodSplat";
    std::string splitPrefab = "BloodSplit";
    std::deque<engine::Ref<SplatterScript>> splatterList;
    std::deque<engine::Ref<SplatScript>> splatList;
    glm::vec4 bloodColor{0.55f, 0.02f, 0.03f, 1.0f};
    float wallSplatSize = 4.0f;
    float floorSplatSize = 2.0f;
    float splatSize = 2.0f;
    float wallSplitSize = 1.0f;
    int particleCount = 20;

    static inline SplatterManager* instance = nullptr;

    ~SplatterManager() override;

    // A dying miner's blood at `position` (its head).
    void AddSplatterAfterMinerIsDead(glm::vec3 position);
    // A dead miner's body knocking against something.
    void AddSplatterAfterMinerIsDead(const engine::Collision2D& collision);
    // Blood where a contact touches, whatever the switch says.
    void AddSplatter(const engine::Collision2D& collision);

    void AddSplat(SplatScript& splat);
    void RemoveSplat(SplatScript& splat);
    void RemoveSplatter(SplatterScript& splatter);
    void Reset();

    // Splats and bursts the pools still hold alive.
    std::size_t liveSplats() const;
    std::size_t liveSplatters() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddSplatter(glm::vec3 position);
    SplatScript* NewSplat(const std::string& prefab, glm::vec3 normal, glm::vec3 pos, float size);
    void NewSplatter(glm::vec3 at, int count, float size);
    engine::GameObject* ObstacleParent() const;
};
