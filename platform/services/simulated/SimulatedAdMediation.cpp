/*
 * Plays an ad network by queueing work and answering it from Poll. Load and Show only add Pending
 * entries stamped with the time of the last poll; Poll delivers those that are due through the
 * listener. A display that succeeds queues its own close `showSeconds` later, so an advert passes
 * from Load to Display to Close over at least three polls. Time comes solely from the `now` values
 * passed in.
 */
#include "platform/services/simulated/SimulatedAdMediation.h"

#include <algorithm>

namespace platform {

void SimulatedAdMediation::Initialise(std::string_view sdkKey, std::function<void()> initialised) {
    // The key is kept, never recorded.
    sdkKey_ = std::string(sdkKey);
    log_.Record("ads", "Initialise");
    // The callback is dropped here, and later loads are recorded but get no answer. Otherwise
    // IsInitialised is true at once while the callback waits for the next Poll.
    if (!initialises) return;
    initialised_ = true;
    onInitialised_ = std::move(initialised);
}

SimulatedAdMediation::UnitScript SimulatedAdMediation::Script(const std::string& unit) const {
    const auto found = units.find(unit);
    return found == units.end() ? UnitScript{} : found->second;
}

AdInfo SimulatedAdMediation::Info(const std::string& unit, const std::string& placement) const {
    return {unit, "simulated", "creative-" + unit, placement, "simulated", Script(unit).revenue};
}

void SimulatedAdMediation::Load(const std::string& unit) {
    log_.Record("ads", "Load", {{"unit", unit}});
    if (initialised_) pending_.push_back({Kind::Load, unit, now_});
}

bool SimulatedAdMediation::IsReady(const std::string& unit) const {
    const auto found = ready_.find(unit);
    return found != ready_.end() && found->second;
}

void SimulatedAdMediation::Show(const std::string& unit, const std::string& placement) {
    log_.Record("ads", "Show", {{"unit", unit}, {"placement", placement}});
    if (!IsReady(unit)) return;
    // One load pays for one show: the unit needs a new Load afterwards, even if the display then
    // fails.
    ready_[unit] = false;
    onScreen_ = Info(unit, placement);
    pending_.push_back({Kind::Display, unit, now_});
}

// Makes the waiting close due now and delivers it within this call, along with anything else due.
// With a close due at 13, Close(11) marks it early and withholds the reward; Close(13) does not. A
// display not yet polled has no close entry, so this call displays it instead.
void SimulatedAdMediation::Close(double now) {
    for (Pending& p : pending_) {
        if (p.kind != Kind::Close) continue;
        p.early = p.due > now;
        p.due = now;
    }
    Poll(now);
}

// A close due at 13 gives 1.5 at 11.5 and 0 at 14. Also 0 between Show and the poll that displays
// the advert, though OnScreen is already set.
double SimulatedAdMediation::SecondsLeft(double now) const {
    for (const Pending& p : pending_)
        if (p.kind == Kind::Close) return std::max(0.0, p.due - now);
    return 0.0;
}

void SimulatedAdMediation::CreateBanner(const std::string& unit) {
    log_.Record("ads", "CreateBanner", {{"unit", unit}});
}

void SimulatedAdMediation::ShowBanner(const std::string& unit) {
    log_.Record("ads", "ShowBanner", {{"unit", unit}});
    // A shown banner is answered like a Load, through the `loaded` or `loadFailed` notification;
    // CreateBanner alone queues nothing.
    if (initialised_) pending_.push_back({Kind::Load, unit, now_});
}

void SimulatedAdMediation::HideBanner(const std::string& unit) { log_.Record("ads", "HideBanner", {{"unit", unit}}); }

void SimulatedAdMediation::SetHasUserConsent(bool value) {
    consent = value;
    log_.Record("ads", "SetHasUserConsent", {{"consent", value}});
}

void SimulatedAdMediation::ShowConsentDialog(std::function<void()> done) {
    log_.Record("ads", "ShowConsentDialog");
    // A second request while it shows answers when the first does.
    if (consentDialog_) {
        // Requests nest, so a third wraps the first two and all run in the order asked. `first` is
        // callable because a dialog is never stored empty.
        consentDialog_ = [first = std::move(consentDialog_), done = std::move(done)] {
            first();
            if (done) done();
        };
        return;
    }
    // A null callback becomes a do-nothing one, since an empty function here means that no dialog
    // is showing.
    consentDialog_ = done ? std::move(done) : [] {};
}

void SimulatedAdMediation::AnswerConsentDialog(bool answer) {
    if (!consentDialog_) return;
    SetHasUserConsent(answer);
    // Moved out and cleared before the call, so `done` may open a new dialog without it being
    // wiped; `consent` already holds the answer by then.
    auto done = std::move(consentDialog_);
    consentDialog_ = nullptr;
    done();
}

void SimulatedAdMediation::Poll(double now) {
    now_ = now;
    if (onInitialised_) {
        auto initialised = std::move(onInitialised_);
        onInitialised_ = nullptr;
        initialised();
    }
    // Due entries leave the queue before any listener runs, because a listener may call Load or
    // Show and grow `pending_`. What it adds waits for the next poll, even if already due.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& p : due) {
        const UnitScript script = Script(p.unit);
        // Built before the switch because Close clears `onScreen_` and still has to pass the
        // placement to `hidden`.
        const AdInfo info = Info(p.unit, onScreen_ ? onScreen_->placement : std::string());
        switch (p.kind) {
        case Kind::Load:
            if (!script.loadError.empty()) {
                if (listener_.loadFailed) listener_.loadFailed(p.unit, script.loadError);
            } else {
                ready_[p.unit] = true;
                if (listener_.loaded) listener_.loaded(p.unit, info);
                if (listener_.revenuePaid && p.unit.empty()) listener_.revenuePaid(p.unit, info);
            }
            break;
        case Kind::Display:
            if (!script.displayError.empty()) {
                onScreen_.reset();
                if (listener_.displayFailed) listener_.displayFailed(p.unit, script.displayError, info);
                break;
            }
            if (listener_.displayed) listener_.displayed(p.unit, info);
            if (listener_.revenuePaid) listener_.revenuePaid(p.unit, info);
            pending_.push_back({Kind::Close, p.unit, now + showSeconds});
            break;
        case Kind::Close:
            // The reward comes before `hidden`, and the screen is cleared between them, so a
            // `hidden` handler finds no advert showing and can request another.
            if (script.grantsReward && !p.early && listener_.rewardReceived)
                listener_.rewardReceived(p.unit, "coins", 1, info);
            onScreen_.reset();
            if (listener_.hidden) listener_.hidden(p.unit, info);
            break;
        }
    }
}

} // namespace platform
