/*
 * Keeps one motion object per kind for a miner and passes start, stop and running requests on to
 * it. The constructor fills the map, and Register can swap an entry later. CleanUp is final: it
 * empties the map, and later requests are ignored without the error that an unlisted kind logs.
 */
#include "miners/motions/CoroutineHandler.h"

#include "core/Logger.h"
#include "miners/motions/MinerMotions.h"

CoroutineHandler::CoroutineHandler(MinerScript& miner) {
    for (int i = 0; i < kBehaviourTypeCoroutineCount; ++i) {
        const auto type = static_cast<BehaviourTypeCoroutine>(i);
        // Create has a case for each value in this range, so no entry is null, and Register
        // refuses null too; the other methods call through the pointer without a test.
        couroutinesDictionary[type] = MinerMotions::Create(type, miner);
    }
}

void CoroutineHandler::Register(BehaviourTypeCoroutine type, std::unique_ptr<BehaviourCoroutineBase> routine) {
    if (cleared_ || !routine) return;
    auto it = couroutinesDictionary.find(type);
    // Stopped before it is replaced, because the handle to its run goes away with the old object.
    if (it != couroutinesDictionary.end()) it->second->StopCoroutine();
    couroutinesDictionary[type] = std::move(routine);
}

void CoroutineHandler::StartCoroutine(BehaviourTypeCoroutine type, const std::vector<float>& parameters) {
    if (cleared_) return;
    auto it = couroutinesDictionary.find(type);
    if (it == couroutinesDictionary.end()) {
        Logger::Error(":: MinerBehaviourHandler :: StartCoroutine :: Type : " + BehaviourTypeCoroutineName(type) +
                      " not listed in dictionary ");
        return;
    }
    // A miner burns once: a second start would lose the running burn's handle.
    if (type == BehaviourTypeCoroutine::BURN && it->second->IsRunning()) return;
    it->second->StartCoroutine(parameters);
}

void CoroutineHandler::StopCoroutine(BehaviourTypeCoroutine type) {
    if (cleared_) return;
    auto it = couroutinesDictionary.find(type);
    if (it == couroutinesDictionary.end()) {
        Logger::Error(":: MinerBehaviourHandler :: StopCoroutine :: Type : " + BehaviourTypeCoroutineName(type) +
                      " not listed in dictionary ");
        return;
    }
    it->second->StopCoroutine();
}

bool CoroutineHandler::IsRunning(BehaviourTypeCoroutine type) const {
    auto it = couroutinesDictionary.find(type);
    return !cleared_ && it != couroutinesDictionary.end() && it->second->IsRunning();
}

void CoroutineHandler::CleanUp() {
    couroutinesDictionary.clear();
    cleared_ = true;
}
