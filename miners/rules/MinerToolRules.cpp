#include "miners/rules/MinerToolRules.h"

#include <string>

#include "core/Logger.h"
#include "engine/render/ParticleSystem.h"
#include "miners/MinerScript.h"
#include "miners/rules/RockBreaker.h"
#include "objects/ObstacleScript.h"

void MinerToolRules::EmitChips(engine::GameObject* tool) {
    if (!tool) return;
    if (auto* chips = tool->GetComponentInChildren<engine::ParticleSystem>(true)) chips->Emit(4);
}

void MinerToolRules::Drill() {
    miner.DebugText("Drill" + std::to_string(miner.drillCount));
    miner.drillCount += 1;
    if (miner.drillCount < kDrillHits) {
        miner.SetAnimTrigger("Drill");
        EmitChips(miner.jackhammer);
        return;
    }
    if (miner.drillCount > kDrillHits) return;
    // Read first: stopping the drill may let the contact rules forget the rock.
    ObstacleScript* rock = miner.breakableRock.get();
    miner.StopDrilling(true);
    // A replayed solution breaks the rock through its own recorded entry.
    if (!miner.isPlayingSolution) {
        if (rock)
            RockBreaker::Break(*rock, {0.0f, 1.0f});
        else
            Logger::Log("Breakable rock was null in Drill()");
    }
    miner.breakableRock = nullptr;
}

void MinerToolRules::Pick() {
    EmitChips(miner.pickaxe);
    miner.SetAnimTrigger("Pick");
    miner.pickCount += 1;
    Logger::Log("Pick() count:" + std::to_string(miner.pickCount));
    if (miner.pickCount != kPickHits) return;
    ObstacleScript* rock = miner.breakableRock.get();
    miner.StopPicking();
    // As with the drill, playback leaves the break to the recorded entry.
    if (rock && !miner.isPlayingSolution) RockBreaker::Break(*rock, {-miner.dirX, 0.0f});
    miner.breakableRock = nullptr;
}
