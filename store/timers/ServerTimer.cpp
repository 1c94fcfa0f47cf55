#include "store/timers/ServerTimer.h"

#include <cmath>

ServerTimer::ServerTimer()
    : ServerTimer(std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now())) {}

ServerTimer::ServerTimer(TimePoint start) : seconds_(static_cast<double>(start.time_since_epoch().count())) {}

void ServerTimer::Tick(float deltaSeconds) {
    seconds_ += deltaSeconds;
    if (!pinging_) return;
    sincePing_ += deltaSeconds;
    if (sincePing_ >= pingSeconds) {
        sincePing_ = 0.0;
        ++dateRequests_;
    }
}

ServerTimer::TimePoint ServerTimer::GetServerTime() const {
    // Frame times are floats: 50 frames of 0.02 s fall a hair short of 1 s.
    return TimePoint{std::chrono::seconds{static_cast<long long>(std::floor(seconds_ + 1e-5))}};
}

void ServerTimer::ApplyFakeTimer(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / month / day};
    const auto target = date + hours{hour} + minutes{minute} + seconds{second};
    const double wanted = static_cast<double>(target.time_since_epoch().count());
    if (std::abs(wanted - seconds_) <= fakeThresholdSeconds) return;
    StopPing();
    fake_ = true;
    realOffset_ += wanted - seconds_;
    seconds_ = wanted;
}

void ServerTimer::ResetToActualServerTime() {
    seconds_ -= realOffset_;
    realOffset_ = 0.0;
    fake_ = false;
    sincePing_ = pingSeconds; // asks at the next tick
    ResumePing();
}
