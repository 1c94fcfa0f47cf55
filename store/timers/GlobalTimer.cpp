#include "store/timers/GlobalTimer.h"

#include <cstdio>
#include <vector>

#include "core/Logger.h"

void GlobalTimer::Register(const std::string& timerKey, Callback callback, ServerTimer::TimePoint target) {
    if (!targets_.count(timerKey) && clock_) targets_[timerKey] = target;
    else Logger::Warning(":: GlobalTimer :: RegisterTimer : Timer Already exists with key : " + timerKey);
    if (callback && !callbacks_.count(timerKey)) callbacks_[timerKey] = std::move(callback);
}

void GlobalTimer::RegisterTimer(const std::string& timerKey, Callback onTimerFinishedCallback, int hours,
                                int minutes, int seconds) {
    const auto now = clock_ ? clock_->GetServerTime() : ServerTimer::TimePoint{};
    Register(timerKey, std::move(onTimerFinishedCallback),
             now + std::chrono::hours{hours} + std::chrono::minutes{minutes} + std::chrono::seconds{seconds});
}

void GlobalTimer::RegisterTimerForDayChanged(const std::string& timerKey, Callback onTimerFinishedCallback) {
    Logger::Log(":: GlobalTimer :: RegisterTimer with Key : " + timerKey);
    const auto now = clock_ ? clock_->GetServerTime() : ServerTimer::TimePoint{};
    const auto dayEnd = std::chrono::floor<std::chrono::days>(now) + std::chrono::hours{23} +
                        std::chrono::minutes{59} + std::chrono::seconds{59};
    Register(timerKey, std::move(onTimerFinishedCallback), dayEnd);
}

std::string GlobalTimer::GetTimer(const std::string& timerKey) const {
    const auto it = targets_.find(timerKey);
    const auto now = knowsTime_ ? now_ : (clock_ ? clock_->GetServerTime() : ServerTimer::TimePoint{});
    if (it == targets_.end() || it->second <= now) return "00:00:00";
    const long long left = (it->second - now).count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
    return text;
}

void GlobalTimer::UpdateTimers(float, ServerTimer::TimePoint now) {
    now_ = now;
    knowsTime_ = true;
    std::vector<std::string> due;
    for (const auto& [key, target] : targets_)
        if (target <= now && callbacks_.count(key)) due.push_back(key);
    for (const std::string& key : due) {
        targets_.erase(key);
        Callback callback = std::move(callbacks_[key]);
        callbacks_.erase(key);
        if (callback) callback(key);
    }
}
