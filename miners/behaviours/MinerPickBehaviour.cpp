/*
 * Starts picking through a coroutine; stopping gives up the pickaxe and leaves the miner idle.
 */
#include "miners/behaviours/MinerPickBehaviour.h"

#include "miners/MinerScript.h"

void MinerPickBehaviour::StartBehaviour() {
    MinerScript& m = minerScript;
    // The second test keeps a repeated request from starting another coroutine.
    if (m.state == MinerState::falling || m.state == MinerState::picking) return;
    m.StartCoroutine(BehaviourTypeCoroutine::START_PICKING);
}

void MinerPickBehaviour::StopBehaviour() {
    MinerScript& m = minerScript;
    m.DebugText("StopPicking()");
    // Both becomes jackhammer; a lone pickaxe becomes none.
    m.toolType =
        (m.toolType == ToolType::jackhammer || m.toolType == ToolType::both) ? ToolType::jackhammer : ToolType::none;
    m.UpdateTool();
    m.SetAnimBool("isPicking", false);
    m.StopCoroutine(BehaviourTypeCoroutine::START_PICKING);
    m.state = MinerState::idle;
}
