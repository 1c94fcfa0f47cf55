/*
 * Keeps named countdowns by storing each end time as text and comparing it with the server time
 * passed to UpdateTimers. Registering puts the end time in the saved list and the callback in a
 * separate map, so either can exist without the other. The periodic refresh fills
 * currentRunningTimers, which GetTimer reads, and ends due timers through DeRegisterTimer.
 * UpdateTimers has to supply a server time before a registration can be saved.
 */
#include "store/timers/GlobalTimer.h"

#include <algorithm>
#include <cstdio>

#include "core/JsonHelper.h"
#include "core/Logger.h"
#include "platform/Preferences.h"
#include "store/DbDate.h"

GlobalTimer::GlobalTimer(platform::Preferences& prefs) : prefs_(prefs) {
    Logger::Log(":: GlobalTimer :: Constructor");
    Init();
}

void GlobalTimer::Init() {
    Logger::Log(":: GlobalTimer :: Init called");
    if (prefs_.HasKey(GLOBAL_TIME_PREF_KEY))
        localTimeSaverDataList =
            JsonHelper::FromJsonWrapped<LocalTimeSaverData>(prefs_.GetString(GLOBAL_TIME_PREF_KEY));
}

void GlobalTimer::Store() {
    prefs_.SetString(GLOBAL_TIME_PREF_KEY, JsonHelper::ToJson(localTimeSaverDataList));
    prefs_.Save();
}

// Both refusals, a taken key and an unknown server time, log the same warning. Since a taken key
// is refused, registering again after a restart keeps the original end time.
void GlobalTimer::Save(const std::string& key, ServerTimer::TimePoint target) {
    if (DoesTimerExistWithKey(key) || serverTime_ == ServerTimer::TimePoint::min()) {
        Logger::Warning(":: GlobalTimer :: RegisterTimer : Timer Already exists with key : " + key);
        return;
    }
    LocalTimeSaverData data{key, DbDate::FormatUtc(target)};
    Logger::Log(":: Saving Timer " + data.ToString());
    localTimeSaverDataList.push_back(std::move(data));
    Store();
}

void GlobalTimer::RegisterTimer(const std::string& key, OnTimerFinished callback, int hours, int minutes, int seconds) {
    Logger::Log(":: GlobalTimer :: RegisterTimer with Key : " + key);
    Save(key, serverTime_ + std::chrono::hours{hours} + std::chrono::minutes{minutes} + std::chrono::seconds{seconds});
    // Runs even when Save refused the key, which is how a timer restored from the preferences gets
    // its callback back.
    RegisterCallback(key, std::move(callback));
}

// At 17:20 on the 5th, floor gives 00:00 on the 5th and the added day 00:00 on the 6th. While the
// server time is unknown, the minimum is passed on unchanged and Save refuses it.
void GlobalTimer::RegisterTimerForDayChanged(const std::string& key, OnTimerFinished callback) {
    Logger::Log(":: GlobalTimer :: RegisterTimer with Key : " + key);
    // The next day's first second: a day change seen while the game runs ends the timer once.
    if (serverTime_ != ServerTimer::TimePoint::min())
        Save(key, std::chrono::floor<std::chrono::days>(serverTime_) + std::chrono::days{1});
    else
        Save(key, serverTime_);
    RegisterCallback(key, std::move(callback));
}

void GlobalTimer::UpdateTimers(float dt, ServerTimer::TimePoint serverTime) {
    serverTime_ = serverTime;
    updateTimer_ += dt;
    if (updateTimer_ < TIMER_UPDATE_INTERVAL) return;
    updateTimer_ = 0.0f;
    RefreshCurrentTimers();
}

void GlobalTimer::RefreshCurrentTimers() {
    // Callbacks may register or end timers.
    const std::vector<LocalTimeSaverData> saved = localTimeSaverDataList;
    for (const LocalTimeSaverData& data : saved) {
        const auto target = DbDate::ParseUtc(data.targetTime);
        if (!target) {
            Logger::Error(":: GlobalTimer.cs :: RefreshCurrentTimers :: Exception while time parsing :: Targe Time : " +
                          data.targetTime + " :: Server Time : " + DbDate::FormatUtc(serverTime_) +
                          " :: Message : not a date and time");
            continue;
        }
        const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(*target - serverTime_);
        if (remaining.count() > 0) {
            currentRunningTimers[data.timerId] = remaining;
        } else if (DoesTimerCallbackExist(data.timerId)) {
            // Erased before the callback runs, so GetTimer already answers "00:00:00" inside it.
            currentRunningTimers.erase(data.timerId);
            DeRegisterTimer(data.timerId);
        }
    }
}

std::string GlobalTimer::GetTimer(const std::string& key) const {
    const auto it = currentRunningTimers.find(key);
    if (it == currentRunningTimers.end()) return "00:00:00";
    const long long left = it->second.count();
    char text[32];
    // With 90061 s left, 90061 / 3600 = 25 and 25 % 24 = 1, so one day, 1 h, 1 min and 1 s reads
    // "01:01:01".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", left / 3600 % 24, left / 60 % 60, left % 60);
    return text;
}

bool GlobalTimer::DoesTimerExistWithKey(const std::string& key) const {
    return std::any_of(localTimeSaverDataList.begin(), localTimeSaverDataList.end(),
                       [&](const LocalTimeSaverData& d) { return d.timerId == key; });
}

void GlobalTimer::RegisterCallback(const std::string& key, OnTimerFinished callback) {
    // The first callback for a key stays until it fires or is deregistered; an empty one is not
    // stored, as calling it would throw.
    if (callback && !DoesTimerCallbackExist(key)) timerFinishedCallbacks[key] = std::move(callback);
}

void GlobalTimer::DeRegisterTimer(const std::string& key) {
    Logger::Log(":: GlobalTimer :: DeRegisterTimer with Key : " + key);
    const auto it = std::find_if(localTimeSaverDataList.begin(), localTimeSaverDataList.end(),
                                 [&](const LocalTimeSaverData& d) { return d.timerId == key; });
    if (it == localTimeSaverDataList.end()) {
        Logger::Warning(":: GlobalTimer :: DeRegisterTimer : Timer doesn't exists with key : " + key);
        return;
    }
    // Removed and saved before the callback runs, so that the callback can register the same key
    // again.
    localTimeSaverDataList.erase(it);
    Store();
    SendTimerFinishedCallback(key);
}

void GlobalTimer::SendTimerFinishedCallback(const std::string& key) {
    const auto it = timerFinishedCallbacks.find(key);
    if (it == timerFinishedCallbacks.end()) return;
    // Moved out and erased before the call: the function stays alive while it runs, and
    // RegisterCallback finds the key free if the callback registers anew.
    OnTimerFinished callback = std::move(it->second);
    timerFinishedCallbacks.erase(it);
    callback(key);
}
