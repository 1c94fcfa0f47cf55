#pragma once
#include <chrono>

namespace Orvanta::StopWatch {

// The start-up's loading time, from the loader's creation to the end of the
// user-data sync.
class LoadingStopWatch {
public:
    static void Start();
    static void Stop();
    // Whole milliseconds: up to Stop, or up to now while running; 0 before Start.
    static long long GetEllapsedTime();

private:
    static inline std::chrono::steady_clock::time_point started_{};
    static inline std::chrono::steady_clock::time_point stopped_{};
    static inline bool running_ = false;
    static inline bool everStarted_ = false;
};

} // namespace Orvanta::StopWatch

using Orvanta::StopWatch::LoadingStopWatch;
