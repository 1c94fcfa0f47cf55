#pragma once
#include <chrono>

// The server clock, until the real one is wired to the date request: it
// starts from the device clock (or a given time) and runs on with the frame
// time. It counts the date requests it would send, one at creation and one
// every `pingSeconds` while asking.
class ServerTimer {
public:
    using TimePoint = std::chrono::sys_seconds;
    static constexpr double pingSeconds = 10.0;
    // A fake time this close to the clock is not worth applying.
    static constexpr double fakeThresholdSeconds = 5.0;

    ServerTimer();
    explicit ServerTimer(TimePoint start);

    void Tick(float deltaSeconds);
    TimePoint GetServerTime() const;

    void StopPing() { pinging_ = false; }
    void ResumePing() { pinging_ = true; }
    bool isPinging() const { return pinging_; }
    int dateRequests() const { return dateRequests_; }
    void SaveLastSyncTimer() { savedSync_ = GetServerTime(); }
    TimePoint savedSync() const { return savedSync_; }

    void ApplyFakeTimer(int year, int month, int day, int hour, int minute, int second);
    void ResetToActualServerTime();
    bool IsFakeTimerApplied() const { return fake_; }

private:
    double seconds_ = 0.0; // since the epoch
    double sincePing_ = 0.0;
    double realOffset_ = 0.0; // what a fake time moved the clock by
    bool pinging_ = true;
    bool fake_ = false;
    int dateRequests_ = 1;
    TimePoint savedSync_{};
};
