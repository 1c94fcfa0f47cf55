/*
 * Holds delayed calls in one list and fires those that are due on each Run, measured in fixedTime.
 * Cancelling only marks an entry; Compact erases marked ones once no Run is in progress, so a call
 * may add or cancel entries without upsetting the loop that started it.
 */
#include "engine/InvokeScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine {

void InvokeScheduler::Add(Component& owner, std::string name, float delaySeconds, std::function<void()> call,
                          float repeatRate) {
    if (!call) return;
    const TimeState& t = engine_.time();
    Entry e{&owner,
            Ref<Component>(&owner),
            std::move(name),
            std::move(call),
            t.fixedTime + std::max(0.0f, delaySeconds),
            std::max(0.0f, repeatRate),
            t.fixedStepCount};
    // With the pause starting now, a call added for a paused owner keeps its full delay until
    // resumed.
    if (owner.timersPaused()) {
        e.paused = true;
        e.pausedAt = t.fixedTime;
    }
    entries_.push_back(std::move(e));
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view name) {
    for (Entry& e : entries_)
        if (e.key == &owner && e.name == name) e.cancelled = true;
    Compact();
}

void InvokeScheduler::CancelAll(const Component& owner) {
    for (Entry& e : entries_)
        if (e.key == &owner) e.cancelled = true;
    Compact();
}

bool InvokeScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.key == &owner && e.name == name; });
}

void InvokeScheduler::SetPaused(const Component& owner, bool paused) {
    const double now = engine_.time().fixedTime;
    for (Entry& e : entries_) {
        if (e.key != &owner || e.paused == paused) continue;
        e.paused = paused;
        if (paused)
            e.pausedAt = now;
        else
            e.due += now - e.pausedAt;
    }
}

std::size_t InvokeScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

void InvokeScheduler::Run() {
    const TimeState& t = engine_.time();
    ++busy_;
    // Calls added while running wait for the next step.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        // An entry added in the current step waits for a later one, even with zero delay.
        if (e.cancelled || e.paused || e.addedStep >= t.fixedStepCount) continue;
        if (!e.owner) {
            e.cancelled = true;
            continue;
        }
        if (t.fixedTime + kClockTolerance < e.due) continue;
        // Rescheduled or cancelled before the call runs, so the call can cancel its own repeat.
        // Adding to due rather than to the current time prevents drift: 1.0 at a rate of 0.5
        // continues with 1.5 and 2.0, however late a step fires it.
        if (e.repeatRate > 0.0f)
            e.due += e.repeatRate;
        else
            e.cancelled = true;
        // Copied: the call may add invokes, which can move the entries.
        auto call = e.call;
        call();
    }
    --busy_;
    Compact();
}

void InvokeScheduler::Compact() {
    if (busy_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
}

} // namespace engine
