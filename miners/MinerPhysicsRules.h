#pragma once
#include <optional>
#include <string>

#include <glm/vec2.hpp>

// The miner's rules that are plain arithmetic, kept apart from the physics
// queries so that each can be checked on its own.
class MinerPhysicsRules {
public:
    // Walking drive. `a` is the floor angle in degrees, `v` the speed, `s`
    // the walk speed times its factor. `steepTurn`: the miner just turned
    // round on a too steep roll.
    static glm::vec2 DriveForce(float dirX, float a, float v, float s, bool steepTurn, bool onMovable);

    struct Jump {
        float h = 3.0f;  // forward strength
        float v = 10.8f; // upward strength
        float velocityScale = 1.0f;
        std::string kind = "long jump";
    };
    // Head room: distance of a ceiling ahead (0 without one). Landing: the
    // three downward ray distances ahead (0 without a hit).
    static Jump ClassifyJump(float headRoom, float d1, float d2, float d3, bool floatingStoneBall);
    // The impulse of a jump over one physics step of length dt.
    static glm::vec2 JumpForce(const Jump& jump, glm::vec2 forward, float dt);

    // How hard a prop hits a miner.
    static glm::vec2 HitImpact(glm::vec2 obstacleVelocity, float mass, glm::vec2 relativeVelocity,
                               glm::vec2 obstacleToMiner, bool floating);
    // A hit kills above 25, never through the foot.
    static bool ImpactKills(glm::vec2 impact, bool touchedByFoot);

    // A blast on a miner: the distance is clamped to at least the scaled
    // blast radius, as for the props, so a bomb at the miner's feet cannot
    // throw it with an unbounded force.
    static glm::vec2 BombForce(glm::vec2 bombPos, glm::vec2 minerPos, float scale, float blastRadius);
    static bool BombKills(float distance, float scale, float blastRadius);
    static bool BombKnocksOffLadder(float distance, float scale, float blastRadius);

    // The idle probe's counters after a blocked probe.
    struct IdleProbe {
        int dirIndex = 0;
        int idleTries = 0;
        bool checkBothSides = false;
        float dirX = 1.0f;
        float dirY = 0.0f;
    };
    static IdleProbe AfterBlockedProbe(IdleProbe probe);
    // A probe hit blocks below 1 for a body, below 3.5 for terrain.
    static bool IdleSideBlocked(bool hit, float distance, bool hasBody);

    // The walking speed factor from the "minerspeed" preference: finite
    // values in (0, 3]; nothing for 0 (unset); 1 for anything else.
    static std::optional<float> MinerSpeedFactor(float preference);
};
