/*
 * Starts, stops and queries one routine on the miner's component through the handle the last start
 * returned. A subclass supplies the motion through GetRoutine. Each new start replaces the handle,
 * so stopping and querying concern the latest run.
 */
#include "miners/motions/BehaviourCoroutineBase.h"

#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"
#include "miners/MinerScript.h"

namespace {
engine::Routine WaitOneStep() { co_await engine::WaitForFixedUpdate{}; }
} // namespace

BehaviourCoroutineBase::BehaviourCoroutineBase(MinerScript& m, std::string className) :
    miner(m), className_(std::move(className)) {}

engine::Routine BehaviourCoroutineBase::GetRoutine(const std::vector<float>&) { return WaitOneStep(); }

void BehaviourCoroutineBase::StartCoroutine(const std::vector<float>& parameters) {
    if (!miner.isActiveAndEnabled()) return;
    // The cast picks the component's StartCoroutine, since MinerScript has one of its own that
    // takes a kind of motion.
    coroutineHandle = static_cast<engine::Component&>(miner).StartCoroutine(GetRoutine(parameters), className_);
    Logger::Log(":: StartCoroutine : " + className_);
}

void BehaviourCoroutineBase::StopCoroutine() {
    if (!coroutineHandle) return;
    static_cast<engine::Component&>(miner).StopCoroutine(coroutineHandle);
    Logger::Log(":: StopCoroutine : " + className_);
}

bool BehaviourCoroutineBase::IsRunning() const {
    // Nothing here clears the handle when the routine ends by itself, so the scheduler has to be
    // asked.
    return coroutineHandle && engine::Engine::hasCurrent() &&
           engine::Engine::current().routines().IsRunning(coroutineHandle);
}
