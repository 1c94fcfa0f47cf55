/*
 * Builds the motion object for a given kind, the one place that ties the enum's values to their
 * classes. The handler's constructor calls it for each kind and stores the results.
 */
#include "miners/motions/MinerMotions.h"

#include "miners/motions/BurnCoroutine.h"
#include "miners/motions/CelebrateCoroutine.h"
#include "miners/motions/ExitCoroutine.h"
#include "miners/motions/FinishClimbCoroutine.h"
#include "miners/motions/StartClimbCoroutine.h"
#include "miners/motions/StartDrillingCoroutine.h"
#include "miners/motions/StartPickingCoroutine.h"
#include "miners/motions/TurnCoroutine.h"

// Each object keeps a reference to the miner, so the miner must outlive it. A new kind needs a
// case here, besides its name and the raised count.
std::unique_ptr<BehaviourCoroutineBase> MinerMotions::Create(BehaviourTypeCoroutine type, MinerScript& miner) {
    switch (type) {
    case BehaviourTypeCoroutine::TURN: return std::make_unique<TurnCoroutine>(miner);
    case BehaviourTypeCoroutine::CELEBRATE: return std::make_unique<CelebrateCoroutine>(miner);
    case BehaviourTypeCoroutine::EXIT: return std::make_unique<ExitCoroutine>(miner);
    case BehaviourTypeCoroutine::START_CLIMB: return std::make_unique<StartClimbCoroutine>(miner);
    case BehaviourTypeCoroutine::FINISH_CLIMB: return std::make_unique<FinishClimbCoroutine>(miner);
    case BehaviourTypeCoroutine::START_DRILLING: return std::make_unique<StartDrillingCoroutine>(miner);
    case BehaviourTypeCoroutine::START_PICKING: return std::make_unique<StartPickingCoroutine>(miner);
    case BehaviourTypeCoroutine::BURN: return std::make_unique<BurnCoroutine>(miner);
    }
    // Reached only by a value outside the enum, as each named kind returns above.
    return nullptr;
}
