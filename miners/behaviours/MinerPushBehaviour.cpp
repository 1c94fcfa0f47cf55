/*
 * Starts and ends a push on the obstacle held in pushObstacle, which must be set before the start
 * and is cleared by the stop. Ending can also send the miner into a timed wait before it walks on.
 */
#include "miners/behaviours/MinerPushBehaviour.h"

#include "engine/Time.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "objects/BombScript.h"

void MinerPushBehaviour::StartBehaviour() {
    MinerScript& m = minerScript;
    if (m.isMonster) return;
    if (ObstacleScript* o = m.pushObstacle.get()) {
        o->StartPush();
        m.state = MinerState::pushing;
        m.SetAnimTrigger("startPushing");
        if (m.minerSoundScript) m.minerSoundScript->Push();
    }
    m.ladder = nullptr;
    m.lastLadder = nullptr;
}

void MinerPushBehaviour::StopBehaviour() {
    MinerScript& m = minerScript;
    ObstacleScript* o = m.pushObstacle.get();
    // The state is tested too, so the push animation still finishes when the obstacle no longer
    // exists.
    if (o || m.state == MinerState::pushing) {
        m.SetAnimTrigger("finishPushing");
        m.DebugText("stop pushing");
        if (o) {
            o->EndPush(&m);
            // The cast gives null for other obstacles, which clears an earlier bomb.
            m.pushedBomb = dynamic_cast<BombScript*>(o);
        }
    }
    if (o) m.DebugText("Stop pusing:" + std::to_string(static_cast<int>(o->kind())));
    if (m.willWaitDuringPush) {
        m.DebugText(MinerStateName(m.state) + " --> Waiting");
        m.state = MinerState::waiting;
        m.SetAnimFloat("Speed", 0.0f);
        const bool bomb = o && o->kind() == ObstacleType::Bomb;
        // Stopping at time 10 waits until 13.4 after a bomb, otherwise until 11.1.
        m.waitTimestamp = static_cast<float>(engine::Time::time()) + (bomb ? 3.4f : 1.1f);
        m.nextState = MinerState::walking;
        m.ScaleVelocity(0.1f);
    }
    m.pushObstacle = nullptr;
}
