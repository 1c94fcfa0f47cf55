/*
 * Declares the component whose public fields other miner code reads and writes directly. Raw
 * pointers name parts of the miner's own object, wired from outside before Setup, as
 * MinerTemplates does. The unique_ptr members are companions owned here and built anew by each
 * Setup, while engine::Ref members hold objects such as ladders, obstacles or another miner. A
 * typical life is building, Setup, physics steps and events, then CleanUp.
 */
#pragma once
#include "core/DeathCause.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/MinerItem.h"
#include "core/PhysicsLayer.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/LayerMask.h"
#include "miners/IPathFinder.h"
#include "miners/MinerState.h"
#include "miners/motions/BehaviourTypeCoroutine.h"
#include "objects/ToolType.h"
#include "objects/sound/MaterialType.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
struct Collision2D;
} // namespace engine
class BombScript;
class CoroutineHandler;
class DrowningScript;
class EyeScript;
class Ragdoll;
class GameStateHandler;
class MinerBehaviourHandler;
class MinerDecisionController;
class MinerSoundScript;
class ObjectCollisionController;
class ObstacleScript;
class SoundFrameController;
class SurfaceChecker;

// A miner or monster of a level: its state, tuning and memory, and the
// companions that carry its logic. Each physics step runs MinerPhysicsStep.
class MinerScript : public engine::Component {
public:
    static constexpr float MAIN_MENU_FOOT_COLLIDER_Y_OFFSET = -0.39f;
    static constexpr float IN_GAME_FOOT_COLLIDER_Y_OFFSET = 0.0f;
    // Name of the delayed death a fall schedules; a punch has its own.
    static constexpr const char* kFallDeath = "StartDead";
    // Invoke and CancelInvoke must both be given this constant, or the exit could not withdraw a
    // pending punch death.
    static constexpr const char* kPunchDeath = "PunchStartDead";

    MinerScript();
    // Defined in the source file because the unique_ptr members need their complete types for
    // deletion, and most of those are only forward declared here.
    ~MinerScript() override;

    // Usually changed by way of the behaviour and decision companions, but StartExit,
    // StartDrowning and StartDrowned assign it directly, without a StopBehaviour call for the
    // state being left.
    MinerState state = MinerState::idle;
    // Kept from the first thing that kills the miner.
    DeathCause deathCause = DeathCause::Unknown;
    MinerItem minerItem;
    float speed = 0.0f;
    engine::Rigidbody2D* rigidBody = nullptr;
    engine::Collider2D* footCollider = nullptr;
    engine::Collider2D* headCollider = nullptr;
    engine::Collider2D* bodyCollider = nullptr;
    // Becomes null in CleanUp, so check it before use.
    engine::GameObject* thisRenderer = nullptr;
    engine::Ref<engine::GameObject> helmetRenderer;
    engine::Ref<engine::GameObject> spotRenderer;
    EyeScript* eyeScript = nullptr;
    Ragdoll* ragdoll = nullptr;
    DrowningScript* drowningScript = nullptr;
    // What a pool's splash box meets when the miner plunges in.
    engine::Collider2D* splashCollider = nullptr;
    bool giveUp = false;
    bool paused = false;
    bool isPlayingSolution = false;
    int index = 0;
    glm::vec3 vel{0.0f};
    bool isMoving = false;
    // Becomes true when the exit begins, not when the celebration is over.
    bool hasLeftThroughExit = false;
    float smoothFloorAngle = 0.0f;
    float floorAngle = 0.0f;
    // In degrees. Writing it has no visible effect until ApplyRoll copies it to the roll node.
    float currentAngle = 0.0f;
    // Yaw in degrees, shown only after ApplyYaw. The default of 90 matches a startDir of 1.
    float turnAngle = 90.0f;
    float dirX = 1.0f;
    float dirY = 0.0f;
    float jumpX = 0.0f;
    float offsetZ = 0.0f;
    int dirIndex = 0;
    bool checkBothSides = false;
    int idleTries = 0;
    float maxAngle = 30.0f;
    engine::GameObject* rotateZObject = nullptr;
    engine::GameObject* rotateYObject = nullptr;
    engine::Animator* animator = nullptr;
    float walkSpeed = 4.0f;
    // Comes from the host's speed setting through UpdateMinerSpeed, which leaves it alone when the
    // rules return no factor.
    float walkingSpeedFactor = 1.0f;
    float slideSpeed = 8.0f;
    engine::LayerMask footMask = PhysicsLayer::kFootMask;
    engine::LayerMask climbMask = PhysicsLayer::kClimbMask;
    engine::LayerMask floorMask = PhysicsLayer::kFloorMask;
    // MinerTemplates replaces this mask for monsters.
    engine::LayerMask minerMask = PhysicsLayer::kMinerMask;
    // Ladders come with the ladder work; kept as their objects.
    engine::Ref<engine::GameObject> ladder, lastLadder;
    float climbDir = 1.0f;
    float climbSpeed = 6.0f;
    engine::Ref<ObstacleScript> pushObstacle;
    int stoppedFrames = 0;
    float distToPushBody = 0.0f;
    float jumpTimestamp = 0.0f;
    float pushTimestamp = -1000.0f;
    float waitTimestamp = 0.0f;
    glm::vec2 velo{0.0f};
    int walkingBackwardsFrames = 0;
    float distanceAboveFloor = 0.0f;
    bool hasGroundContact = false;
    engine::Ref<engine::Rigidbody2D> walkingOnObstacle;
    glm::vec3 lastPos{0.0f};
    glm::vec3 startFallPos{0.0f};
    int tooSteep = 0;
    MinerSoundScript* minerSoundScript = nullptr;
    // UpdateTool must follow a change, since the tool objects in the hands do not watch this
    // field.
    ToolType toolType = ToolType::none;
    engine::GameObject* pickaxe = nullptr;
    engine::GameObject* jackhammer = nullptr;
    engine::Ref<BombScript> pushedBomb;
    // Exists from construction on, unlike the other companions, which are null until Setup.
    std::unique_ptr<SoundFrameController> soundFrameController;
    glm::vec2 soundVelocity{0.0f};
    glm::vec2 lastPosition{0.0f};
    engine::Ref<MinerScript> anotherMiner;
    MinerState nextState = MinerState::walking;
    engine::Ref<ObstacleScript> breakableRock;
    int drillCount = 0;
    int pickCount = 0;
    // Must be set before Setup. A monster passes gold and tools by, and its drowning is not
    // reported to the host.
    bool isMonster = false;
    // Setup overwrites this from isMonster, so setting it by hand does not last.
    std::string layerName = "miner";
    int stunned = 0;
    // Compared with 4 in OnTriggerStay2D to decide when the last ladder may be forgotten.
    int turnNumAfterLeavingLadder = 0;
    float collisionStuck = 0.0f;
    // While this is null, HasGroundContact is false and DistanceAboveFloor returns 10.
    std::unique_ptr<SurfaceChecker> groundChecker;
    std::unique_ptr<IPathFinder> pathFinder;
    std::unique_ptr<MinerBehaviourHandler> behaviourHandler;
    // Carries the argument of StopPushing to the code that ends the push; it keeps its value until
    // the next StopPushing.
    bool willWaitDuringPush = false;
    bool removeToolAfterDrill = false;
    std::unique_ptr<GameStateHandler> gameStateHandler;
    std::unique_ptr<MinerDecisionController> minerDecisionController;
    std::unique_ptr<ObjectCollisionController> objectCollisionController;
    // Members are destroyed in reverse order, so this handler goes before the companions declared
    // above it.
    std::unique_ptr<CoroutineHandler> coroutineHandler;
    float groundCollisionDistance = 3.0f;

    // Makes the path finder at set-up; the scout search installs its own.
    static inline std::function<std::unique_ptr<IPathFinder>(MinerScript&)> pathFinderFactory;

    // --- Level runtime
    void Setup(const MinerItem& item, int minerIndex);
    // Setup may follow to bring the same object back into use.
    void CleanUp();
    void ExecutePathFinder(glm::vec2 pos, bool forceNewSearch);
    void CheckIfMinerWillExit();

    // --- Behaviour shortcuts
    void StartWalking();
    void StartPushing();
    void StartJumping();
    void StartSliding();
    void StartFalling();
    void StartClimbing();
    void StartDrilling();
    void StartPicking();
    void StopJumping();
    void StopSliding();
    void StopFalling();
    void StopClimbing();
    void StopPicking();
    void StopPushing(bool willWait);
    void StopDrilling(bool removeTool);

    // --- Decision shortcuts
    void Turn(float dir);
    void JumpIfPossibleOtherwiseTurnAround();
    bool ShouldJumpOverSmallHole();
    bool CheckIfAnotherMinerIsAheadOfMe(glm::vec2 dir, float dist);
    void StartBurning();
    // Leaves deathCause as it stands, so a death started this way may keep the cause Unknown.
    void StartDead();
    // Notes why the miner is about to die (the first reason counts), then dies.
    void StartDead(DeathCause cause);
    void StartExit();

    // --- Motions
    void StartCoroutine(BehaviourTypeCoroutine type, const std::vector<float>& parameters = {});
    void StopCoroutine(BehaviourTypeCoroutine type);
    void CheckFloorNormal(const engine::Collision2D& collision);
    MaterialType GetFloorMaterialType() const;

    // --- Own small operations
    void ChangeClimbDirection() { climbDir = -climbDir; }
    void PlayClimbAnimation();
    // Shows or hides the tool objects to match toolType; either pointer may be null.
    void UpdateTool();
    void SetMinerLayer(int layer);
    bool HasGroundContact() const;
    float DistanceAboveFloor() const;
    void UpdateMinerSpeed();
    void DebugText(const std::string& text) const;
    void RemoveMonsterColliders();
    void StartDrowning();
    void StopDrowning();
    void StartDrowned();
    // The body falls loose and the breath count ends: every death does it.
    void GoLimp();
    // Schedules the punch death one second ahead.
    void SchedulePunchDeath();
    // An exiting miner still counts as alive, so this alone does not tell whether it can still
    // act.
    bool IsAlive() const { return state != MinerState::dead; }

    // --- Body nodes
    void ApplyYaw();
    void ApplyRoll();
    void ApplyDepth();
    // World forward and up of the yaw node (x and y).
    glm::vec2 Forward() const;
    // Falls back to straight up when there is no yaw node.
    glm::vec2 Up() const;
    glm::vec2 Position() const;
    // Velocity times f.
    void ScaleVelocity(float f);

    void SetAnimFloat(const char* name, float value);
    void SetAnimBool(const char* name, bool value);
    void SetAnimTrigger(const char* name);

    // --- Engine hooks
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // False before the first Setup as well, which is why the hooks also check their companion for
    // null.
    bool cleanedUp_ = false;
};
