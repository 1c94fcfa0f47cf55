/*
 * Turns contacts and bomb blasts into changes of a miner's state, such as death, burning, pushing,
 * picking, drilling or falling, and into sounds. A new contact is judged for death before it can
 * start a push, a lasting one renews the floor normal, tool use and slide sound, and an ending one
 * clears what the miner stood on or worked at. In a contact, collider and rigidbody belong to the
 * other side and otherCollider to the miner, whose tag tells foot from body. The walking step
 * shares the fields set here, among them walkingOnObstacle and pushObstacle.
 */
#include "miners/ObjectCollisionController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/GJMath.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerHost.h"
#include "miners/MinerPhysicsRules.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "miners/SoundFrameController.h"
#include "miners/blood/SplatterManager.h"
#include "miners/body/Ragdoll.h"
#include "objects/BombScript.h"
#include "objects/BreakableRockScript.h"
#include "objects/sound/FloorMaterial.h"

namespace {

glm::vec2 Pos2(const engine::GameObject& o) {
    const glm::vec3 p = o.transform().position();
    return {p.x, p.y};
}

// A contact without points counts as level floor.
glm::vec2 FirstNormal(const engine::Collision2D& c) {
    return c.contactCount > 0 ? c.GetContact(0).normal : glm::vec2(0.0f, 1.0f);
}

// Gives 0 when either vector is close to zero, so something at rest makes no sound and needs no
// special case in the callers.
float Cosine(glm::vec2 a, glm::vec2 b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la <= 0.00001f || lb <= 0.00001f) return 0.0f;
    return glm::dot(a, b) / (la * lb);
}

ObstacleScript* ObstacleOf(const engine::Rigidbody2D* rb) {
    return rb ? rb->gameObject().GetComponent<ObstacleScript>() : nullptr;
}

// Relies on ToolType giving each tool a bit of its own and the combined value the bits of both.
bool Carries(ToolType carried, ToolType tool) { return (static_cast<int>(carried) & static_cast<int>(tool)) != 0; }

float Height(const engine::Component& c) { return c.transform().position().y; }

} // namespace

bool ObjectCollisionController::OwnIs(const engine::Collision2D& c, const char* tag) const {
    return c.otherCollider && c.otherCollider->tag() == tag;
}

// A missing rigidbody, parent, grandparent or obstacle component gives null, which both callers
// check.
ObstacleScript* ObjectCollisionController::DoorObstacle(const engine::Collision2D& c) {
    if (!c.rigidbody) return nullptr;
    engine::GameObject* p = c.rigidbody->gameObject().parent();
    p = p ? p->parent() : nullptr;
    return p ? p->GetComponent<ObstacleScript>() : nullptr;
}

// The block for live play comes first because it depends on the state before the hit: BounceSound
// needs jumping or falling, KeepSlideSpeed needs sliding, and the calls further down may replace
// that state.
void ObjectCollisionController::OnCollisionEnter(const engine::Collision2D& c) {
    if (!c.collider || !c.otherCollider) return;
    if (!miner.isPlayingSolution) {
        if (miner.state == MinerState::exiting) return;
        // A dead body only leaves blood; it does not burn or die again.
        if (miner.state == MinerState::dead) {
            if (SplatterManager::instance) SplatterManager::instance->AddSplatterAfterMinerIsDead(c);
            return;
        }
        PunchedByMonster(c);
        const int layer = c.layer();
        if ((layer == PhysicsLayer::GetSoilLayer() || layer == PhysicsLayer::GetRockLayer()) &&
            miner.state == MinerState::sliding)
            KeepSlideSpeed();
        BounceSound(c);
    }
    // A crashing miner dies at its next new contact, whatever it touches.
    if (miner.state == MinerState::crashing) miner.StartDead();
    if (c.tag() == "lava") miner.StartBurning();
    if (c.rigidbody) {
        ObstacleScript* obstacle = ObstacleOf(c.rigidbody);
        if (obstacle) {
            if (OwnIs(c, "foot")) miner.walkingOnObstacle = c.rigidbody;
            // A deadly hit ends the handling, so the dead miner neither starts a push nor has its
            // velocity damped below.
            if (HitByObstacle(c, *obstacle)) return;
        } else if (c.rigidbody->gameObject().name == "Door" && OwnIs(c, "foot")) {
            WalkOnDoor(c);
        }
        StartPushIfPushable(c, obstacle);
    }
    miner.CheckFloorNormal(c);
    if (miner.rigidBody) {
        glm::vec2 v = miner.rigidBody->velocity();
        // Takes away most of the upward speed left after a contact: 5 becomes 1. Falling speed
        // stays as it is.
        if (v.y > 0.0f) {
            v.y *= 0.2f;
            miner.rigidBody->setVelocity(v);
        }
    }
}

// Only the monster's body collider counts, not its foot or head. The punch animation starts at
// once, while the miner's own death goes through SchedulePunchDeath.
void ObjectCollisionController::PunchedByMonster(const engine::Collision2D& c) {
    if (miner.isMonster || c.tag() != "body" || !c.rigidbody) return;
    MinerScript* other = c.rigidbody->gameObject().GetComponent<MinerScript>();
    if (!other || !other->isMonster || other->state == MinerState::dead) return;
    other->SetAnimTrigger("Punch");
    miner.SchedulePunchDeath();
}

// Gives a sliding miner back the speed that the impact took, but in the direction the body has
// after it.
void ObjectCollisionController::KeepSlideSpeed() {
    engine::Rigidbody2D* rb = miner.rigidBody;
    if (!rb) return;
    const glm::vec2 v = miner.velo;
    const glm::vec2 now = rb->velocity();
    const float cosine = Cosine(v, now);
    // The stored speed counts only if the direction changed by less than about 45 degrees. With a
    // former velocity of length 4, a speed of 6 and no change of direction the result is 4 + 2 -
    // 0.1 = 5.9; after a sharp bend it is 3.9.
    const float w = cosine >= 0.7f ? cosine : 0.0f;
    const float lv = glm::length(v);
    const float newSpeed = std::max(0.0f, lv + w * (miner.speed - lv) - 0.1f);
    miner.speed = newSpeed;
    const float ln = glm::length(now);
    // A body at rest has no direction to scale, so it stays at rest.
    rb->setVelocity(ln > 0.00001f ? now / ln * newSpeed : glm::vec2(0.0f));
}

void ObjectCollisionController::BounceSound(const engine::Collision2D& c) {
    if (miner.state != MinerState::jumping && miner.state != MinerState::falling) return;
    if (!OwnIs(c, "foot")) return;
    const MaterialType material = FloorMaterial(c.tag()).materialType;
    if (material == MaterialType::other) return;
    glm::vec2 u = miner.soundVelocity;
    // On a prop the relative velocity counts, so landing on one that falls along with the miner is
    // quiet.
    if (ObstacleScript* o = ObstacleOf(c.rigidbody)) u = o->soundVelocity - miner.soundVelocity;
    const float cosine = Cosine(u, FirstNormal(c));
    // Weakens glancing contacts: a speed of 10 straight along the normal gives 10, at 60 degrees
    // to it only 2.5.
    const float strength = glm::length(u) * cosine * cosine;
    if (strength > 0.01f) {
        // The sound frame is what RecordChanges later stores for playback; the sound script gets
        // the same values at once.
        miner.soundFrameController->SetBounceFrame(SoundFrame(material, strength));
        if (miner.minerSoundScript) miner.minerSoundScript->BounceSound(material, strength);
    }
}

bool ObjectCollisionController::HitByObstacle(const engine::Collision2D& c, ObstacleScript& obstacle) {
    const glm::vec2 toMiner = miner.Position() - Pos2(obstacle.gameObject());
    const glm::vec2 impact = MinerPhysicsRules::HitImpact(c.rigidbody->velocity(), c.rigidbody->mass(),
                                                          c.relativeVelocity, toMiner, obstacle.isFloating);
    miner.DebugText("hitImpact: " + std::to_string(glm::length(impact)));
    // Tested again here because playback skips the state checks in OnCollisionEnter, and because
    // crashing or lava may have changed the state just before.
    if (miner.state == MinerState::exiting || miner.state == MinerState::dead) return false;
    // ImpactKills is told whether the foot was hit, so standing on a prop can be judged apart from
    // being struck by it.
    if (!MinerPhysicsRules::ImpactKills(impact, OwnIs(c, "foot"))) return false;
    miner.StartDead(DeathCause::Hit);
    return true;
}

// With its foot on the door the miner is on top of it, so a push against that seesaw has to end.
void ObjectCollisionController::WalkOnDoor(const engine::Collision2D& c) {
    miner.walkingOnObstacle = c.rigidbody;
    miner.DebugText("walking on door");
    ObstacleScript* door = DoorObstacle(c);
    if ((door && door == miner.pushObstacle.get()) || miner.state == MinerState::pushing) {
        miner.StopPushing(false);
        // Tested again after StopPushing, so a state that is still pushing becomes walking here.
        if (miner.state == MinerState::pushing) {
            miner.DebugText("state pushing --> walking");
            miner.state = MinerState::walking;
        }
    }
}

// Needs a walking miner with no push under way that was touched at the body. A door stands for the
// seesaw two levels above it. Distance and time are stored for PushEnded, which later decides when
// to let go.
void ObjectCollisionController::StartPushIfPushable(const engine::Collision2D& c, ObstacleScript* obstacle) {
    if (miner.state != MinerState::walking || miner.pushObstacle || !OwnIs(c, "body")) return;
    const glm::vec2 minerPos = miner.Position();
    if (!obstacle && c.rigidbody->gameObject().name == "Door") {
        const float sign = FirstNormal(c).x >= 0.0f ? 1.0f : -1.0f;
        ObstacleScript* door = DoorObstacle(c);
        // A normal against the walking direction means that the door is in front. Facing right, a
        // normal of (-1, 0) gives -1 and starts the push; (1, 0) comes from a door behind and does
        // not.
        if (sign != miner.dirX && door) {
            miner.pushObstacle = door;
            miner.distToPushBody = glm::distance(minerPos, Pos2(c.rigidbody->gameObject()));
            miner.DebugText("start pushing seesaw door with:" + door->name());
            miner.StartPushing();
            miner.pushTimestamp = static_cast<float>(engine::Time::time());
        }
        return;
    }
    if (!obstacle || !obstacle->pushable) return;
    // For an upright miner facing right, a prop centre at (2, 1) from its feet can be pushed, one
    // at (-2, 1) is behind it and one at (2, -1) is below it.
    const glm::vec2 delta = Pos2(obstacle->gameObject()) - minerPos;
    const float len = glm::length(delta);
    const glm::vec2 d = len <= 0.00001f ? glm::vec2(0.0f) : delta / len;
    if (glm::dot(d, miner.Forward()) < 0.0f) {
        miner.DebugText("hit from behind, do not try to push");
        return;
    }
    if (glm::dot(d, miner.Up()) < 0.0f) {
        miner.DebugText("hit from below, do not try to push");
        miner.JumpIfPossibleOtherwiseTurnAround();
        return;
    }
    miner.pushObstacle = obstacle;
    // PushEnded compares later distances with this one.
    miner.distToPushBody = len;
    miner.DebugText("start pushing with:" + obstacle->name());
    miner.StartPushing();
    miner.pushTimestamp = static_cast<float>(engine::Time::time());
}

void ObjectCollisionController::OnCollisionStay(const engine::Collision2D& c) {
    if (miner.isPlayingSolution || !c.collider || !c.otherCollider) return;
    miner.CheckFloorNormal(c);
    UseToolOnRock(c);
    // Keeps a seesaw push alive, as PushEnded drops it half a second after the last renewal.
    if (c.rigidbody && c.rigidbody->gameObject().name == "Door" && miner.pushObstacle)
        miner.pushTimestamp = static_cast<float>(engine::Time::time());
    const MaterialType material = FloorMaterial(c.tag()).materialType;
    if (miner.state == MinerState::sliding) {
        if (material == MaterialType::other) return;
        // Only motion along the surface makes the slide sound: 8 along it gives 8, 8 straight into
        // it gives 0. A strength of 1 or less is silent.
        const glm::vec2 along = GJMath::Perpendicular(FirstNormal(c));
        const float cosine = Cosine(miner.soundVelocity, along);
        float strength = glm::length(miner.soundVelocity) * cosine * cosine;
        if (strength <= 1.0f) strength = 0.0f;
        miner.soundFrameController->SetSpeed(static_cast<int>(material), strength);
    } else {
        // Silences the material as soon as the miner no longer slides, even if the contact lasts.
        miner.soundFrameController->SetSpeed(static_cast<int>(material), 0.0f);
    }
}

// Works on fixed rocks only, and not while a tool is already in use. The pickaxe is tried before
// the jackhammer, which needs a rock lower than the miner.
void ObjectCollisionController::UseToolOnRock(const engine::Collision2D& c) {
    if (c.rigidbody || miner.toolType == ToolType::none) return;
    if (miner.state == MinerState::drilling || miner.state == MinerState::picking) return;
    auto* rock = c.gameObject().GetComponent<BreakableRockScript>();
    if (!rock) return;
    if (CanPickRock() && Carries(miner.toolType, ToolType::pickaxe)) {
        miner.breakableRock = rock;
        miner.StartPicking();
        return;
    }
    if (!Carries(miner.toolType, ToolType::jackhammer) || Height(*rock) >= Height(miner) ||
        rock == miner.breakableRock.get())
        return;
    // Stored even if the drill does not reach. The test above then skips this rock while it is
    // remembered, so the cast is not repeated at each step of the same contact.
    miner.breakableRock = rock;
    if (DrillReaches(*rock)) miner.StartDrilling();
}

// Sweeps a circle from 4 above the rock's position down to level with it. All hits are searched,
// so the rock counts even when something else is met first.
bool ObjectCollisionController::DrillReaches(const ObstacleScript& rock) const {
    const glm::vec2 from = Pos2(rock.gameObject()) + glm::vec2(0.0f, 3.0f);
    for (const engine::RaycastHit2D& hit :
         miner.scene().physics().CircleCastAll(from, 1.0f, {0.0f, -1.0f}, 2.0f, miner.footMask, miner.rigidBody))
        if (&hit.gameObject() == &rock.gameObject()) return true;
    return false;
}

void ObjectCollisionController::OnCollisionExit(const engine::Collision2D& c) {
    if (miner.isPlayingSolution || !c.collider) return;
    if (c.rigidbody) {
        ObstacleScript* obstacle = ObstacleOf(c.rigidbody);
        const bool door = !obstacle && c.rigidbody->gameObject().name == "Door";
        // Leaving a door with any part clears the support, leaving a prop only with the foot, so a
        // body brushing past a prop does not.
        if (door || (obstacle && OwnIs(c, "foot"))) miner.walkingOnObstacle = nullptr;
    }
    ObstacleScript* rock = miner.breakableRock.get();
    // A rock being worked on stays remembered when the contact breaks; otherwise it is forgotten
    // and the next touch is judged anew.
    if (rock && &c.collider->gameObject() == &rock->gameObject() && miner.state != MinerState::drilling &&
        miner.state != MinerState::picking)
        miner.breakableRock = nullptr;
    miner.soundFrameController->SetSpeed(static_cast<int>(FloorMaterial(c.tag()).materialType), 0.0f);
}

// Sorts the blast by the miner's state: a dead or exiting miner only has its ragdoll pushed, one
// close enough dies, a climber may be knocked off the ladder, and others are thrown.
void ObjectCollisionController::BombDidExplode(BombScript& bomb) {
    if (miner.pushedBomb.get() == &bomb) miner.pushedBomb = nullptr;
    const glm::vec2 bombPos = Pos2(bomb.gameObject());
    const float d = glm::distance(miner.Position(), bombPos);
    const glm::vec2 force = MinerPhysicsRules::BombForce(bombPos, miner.Position(), bomb.scale, bomb.blastRadius);
    miner.stunned = 120;
    if (miner.state == MinerState::exiting || miner.state == MinerState::dead) {
        if (miner.ragdoll) miner.ragdoll->AddForce(force);
        return;
    }
    if (MinerPhysicsRules::BombKills(d, bomb.scale, bomb.blastRadius)) {
        miner.StartDead(DeathCause::Blast);
        if (miner.ragdoll) miner.ragdoll->AddForce(force);
        return;
    }
    if (miner.state == MinerState::climbing) {
        if (MinerPhysicsRules::BombKnocksOffLadder(d, bomb.scale, bomb.blastRadius) && miner.rigidBody) {
            miner.rigidBody->AddForce(force, engine::ForceMode2D::Impulse);
            miner.StartFalling();
            // Both references are cleared, so the falling miner no longer holds on to the ladder
            // it was knocked off.
            miner.ladder = nullptr;
            miner.lastLadder = nullptr;
        }
        return;
    }
    // A force of 1 or less does not interrupt the miner, though stunned has been set by then.
    if (glm::length(force) > 1.0f) OnCollidedWithBomb(force);
}

// Ends jumping, sliding, climbing and pushing before the throw, so that none of them runs on into
// the fall.
void ObjectCollisionController::OnCollidedWithBomb(glm::vec2 force) {
    miner.StopJumping();
    miner.StopSliding();
    miner.StopClimbing();
    miner.StopPushing(false);
    // On this one level the throw is mirrored sideways: (3, 2) becomes (-3, 2).
    if (MinerHost::current && MinerHost::current->levelId() == 1461) force.x = -force.x;
    if (miner.rigidBody) miner.rigidBody->AddForce(force, engine::ForceMode2D::Impulse);
    miner.StartFalling();
}

// True only if a rock is remembered and lies above the miner's origin; equal height is not enough.
// Callers store the rock first if they want it judged.
bool ObjectCollisionController::CanPickRock() const {
    ObstacleScript* rock = miner.breakableRock.get();
    return rock && rock->transform().position().y > miner.transform().position().y;
}
