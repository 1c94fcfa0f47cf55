/*
 * Turns the miner to angle 0, moves it to the hidden layer, then carries it from depth 3 to 40
 * while its looks fade to black. The level is told of the exit a little after 0.6 s of the
 * walk-in, not at its end. The walk-in has its own loop rather than MotionPhase::Steps because it
 * reports midway and can be cut short when a solution is being recorded.
 */
#include "miners/motions/ExitCoroutine.h"

#include <algorithm>

#include "core/GJLerp.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "miners/MinerHost.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "miners/motions/MinerLooks.h"
#include "miners/motions/MotionPhase.h"

namespace {
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Needs body and spot to be set, which the caller checks; the helmet may be missing. Body and
// helmet start from white whatever colour they had, the spot from its own. Black keeps alpha 1, so
// the figure darkens without turning transparent.
void Fade(const MinerLooks& looks, glm::vec4 spotFrom, float t, float d) {
    const glm::vec4 color = GJLerp::EaseInCubic(kWhite, kBlack, t, d);
    looks.body->material().SetColor("_Color", color);
    if (looks.helmet) looks.helmet->material().SetColor("_Color", color);
    looks.spot->material().SetColor("_Color", GJLerp::EaseInCubic(spotFrom, kBlack, t, d));
}
} // namespace

engine::Routine ExitCoroutine::GetRoutine(const std::vector<float>&) { return Exit(miner); }

engine::Routine ExitCoroutine::Exit(MinerScript& miner) {
    miner.DebugText("Start Coroutine Exit_CR");
    const float startAngle = miner.turnAngle;
    miner.currentAngle = 0.0f;
    co_await MotionPhase::Steps(kTurnDuration, [&](float t) {
        miner.turnAngle = GJLerp::EaseInOut(startAngle, 0.0f, t, kTurnDuration);
        miner.SetAnimFloat("Speed", GJLerp::EaseInOut(0.5f, 2.0f, t, kTurnDuration));
        miner.ApplyYaw();
        miner.ApplyRoll();
    });
    miner.turnAngle = 0.0f;
    if (miner.minerSoundScript) miner.minerSoundScript->BounceSound(MaterialType::stone, 10.0f);
    const int hidden = PhysicsLayer::GetHiddenLayer();
    miner.gameObject().layer = hidden;
    miner.SetMinerLayer(hidden);
    miner.SetAnimFloat("Speed", 2.0f);
    bool destroyed = false;
    bool didExit = false;

    // Without the body or the lamp the fade is skipped; the walk-in and the
    // report still happen, or the level could never be won.
    const MinerLooks looks = MinerLooks::Of(miner);
    const bool fades = looks.body && looks.spot;
    const glm::vec4 spotFrom = fades ? looks.spot->material().GetColor("_Color") : kBlack;
    auto walkIn = [&](float t) {
        if (fades) Fade(looks, spotFrom, t, kWalkInDuration);
        miner.ApplyYaw();
        miner.ApplyRoll();
        // Depth grows evenly: at 0.6 s of 4 s it is 3 + 37 * 0.15 = 8.55.
        MotionPhase::SetDepth(miner, GJLerp::LinearTween(MotionPhase::kDepthAxis * 3.0f,
                                                         MotionPhase::kDepthAxis * 40.0f, t, kWalkInDuration));
    };
    float elapsed = 0.0f;
    walkIn(elapsed);
    while (true) {
        co_await engine::WaitForFixedUpdate{};
        elapsed = std::min(kWalkInDuration, elapsed + engine::Time::fixedDeltaTime());
        // didExit keeps the report to a single call, as the condition on elapsed stays true for
        // the rest of the walk.
        if (elapsed > kReportAfter && !didExit) {
            miner.DebugText("will exit, didExit=" + std::string(didExit ? "true" : "false"));
            if (MinerHost::current && MinerHost::current->isRecordingSolution()) {
                destroyed = true;
                // Ends the walk-in in this same step, right after the report below.
                elapsed = kWalkInDuration;
            }
            didExit = true;
            if (MinerHost::current) MinerHost::current->MinerDidExit(miner);
        }
        if (elapsed >= kWalkInDuration) break;
        walkIn(elapsed);
    }
    // After a report made while recording, the miner is not touched again.
    if (!destroyed) miner.SetAnimFloat("Speed", 0.0f);
}
