/*
 * Asks the probe at intervals of the frame clock and passes its answer to the listeners through
 * Report, which callers may also use directly. The state is stored before anyone is told, so a
 * listener that calls connected() sees the new value.
 */
#include "platform/ConnectivityChecker.h"

#include <algorithm>

namespace platform {

ConnectivityChecker& ConnectivityChecker::Instance() {
    static ConnectivityChecker checker;
    return checker;
}

ConnectivityChecker::Token ConnectivityChecker::AddListener(Listener listener) {
    // Real tokens start at 1, which leaves 0 to mean that nothing was registered.
    if (!listener) return 0;
    listeners_.push_back({next_, std::move(listener)});
    return next_++;
}

void ConnectivityChecker::RemoveListener(Token token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
}

void ConnectivityChecker::StartChecks() {
    checking_ = true;
    // Counts a full interval as already passed, so the next Tick can probe at once.
    sinceCheck_ = checkInterval;
}

void ConnectivityChecker::StopChecks() { checking_ = false; }

void ConnectivityChecker::Tick(float seconds) {
    if (!checking_ || !probe) return;
    sinceCheck_ += seconds;
    if (sinceCheck_ < checkInterval) return;
    sinceCheck_ = 0.0f;
    std::string error;
    const bool up = probe(error);
    Report(up, up ? std::string() : error);
}

void ConnectivityChecker::Report(bool isConnected, const std::string& errorMsg) {
    connected_ = isConnected;
    // A listener may remove itself while it is told.
    const std::vector<Entry> told = listeners_;
    // Looking each one up in the live list skips a listener that an earlier one removed during
    // this round.
    for (const Entry& e : told)
        if (std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.token == e.token; }))
            e.listener(isConnected, errorMsg);
}

void ConnectivityChecker::Reset() { *this = ConnectivityChecker(); }

} // namespace platform
