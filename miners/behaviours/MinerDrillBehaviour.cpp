/*
 * Starts drilling through a coroutine and, when it ends, resets tool, position offset and
 * animation before letting the miner fall.
 */
#include "miners/behaviours/MinerDrillBehaviour.h"

#include "engine/GameObject.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"

void MinerDrillBehaviour::StartBehaviour() {
    MinerScript& m = minerScript;
    if (m.state == MinerState::drilling) return;
    if (m.minerSoundScript) m.minerSoundScript->Jump();
    m.DebugText("StartDrilling");
    m.StartCoroutine(BehaviourTypeCoroutine::START_DRILLING);
}

void MinerDrillBehaviour::StopBehaviour() {
    MinerScript& m = minerScript;
    m.StopCoroutine(BehaviourTypeCoroutine::START_DRILLING);
    m.DebugText("StopDrilling");
    // Only a pickaxe survives: both becomes pickaxe, jackhammer becomes none. This comes before
    // UpdateTool, which follows the change of toolType.
    if (m.removeToolAfterDrill)
        m.toolType =
            (m.toolType == ToolType::pickaxe || m.toolType == ToolType::both) ? ToolType::pickaxe : ToolType::none;
    m.UpdateTool();
    if (m.rotateZObject) m.rotateZObject->transform().setLocalPosition(glm::vec3(0.0f));
    m.SetAnimBool("isDrilling", false);
    m.StartFalling();
}
