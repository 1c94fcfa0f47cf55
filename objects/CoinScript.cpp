/*
 * Moves a coin between resting in a stone, lying loose and being collected. There is no separate
 * collected flag: the active state of the `coin` object is what Pickup tests first.
 */
#include "objects/CoinScript.h"

#include "engine/physics/Rigidbody2D.h"
#include "meta/TaskTracker.h"
#include "objects/ObstacleHost.h"
#include "objects/PickupEffects.h"

void CoinScript::Pickup() {
    if (collected()) return;
    // The host decides before anything is counted, so a coin it declines can be touched again
    // later.
    if (!ObstacleHost::current || !ObstacleHost::current->CollectGold(*this)) return;
    ++pickups;
    PickupEffects::Collect(*this, pSystem, coin, audioSource);
    TaskTracker::Report(TaskTypeEnum::CollectCoinsFromLevels, 1);
    TaskTracker::Report(TaskTypeEnum::CollectCoins, 1);
}

void CoinScript::InStone() {
    inStone = true;
    EditModeEnded();
    if (rigidBody) rigidBody->setSimulated(false);
}

void CoinScript::Free() {
    inStone = false;
    if (rigidBody) rigidBody->setSimulated(true);
    if (engine::GameObject* parent = ObstacleHost::current ? ObstacleHost::current->obstaclesParent() : nullptr)
        gameObject().SetParent(parent);
    // Only the depth changes: a coin at (3, 7, 5) ends at (3, 7, 2).
    const glm::vec3 p = transform().position();
    transform().setPosition({p.x, p.y, 2.0f});
}

void CoinScript::HideAlreadyCollected() { PickupEffects::Hide(*this, coin); }
