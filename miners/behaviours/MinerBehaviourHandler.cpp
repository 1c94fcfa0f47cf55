/*
 * Owns one behaviour object per supported miner state and passes start and stop requests to the
 * one that matches. It neither reads nor changes the miner's state; the behaviours do that through
 * the miner reference they share, so the miner must outlive this handler.
 */
#include "miners/behaviours/MinerBehaviourHandler.h"

#include "core/Logger.h"
#include "miners/behaviours/MinerClimbBehaviour.h"
#include "miners/behaviours/MinerDrillBehaviour.h"
#include "miners/behaviours/MinerFallBehaviour.h"
#include "miners/behaviours/MinerJumpBehaviour.h"
#include "miners/behaviours/MinerPickBehaviour.h"
#include "miners/behaviours/MinerPushBehaviour.h"
#include "miners/behaviours/MinerSlideBehaviour.h"
#include "miners/behaviours/MinerWalkBehaviour.h"

// States without an entry here, such as idle, waiting and dead, only log an error when asked for.
// A new behaviour has to be added to this list to take effect.
MinerBehaviourHandler::MinerBehaviourHandler(MinerScript& miner) {
    minerBehavioursDictionary[MinerState::climbing] = std::make_unique<MinerClimbBehaviour>(miner);
    minerBehavioursDictionary[MinerState::falling] = std::make_unique<MinerFallBehaviour>(miner);
    minerBehavioursDictionary[MinerState::jumping] = std::make_unique<MinerJumpBehaviour>(miner);
    minerBehavioursDictionary[MinerState::pushing] = std::make_unique<MinerPushBehaviour>(miner);
    minerBehavioursDictionary[MinerState::sliding] = std::make_unique<MinerSlideBehaviour>(miner);
    minerBehavioursDictionary[MinerState::walking] = std::make_unique<MinerWalkBehaviour>(miner);
    minerBehavioursDictionary[MinerState::drilling] = std::make_unique<MinerDrillBehaviour>(miner);
    minerBehavioursDictionary[MinerState::picking] = std::make_unique<MinerPickBehaviour>(miner);
}

void MinerBehaviourHandler::StartBehaviour(MinerState minerState) {
    if (cleared_) return;
    auto it = minerBehavioursDictionary.find(minerState);
    // Looked up with find because operator[] would insert a null behaviour for an unknown state,
    // and the call below would go through it.
    if (it == minerBehavioursDictionary.end()) {
        Logger::Error(":: MinerBehaviourHandler :: StartBehaviour :: Behaviour " + MinerStateName(minerState) +
                      "not listed in dictionary ");
        return;
    }
    it->second->StartBehaviour();
}

void MinerBehaviourHandler::StopBehaviour(MinerState minerState) {
    // Tested before the lookup, so late stops during teardown do not log an error for the emptied
    // map.
    if (cleared_) return;
    auto it = minerBehavioursDictionary.find(minerState);
    if (it == minerBehavioursDictionary.end()) {
        Logger::Error(":: MinerBehaviourHandler :: StopBehaviour :: Behaviour " + MinerStateName(minerState) +
                      "not listed in dictionary ");
        return;
    }
    it->second->StopBehaviour();
}

void MinerBehaviourHandler::CleanUp() {
    // Destroys the behaviours, so it must not be called from inside one of their methods.
    minerBehavioursDictionary.clear();
    cleared_ = true;
}
