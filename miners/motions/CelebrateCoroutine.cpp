/*
 * Brings a winning miner to the exit in 0.4 s while turning it and easing its depth to 3, then
 * ends the win animation between two pauses and starts the exit walk. The exact end position and
 * angles are set after the timed phase, because MotionPhase::Steps does not call its body at the
 * full duration.
 */
#include "miners/motions/CelebrateCoroutine.h"

#include "core/GJLerp.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/motions/MotionPhase.h"
#include "objects/ExitScript.h"

engine::Routine CelebrateCoroutine::GetRoutine(const std::vector<float>&) { return Celebrate(miner); }

engine::Routine CelebrateCoroutine::Celebrate(MinerScript& miner) {
    // Facing right (1) the turn runs from 90 to 180 degrees, facing left (-1) from -90 to -180, so
    // both end facing the same way.
    const float startAngle = 90.0f * miner.dirX;
    const float endAngle = 180.0f * miner.dirX;
    miner.StopJumping();
    miner.StopFalling();
    miner.StopSliding();
    miner.SetAnimTrigger("startWinning");
    miner.jumpX = miner.dirX;
    const glm::vec2 startPos = miner.Position();
    // Without an exit in the scene the miner celebrates where it stands.
    const ExitScript* exit = miner.scene().FindObjectOfType<ExitScript>();
    const glm::vec2 endPos = exit ? exit->exitItem.pos : startPos;
    const glm::vec3 depthFrom =
        miner.rotateZObject ? miner.rotateZObject->transform().localPosition() : glm::vec3(0.0f);
    miner.floorAngle = 0.0f;
    MotionPhase::Stop(miner);
    // The hop writes the position at every step; a kinematic body is not pulled off it by gravity.
    if (miner.rigidBody) miner.rigidBody->setBodyType(engine::RigidbodyType2D::Kinematic);

    co_await MotionPhase::Steps(kDuration, [&](float t) {
        if (miner.rigidBody) miner.rigidBody->setPosition(MotionPhase::HopTo(startPos, endPos, t, kDuration));
        MotionPhase::SetDepth(miner, GJLerp::EaseInQuad(depthFrom, MotionPhase::kDepthAxis * 3.0f, t, kDuration));
        MotionPhase::StraightenRoll(miner);
        miner.turnAngle = GJLerp::EaseInOut(startAngle, endAngle, t, kDuration);
        miner.ApplyYaw();
    });
    miner.SetAnimFloat("Speed", 1.0f);
    if (miner.rigidBody) miner.rigidBody->setPosition(endPos);
    miner.currentAngle = 0.0f;
    miner.turnAngle = endAngle;
    miner.ApplyRoll();
    miner.ApplyYaw();

    co_await engine::WaitForSeconds{kPause};
    miner.SetAnimTrigger("endWinning");
    co_await engine::WaitForSeconds{kPause};
    // Comes last because the exit walk writes the same turn angle and depth as this motion.
    miner.StartCoroutine(BehaviourTypeCoroutine::EXIT);
}
