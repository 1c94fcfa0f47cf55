/*
 * Decides whether a touched ladder is taken, whether a climb can go on and how it ends. TestLadder
 * filters the contact, records the ladder on the miner, gathers a ChanceInput, turns it into a
 * chance and draws against it; ImpossibleClimbing has the last word before the climb starts and is
 * asked again by MinerClimbStep during it. All state lives in the miner (ladder, lastLadder,
 * climbDir), so climbDir must be settled before either the chance or the block test is worked out.
 */
#include "miners/rules/MinerLadderRules.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "core/Logger.h"
#include "core/PhysicsLayer.h"
#include "core/camera/CameraScript.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/rules/LadderChance.h"
#include "miners/rules/LadderMarkers.h"
#include "objects/LadderScript.h"
#include "objects/ObstacleScript.h"

namespace {
constexpr glm::vec2 kUp{0.0f, 1.0f};
constexpr glm::vec2 kRight{1.0f, 0.0f};

glm::vec2 At(const engine::Collider2D* c) {
    const glm::vec3 p = c->transform().position();
    return {p.x, p.y};
}

bool DollHouseShown() { return CameraScript::instance && CameraScript::instance->dollHouseActive; }
} // namespace

// Looks for a ladder in growing circles round a point 1.5 above the miner's position, along its
// own up axis. A wider circle is tried only when the smaller ones were empty, so a near ladder
// wins over a far one. The first collider found ends the search.
LadderScript* MinerLadderRules::FindLadder() {
    const glm::vec2 centre = miner.Position() + miner.Up() * 1.5f;
    const engine::LayerMask mask = PhysicsLayer::Bit(PhysicsLayer::Ladder);
    for (float r : {1.0f, 2.0f, 3.0f, 10.0f})
        if (engine::Collider2D* c = miner.scene().physics().OverlapCircle(centre, r, mask))
            return LadderMarkers::LadderOf(c->gameObject());
    return nullptr;
}

// The rules run from weakest to strongest, each overwriting the one before. A last ladder gives 0,
// but a path point 5 higher lifts that to 1; a path point only 1.5 higher gives 0, but a blocked
// way past makes it 1. A one-way ladder against climbDir is 0 whatever came before.
float MinerLadderRules::Chance(const ChanceInput& in) {
    float chance = kDefaultChance;
    if (in.isLastLadder) chance = 0.0f;
    if (in.hasPath) chance = std::fabs(in.pathDy) < 2.0f ? 0.0f : 1.0f;
    if (!in.canWalkPast) chance = 1.0f;
    if ((in.ladderWay == 1 && in.climbDir == -1.0f) || (in.ladderWay == 2 && in.climbDir == 1.0f)) chance = 0.0f;
    return chance;
}

bool MinerLadderRules::Ignores(engine::Collider2D& other) const {
    if (miner.state == MinerState::pushing) return true;
    // A fall without a stun still lets the miner catch a ladder, since falling is among the states
    // accepted below.
    if (miner.state == MinerState::falling && miner.stunned > 0) return true;
    if (miner.isPlayingSolution || other.tag() != "ladder" || DollHouseShown()) return true;
    const MinerState s = miner.state;
    const bool mayClimb =
        s == MinerState::idle || s == MinerState::walking || s == MinerState::jumping || s == MinerState::falling;
    if (!mayClimb || miner.pushObstacle) {
        miner.DebugText("ignore ladder, state was " + MinerStateName(s));
        return true;
    }
    return false;
}

void MinerLadderRules::TestLadder(engine::Collider2D& other) {
    if (Ignores(other)) return;
    LadderScript* ladder = LadderMarkers::LadderOf(other.gameObject());
    if (!ladder) return;
    engine::GameObject& L = ladder->gameObject();
    if (miner.ladder.get() == &L) {
        miner.DebugText("ignore ladder, it was the same one, forget it now");
        return;
    }
    // Recorded before the decision, so further contacts with this ladder return above and draw no
    // second chance while it stays set.
    miner.ladder = &L;
    miner.DebugText("TestLadder: ladder = newLadder");

    const glm::vec3 bottom = LadderMarkers::Bottom(L);
    const glm::vec3 top = LadderMarkers::Top(L);
    const glm::vec2 me = miner.Position();
    // Has to come before hasPath and pathDy are read from the path finder below.
    miner.ExecutePathFinder({bottom.x, me.y + 1.5f}, false);

    const bool nearBottom = std::fabs(me.y - bottom.y) < kNearEnd;
    const bool nearTop = std::fabs(me.y - top.y) < kNearEnd;
    ChanceInput in;
    if (nearBottom || nearTop) {
        const engine::RaycastHit2D past = miner.scene().physics().CircleCast(me + kUp * 2.0f, 1.8f, kRight * miner.dirX,
                                                                             4.0f, miner.footMask, miner.rigidBody);
        in.canWalkPast = !past;
        if (in.canWalkPast) miner.DebugText("canWalkPassedLadder = true");
    } else {
        // Between the ends the miner counts as unable to walk past, which makes the chance 1
        // unless the ladder's one-way rule forbids it. The climbing direction then stays as it
        // was.
        in.canWalkPast = false;
    }
    if (nearBottom) miner.climbDir = 1.0f;
    // On a ladder so short that both ends are within kNearEnd, this second test wins and the miner
    // heads down: with ends at 0 and 2 and the miner at 1, climbDir becomes -1.
    if (nearTop) miner.climbDir = -1.0f;

    in.isLastLadder = miner.lastLadder.get() == &L;
    if (in.isLastLadder) {
        miner.DebugText("this was the last ladder");
        // Cleared once used, so the ladder counts as the last one for a single decision.
        miner.lastLadder = nullptr;
    }
    in.hasPath = miner.pathFinder && miner.pathFinder->CheckPathFinder();
    if (in.hasPath) in.pathDy = miner.pathFinder->GetFirstPointOnPath().y - me.y;
    if (!in.canWalkPast) miner.DebugText("Could not walk passed the ladder");
    in.ladderWay = static_cast<int>(LadderMarkers::WayOf(L));
    in.climbDir = miner.climbDir;
    // A chance of 0.75 accepts draws up to 0.75. With a chance of 0 no number is drawn, so the
    // random sequence does not advance.
    const float chance = Chance(in);
    miner.DebugText("take the ladder chance:" + std::to_string(chance));

    const glm::vec2 F = miner.Forward();
    const float len = glm::length(F);
    // The length check keeps a zero forward vector from being divided by zero. A miner ahead ends
    // the decision before any draw, though the ladder stays recorded.
    if (miner.CheckIfAnotherMinerIsAheadOfMe(len > 0.00001f ? F / len : glm::vec2(0.0f), 3.0f)) return;
    // A chance of 0 means never, even for a draw of exactly 0.
    if (chance > 0.0f && LadderChance::Next() <= chance && !ImpossibleClimbing()) {
        miner.lastLadder = miner.ladder;
        if (!miner.isPlayingSolution) miner.StartClimbing();
    }
}

// Casts a circle of radius 0.5 along the climbing direction and lets the first hit within reach
// decide; farther hits are skipped. True means blocked. It is more than a query: it applies the
// miner's roll and yaw, and some hits stop the climb.
bool MinerLadderRules::ImpossibleClimbing() {
    miner.ApplyRoll();
    miner.ApplyYaw();
    engine::GameObject* L = miner.ladder.get();
    const bool up = miner.climbDir >= 0.0f;
    glm::vec2 origin{0.0f};
    float reach = 1.5f;
    if (up) {
        // Without a head collider there is no origin for the upward cast, so the way counts as
        // free.
        if (!miner.headCollider) return false;
        origin = At(miner.headCollider);
    } else {
        // A miner not yet climbing is tested from half a unit above the ladder's top, where its
        // descent would begin, instead of from its feet.
        if (miner.state == MinerState::climbing && miner.footCollider)
            origin = At(miner.footCollider);
        else if (L)
            origin = glm::vec2(LadderMarkers::Top(*L)) + kUp * 0.5f;
        else
            origin = miner.Position();
        // The reach ends at the ladder's bottom, so the ground below does not block the last
        // stretch: 0.4 above the bottom the reach is 0.4, and a hit at 0.5 is skipped. Higher up
        // it is capped at 0.75.
        reach = L ? std::min(0.75f, origin.y - LadderMarkers::Bottom(*L).y) : 0.75f;
    }
    const auto hits = miner.scene().physics().CircleCastAll(origin, 0.5f, kUp * miner.climbDir, 5.0f, miner.climbMask,
                                                            miner.rigidBody);
    for (const engine::RaycastHit2D& hit : hits) {
        if (!(hit.distance < reach)) continue;
        const std::string& name = hit.name();
        // These names are tested before the rigid body cases, which would stop the climb instead
        // of only reporting a block.
        if (miner.climbDir == 1.0f && (name == "Door" || name == "FootCollider")) return true;
        if (miner.climbDir == -1.0f && name == "WoodBox") return false;
        if (!hit.rigidbody) {
            miner.DebugText("Cannot walk down, blocked by: " + name);
            return true;
        }
        if (!up && hit.rigidbody->gameObject().GetComponent<ObstacleScript>()) {
            miner.DebugText("Cannot walk down, blocked by:" + name);
            miner.StopClimbing();
            return true;
        }
        miner.DebugText("Cannot walk down, blocked by rigid body");
        miner.StopClimbing();
        return false;
    }
    return false;
}

// Both routines are stopped first, so a start still under way cannot run against the finish and
// two finishes cannot overlap.
void MinerLadderRules::FinishClimbing() {
    miner.StopCoroutine(BehaviourTypeCoroutine::START_CLIMB);
    miner.StopCoroutine(BehaviourTypeCoroutine::FINISH_CLIMB);
    miner.SetAnimBool("isClimbing", false);
    miner.StartCoroutine(BehaviourTypeCoroutine::FINISH_CLIMB);
}
