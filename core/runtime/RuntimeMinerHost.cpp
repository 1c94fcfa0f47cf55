/*
 * Passes the miners' deaths and exits on to the game and answers their questions from its state.
 */
#include "core/runtime/RuntimeMinerHost.h"

#include "core/GameManager.h"
#include "miners/MinerScript.h"

RuntimeMinerHost::~RuntimeMinerHost() {
    // Clears the shared pointer only while it names this host, so destroying a replaced host
    // leaves its successor in place.
    if (current == this) current = nullptr;
}

void RuntimeMinerHost::MinerDidDie(MinerScript& miner) { game_.MinerDidDie(miner); }
void RuntimeMinerHost::MinerDidExit(MinerScript& miner) { game_.MinerDidExit(miner); }
bool RuntimeMinerHost::isRecordingSolution() const { return game_.isRecordingSolution; }
bool RuntimeMinerHost::isPlayingSolution() const { return game_.isPlayingSolution; }
// Gives 0 while the game has no level data.
int RuntimeMinerHost::levelId() const { return game_.levelData ? game_.levelData->level_id : 0; }
