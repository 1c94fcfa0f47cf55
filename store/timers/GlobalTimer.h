#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "store/timers/LocalTimeSaverData.h"
#include "store/timers/ServerTimer.h"

namespace platform {
class Preferences;
}

// Named countdowns against the server clock (task day, daily reward, advert
// cool-down), saved in the preferences under "pref_global_time" so they
// survive restarts. A countdown ends at the first refresh (once a second)
// that finds it due and has a callback for it; callbacks are not saved, so
// after a restart a timer ends once its owner registers again.
class GlobalTimer {
public:
    using OnTimerFinished = std::function<void(const std::string&)>;
    using Callback = OnTimerFinished;

    static constexpr const char* GLOBAL_TIME_PREF_KEY = "pref_global_time";
    static constexpr float TIMER_UPDATE_INTERVAL = 1.0f;

    explicit GlobalTimer(platform::Preferences& prefs);

    void Init();
    // Nothing is saved while the server time is unknown or the key is taken.
    void RegisterTimer(const std::string& key, OnTimerFinished callback, int hours, int minutes, int seconds);
    // Ends at 00:00:00 of the next server day.
    void RegisterTimerForDayChanged(const std::string& key, OnTimerFinished callback);
    void UpdateTimers(float dt, ServerTimer::TimePoint serverTime);
    // "HH:MM:SS" of a running countdown (whole days not shown); "00:00:00" otherwise.
    std::string GetTimer(const std::string& key) const;
    bool DoesTimerExistWithKey(const std::string& key) const;
    bool DoesTimerCallbackExist(const std::string& key) const { return timerFinishedCallbacks.count(key) > 0; }
    void RegisterCallback(const std::string& key, OnTimerFinished callback);
    void DeRegisterCallback(const std::string& key) { timerFinishedCallbacks.erase(key); }
    void DeRegisterTimer(const std::string& key);
    void SendTimerFinishedCallback(const std::string& key);

    std::vector<LocalTimeSaverData> localTimeSaverDataList;
    std::map<std::string, std::chrono::seconds> currentRunningTimers;
    std::map<std::string, OnTimerFinished> timerFinishedCallbacks;

private:
    void Save(const std::string& key, ServerTimer::TimePoint target);
    void Store();
    void RefreshCurrentTimers();

    platform::Preferences& prefs_;
    ServerTimer::TimePoint serverTime_ = ServerTimer::TimePoint::min();
    float updateTimer_ = 0.0f;
};
