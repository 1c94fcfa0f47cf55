/*
 * Marks the miner as sliding in both state and animation.
 */
#include "miners/behaviours/MinerSlideBehaviour.h"

#include "miners/MinerScript.h"

void MinerSlideBehaviour::StartBehaviour() {
    MinerScript& m = minerScript;
    m.DebugText("miner #" + std::to_string(m.index) + ": " + MinerStateName(m.state) + " -->  sliding");
    m.SetAnimBool("isSliding", true);
    m.state = MinerState::sliding;
}

// The state stays sliding until whatever comes next sets its own.
void MinerSlideBehaviour::StopBehaviour() { minerScript.SetAnimBool("isSliding", false); }
