/*
 * Turns knocks of a dead miner's head into blood through SplatterManager, with new and lasting
 * contacts sharing one filter.
 */
#include "miners/body/HeadCollider.h"

#include <glm/geometric.hpp>

#include "core/EditState.h"
#include "engine/physics/Collision2D.h"
#include "miners/MinerScript.h"
#include "miners/blood/SplatterManager.h"

void HeadCollider::OnCollisionEnter2D(const engine::Collision2D& collision) { Splatter(collision, 1.0f); }
void HeadCollider::OnCollisionStay2D(const engine::Collision2D& collision) { Splatter(collision, 2.0f); }

void HeadCollider::Splatter(const engine::Collision2D& collision, float spacing) {
    if (!miner || miner->state != MinerState::dead || !EditState::current.bloodOn) return;
    if (collision.contactCount <= 0 || !SplatterManager::instance) return;
    const glm::vec2 point = collision.GetContact(0).point;
    // A new knock must lie over 1 unit from the last blood, a lasting contact over 2. As lastPos
    // moves only when blood is left, a slow slide still adds up.
    if (glm::distance(point, lastPos) <= spacing) return;
    lastPos = point;
    SplatterManager::instance->AddSplatter(collision);
}
