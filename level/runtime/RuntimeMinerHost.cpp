/*
 * Answers the miners' questions from the game's current fields and forwards their deaths and exits
 * to it. Nothing is cached, so each call sees the state of that moment; the menu state and the
 * hold tip go through the screens instead.
 */
#include "level/runtime/RuntimeMinerHost.h"

#include "level/GameManager.h"
#include "miners/MinerScript.h"
#include "platform/Preferences.h"
#include "screens/HoldTipScript.h"
#include "screens/UIManager.h"

// Another host may have registered since, so the pointer is cleared only while it still refers to
// this one.
RuntimeMinerHost::~RuntimeMinerHost() {
    if (current == this) current = nullptr;
}

void RuntimeMinerHost::MinerDidDie(MinerScript& miner) { game_.MinerDidDie(miner); }
void RuntimeMinerHost::MinerDidExit(MinerScript& miner) { game_.MinerDidExit(miner); }
bool RuntimeMinerHost::isRecordingSolution() const { return game_.isRecordingSolution; }
bool RuntimeMinerHost::isPlayingSolution() const { return game_.isPlayingSolution; }
// Zero stands for having no level data.
int RuntimeMinerHost::levelId() const { return game_.levelData ? game_.levelData->level_id : 0; }
bool RuntimeMinerHost::fastForward() const { return game_.fastForward; }
engine::GameObject* RuntimeMinerHost::levelRoot() const { return game_.gameLevel; }
engine::GameObject* RuntimeMinerHost::obstaclesParent() const { return game_.obstaclesParent; }
void RuntimeMinerHost::AddLevelObject(engine::GameObject& object) { game_.levelObjects.Add(&object); }
void RuntimeMinerHost::ShowHoldTip() { HoldTipScript::Show(true); }
bool RuntimeMinerHost::mainMenuShowing() const { return UIManager::state == GameState::mainView; }

// Without preferences, or without a stored value, the setting is 0.
float RuntimeMinerHost::minerSpeedSetting() const {
    return game_.preferences ? game_.preferences->GetFloat("minerspeed", 0.0f) : 0.0f;
}
