#include "miners/behaviours/MinerJumpBehaviour.h"

#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"

void MinerJumpBehaviour::StartBehaviour() {
    MinerScript& m = minerScript;
    if (m.minerSoundScript) m.minerSoundScript->Jump();
    m.SetAnimBool("isJumping", true);
    m.state = MinerState::jumping;
}

// Only the animation flag: the miner stays jumping until it lands.
void MinerJumpBehaviour::StopBehaviour() { minerScript.SetAnimBool("isJumping", false); }
