#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Preferences;
}

// The server's clock: set from the server's date answer, advanced by the
// frame time, asking again every 10 seconds. Without an answer it runs on
// the clock saved at the last ping, advanced by the device time since.
// The clock is saved ("yyyy-MM-dd HH:mm:ss", with the device time it was
// taken at) at each ping and when pinging stops, not every frame.
class ServerTimer {
public:
    using TimePoint = std::chrono::sys_seconds;
    using Answer = std::function<void(bool ok, const std::string& date)>;
    // Sends the server-date query; absent when the game plays offline.
    using DateQuery = std::function<void(Answer)>;
    using LocalClock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr double PING_DURATION_IN_SECONDS = 10.0;
    static constexpr const char* SERVER_TIME_PREF_KEY = "pref_server_time";
    static constexpr const char* SYNC_TIME_PREF_KEY = "pref_sync_time";
    static constexpr const char* IS_FAKE_TIMER_PREF_KEY = "is_fake_time";

    ServerTimer(platform::Preferences& prefs, DateQuery query, LocalClock localNow = std::chrono::system_clock::now);
    ~ServerTimer();
    ServerTimer(const ServerTimer&) = delete;
    ServerTimer& operator=(const ServerTimer&) = delete;

    void Update(float dt);
    // The minimum date until the clock is first set.
    TimePoint GetTime() const;
    std::string GetTimerString() const;
    bool isReady() const { return isReady_; }

    void StopPing();
    void ResumePing();
    void SaveLastSyncTimer();
    bool isPinging() const { return !pausePing_; }

    bool IsFakeTimerApplied() const;
    void SetIsFakeTimerApplied(bool applied);
    void ApplyFakeTimer(int year, int month, int day, int hour, int minute, int second);
    void ResetToActualServerTime();

private:
    void PingServer();
    void OnAnswer(bool ok, const std::string& date);
    void Init(TimePoint time);
    void CheckLocalTimer(bool saveSync);
    void TrySyncTimer(bool forced);
    void IncrementTimer(double seconds, bool forced);
    double LocalSeconds() const;

    platform::Preferences& prefs_;
    DateQuery query_;
    LocalClock localNow_;
    bool hasTime_ = false;
    double time_ = 0.0;      // seconds since the epoch
    double syncTimer_ = 0.0; // device seconds at the last sync point
    double pingTimer_ = 0.0;
    bool shouldPingToServer_ = true;
    bool pausePing_ = false;
    bool isReady_ = false;
    // Answers that come after the clock is gone change nothing.
    std::shared_ptr<ServerTimer*> alive_;
};
