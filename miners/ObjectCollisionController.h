#pragma once
#include <glm/vec2.hpp>

namespace engine {
struct Collision2D;
}
class BombScript;
class MinerScript;
class ObstacleScript;

// What the physics engine's contacts do to a miner.
class ObjectCollisionController {
public:
    explicit ObjectCollisionController(MinerScript& miner) : miner(miner) {}

    void OnCollisionEnter(const engine::Collision2D& collision);
    void OnCollisionStay(const engine::Collision2D& collision);
    void OnCollisionExit(const engine::Collision2D& collision);
    void BombDidExplode(BombScript& bomb);
    void OnCollidedWithBomb(glm::vec2 force);
    bool CanPickRock() const;

    // The prop a door belongs to (two levels above the door's object).
    static ObstacleScript* DoorObstacle(const engine::Collision2D& collision);

private:
    void PunchedByMonster(const engine::Collision2D& collision);
    void KeepSlideSpeed();
    void BounceSound(const engine::Collision2D& collision);
    // True when the hit killed the miner.
    bool HitByObstacle(const engine::Collision2D& collision, ObstacleScript& obstacle);
    void WalkOnDoor(const engine::Collision2D& collision);
    void StartPushIfPushable(const engine::Collision2D& collision, ObstacleScript* obstacle);
    // Picks a rock ahead or drills one underfoot with the tool carried.
    void UseToolOnRock(const engine::Collision2D& collision);
    // Whether the rock is what a drill set to it from above would reach.
    bool DrillReaches(const ObstacleScript& rock) const;
    bool OwnIs(const engine::Collision2D& collision, const char* tag) const;

    MinerScript& miner;
};
