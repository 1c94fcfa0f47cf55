/*
 * Runs one miner or monster by keeping its state in public fields and passing work on to companion
 * objects. Setup builds those companions, and each gets a reference to the miner. Engine hooks,
 * shortcuts and animation events mostly forward to a companion behind a null check, so before
 * Setup they reach nothing. Exit, drowning and the delayed punch death are handled partly here,
 * through state, deathCause and named delayed calls. CleanUp silences the object until another
 * Setup.
 */
#include "miners/MinerScript.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/Logger.h"
#include "engine/Animator.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/GameStateHandler.h"
#include "miners/MinerDecisionController.h"
#include "miners/MinerHost.h"
#include "miners/MinerPhysicsRules.h"
#include "miners/MinerPhysicsStep.h"
#include "miners/MinerSoundScript.h"
#include "miners/ObjectCollisionController.h"
#include "miners/SolutionPlaybackHandler.h"
#include "miners/SoundFrameController.h"
#include "miners/SurfaceChecker.h"
#include "miners/behaviours/MinerBehaviourHandler.h"
#include "miners/body/DrowningScript.h"
#include "miners/body/Ragdoll.h"
#include "miners/motions/CoroutineHandler.h"
#include "miners/pathfinding/PathFinder.h"
#include "miners/rules/MinerLadderRules.h"
#include "objects/BombScript.h"
#include "objects/CoinScript.h"
#include "objects/ObstacleScript.h"
#include "objects/PickupScript.h"
#include "objects/ToolScript.h"

MinerScript::MinerScript() : soundFrameController(std::make_unique<SoundFrameController>()) {}
MinerScript::~MinerScript() = default;

void MinerScript::Awake() {
    // The handlers capture this and look the companion up when the event arrives, because Setup
    // replaces the companions and a pointer taken here would go stale.
    Answer("Pause", [this] {
        if (gameStateHandler) gameStateHandler->Pause();
    });
    Answer("Resume", [this] {
        if (gameStateHandler) gameStateHandler->Resume();
    });
    Answer("BombDidExplode", [this](const std::any& arg) {
        // The pointer form of any_cast gives null when the argument holds another type instead of
        // throwing, so a wrong or null argument is ignored.
        if (auto* bomb = std::any_cast<BombScript*>(&arg); bomb && *bomb && objectCollisionController)
            objectCollisionController->BombDidExplode(**bomb);
    });
    // Animation events that are the miner's own; "Pick" and "Drill" are sounds.
    Answer("StartDead", [this] { StartDead(); });
    Answer("RemoveMonsterColliders", [this] { RemoveMonsterColliders(); });
}

// Can run again on the same object, so it halts the body, restores a loose ragdoll and replaces
// all the companions. The isMonster flag must already be right, since the layer is chosen from it.
void MinerScript::Setup(const MinerItem& item, int minerIndex) {
    if (!rigidBody) rigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
    gameObject().SetActive(false);
    gameObject().SetActive(true);
    if (rigidBody) {
        rigidBody->setBodyType(engine::RigidbodyType2D::Dynamic);
        rigidBody->setVelocity({0.0f, 0.0f});
        rigidBody->setAngularVelocity(0.0f);
        lastPosition = rigidBody->position();
    }
    if (ragdoll && ragdoll->isLoose()) ragdoll->ToggleRagdoll(false);
    minerItem = item;
    index = minerIndex;
    // A startDir of 1 gives a yaw of 90 and -1 gives -90. A startDir of 0 gives yaw 0, yet dirX
    // still becomes 1, because dirX has no neutral value here.
    turnAngle = item.startDir * 90.0f;
    dirX = item.startDir < 0.0f ? -1.0f : 1.0f;
    if (item.startDir == -1.0f) dirIndex = 1;
    idleTries = 0;
    layerName = isMonster ? "monster" : "miner";
    gameObject().layer = PhysicsLayer::GetLayer(layerName);
    if (thisRenderer) thisRenderer->layer = gameObject().layer;
    SetMinerLayer(PhysicsLayer::GetLayer(layerName));
    soundFrameController = std::make_unique<SoundFrameController>();
    if (minerSoundScript) minerSoundScript->miner = this;

    // Replaced companions must not leave motions running on the old ones.
    if (coroutineHandler)
        for (int i = 0; i < kBehaviourTypeCoroutineCount; ++i)
            coroutineHandler->StopCoroutine(static_cast<BehaviourTypeCoroutine>(i));
    groundChecker = std::make_unique<SurfaceChecker>(bodyCollider, groundCollisionDistance, footMask);
    // An installed factory takes precedence over the default PathFinder. While each constructor
    // runs, the companions assigned further down are still the previous ones, or null on the first
    // Setup, so a constructor must not rely on them.
    pathFinder = pathFinderFactory ? pathFinderFactory(*this) : std::make_unique<PathFinder>(*this);
    behaviourHandler = std::make_unique<MinerBehaviourHandler>(*this);
    gameStateHandler = std::make_unique<GameStateHandler>(*this);
    minerDecisionController = std::make_unique<MinerDecisionController>(*this);
    objectCollisionController = std::make_unique<ObjectCollisionController>(*this);
    coroutineHandler = std::make_unique<CoroutineHandler>(*this);
    // Recording and playback of solutions answer on the miner's own object.
    if (!gameObject().GetComponent<SolutionPlaybackHandler>())
        gameObject().AddComponent<SolutionPlaybackHandler>(*this);
    // Cleared only once the companions exist. When a cleaned-up miner is set up again, the physics
    // step and the collision hooks stay shut until this point.
    cleanedUp_ = false;
    ApplyYaw();
}

// Can be called directly and runs again from OnDestroy, so each step tolerates being repeated. The
// companions are stopped but not freed; cleanedUp_ is what makes the later hooks return early.
void MinerScript::CleanUp() {
    if (pathFinder) pathFinder->RemoveAllScouts();
    thisRenderer = nullptr;
    if (coroutineHandler)
        for (int i = 0; i < kBehaviourTypeCoroutineCount; ++i)
            coroutineHandler->StopCoroutine(static_cast<BehaviourTypeCoroutine>(i));
    if (behaviourHandler) behaviourHandler->CleanUp();
    if (coroutineHandler) coroutineHandler->CleanUp();
    // Called without a name, unlike in StartExit, so that no delayed call, such as a punch death,
    // fires on a miner that has been cleaned up.
    CancelInvoke();
    cleanedUp_ = true;
}

void MinerScript::OnDestroy() {
    CleanUp();
    StopAllCoroutines();
}

void MinerScript::ExecutePathFinder(glm::vec2 pos, bool forceNewSearch) {
    if (pathFinder) pathFinder->ExecutePathFinder(pos, forceNewSearch);
}

void MinerScript::CheckIfMinerWillExit() {
    if (minerDecisionController) minerDecisionController->CheckIfMinerWillExit();
}

// --- Behaviour shortcuts
#define MINER_BEHAVIOUR(Name, Call, State)                                                                             \
    void MinerScript::Name() {                                                                                         \
        if (behaviourHandler) behaviourHandler->Call(MinerState::State);                                               \
    }
// Each line generates one method from its name, the handler call and the state. StartWalking, for
// example, becomes behaviourHandler->StartBehaviour(MinerState::walking). A new shortcut also
// needs its declaration in the class.
MINER_BEHAVIOUR(StartWalking, StartBehaviour, walking)
MINER_BEHAVIOUR(StartPushing, StartBehaviour, pushing)
MINER_BEHAVIOUR(StartJumping, StartBehaviour, jumping)
MINER_BEHAVIOUR(StartSliding, StartBehaviour, sliding)
MINER_BEHAVIOUR(StartFalling, StartBehaviour, falling)
MINER_BEHAVIOUR(StartClimbing, StartBehaviour, climbing)
MINER_BEHAVIOUR(StartDrilling, StartBehaviour, drilling)
MINER_BEHAVIOUR(StartPicking, StartBehaviour, picking)
MINER_BEHAVIOUR(StopJumping, StopBehaviour, jumping)
MINER_BEHAVIOUR(StopSliding, StopBehaviour, sliding)
MINER_BEHAVIOUR(StopFalling, StopBehaviour, falling)
MINER_BEHAVIOUR(StopClimbing, StopBehaviour, climbing)
MINER_BEHAVIOUR(StopPicking, StopBehaviour, picking)
#undef MINER_BEHAVIOUR

void MinerScript::StopPushing(bool willWait) {
    // StopBehaviour takes only the state, so the wish to wait travels in this field and must be
    // stored before the call.
    willWaitDuringPush = willWait;
    if (behaviourHandler) behaviourHandler->StopBehaviour(MinerState::pushing);
}

void MinerScript::StopDrilling(bool removeTool) {
    // As with pushing, the flag is set first so that code run by StopBehaviour can already read
    // it.
    removeToolAfterDrill = removeTool;
    if (behaviourHandler) behaviourHandler->StopBehaviour(MinerState::drilling);
}

// --- Decisions
void MinerScript::Turn(float dir) {
    if (minerDecisionController) minerDecisionController->Turn(dir);
}
void MinerScript::JumpIfPossibleOtherwiseTurnAround() {
    if (minerDecisionController) minerDecisionController->JumpIfPossibleOtherwiseTurnAround();
}
bool MinerScript::ShouldJumpOverSmallHole() {
    return minerDecisionController && minerDecisionController->ShouldJumpOverSmallHole();
}
bool MinerScript::CheckIfAnotherMinerIsAheadOfMe(glm::vec2 dir, float dist) {
    return minerDecisionController && minerDecisionController->CheckIfAnotherMinerIsAheadOfMe(dir, dist);
}
void MinerScript::StartBurning() {
    if (minerDecisionController) minerDecisionController->StartBurning();
}
void MinerScript::StartDead() {
    if (minerDecisionController) minerDecisionController->StartDead();
}
void MinerScript::StartDead(DeathCause cause) {
    // The first cause wins: if Monster is noted and a Drowned follows, Monster stays. A dead or
    // exiting miner gets no new cause, but StartDead() is still called and the decision controller
    // handles it.
    if (deathCause == DeathCause::Unknown && state != MinerState::dead && state != MinerState::exiting)
        deathCause = cause;
    StartDead();
}

// The cause is noted when the delay ends, not now. If something else kills the miner within that
// second, its cause is kept, and reaching the exit cancels the call by its name.
void MinerScript::SchedulePunchDeath() {
    Invoke(kPunchDeath, 1.0f, [this] { StartDead(DeathCause::Monster); });
}

void MinerScript::StartExit() {
    if (hasLeftThroughExit) {
        Logger::Log("Miner could not start exit because it has already left (fail-safe)");
        return;
    }
    // Falling is ended while state still has its old value; the assignment to exiting comes
    // afterwards.
    StopFalling();
    // With a drowning script the stop goes through it, and without one only the animator flag is
    // cleared.
    if (drowningScript)
        drowningScript->StopDrowning();
    else
        StopDrowning();
    CancelInvoke(kPunchDeath);
    state = MinerState::exiting;
    // Set before the celebration starts, so another StartExit during that motion is refused by the
    // check at the top.
    hasLeftThroughExit = true;
    StartCoroutine(BehaviourTypeCoroutine::CELEBRATE);
}

// --- Motions
void MinerScript::StartCoroutine(BehaviourTypeCoroutine type, const std::vector<float>& parameters) {
    if (coroutineHandler) coroutineHandler->StartCoroutine(type, parameters);
}
void MinerScript::StopCoroutine(BehaviourTypeCoroutine type) {
    if (coroutineHandler) coroutineHandler->StopCoroutine(type);
}
void MinerScript::CheckFloorNormal(const engine::Collision2D& collision) {
    SurfaceChecker::CheckFloorNormal(*this, collision);
}
// Before Setup there is no ground checker, and the floor counts as MaterialType::other.
MaterialType MinerScript::GetFloorMaterialType() const {
    return groundChecker ? groundChecker->GetFloorMaterial(floorMask) : MaterialType::other;
}

// --- Small operations
void MinerScript::PlayClimbAnimation() { SetAnimFloat("ClimbDir", climbSpeed * climbDir * 0.25f); }

// ToolType::both satisfies both tests, so both tools show. Call this after changing toolType, or
// the hands keep showing the old tool.
void MinerScript::UpdateTool() {
    if (pickaxe) pickaxe->SetActive(toolType == ToolType::pickaxe || toolType == ToolType::both);
    if (jackhammer) jackhammer->SetActive(toolType == ToolType::jackhammer || toolType == ToolType::both);
}

// Reaches only the objects of the three colliders. The root's layer is separate, which is why
// Setup sets that as well.
void MinerScript::SetMinerLayer(int layer) {
    for (engine::Collider2D* c : {footCollider, headCollider, bodyCollider})
        if (c) c->gameObject().layer = layer;
}

bool MinerScript::HasGroundContact() const { return groundChecker && groundChecker->IsCollided(); }

float MinerScript::DistanceAboveFloor() const {
    // Without contact the result is a flat 10, well above what a standing miner gives. With
    // contact 1.3 is taken off the measured distance: a reading of 1.3 gives 0, and 1.0 gives
    // -0.3, so callers must accept negative values.
    if (!HasGroundContact()) return 10.0f;
    return groundChecker->DistanceFromCollision() - 1.5f + 0.2f;
}

void MinerScript::UpdateMinerSpeed() {
    const float pref = MinerHost::current ? MinerHost::current->minerSpeedSetting() : 0.0f;
    const std::optional<float> factor = MinerPhysicsRules::MinerSpeedFactor(pref);
    // An empty factor means the speed stays as it is. An unchanged factor returns here too, so the
    // warning below appears only when the speed is about to change, not on each call with the same
    // bad setting.
    if (!factor || *factor == walkingSpeedFactor) return;
    if (*factor != pref) Logger::Warning("minerspeed " + std::to_string(pref) + " is out of range, using 1");
    walkingSpeedFactor = *factor;
}

void MinerScript::DebugText(const std::string& text) const {
    (void)text; // traces are for the editor build only
}

namespace {
void SetLayerRecursively(engine::GameObject& o, int layer) {
    o.layer = layer;
    for (engine::GameObject* child : o.children()) SetLayerRecursively(*child, layer);
}
} // namespace

// No collider is removed: the whole object tree moves to the splitter layer, and what it still
// collides with follows from that layer.
void MinerScript::RemoveMonsterColliders() { SetLayerRecursively(gameObject(), PhysicsLayer::GetSplitterLayer()); }

// Drowning is only for the living: a dead miner is not set back to idle,
// and an exiting one has left the water behind.
void MinerScript::StartDrowning() {
    if (state == MinerState::dead || state == MinerState::exiting) return;
    SetAnimBool("isDrowning", true);
    state = MinerState::idle;
}

void MinerScript::StopDrowning() { SetAnimBool("isDrowning", false); }

// This death does not pass through the decision controller, so it does the whole job itself. The
// cause, the limp body and the dead state are in place before the host is told, so the host sees a
// finished death. Monsters are not reported.
void MinerScript::StartDrowned() {
    if (state == MinerState::dead) {
        Logger::Log("Miner already dead");
        return;
    }
    if (state == MinerState::exiting) return;
    if (deathCause == DeathCause::Unknown) deathCause = DeathCause::Drowned;
    GoLimp();
    state = MinerState::dead;
    SetAnimBool("isDead", true);
    if (!isMonster && MinerHost::current) MinerHost::current->MinerDidDie(*this);
}

void MinerScript::GoLimp() {
    if (drowningScript) drowningScript->StopDrowning();
    if (ragdoll) ragdoll->ToggleRagdoll(true);
}

// --- Body nodes
void MinerScript::ApplyYaw() {
    if (rotateYObject) rotateYObject->transform().setLocalEulerAngles({0.0f, turnAngle, 0.0f});
}
void MinerScript::ApplyRoll() {
    if (rotateZObject) rotateZObject->transform().setLocalEulerAngles({0.0f, 0.0f, currentAngle});
}
// Shifts the figure by half of offsetZ, so 1 moves it 0.5 in depth. Only the roll node moves; the
// colliders hang from the root and stay put.
void MinerScript::ApplyDepth() {
    if (rotateZObject) rotateZObject->transform().setLocalPosition(glm::vec3(0.0f, 0.0f, offsetZ * 0.5f));
}

// Without a yaw node, dirX stands in. With one, z is dropped, so the result shortens while the
// figure turns through the depth axis and need not have length 1.
glm::vec2 MinerScript::Forward() const {
    if (!rotateYObject) return {dirX, 0.0f};
    const glm::vec3 f = rotateYObject->transform().forward();
    return {f.x, f.y};
}
glm::vec2 MinerScript::Up() const {
    if (!rotateYObject) return {0.0f, 1.0f};
    const glm::vec3 u = rotateYObject->transform().up();
    return {u.x, u.y};
}
glm::vec2 MinerScript::Position() const {
    if (rigidBody) return rigidBody->position();
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}
void MinerScript::ScaleVelocity(float f) {
    if (rigidBody) rigidBody->setVelocity(rigidBody->velocity() * f);
}

void MinerScript::SetAnimFloat(const char* name, float value) {
    if (animator) animator->SetFloat(name, value);
}
void MinerScript::SetAnimBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}
void MinerScript::SetAnimTrigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

// --- Engine hooks
void MinerScript::FixedUpdate() {
    // A null behaviourHandler means Setup has not run yet, a case cleanedUp_ does not cover
    // because it starts out false.
    if (cleanedUp_ || !behaviourHandler) return;
    MinerPhysicsStep(*this).Run();
}

void MinerScript::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (objectCollisionController && !cleanedUp_) objectCollisionController->OnCollisionEnter(c);
}
void MinerScript::OnCollisionStay2D(const engine::Collision2D& c) {
    if (objectCollisionController && !cleanedUp_) objectCollisionController->OnCollisionStay(c);
}
void MinerScript::OnCollisionExit2D(const engine::Collision2D& c) {
    if (objectCollisionController && !cleanedUp_) objectCollisionController->OnCollisionExit(c);
}

void MinerScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (state == MinerState::dead || cleanedUp_) return;
    const std::string& tag = other.tag();
    auto* pickup = other.gameObject().GetComponent<PickupScript>();
    if (tag == "gold" && !isMonster) {
        if (pickup && pickup->coin) pickup->coin->Pickup();
    }
    // Placed after the gold test on purpose of order: an exiting miner still collects coins but no
    // longer takes tools or ladders.
    if (state == MinerState::exiting) return;
    if (tag == "tool" && !isMonster && pickup && pickup->tool) {
        ToolScript& tool = *pickup->tool;
        // A tool that is not collected stays in place and toolType is unchanged, but the ladder
        // memory below is still cleared unless the miner is climbing.
        if (ToolRules::Collects(toolType, tool.type)) {
            tool.Pickup();
            toolType = ToolRules::With(toolType, tool.type);
        }
        UpdateTool();
        if (state != MinerState::climbing) {
            ladder = nullptr;
            lastLadder = nullptr;
        }
    }
    // Reached for colliders of whatever tag, by monsters too, so TestLadder has to tell ladders
    // from the rest.
    MinerLadderRules(*this).TestLadder(other);
}

void MinerScript::OnTriggerStay2D(engine::Collider2D& other) {
    if (cleanedUp_) return;
    if (!lastLadder) {
        MinerLadderRules(*this).TestLadder(other);
    } else if (turnNumAfterLeavingLadder >= 4) {
        Logger::Log("Forget the ladder after making " + std::to_string(turnNumAfterLeavingLadder) + " turns");
        // With lastLadder still set, ladders are not tested again until four turns have been
        // counted. At three nothing happens; at four the memory is cleared and the next stay event
        // tests afresh.
        turnNumAfterLeavingLadder = 0;
        ladder = nullptr;
        lastLadder = nullptr;
    }
}

void MinerScript::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.tag() != "ladder") return;
    // A climbing miner keeps its ladder even when it leaves the trigger. Only walking or pushing
    // lets go of it.
    if (state != MinerState::walking && state != MinerState::pushing) return;
    DebugText("trigger exit ladder, state " + MinerStateName(state));
    // Comparing objects keeps the current ladder when the miner leaves a different one that
    // overlaps it. lastLadder is left set, which holds off the retest in OnTriggerStay2D.
    if (ladder.get() == &other.gameObject()) {
        DebugText("Leave Ladder");
        ladder = nullptr;
    }
}
