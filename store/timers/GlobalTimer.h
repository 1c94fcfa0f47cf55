#pragma once
#include <functional>
#include <map>
#include <string>

#include "store/timers/ServerTimer.h"

// Named countdowns against the server clock (task day, daily reward, advert
// cool-downs). Until the real one lands they live in memory only.
class GlobalTimer {
public:
    using Callback = std::function<void(const std::string&)>;

    explicit GlobalTimer(const ServerTimer* clock) : clock_(clock) {}

    void RegisterTimer(const std::string& timerKey, Callback onTimerFinishedCallback, int hours, int minutes,
                       int seconds);
    // A countdown to the end of the current server day.
    void RegisterTimerForDayChanged(const std::string& timerKey, Callback onTimerFinishedCallback);
    // "HH:MM:SS" of a running countdown; "00:00:00" otherwise.
    std::string GetTimer(const std::string& timerKey) const;
    bool DoesTimerExistWithKey(const std::string& timerKey) const { return targets_.count(timerKey) > 0; }
    // Ends the countdowns that are due; one without a callback waits for one.
    void UpdateTimers(float deltaSeconds, ServerTimer::TimePoint now);

private:
    void Register(const std::string& timerKey, Callback callback, ServerTimer::TimePoint target);

    const ServerTimer* clock_;
    ServerTimer::TimePoint now_{};
    bool knowsTime_ = false;
    std::map<std::string, ServerTimer::TimePoint> targets_;
    std::map<std::string, Callback> callbacks_;
};
