/*
 * Begins a climb through a coroutine and ends it by stopping both climb coroutines; the miner's
 * state is not set here.
 */
#include "miners/behaviours/MinerClimbBehaviour.h"

#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"

void MinerClimbBehaviour::StartBehaviour() {
    MinerScript& m = minerScript;
    m.turnNumAfterLeavingLadder = 0;
    if (m.minerSoundScript) m.minerSoundScript->Jump();
    // Stopped first, so neither an unfinished exit nor an earlier start runs beside the new climb.
    m.StopCoroutine(BehaviourTypeCoroutine::FINISH_CLIMB);
    m.StopCoroutine(BehaviourTypeCoroutine::START_CLIMB);
    m.StartCoroutine(BehaviourTypeCoroutine::START_CLIMB);
}

void MinerClimbBehaviour::StopBehaviour() {
    MinerScript& m = minerScript;
    if (m.minerSoundScript) m.minerSoundScript->Jump();
    m.StopCoroutine(BehaviourTypeCoroutine::FINISH_CLIMB);
    m.StopCoroutine(BehaviourTypeCoroutine::START_CLIMB);
    m.SetAnimBool("isClimbing", false);
}
