/*
 * Ends jumping, falling and sliding, then sets the miner walking.
 */
#include "miners/behaviours/MinerWalkBehaviour.h"

#include "core/Logger.h"
#include "miners/MinerScript.h"

void MinerWalkBehaviour::StartBehaviour() {
    MinerScript& m = minerScript;
    m.StopJumping();
    m.StopFalling();
    m.StopSliding();
    m.stoppedFrames = 0;
    m.idleTries = 0;
    m.DebugText(" --> Walking");
    // Set last, because the fall behaviour's stop clears its animation only while the old state
    // stands.
    m.state = MinerState::walking;
}

void MinerWalkBehaviour::StopBehaviour() {
    Logger::Error(":: MinerWalkBehaviour :: StopBehaviour() : Not implemented.");
}
